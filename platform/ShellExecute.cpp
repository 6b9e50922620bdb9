#include "platform/ShellExecute.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <vector>

namespace zm {

namespace {

// The parameters as a command line splits them: blanks separate, double
// quotes group (and are dropped).
std::vector<std::string> SplitParameters(const std::string &text) {
  std::vector<std::string> args;
  std::string current;
  bool quoted = false, any = false;
  for (char c : text) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (any) args.push_back(current);
      current.clear();
      any = false;
    } else {
      current.push_back(c);
      any = true;
    }
  }
  if (any) args.push_back(current);
  return args;
}

// The program's path along $PATH; empty when it is not there. Only
// absolute entries count: an empty or relative one would run whatever
// program of that name lies in the current folder (a data folder, say).
std::string FindProgram(const std::string &name) {
  const char *path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t pos = 0;
  while (pos <= dirs.size()) {
    size_t colon = dirs.find(':', pos);
    std::string dir = dirs.substr(pos, colon == std::string::npos ? std::string::npos : colon - pos);
    std::string candidate = dir + "/" + name;
    struct stat st {};
    if (!dir.empty() && dir[0] == '/' && ::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        ::access(candidate.c_str(), X_OK) == 0)
      return candidate;
    if (colon == std::string::npos) break;
    pos = colon + 1;
  }
  return std::string();
}

// A program the system can start itself: executable, and an ELF file or a
// script. Other files with the execute bit (documents on a mounted Windows
// share often carry it) are opened as documents.
bool IsProgram(const std::string &path, const struct stat &st) {
  if (!S_ISREG(st.st_mode) || ::access(path.c_str(), X_OK) != 0) return false;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char head[4] = {};
  ssize_t n = ::read(fd, head, sizeof head);
  ::close(fd);
  return (n >= 2 && head[0] == '#' && head[1] == '!') ||
         (n == 4 && head[0] == 0x7F && head[1] == 'E' && head[2] == 'L' && head[3] == 'F');
}

int MapErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return ShellResult::FileNotFound;
    case EACCES:
    case EPERM:
      return ShellResult::AccessDenied;
    case ENOEXEC:
    case ELIBBAD:
      return ShellResult::BadFormat;
    case ENOMEM:
    case E2BIG:
      return ShellResult::OutOfMemory;
    default:
      return ShellResult::OutOfResources;
  }
}

// Starts the program detached (it becomes a child of init, in a session of
// its own) and answers once it has started, or the errno of its failure.
int StartDetached(const std::string &program, const std::vector<std::string> &args) {
  std::vector<char *> argv;
  argv.push_back(const_cast<char *>(program.c_str()));
  for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
  argv.push_back(nullptr);

  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return errno;
  pid_t child = ::fork();
  if (child < 0) {
    int e = errno;
    ::close(report[0]);
    ::close(report[1]);
    return e;
  }
  if (child == 0) {
    ::close(report[0]);
    pid_t grandchild = ::fork();
    if (grandchild < 0) {
      int e = errno;
      (void)!::write(report[1], &e, sizeof e);
      ::_exit(1);
    }
    if (grandchild == 0) {
      ::setsid();
      ::execv(argv[0], argv.data());
      int e = errno;
      (void)!::write(report[1], &e, sizeof e);
      ::_exit(127);
    }
    ::_exit(0);
  }
  ::close(report[1]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int error = 0;
  ssize_t n;
  do {
    n = ::read(report[0], &error, sizeof error);
  } while (n < 0 && errno == EINTR);
  ::close(report[0]);
  return n == static_cast<ssize_t>(sizeof error) ? (error ? error : EIO) : 0;
}

// An address of the web ("http://" or "https://", in any case) without
// blanks or control characters: the desktop opens it in the browser.
bool IsWebAddress(const std::string &name) {
  auto startsWith = [&](const char *scheme) {
    const size_t n = std::char_traits<char>::length(scheme);
    if (name.size() <= n) return false;
    for (size_t i = 0; i < n; ++i)
      if (std::tolower(static_cast<unsigned char>(name[i])) != scheme[i]) return false;
    return true;
  };
  if (!startsWith("http://") && !startsWith("https://")) return false;
  for (unsigned char c : name)
    if (c <= 32 || c == 127) return false;
  return true;
}

}  // namespace

int ShellExecuteFile(TShellOperation operation, const std::string &fileName, const std::string &parameters) {
  if (fileName.empty()) return ShellResult::FileNotFound;
  if (operation == TShellOperation::Open && IsWebAddress(fileName)) {
    const std::string program = FindProgram("xdg-open");
    if (program.empty()) return ShellResult::NoAssociation;
    const int error = StartDetached(program, {fileName});
    return error == 0 ? ShellResult::Success : MapErrno(error);
  }
  // An absolute path, so that no file name can be taken for an option.
  std::string path = fileName;
  if (path[0] != '/') {
    char *cwd = ::getcwd(nullptr, 0);
    if (!cwd) return ShellResult::PathNotFound;
    path = std::string(cwd) + "/" + path;
    std::free(cwd);
  }
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    int e = errno;
    if (e == EACCES) return ShellResult::AccessDenied;
    size_t slash = path.find_last_of('/');
    std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    struct stat dir {};
    return ::stat(folder.c_str(), &dir) == 0 && S_ISDIR(dir.st_mode) ? ShellResult::FileNotFound
                                                                      : ShellResult::PathNotFound;
  }

  std::string program;
  std::vector<std::string> args;
  if (operation == TShellOperation::Open && IsProgram(path, st)) {
    program = path;
    if (!parameters.empty()) args = SplitParameters(parameters);
  } else {
    program = FindProgram(operation == TShellOperation::Print ? "lp" : "xdg-open");
    if (program.empty()) return ShellResult::NoAssociation;
    args.push_back(path);
  }
  int error = StartDetached(program, args);
  return error == 0 ? ShellResult::Success : MapErrno(error);
}

int ShellStartProgram(const std::string &fileName, const std::string &parameters) {
  if (fileName.empty()) return ShellResult::FileNotFound;
  if (fileName[0] != '/') return ShellResult::PathNotFound;
  struct stat st {};
  if (::stat(fileName.c_str(), &st) != 0)
    return errno == EACCES ? ShellResult::AccessDenied : errno == ENOENT ? ShellResult::FileNotFound
                                                                         : ShellResult::PathNotFound;
  if (!S_ISREG(st.st_mode) || ::access(fileName.c_str(), X_OK) != 0) return ShellResult::AccessDenied;
  if (!IsProgram(fileName, st)) return ShellResult::BadFormat;
  const int error = StartDetached(fileName, parameters.empty() ? std::vector<std::string>()
                                                                : SplitParameters(parameters));
  return error == 0 ? ShellResult::Success : MapErrno(error);
}

}  // namespace zm
