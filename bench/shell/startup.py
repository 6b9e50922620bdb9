#!/usr/bin/env python3
"""Start-up time of ZM2008DI on the example return, against a bare window.

Measures, over several runs, the time from starting the program to its main
window being shown with the return loaded and validated. The program runs
with the offscreen platform in private settings folders, beside a hub
stand-in: once the start notice arrives, the hub's query is sent; the
program answers it only from its running event loop, that is after the
window has been created, loaded, validated and shown. The query's own round
trip, measured on the running program right after, is taken off.

In turns with it runs the baseline, bench_bare_window: a bare Qt 6 Widgets
program with a main window, six menus, a toolbar and a status bar, timed to
its event loop running after the window is shown. For both the processor
time (user and system, whole process) and the peak memory are taken too;
the machine may be loaded, and the processor time suffers least from that.

    bench/shell/startup.py [--build <dir>] [--runs <n>]
"""
import argparse
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def wait_for(predicate, limit=20.0):
    end = time.perf_counter() + limit
    while time.perf_counter() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.0002)
    raise SystemExit("startup.py: timed out")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.environ.get("ZM_BUILD_DIR", os.path.join(ROOT, "build")))
    parser.add_argument("--runs", type=int, default=15)
    args = parser.parse_args()
    program = os.path.join(args.build, "shell", "ZM2008DI")
    hub = os.path.join(args.build, "platform", "tests", "zm_hubstandin")
    for path in (program, hub):
        if not os.access(path, os.X_OK):
            raise SystemExit(f"startup.py: {path} is not built")

    bare = os.path.join(args.build, "bench", "shell", "bench_bare_window")
    if not os.access(bare, os.X_OK):
        raise SystemExit(f"startup.py: {bare} is not built")

    def ended(proc):
        """Ends proc a little after it is ready (so that what it does right
        after showing its window counts for both alike); its processor time
        (s) and peak memory (KiB)."""
        time.sleep(0.3)
        proc.send_signal(signal.SIGTERM)
        _, _, usage = os.wait4(proc.pid, 0)
        proc.returncode = 0
        return usage.ru_utime + usage.ru_stime, usage.ru_maxrss

    with tempfile.TemporaryDirectory() as tmp:
        env = dict(os.environ)
        env.update(QT_QPA_PLATFORM="offscreen", HOME=tmp,
                   XDG_CONFIG_HOME=os.path.join(tmp, "config"),
                   XDG_CONFIG_DIRS=os.path.join(tmp, "etc-xdg"),
                   XDG_RUNTIME_DIR=os.path.join(tmp, "run"))
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        data = os.path.join(tmp, "data")
        os.makedirs(data)
        shutil.copy(os.path.join(ROOT, "examples", "1001.FRM"), data)
        record = os.path.join(tmp, "hub.record")
        ready = os.path.join(tmp, "hub.ready")
        standin = subprocess.Popen([hub, "--record", record, "--ready", ready], env=env)
        module_ms, module_cpu, module_mem = [], [], []
        bare_ms, bare_cpu, bare_mem = [], [], []

        def query(handle):
            return subprocess.run([hub, "--query", str(handle), "--timeout", "20000"], env=env,
                                  capture_output=True, text=True)

        try:
            wait_for(lambda: os.path.exists(ready))
            for run in range(args.runs + 1):  # the first run warms the caches and is not counted
                seen = len(open(record).read().splitlines()) if os.path.exists(record) else 0

                def start_notice():
                    lines = open(record).read().splitlines() if os.path.exists(record) else []
                    for line in lines[seen:]:
                        m = re.match(r"START 0x[0-9A-F]+ (0x[0-9A-F]+) 1001$", line)
                        if m:
                            return int(m.group(1), 16)
                    return None

                t0 = time.perf_counter()
                module = subprocess.Popen([program, "RETURN=1001", "DIR=" + data], env=env,
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                handle = wait_for(start_notice)
                answer = query(handle)
                t1 = time.perf_counter()
                again = query(handle)  # the round trip alone
                t2 = time.perf_counter()
                cpu, mem = ended(module)
                if answer.returncode != 0 or answer.stdout.strip() != "1001" or again.returncode != 0:
                    raise SystemExit(f"startup.py: the module did not answer the query ({answer.stderr.strip()})")

                b0 = time.perf_counter()
                baseline = subprocess.Popen([bare], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
                line = baseline.stdout.readline()
                b1 = time.perf_counter()
                bcpu, bmem = ended(baseline)
                baseline.stdout.close()
                if line.strip() != b"ready":
                    raise SystemExit("startup.py: the bare window did not start")
                if run:
                    module_ms.append(max(0.0, (t1 - t0) - (t2 - t1)) * 1000.0)
                    module_cpu.append(cpu * 1000.0)
                    module_mem.append(mem / 1024.0)
                    bare_ms.append((b1 - b0) * 1000.0)
                    bare_cpu.append(bcpu * 1000.0)
                    bare_mem.append(bmem / 1024.0)
        finally:
            standin.terminate()
            standin.wait()

    def spread(values, unit):
        return (f"min {min(values):.1f} {unit}, median {statistics.median(values):.1f} {unit}, "
                f"max {max(values):.1f} {unit}")

    def ratios(mine, theirs):
        r = [a / b for a, b in zip(mine, theirs) if b > 0]
        return (f"min {min(r):.2f}x, median {statistics.median(r):.2f}x, max {max(r):.2f}x "
                f"(medians {statistics.median(mine) / statistics.median(theirs):.2f}x)")

    n = len(module_ms)
    print(f"Start-up to the window shown (and, for ZM2008DI, the return loaded and validated), {n} runs in turns")
    print(f"  ZM2008DI wall:      {spread(module_ms, 'ms')}")
    print(f"  bare window wall:   {spread(bare_ms, 'ms')}")
    print(f"  ZM2008DI CPU:       {spread(module_cpu, 'ms')}")
    print(f"  bare window CPU:    {spread(bare_cpu, 'ms')}")
    print(f"  ZM2008DI memory:    {spread(module_mem, 'MiB')}")
    print(f"  bare window memory: {spread(bare_mem, 'MiB')}")
    print(f"  ratio wall:   {ratios(module_ms, bare_ms)}")
    print(f"  ratio CPU:    {ratios(module_cpu, bare_cpu)}")
    print(f"  ratio memory: {ratios(module_mem, bare_mem)}")


if __name__ == "__main__":
    sys.exit(main())
