// The hub's bulk use of ZM2008DIdll.so, through its C exports: open a DI
// return of 20 claim lines, set five fields, validate (command 2), write the
// ELS file (command 3), save (command 5), close.
//
// HubCycle/memory keeps the files on a memory file system (/dev/shm), where
// the flushes of the save and the ELS write cost nothing; HubCycle/disk keeps
// them on disk (ZM_BENCH_DIR, default /var/tmp), flushes counted. Both report
// the processor time per cycle in the program (user_us) apart from the time
// in the kernel's file calls (system_us). The
// baselines BareWriteFlushRename/memory and /disk write the same bytes the
// cycle writes (the data file and the ELS file) with nothing but write,
// flush, rename and the folder's flush, each.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/BenchRatio.h"
#include "fieldaccess/tests/di_fixture.h"
#include "fieldaccess/zm2008di.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteAll(const fs::path &p, const std::string &bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

// A folder of its own under Base, removed at the end.
struct Workspace {
  explicit Workspace(const char *Base) {
    std::string tmpl = std::string(Base) + "/zm-bench.XXXXXX";
    dir = mkdtemp(tmpl.data()) ? tmpl : std::string();
  }
  ~Workspace() {
    if (!dir.empty()) fs::remove_all(dir);
  }
  fs::path dir;
};

const char *DiskBase() {
  const char *env = std::getenv("ZM_BENCH_DIR");
  return env && *env ? env : "/var/tmp";
}

// A valid DI return of 20 claim lines at Path.
bool PrepareReturn(const fs::path &Path) {
  if (zmDoCommand(ZM_CMD_OPEN, (Path.parent_path() / "empty.FRM").c_str(), 0) != ZM_OK ||
      zmDoCommand(ZM_CMD_SAVE, nullptr, 0) != ZM_OK)
    return false;
  zmDoCommand(ZM_CMD_CLOSE, nullptr, 0);
  const std::string signature = ReadAll(Path.parent_path() / "empty.FRM");
  static ZmBytes bytes;
  ZmValidReturn(&bytes, signature.c_str(), 20);
  WriteAll(Path, std::string(bytes.data, bytes.len));
  return true;
}

// One return as the hub handles it in bulk; false when a step fails.
// Minutes is the time taken the cycle sets (a tag of the lines).
bool HubCycle(const char *Path, int Minutes = 15) {
  if (zmDoCommand(ZM_CMD_OPEN, Path, 0) != ZM_OK) return false;
  SetFieldPCharStr(16, "Claimant Pty Ltd");
  SetFieldPCharStr(18, "CLIENT-0042");
  SetFieldNum(10, Minutes, 0);
  SetFieldChecked(17);
  SetFieldPCharStr(19, "A. Agent");
  const bool ok = zmGetLastError()[0] == '\0' && zmDoCommand(ZM_CMD_VALIDATE, nullptr, 0) == ZM_OK &&
                  zmDoCommand(ZM_CMD_WRITE_ELS, nullptr, 0) == ZM_OK &&
                  zmDoCommand(ZM_CMD_SAVE, nullptr, 0) == ZM_OK;
  zmDoCommand(ZM_CMD_CLOSE, nullptr, 0);
  return ok;
}

// The thread's processor time in user and in kernel mode, in seconds.
void ThreadTimes(double &User, double &System) {
  rusage r{};
  getrusage(RUSAGE_THREAD, &r);
  User = static_cast<double>(r.ru_utime.tv_sec) + static_cast<double>(r.ru_utime.tv_usec) * 1e-6;
  System = static_cast<double>(r.ru_stime.tv_sec) + static_cast<double>(r.ru_stime.tv_usec) * 1e-6;
}

// Besides the rate: the processor time per cycle spent in the program
// itself (user_us) and in the kernel's calls for the files (system_us), and
// the rate the user time alone would allow (cpu_returns/s).
void RunHubCycle(benchmark::State &state, const char *Base) {
  Workspace ws(Base);
  const fs::path path = ws.dir / "1234.FRM";
  if (ws.dir.empty() || !PrepareReturn(path)) {
    state.SkipWithError("cannot prepare the return");
    return;
  }
  double user0 = 0, system0 = 0, user1 = 0, system1 = 0;
  ThreadTimes(user0, system0);
  for (auto _ : state) {
    if (!HubCycle(path.c_str())) {
      state.SkipWithError(zmGetLastError());
      break;
    }
  }
  ThreadTimes(user1, system1);
  const double n = static_cast<double>(state.iterations());
  state.counters["returns/s"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
  if (n > 0) {
    state.counters["user_us"] = (user1 - user0) * 1e6 / n;
    state.counters["system_us"] = (system1 - system0) * 1e6 / n;
    if (user1 > user0) state.counters["cpu_returns/s"] = n / (user1 - user0);
  }
}

void BM_HubCycleMemory(benchmark::State &state) { RunHubCycle(state, "/dev/shm"); }
void BM_HubCycleDisk(benchmark::State &state) { RunHubCycle(state, DiskBase()); }

// Command 2 alone on the open return of 20 claim lines: the share of the
// validation in a cycle. A command 3 that follows on the unchanged return
// reuses the verdict, so the return is changed before each run here to make
// every run validate.
void BM_Validate(benchmark::State &state) {
  Workspace ws("/dev/shm");
  const fs::path path = ws.dir / "1234.FRM";
  if (ws.dir.empty() || !PrepareReturn(path) || zmDoCommand(ZM_CMD_OPEN, path.c_str(), 0) != ZM_OK) {
    state.SkipWithError("cannot prepare the return");
    return;
  }
  bool other = false;
  for (auto _ : state) {
    SetFieldNum(10, (other = !other) ? 16 : 15, 0);  // the minutes taken, a tag of the lines
    if (zmDoCommand(ZM_CMD_VALIDATE, nullptr, 0) != ZM_OK) state.SkipWithError(zmGetLastError());
  }
  zmDoCommand(ZM_CMD_CLOSE, nullptr, 0);
}

// write, flush, rename over Target, flush the folder.
void WriteFlushRename(const fs::path &Folder, const char *Temp, const char *Target, const std::string &Bytes) {
  const std::string temp = (Folder / Temp).string(), target = (Folder / Target).string();
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (write(fd, Bytes.data(), Bytes.size()) != static_cast<ssize_t>(Bytes.size())) std::abort();
  fsync(fd);
  close(fd);
  rename(temp.c_str(), target.c_str());
  const int dir = open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  fsync(dir);
  close(dir);
}

void RunBareWriteFlushRename(benchmark::State &state, const char *Base) {
  Workspace ws(Base);
  const fs::path path = ws.dir / "1234.FRM";
  if (ws.dir.empty() || !PrepareReturn(path) || !HubCycle(path.c_str())) {
    state.SkipWithError("cannot prepare the return");
    return;
  }
  // The bytes one cycle writes.
  const std::string frm = ReadAll(path), els = ReadAll(ws.dir / "1234.ELS");
  for (auto _ : state) {
    WriteFlushRename(ws.dir, ".frm.tmp", "1234.FRM", frm);
    WriteFlushRename(ws.dir, ".els.tmp", "1234.ELS", els);
  }
  state.counters["returns/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}

void BM_BareWriteFlushRenameMemory(benchmark::State &state) { RunBareWriteFlushRename(state, "/dev/shm"); }
void BM_BareWriteFlushRenameDisk(benchmark::State &state) { RunBareWriteFlushRename(state, DiskBase()); }

}  // namespace

BENCHMARK(BM_Validate)->Name("Validate/20 claim lines");
BENCHMARK(BM_HubCycleMemory)->Name("HubCycle/memory")->UseRealTime();
BENCHMARK(BM_HubCycleDisk)->Name("HubCycle/disk")->UseRealTime();
BENCHMARK(BM_BareWriteFlushRenameMemory)->Name("BareWriteFlushRename/memory")->UseRealTime();
BENCHMARK(BM_BareWriteFlushRenameDisk)->Name("BareWriteFlushRename/disk")->UseRealTime();

// The ratios, each measured in turns with its baseline in one run: the
// cycle against the bare write-flush-rename of the same bytes, on the memory
// file system (processor time) and on disk (real time, the flushes wait for
// the disk). A last pair changes one field of the return in every cycle, so
// that every cycle builds its tag lines and validates (a return opened again
// with the content of the last one reuses that one's lines and verdict); its
// baseline writes the bytes of one of them.
int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  struct TPair {
    const char *name, *base;
    zm::bench::TClock clock;
    bool changing;
    int rounds;
  };
  const TPair pairs[] = {
      {"Library bulk road on a memory file system against the bare write-flush-rename", "/dev/shm",
       zm::bench::TClock::Thread, false, 15},
      {"Library bulk road on disk against the bare write-flush-rename", DiskBase(), zm::bench::TClock::Real, false, 7},
      {"Library bulk road on a memory file system, the return changed in every cycle", "/dev/shm",
       zm::bench::TClock::Thread, true, 15},
  };
  for (const TPair &pair : pairs) {
    Workspace ws(pair.base);
    const fs::path path = ws.dir / "1234.FRM";
    if (ws.dir.empty() || !PrepareReturn(path) || !HubCycle(path.c_str())) {
      std::printf("%s: cannot prepare the return\n", pair.name);
      continue;
    }
    const std::string frm = ReadAll(path), els = ReadAll(ws.dir / "1234.ELS");
    bool other = false;
    const bool disk = pair.clock == zm::bench::TClock::Real;
    zm::bench::PrintRatio(
        pair.name,
        [&] {
          if (!HubCycle(path.c_str(), pair.changing && (other = !other) ? 16 : 15)) std::abort();
        },
        [&] {
          WriteFlushRename(ws.dir, ".frm.tmp", "1234.FRM", frm);
          WriteFlushRename(ws.dir, ".els.tmp", "1234.ELS", els);
        },
        pair.clock, pair.rounds, disk ? 0.3 : 0.05);
  }
  return 0;
}
