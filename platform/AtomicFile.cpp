#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace zm {

namespace {

// Closes a descriptor when the scope ends.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

std::string FolderOf(const std::string &path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

bool ReadWholeFile(const std::string &fileName, std::string &content) {
  content.clear();
  Descriptor f;
  f.fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (f.fd < 0) return false;
  struct stat st {};
  if (::fstat(f.fd, &st) != 0 || S_ISDIR(st.st_mode)) return false;
  if (st.st_size > 0) content.reserve(static_cast<size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(f.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      content.clear();
      return false;
    }
    if (n == 0) return true;
    content.append(buffer, static_cast<size_t>(n));
  }
}

bool SaveFileAtomically(const std::string &name, std::string_view content, int *error) {
  static std::atomic<unsigned> counter{0};
  auto fail = [error](int err) {
    if (error) *error = err;
    return false;
  };

  // A link is kept: the file it points to is the one replaced. Linked
  // folders on the way need no resolving, the temporary file and the rename
  // go through the same folder.
  std::string fileName = name;
  struct stat old {};
  bool found = ::lstat(name.c_str(), &old) == 0;
  if (found && S_ISLNK(old.st_mode)) {
    if (char *target = ::realpath(name.c_str(), nullptr)) {
      fileName = target;
      std::free(target);
    }
    found = ::stat(fileName.c_str(), &old) == 0;
  }
  const bool hadOld = found && S_ISREG(old.st_mode);

  // Made with the usual mode, which the kernel reduces by the creation mask.
  // The temporary name only has to be unlikely to be taken (O_EXCL decides),
  // so the process number is read once; a forked child that keeps its
  // parent's merely meets a taken name now and then and tries the next.
  static const std::string prefix = ".~" + std::to_string(::getpid()) + "-";
  std::string temp;
  Descriptor f;
  for (int attempt = 0; f.fd < 0; ++attempt) {
    temp = fileName + prefix + std::to_string(counter++);
    f.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (f.fd < 0 && (errno != EEXIST || attempt > 100)) return fail(errno);
  }
  int err = 0;
  if (hadOld && ::fchmod(f.fd, old.st_mode & 07777) != 0) err = errno;
  if (err == 0 && !WriteAll(f.fd, content)) err = errno;
  if (err == 0 && ::fsync(f.fd) != 0) err = errno;
  const int fd = f.fd;
  f.fd = -1;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && ::rename(temp.c_str(), fileName.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(temp.c_str());
    return fail(err);
  }
  Descriptor dir;
  dir.fd = ::open(FolderOf(fileName).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir.fd >= 0) ::fsync(dir.fd);
  return true;
}

}  // namespace zm
