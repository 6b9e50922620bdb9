#include "platform/AtomicFile.h"

#include "base/Errors.h"
#include "platform/save/KeepRights.h"
#include "platform/save/SaveTarget.h"

#include <dirent.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <set>

namespace zm {

using save::BaseOf;
using save::CopyAttributes;
using save::CreationMode;
using save::Descriptor;
using save::FolderView;
using save::KeepPlace;
using save::KeepOwner;
using save::OldFile;
using save::SaveTarget;
using save::TTarget;

namespace {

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

std::atomic<bool> gUnnamed{true};
std::atomic<unsigned> gSerial{0};

constexpr std::string_view TempHead = ".~zm-";
constexpr size_t TempLength = 40;
static_assert(TempLength == TempHead.size() + 4 * 9 - 1, "the head, then four parts of eight digits joined by dashes");

uint32_t Hash(std::string_view text) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

std::string Hex8(uint32_t value) {
  std::string text(8, '0');
  for (int i = 7; i >= 0; --i, value >>= 4) text[static_cast<size_t>(i)] = "0123456789abcdef"[value & 15];
  return text;
}

// Process numbers mean something only on this machine since its boot and in
// this process-number space; temporaries made elsewhere are never touched.
uint32_t ProcessSpace() {
  static const uint32_t tag = [] {
    std::string id;
    ReadWholeFile("/proc/sys/kernel/random/boot_id", id);
    char ns[128];
    ssize_t n = ::readlink("/proc/self/ns/pid", ns, sizeof ns);
    if (n > 0) id.append(ns, static_cast<size_t>(n));
    return Hash(id);
  }();
  return tag;
}

// The name (without its folder) of a temporary file of the file named base.
std::string TemporaryBaseName(std::string_view base, pid_t owner, unsigned serial) {
  char name[TempLength + 1];  // room for a dash after every part
  TempHead.copy(name, TempHead.size());
  char *at = name + TempHead.size();
  const uint32_t parts[4] = {Hash(base), ProcessSpace(), static_cast<uint32_t>(owner), serial};
  for (uint32_t part : parts) {
    for (int i = 7; i >= 0; --i, part >>= 4) at[i] = "0123456789abcdef"[part & 15];
    at[8] = '-';
    at += 9;
  }
  return std::string(name, TempLength);  // without the last part's dash
}

bool Alive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// This process's number, asked once (and again in a child after a fork).
std::atomic<pid_t> gSelf{0};
pid_t Self() {
  static const bool watched = [] {
    ::pthread_atfork(nullptr, nullptr, [] { gSelf = 0; });
    return true;
  }();
  (void)watched;
  pid_t self = gSelf.load();
  if (self == 0) gSelf = self = ::getpid();
  return self;
}

// Removes the temporaries of any file of the folder open at dirFd left by
// processes of this process space that have ended. (Such a temporary can
// never be renamed any more, whichever file it was to replace.)
void RemoveStaleTemporaries(int dirFd) {
  const std::string space = Hex8(ProcessSpace());
  const size_t spaceAt = TempHead.size() + 9, ownerAt = spaceAt + 9;
  const pid_t self = Self();
  // (A folder held open for later saves has been read before.)
  if (::lseek(dirFd, 0, SEEK_SET) != 0) return;
  alignas(8) char buffer[16384];
  for (;;) {
    const long n = ::syscall(SYS_getdents64, dirFd, buffer, sizeof buffer);
    if (n <= 0) return;
    // Room left for another entry means the folder has no more.
    const bool last = static_cast<size_t>(n) + sizeof(dirent64) + 256 < sizeof buffer;
    for (long at = 0; at < n;) {
      const auto *entry = reinterpret_cast<const dirent64 *>(buffer + at);
      at += entry->d_reclen;
      std::string_view name = entry->d_name;
      if (name.size() != TempLength || name.substr(0, TempHead.size()) != TempHead ||
          name.substr(spaceAt, 8) != space || name[spaceAt - 1] != '-' || name[ownerAt - 1] != '-')
        continue;
      const std::string owner(name.substr(ownerAt, 8));
      char *end = nullptr;
      const unsigned long pid = std::strtoul(owner.c_str(), &end, 16);
      if (*end != '\0' || pid == 0 || static_cast<pid_t>(pid) == self || Alive(static_cast<pid_t>(pid))) continue;
      ::unlinkat(dirFd, entry->d_name, 0);
    }
    if (last) return;
  }
}

// Whether the process may name an unnamed file through its descriptor alone
// (which needs a privilege); found out at the first try.
std::atomic<bool> gLinkByDescriptor{true};

// Gives the unnamed file open at fd the name temp in the folder open at
// dirFd: through the descriptor where the process may, else through its
// /proc path. 0 or -1 with errno, as linkat.
int LinkUnnamed(int fd, int dirFd, const std::string &temp) {
  if (gLinkByDescriptor) {
    if (::linkat(fd, "", dirFd, temp.c_str(), AT_EMPTY_PATH) == 0) return 0;
    if (errno != ENOENT && errno != EPERM && errno != EINVAL && errno != EACCES) return -1;
    gLinkByDescriptor = false;
  }
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return ::linkat(AT_FDCWD, self.c_str(), dirFd, temp.c_str(), AT_SYMLINK_FOLLOW);
}

// The new content into the open temporary file fd, with what it keeps of
// the old file of t, flushed to disk; 0 or the errno of the failing step.
// The mode is set whatever the creation mask is now (the mask may change at
// any time, a host may narrow it between two saves, and cannot be read
// without changing it), where the file was not made with it, and after the
// content, whose writing clears set-id bits. written (when given) receives
// the new file's state as it was made (its device and inode stay).
int Fill(int fd, const TTarget &t, std::string_view content, bool flush, struct stat *written) {
  const struct stat *old = OldFile(t);
  bool setMode = false;
  mode_t mode = 0;
  if (!old && written && ::fstat(fd, written) != 0) return errno;
  if (old) {
    struct stat now {};
    if (::fstat(fd, &now) != 0) return errno;
    if (written) *written = now;
    mode = KeepOwner(fd, *old, now);
    bool attributes = false;
    const int err = CopyAttributes(t, fd, now.st_mode, attributes);
    if (err != 0 && err != ENOENT) return err;  // (gone in between: nothing to keep)
    setMode = attributes || (now.st_mode & 07777) != mode;
  }
  if (!WriteAll(fd, content)) return errno;
  if (setMode && ::fchmod(fd, mode) != 0) return errno;
  if (flush && ::fsync(fd) != 0) return errno;
  return 0;
}

// Closes the temporary file fd once it is filled: 0 or the errno. Where the
// target's folder cannot be opened to be flushed (the process may write
// into it but not read it), kept receives another descriptor of the file,
// through which the file system is flushed after the rename.
int CloseFilled(int fd, const TTarget &t, bool flush, Descriptor &kept) {
  int err = 0;
  if (flush && !t.flushable && (kept.fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0)) < 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  return err;
}

// An unnamed file with the content, given a temporary name (temp) in the
// target's folder; false (nothing left behind) where the file system or the
// system has no unnamed files, or the name could not be given.
bool WriteUnnamed(const TTarget &t, std::string_view content, std::string &temp, int &err, bool flush,
                  Descriptor &kept, struct stat *written) {
  Descriptor f;
  f.fd = ::openat(t.dir.fd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, CreationMode(OldFile(t)));
  if (f.fd < 0) {
    // Only a file system without unnamed files sends the save the named way.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) err = errno;
    return false;
  }
  if ((err = Fill(f.fd, t, content, flush, written)) != 0) return false;
  for (int attempt = 0; attempt <= 100; ++attempt) {
    temp = TemporaryBaseName(t.base, Self(), gSerial++);
    if (LinkUnnamed(f.fd, t.dir.fd, temp) == 0) {
      const int fd = f.fd;
      f.fd = -1;
      if ((err = CloseFilled(fd, t, flush, kept)) != 0) {
        ::unlinkat(t.dir.fd, temp.c_str(), 0);
        return false;
      }
      return true;
    }
    if (errno != EEXIST) break;
  }
  return false;  // no /proc, say: the named way follows
}

// A named temporary file (temp) with the content.
bool WriteNamed(const TTarget &t, std::string_view content, std::string &temp, int &err, bool flush,
                Descriptor &kept, struct stat *written) {
  Descriptor f;
  for (int attempt = 0; f.fd < 0; ++attempt) {
    temp = TemporaryBaseName(t.base, Self(), gSerial++);
    f.fd = ::openat(t.dir.fd, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, CreationMode(OldFile(t)));
    if (f.fd < 0 && (errno != EEXIST || attempt > 100)) {
      err = errno;
      return false;
    }
  }
  err = Fill(f.fd, t, content, flush, written);
  const int fd = f.fd;
  f.fd = -1;
  if (const int closed = CloseFilled(fd, t, flush, kept); err == 0) err = closed;
  if (err != 0) ::unlinkat(t.dir.fd, temp.c_str(), 0);
  return err == 0;
}

}  // namespace

std::string TemporaryFileName(const std::string &fileName, pid_t owner, unsigned serial) {
  std::string folder(FolderView(fileName));
  if (folder != "/") folder += "/";
  return folder + TemporaryBaseName(BaseOf(fileName), owner, serial);
}

std::string SaveRefusalText(int error, const std::string &fileName, const std::string &link) {
  switch (error) {
    case NotARegularFile: return EInOutError::NotRegular(fileName).what();
    case ForeignLink: return EInOutError::ForeignLink(link).what();
    case UnreadableAttributes: return EInOutError::UnreadableAttributes(fileName).what();
    case RemovedFolder: return EInOutError::RemovedFolder(fileName).what();
    case RemovedFile: return EInOutError::RemovedFile(link).what();
    case LinkElsewhere: return EInOutError::LinkElsewhere(link).what();
    default: return {};
  }
}

EInOutError SaveError(int error, const std::string &fileName, const std::string &link, bool creating) {
  if (const std::string refusal = SaveRefusalText(error, fileName, link); !refusal.empty())
    return EInOutError(5, refusal);
  return EInOutError::FromErrno(error, creating);
}

namespace detail {
void UseUnnamedTemporaryFiles(bool use) { gUnnamed = use; }
}  // namespace detail

bool ReadWholeFile(const std::string &fileName, std::string &content) {
  content.clear();
  Descriptor f;
  // Opened without waiting (a FIFO would wait for a writer); anything but a
  // regular file is refused.
  f.fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (f.fd < 0) return false;
  struct stat st {};
  if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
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

namespace {

// The folders this process has read for stale temporaries since it started.
// With unnamed temporaries a temporary has a name only between naming and
// renaming, so what a killed process left is there before this process's
// first save into the folder; named temporaries are looked for at every save.
bool FirstLookInFolder(const std::string &folder) {
  static std::mutex guard;
  static pid_t owner = 0;
  static std::set<std::string> folders;
  std::lock_guard<std::mutex> lock(guard);
  if (owner != Self()) {  // a child after a fork is a process of its own
    folders.clear();
    owner = Self();
  }
  return folders.insert(folder).second;
}

// How a save treats the file it replaces.
struct TSaveWay {
  bool flush;         // to disk, with the folder
  bool writeChecked;  // an existing file the process may not write is refused
};

// Where a save goes: by the name's own text (from the current folder), or
// by a name in a folder held open; the place to keep up to date, and the
// check of a file found at the name that is not the place's own.
struct TSaveAt {
  save::TStart from;
  const std::string *name = nullptr;  // the name walked (else the one given)
  TSavePlace *place = nullptr;
  const TReplaceCheck *check = nullptr;
};

bool ReplaceFileContent(const std::string &name, std::string_view content, int *error, std::string *link,
                        TSaveWay way, const TSaveAt &at = {}) {
  auto fail = [error](int err) {
    if (error) *error = err;
    return false;
  };

  // A link is kept: the file it points to is the one replaced (and made
  // when it is missing).
  TTarget t;
  std::string refused;
  if (const int err = SaveTarget(at.name ? *at.name : name, t, refused, at.from)) {
    if (link) *link = std::move(refused);
    return fail(err);
  }
  if (t.found && S_ISDIR(t.st.st_mode)) return fail(EISDIR);
  // Nor is a FIFO, a socket or a device replaced by a plain file.
  if (t.found && !S_ISREG(t.st.st_mode)) return fail(NotARegularFile);
  // A file that is not the one the place knows is replaced only where the
  // caller lets it.
  if (at.check && *at.check && t.found && !(at.place && at.place->Holds(t.st)))
    if (const int err = (*at.check)(t.dir.fd, t.base, t.st)) return fail(err);
  if (way.writeChecked && t.found && ::faccessat(t.dir.fd, t.base.c_str(), W_OK, AT_EACCESS) != 0)
    return fail(errno);
  const bool flush = way.flush;

  std::string temp;
  int err = 0;
  bool named = false;
  Descriptor kept;
  struct stat written {};
  struct stat *madeState = at.place ? &written : nullptr;
  if (!(gUnnamed && WriteUnnamed(t, content, temp, err, flush, kept, madeState))) {
    if (err != 0) return fail(err);
    if (!WriteNamed(t, content, temp, err, flush, kept, madeState)) return fail(err);
    named = true;
  }
  if (::renameat(t.dir.fd, temp.c_str(), t.dir.fd, t.base.c_str()) != 0) {
    err = errno;
    ::unlinkat(t.dir.fd, temp.c_str(), 0);
    return fail(err);
  }
  // The file is in place: later saves go where this one went.
  if (at.place) {
    if (!at.place->Known()) KeepPlace(t, *at.place);
    at.place->Remember(written);
  }
  // The folder is flushed (so the rename lasts) and, when it is to be, read
  // for stale temporaries. A folder the process may not read cannot be
  // opened to be flushed, nor be read: the file system it lies on is
  // flushed whole instead.
  if (!t.flushable) return !flush || ::syncfs(kept.fd) == 0 || fail(errno);
  if (flush && ::fsync(t.dir.fd) != 0) err = errno;
  if (named || FirstLookInFolder(t.folder)) RemoveStaleTemporaries(t.dir.fd);
  return err == 0 || fail(err);
}

}  // namespace

bool SaveFileAtomically(const std::string &name, std::string_view content, int *error, std::string *link) {
  return ReplaceFileContent(name, content, error, link, {true, false});
}

bool SaveFileAtomically(const std::string &name, std::string_view content, int *error) {
  return SaveFileAtomically(name, content, error, nullptr);
}

bool SaveWritableFileAtomically(const std::string &name, std::string_view content, int *error, std::string *link) {
  return ReplaceFileContent(name, content, error, link, {true, true});
}

bool SaveWritableFileAtomically(const std::string &name, std::string_view content, int *error) {
  return SaveWritableFileAtomically(name, content, error, nullptr);
}

bool ReplaceRuntimeFile(const std::string &name, std::string_view content, int *error) {
  return ReplaceFileContent(name, content, error, nullptr, {false, false});
}

void TSavePlace::Clear() {
  if (NamedFolder >= 0) ::close(NamedFolder);
  if (Folder >= 0) ::close(Folder);
  Folder = NamedFolder = -1;
  Flushable = NamedFlushable = HasFile = false;
  FolderText.clear();
  NamedFolderText.clear();
  Name.clear();
}

bool SaveWritableFileAt(TSavePlace &place, const std::string &fileName, std::string_view content,
                        const TReplaceCheck &check, int *error, std::string *link) {
  TSaveAt at;
  at.place = &place;
  at.check = &check;
  if (place.Known()) {
    at.from = save::TStart{place.Folder, place.Flushable, place.FolderText};
    at.name = &place.Name;
  }
  return ReplaceFileContent(fileName, content, error, link, {true, true}, at);
}

bool SaveWritableFileBeside(const TSavePlace &place, const std::string &fileName, std::string_view content,
                            const TReplaceCheck &check, int *error, std::string *link) {
  TSaveAt at;
  at.check = &check;
  const std::string name(BaseOf(fileName));
  if (place.Known()) {
    at.from = place.NamedFolder >= 0 ? save::TStart{place.NamedFolder, place.NamedFlushable, place.NamedFolderText}
                                     : save::TStart{place.Folder, place.Flushable, place.FolderText};
    at.name = &name;
  }
  return ReplaceFileContent(fileName, content, error, link, {true, true}, at);
}

}  // namespace zm
