#include "returndata/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/AtomicFile.h"
#include "returndata/Errors.h"

namespace zm {

namespace {

EInOutError IOError(int err, bool creating = false) { return EInOutError::FromErrno(err, creating); }

EInOutError ReadBeyondEnd() { return EInOutError(38, "Read beyond end of file"); }

// Closes a descriptor when the scope ends.
struct FileHandle {
  int fd = -1;
  ~FileHandle() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

bool DataFileExists(const std::string &Path) {
  struct stat st;
  return ::stat(Path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

namespace {

// The whole content of the open file f into file.
void ReadAll(const FileHandle &f, TDataFile &file) {
  struct stat st;
  size_t expected = 0;  // the size the file has now; 0 when unknown
  if (::fstat(f.fd, &st) == 0 && st.st_size > 0) {
    expected = static_cast<size_t>(st.st_size);
    file.Bytes.reserve(expected);
  }
  char buffer[65536];
  // A file read up to its size needs no further read to meet its end (a
  // save replaces a file whole, it never writes on in place).
  while (expected == 0 || file.Bytes.size() < expected) {
    ssize_t n = ::read(f.fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw IOError(errno);
    }
    if (n == 0) break;
    file.Bytes.append(buffer, static_cast<size_t>(n));
  }
}

}  // namespace

TDataFile TDataFile::Open(const std::string &Path) {
  FileHandle f;
  f.fd = ::open(Path.c_str(), O_RDWR | O_CLOEXEC);
  if (f.fd < 0) throw IOError(errno);
  TDataFile file;
  ReadAll(f, file);
  return file;
}

std::unique_ptr<TDataFile> TDataFile::OpenIfExists(const std::string &Path) {
  FileHandle f;
  f.fd = ::open(Path.c_str(), O_RDWR | O_CLOEXEC);
  if (f.fd < 0) {
    // Only a look at the name tells a missing file (or a folder) from one
    // that may not be opened.
    const int err = errno;
    if (!DataFileExists(Path)) return nullptr;
    throw IOError(err);
  }
  auto file = std::make_unique<TDataFile>();
  ReadAll(f, *file);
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
  // The old file is replaced only where it could have been written over.
  // (The permission is asked first; only a refusal needs a look at what the
  // name is.)
  if (::faccessat(AT_FDCWD, Path.c_str(), W_OK, AT_EACCESS) != 0) {
    const int err = errno;
    struct stat old;
    if (::stat(Path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) throw IOError(err);
  }
  int err = 0;
  if (!SaveFileAtomically(Path, Bytes, &err)) throw IOError(err, true);
}

}  // namespace zm
