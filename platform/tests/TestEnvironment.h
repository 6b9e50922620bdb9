// Test helpers: a temporary folder removed afterwards, environment variables
// set for one test and put back, small file helpers, and waiting for a file
// that another process writes.
#pragma once

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace zm::testing {

// The folder that tests make their temporary folders in: the temporary
// folder (TMPDIR) where every user may pass through it and every folder
// above it, else /tmp. Tests run parts of themselves as other users, who
// cannot reach into a temporary folder of the user's own (mode 0700).
inline std::filesystem::path TempBase() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::canonical(std::filesystem::temp_directory_path(error), error);
  if (error) return "/tmp";
  for (std::filesystem::path p = folder;; p = p.parent_path()) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0 || !(st.st_mode & S_IXOTH)) return "/tmp";
    if (p == p.root_path()) return folder;
  }
}

class TTempFolder {
 public:
  TTempFolder() {
    std::string pattern = (TempBase() / "zmtest.XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    Path_ = pattern;
  }
  ~TTempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Path_, ignored);
  }
  TTempFolder(const TTempFolder &) = delete;
  TTempFolder &operator=(const TTempFolder &) = delete;
  const std::string &Path() const { return Path_; }
  std::string operator/(const std::string &name) const { return Path_ + "/" + name; }

 private:
  std::string Path_;
};

// Sets or clears environment variables; the old values come back when the
// object goes.
class TEnvironment {
 public:
  ~TEnvironment() {
    for (auto &[name, old] : Saved_) {
      if (old) ::setenv(name.c_str(), old->c_str(), 1);
      else ::unsetenv(name.c_str());
    }
  }
  void Set(const std::string &name, const std::string &value) {
    Save(name);
    ::setenv(name.c_str(), value.c_str(), 1);
  }
  void Unset(const std::string &name) {
    Save(name);
    ::unsetenv(name.c_str());
  }

 private:
  void Save(const std::string &name) {
    if (Saved_.count(name)) return;
    const char *v = std::getenv(name.c_str());
    Saved_[name] = v ? std::optional<std::string>(v) : std::nullopt;
  }
  std::map<std::string, std::optional<std::string>> Saved_;
};

// Points XDG_CONFIG_HOME, XDG_CONFIG_DIRS, XDG_RUNTIME_DIR and HOME into a
// temporary folder.
struct TIsolatedUser {
  TTempFolder Root;
  TEnvironment Env;
  TIsolatedUser() {
    for (const char *d : {"home", "config", "etc-xdg", "runtime"})
      std::filesystem::create_directories(Root / d);
    ::chmod((Root / "runtime").c_str(), 0700);
    Env.Set("HOME", Root / "home");
    Env.Set("XDG_CONFIG_HOME", Root / "config");
    Env.Set("XDG_CONFIG_DIRS", Root / "etc-xdg");
    Env.Set("XDG_RUNTIME_DIR", Root / "runtime");
  }
};

inline void WriteFile(const std::string &path, const std::string &content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

inline std::string ReadFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Waits until the predicate holds, at most about ten seconds (a guard
// against a hanging test, not a measurement); answers the predicate.
template <typename Predicate>
bool WaitFor(Predicate predicate) {
  for (int i = 0; i < 1000; ++i) {
    if (predicate()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return predicate();
}

// Runs a program with an argument list and answers its exit status (-1 when
// it could not run).
inline int RunProgram(const std::vector<std::string> &args) {
  std::vector<char *> argv;
  for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = ::fork();
  if (pid == 0) {
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// A copy of a small ELF program with a ".zm_version" section of the given
// bytes added (as a stand-in host program is stamped).
inline bool StampedCopy(const std::string &target, const std::string &bytes,
                        const std::string &source = "/bin/true") {
  const std::string data = target + ".section";
  WriteFile(data, bytes);
  bool ok = RunProgram({"objcopy", "--add-section", ".zm_version=" + data, source, target}) == 0;
  std::filesystem::remove(data);
  return ok;
}

// The 16 bytes of a version stamp: signature, the two words, 0.
inline std::string VersionBytes(uint32_t ms, uint32_t ls, uint32_t signature = 0xFEEF04BDu) {
  std::string bytes;
  for (uint32_t word : {signature, ms, ls, 0u})
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((word >> shift) & 0xFF));
  return bytes;
}

inline std::string VersionBytes(int major, int minor, int release, int build) {
  return VersionBytes(static_cast<uint32_t>(major) << 16 | static_cast<uint32_t>(minor),
                      static_cast<uint32_t>(release) << 16 | static_cast<uint32_t>(build));
}

}  // namespace zm::testing
