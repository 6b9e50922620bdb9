#!/usr/bin/env python3
"""Start-up time of ZM2008DI on the example return.

Measures, over several runs, the time from starting the program to its main
window being shown with the return loaded and validated. The program runs
with the offscreen platform in private settings folders, beside a hub
stand-in: once the start notice arrives, the hub's query is sent; the
program answers it only from its running event loop, that is after the
window has been created, loaded, validated and shown.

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
        try:
            wait_for(lambda: os.path.exists(ready))
            times = []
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
                answer = subprocess.run([hub, "--query", str(handle), "--timeout", "20000"], env=env,
                                        capture_output=True, text=True)
                t1 = time.perf_counter()
                module.send_signal(signal.SIGTERM)
                module.wait()
                if answer.returncode != 0 or answer.stdout.strip() != "1001":
                    raise SystemExit(f"startup.py: the module did not answer the query ({answer.stderr.strip()})")
                if run:
                    times.append((t1 - t0) * 1000.0)
        finally:
            standin.terminate()
            standin.wait()

    print(f"ZM2008DI start-up to window shown and validated, {len(times)} runs: "
          f"median {statistics.median(times):.1f} ms, min {min(times):.1f} ms, max {max(times):.1f} ms")


if __name__ == "__main__":
    sys.exit(main())
