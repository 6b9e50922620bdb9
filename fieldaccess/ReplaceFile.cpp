#include "fieldaccess/ReplaceFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "returndata/Errors.h"
#include "returndata/Text.h"

namespace zm {

namespace {

// The system's I/O error for an errno value.
EInOutError IOError(int err) {
  switch (err) {
    case ENOENT:  // the folder is missing: the new file is made there first
    case ENOTDIR:
      return EInOutError(3, "Path not found");
    case EACCES:
    case EPERM:
    case EROFS:
      return EInOutError(5, "File access denied");
    case ENOSPC:
    case EDQUOT:
      return EInOutError(112, "Disk full");
    default:
      return EInOutError(101, "Disk write error");
  }
}

// Creates a new file beside FileName that no one else has opened.
int CreateTemporary(const std::string &FileName, std::string &TempName) {
  const size_t slash = FileName.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : FileName.substr(0, slash + 1);
  static std::mt19937_64 rnd(std::random_device{}());
  for (int attempt = 0; attempt < 100; ++attempt) {
    TempName = folder + ".zm-" + IntToStr(static_cast<int64_t>(rnd() >> 1)) + ".tmp";
    const int fd = open(TempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

void ReplaceFile(const std::string &FileName, const std::string &Contents) {
  std::string temp;
  const int fd = CreateTemporary(FileName, temp);
  if (fd < 0) throw IOError(errno);
  int err = 0;
  for (size_t done = 0; done < Contents.size() && err == 0;) {
    const ssize_t n = write(fd, Contents.data() + done, Contents.size() - done);
    if (n < 0 && errno != EINTR) err = errno;
    if (n > 0) done += static_cast<size_t>(n);
  }
  if (err == 0 && fsync(fd) != 0) err = errno;
  if (close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && rename(temp.c_str(), FileName.c_str()) != 0) err = errno;
  if (err != 0) {
    unlink(temp.c_str());
    throw IOError(err);
  }
  // Make the rename itself durable.
  const size_t slash = FileName.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : FileName.substr(0, slash + 1);
  const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
}

}  // namespace zm
