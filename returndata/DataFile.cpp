#include "returndata/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/AtomicFile.h"
#include "base/Errors.h"

namespace zm {

namespace {

EInOutError IOError(int err) { return EInOutError::FromErrno(err); }

// Closes a descriptor when the scope ends.
struct FileHandle {
  int fd = -1;
  ~FileHandle() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

namespace {

// Opens the file that a save of Path replaces, found the same way, for
// reading and writing without waiting (a FIFO would wait for a writer), and
// refuses anything but a regular file; the file's size into Size. -1 where
// nothing is there (the name, or a folder on its way, does not exist) or a
// folder is: no data file. Any other failure raises its error.
int OpenRegular(const std::string &Path, size_t &Size, TSavePlace &Place) {
  FileHandle f;
  int err = 0;
  std::string link;
  f.fd = OpenFileToReplace(Path, &err, &link, Place);
  if (f.fd < 0) {
    if (err == ENOENT || err == EISDIR) return -1;
    throw SaveError(err, Path, link, false);
  }
  const struct stat &st = Place.File;
  if (!S_ISREG(st.st_mode)) {
    Place.Clear();
    throw EInOutError::NotRegular(Path);
  }
  Size = static_cast<size_t>(st.st_size);
  const int fd = f.fd;
  f.fd = -1;
  return fd;
}

// The whole content of the open regular file f, Size bytes long when it was
// opened, into file. A file read up to its size needs no further read to
// meet its end (a save replaces a file whole, it never writes on in place);
// a file that reports no size (as some system files do) is read to its end.
void ReadAll(const FileHandle &f, size_t Size, TDataFile &file) {
  std::string &bytes = file.Bytes;
  size_t have = 0;
  bytes.resize(Size > 0 ? Size : 65536);
  for (;;) {
    if (have == bytes.size()) {
      if (Size > 0) break;
      bytes.resize(bytes.size() * 2);
    }
    const ssize_t n = ::read(f.fd, bytes.data() + have, bytes.size() - have);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw IOError(errno);
    }
    if (n == 0) break;
    have += static_cast<size_t>(n);
  }
  bytes.resize(have);
}

}  // namespace

std::unique_ptr<TDataFile> TDataFile::OpenIfExists(const std::string &Path, TSavePlace &Place) {
  FileHandle f;
  size_t size = 0;
  f.fd = OpenRegular(Path, size, Place);
  if (f.fd < 0) return nullptr;
  auto file = std::make_unique<TDataFile>();
  ReadAll(f, size, *file);
  return file;
}

void TDataFile::ReadBeyondEnd() {
  Position = Bytes.size();
  throw EInOutError(38, "Read beyond end of file");
}

namespace {

// The refusal of a file at the name that is not a data file of the form.
constexpr int OtherForm = -100;

// Whether the file name in the folder open at dirFd begins with Signature,
// as a data file of the form does: 0, OtherForm, or the errno of the read.
int CheckSignature(int dirFd, const std::string &name, const std::string &Signature) {
  FileHandle f;
  f.fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  if (f.fd < 0) return errno;
  std::string head(Signature.size(), '\0');
  size_t have = 0;
  while (have < head.size()) {
    const ssize_t n = ::read(f.fd, head.data() + have, head.size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return OtherForm;  // shorter than a signature
    have += static_cast<size_t>(n);
  }
  // Read as a load reads it: up to its first zero byte.
  head.resize(::strnlen(head.data(), head.size()));
  return head == Signature ? 0 : OtherForm;
}

}  // namespace

void TDataFile::Commit(const std::string &Path, TSavePlace &Place, const std::string &Signature) const {
  // The old file is replaced only where it could have been written over; a
  // file at the name that is not the one read or last written here only
  // where it is a data file of this form.
  int err = 0;
  std::string link;
  const TReplaceCheck check = [&Signature](int dirFd, const std::string &name, const struct stat &) {
    return CheckSignature(dirFd, name, Signature);
  };
  if (SaveWritableFileAt(Place, Path, Bytes, check, &err, &link)) return;
  if (err == OtherForm) throw EForeignDataFile();
  if (err == EISDIR) throw EInOutError(5, Path + " is a folder, not a data file");
  throw SaveError(err, Path, link, true);
}

}  // namespace zm
