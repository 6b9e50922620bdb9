#include "returndata/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "returndata/Errors.h"

namespace zm {

namespace {

// The system's I/O error for an operating-system error code.
EInOutError IOError(int err, bool creating = false) {
  switch (err) {
    case ENOENT:
      return creating ? EInOutError(3, "Path not found") : EInOutError(2, "File not found");
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return EInOutError(3, "Path not found");
    case EMFILE:
    case ENFILE:
      return EInOutError(4, "Too many open files");
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
      return EInOutError(5, "File access denied");
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return EInOutError(101, "Disk full");
    default:
      return EInOutError(err, "I/O error " + std::to_string(err));
  }
}

EInOutError ReadBeyondEnd() { return EInOutError(38, "Read beyond end of file"); }

// Closes a descriptor when the scope ends.
struct FileHandle {
  int fd = -1;
  ~FileHandle() {
    if (fd >= 0) ::close(fd);
  }
};

void WriteAll(int fd, const std::string &bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw IOError(errno);
    }
    done += static_cast<size_t>(n);
  }
}

std::string FolderOf(const std::string &path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

bool DataFileExists(const std::string &Path) {
  struct stat st;
  return ::stat(Path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

TDataFile TDataFile::Open(const std::string &Path) {
  FileHandle f;
  f.fd = ::open(Path.c_str(), O_RDWR | O_CLOEXEC);
  if (f.fd < 0) throw IOError(errno);
  TDataFile file;
  struct stat st;
  if (::fstat(f.fd, &st) == 0 && st.st_size > 0) file.Bytes.reserve(static_cast<size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(f.fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw IOError(errno);
    }
    if (n == 0) break;
    file.Bytes.append(buffer, static_cast<size_t>(n));
  }
  return file;
}

std::string_view TDataFile::Read(size_t Count) {
  if (Count > Bytes.size() - Position) {
    Position = Bytes.size();
    throw ReadBeyondEnd();
  }
  std::string_view data(Bytes.data() + Position, Count);
  Position += Count;
  return data;
}

uint8_t TDataFile::ReadByte() { return static_cast<uint8_t>(Read(1)[0]); }

uint16_t TDataFile::ReadWord() {
  std::string_view w = Read(2);
  return static_cast<uint16_t>(static_cast<uint8_t>(w[0]) | (static_cast<uint8_t>(w[1]) << 8));
}

bool TDataFile::PeekMarker(uint16_t Marker) {
  size_t start = Position;
  bool found = ReadWord() == Marker && ReadWord() == Marker;
  Position = start;
  return found;
}

void TDataFile::WriteWord(uint16_t Value) {
  Bytes.push_back(static_cast<char>(Value & 0xFF));
  Bytes.push_back(static_cast<char>(Value >> 8));
}

void TDataFile::Commit(const std::string &Path) const {
  static std::atomic<unsigned> counter{0};
  struct stat old;
  bool hadOld = ::stat(Path.c_str(), &old) == 0;

  // The old file is replaced only where it could have been written over.
  if (hadOld && S_ISREG(old.st_mode)) {
    FileHandle check;
    check.fd = ::open(Path.c_str(), O_WRONLY | O_CLOEXEC);
    if (check.fd < 0) throw IOError(errno);
  }

  std::string temp;
  FileHandle f;
  for (int attempt = 0; f.fd < 0; ++attempt) {
    temp = Path + ".~" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    f.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (f.fd < 0 && (errno != EEXIST || attempt > 100)) throw IOError(errno, true);
  }
  try {
    if (hadOld && S_ISREG(old.st_mode)) ::fchmod(f.fd, old.st_mode & 07777);
    WriteAll(f.fd, Bytes);
    if (::fsync(f.fd) != 0) throw IOError(errno);
    int fd = f.fd;
    f.fd = -1;
    if (::close(fd) != 0) throw IOError(errno);
    if (::rename(temp.c_str(), Path.c_str()) != 0) throw IOError(errno);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
  // Make the rename itself durable.
  FileHandle dir;
  dir.fd = ::open(FolderOf(Path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir.fd >= 0) ::fsync(dir.fd);
}

}  // namespace zm
