#include "platform/AtomicFile.h"

#include "base/Errors.h"

#include <dirent.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <vector>

namespace zm {

namespace {

// Closes a descriptor when the scope ends.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// The folder part of path ("." for a bare name).
std::string_view FolderView(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string_view::npos) return ".";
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

std::atomic<bool> gUnnamed{true};
std::atomic<bool> gTrustKernelLinks{true};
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

std::string_view BaseOf(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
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

// The mode a temporary file is made with: the old file's permission bits
// (reduced by the kernel by the creation mask) and write for its owner, so
// that the old file's attributes can be set on it (its mode is set where it
// differs once it is filled), the usual mode for a new one.
mode_t CreationMode(const struct stat *old) { return old ? (old->st_mode & 0777) | S_IWUSR : 0666; }

// Gives the temporary file fd, whose state is now, the old file's owner and
// group where they differ and the process may set them: both, else the
// group alone. Answers the old file's mode bits less the set-id bits whose
// owner or group was not kept.
mode_t KeepOwner(int fd, const struct stat &old, const struct stat &now) {
  mode_t mode = old.st_mode & 07777;
  if (now.st_uid == old.st_uid && now.st_gid == old.st_gid) return mode;
  if (::fchown(fd, old.st_uid, old.st_gid) == 0) return mode;
  if (now.st_uid != old.st_uid) mode &= ~S_ISUID;
  if (now.st_gid != old.st_gid && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) mode &= ~S_ISGID;
  return mode;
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

// The file a save replaces, found: its folder open (every step of the save
// names its files relative to it, so they all happen in the one folder that
// is flushed) and its name there, with its state when it exists.
struct TTarget {
  Descriptor dir;
  bool flushable = false;  // dir is open for reading (else only as a path)
  std::string folder;      // the folder's path as the save was given it
  std::string base;        // the file's name in the folder
  struct stat st {};
  bool found = false;
};

// The old file of t, when there is one.
const struct stat *OldFile(const TTarget &t) { return t.found ? &t.st : nullptr; }

constexpr std::string_view AccessACL = "system.posix_acl_access";

// A name list or a value of extended attributes, read by Read(buffer, size)
// as the attribute calls read (ERANGE for a buffer too small, the size for
// an empty one) into out, first with the room out has. The size, or -1 with
// errno.
template <class TRead>
ssize_t ReadAttribute(TRead Read, std::string &out) {
  out.resize(std::max<size_t>(out.capacity(), 256));  // never empty: that would ask for the size
  for (;;) {
    const ssize_t n = Read(out.data(), out.size());
    if (n >= 0) {
      out.resize(static_cast<size_t>(n));
      return n;
    }
    if (errno != ERANGE) return -1;
    const ssize_t size = Read(nullptr, 0);
    if (size < 0) return -1;
    out.resize(static_cast<size_t>(size) + 64);  // it may grow in between
  }
}

#if !defined(SYS_listxattrat) && (defined(__x86_64__) || defined(__aarch64__))
#define SYS_listxattrat 465  // Linux 6.13 on
#endif

// Whether the system lists the extended attributes of a file named in a
// folder's descriptor; found out at the first try.
std::atomic<bool> gListAt{true};

// Call(path) on a path of the old file of t: its name in the folder's
// descriptor, or in the folder's path where /proc does not show
// descriptors. Call's answer, -1 with errno as the attribute calls.
template <class TCall>
ssize_t ByPath(const TTarget &t, TCall Call) {
  const ssize_t n = Call(("/proc/self/fd/" + std::to_string(t.dir.fd) + "/" + t.base).c_str());
  if (n >= 0 || errno != ENOENT) return n;
  return Call((t.folder + "/" + t.base).c_str());
}

// The names of the old file of t's extended attributes, as llistxattr.
ssize_t ListAttributes(const TTarget &t, char *names, size_t size) {
#ifdef SYS_listxattrat
  if (gListAt) {
    const ssize_t n = ::syscall(SYS_listxattrat, t.dir.fd, t.base.c_str(), AT_SYMLINK_NOFOLLOW, names, size);
    if (n >= 0 || (errno != ENOSYS && errno != EPERM)) return n;
    gListAt = false;
  }
#endif
  return ByPath(t, [&](const char *path) { return ::llistxattr(path, names, size); });
}

// An access ACL's value with write for the file's owner (its ACL_USER_OBJ
// entry), so that the attributes that follow can be set on a file that the
// ACL makes read-only for its owner; the mode set at the end of a save puts
// the owner's own bits back.
std::string WithOwnerWrite(std::string acl) {
  constexpr size_t Header = 4, Entry = 8;
  for (size_t at = Header; at + Entry <= acl.size(); at += Entry)
    if (static_cast<unsigned char>(acl[at]) == 0x01 && acl[at + 1] == 0) acl[at + 2] |= 2;  // ACL_USER_OBJ, write
  return acl;
}

// Copies the access ACL and the "user." extended attributes of the old file
// of t to the temporary file fd, whose mode is now mode; 0, the errno
// (ENOENT: the old file is gone), or UnreadableAttributes. any tells whether
// the old file has extended attributes at all.
//
// The ACL comes first: it replaces one that the temporary file inherited
// from a default ACL of the folder, so that the attributes that the old file
// held beside its own ACL fit the new file as well. Where the old file has
// no ACL and the attributes do not fit beside an inherited one, the
// inherited one gives way: the new file keeps what the old one held. Setting
// the attributes needs write for the file's owner, which the ACL or a
// narrow file-creation mask may have taken away until the mode is set.
int CopyAttributes(const TTarget &t, int fd, mode_t mode, bool &any) {
  // Most files have none or a few: their names are read on the stack first.
  char few[256];
  std::string names;
  ssize_t n = ListAttributes(t, few, sizeof few);
  if (n > 0) names.assign(few, static_cast<size_t>(n));
  if (n < 0 && errno == ERANGE) n = ReadAttribute([&](char *b, size_t size) { return ListAttributes(t, b, size); }, names);
  if (n < 0) return errno == ENOTSUP ? 0 : errno;  // (a file system without extended attributes)
  any = n > 0;
  if (!any) return 0;
  std::string value;
  // The value of the old file's attribute name into value: 0, the errno, or
  // ENODATA where it was removed in between.
  auto read = [&](const char *name) {
    auto get = [&](char *b, size_t size) {
      return ByPath(t, [&](const char *path) { return ::lgetxattr(path, name, b, size); });
    };
    return ReadAttribute(get, value) < 0 ? errno : 0;
  };
  auto set = [&](const char *name) { return ::fsetxattr(fd, name, value.data(), value.size(), 0) == 0 ? 0 : errno; };
  std::vector<const char *> user;
  bool acl = false;
  for (const char *name = names.c_str(); name < names.c_str() + names.size(); name += std::strlen(name) + 1) {
    const std::string_view kind(name);
    if (kind == AccessACL) acl = true;
    else if (kind.substr(0, 5) == "user.")
      user.push_back(name);
  }
  bool ownerMayWrite = (mode & S_IWUSR) != 0;
  if (acl) {
    if (const int err = read(AccessACL.data())) {
      if (err != ENODATA) return err;
    } else {
      value = WithOwnerWrite(std::move(value));
      if (const int err = set(AccessACL.data())) return err;
      ownerMayWrite = true;
    }
  }
  if (user.empty()) return 0;
  if (!ownerMayWrite && ::fchmod(fd, (mode & 07777) | S_IWUSR) != 0) return errno;
  bool inherited = !acl;  // the temporary file may carry the folder's default ACL
  for (const char *name : user) {
    if (const int err = read(name)) {
      if (err == ENODATA) continue;  // removed in between
      return err == EACCES ? UnreadableAttributes : err;
    }
    int err = set(name);
    if (err == ENOSPC && inherited) {
      inherited = false;
      if (::fremovexattr(fd, AccessACL.data()) == 0) err = set(name);
    }
    if (err != 0) return err;
  }
  return 0;
}

// The new content into the open temporary file fd, with what it keeps of
// the old file of t, flushed to disk; 0 or the errno of the failing step.
// The mode is set whatever the creation mask is now (the mask may change at
// any time, a host may narrow it between two saves, and cannot be read
// without changing it), where the file was not made with it, and after the
// content, whose writing clears set-id bits.
int Fill(int fd, const TTarget &t, std::string_view content, bool flush) {
  const struct stat *old = OldFile(t);
  bool setMode = false;
  mode_t mode = 0;
  if (old) {
    struct stat now {};
    if (::fstat(fd, &now) != 0) return errno;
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

// An unnamed file with the content, given a temporary name (temp) in the
// target's folder; false (nothing left behind) where the file system or the
// system has no unnamed files, or the name could not be given.
bool WriteUnnamed(const TTarget &t, std::string_view content, std::string &temp, int &err, bool flush) {
  Descriptor f;
  f.fd = ::openat(t.dir.fd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, CreationMode(OldFile(t)));
  if (f.fd < 0) {
    // Only a file system without unnamed files sends the save the named way.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) err = errno;
    return false;
  }
  if ((err = Fill(f.fd, t, content, flush)) != 0) return false;
  for (int attempt = 0; attempt <= 100; ++attempt) {
    temp = TemporaryBaseName(t.base, Self(), gSerial++);
    if (LinkUnnamed(f.fd, t.dir.fd, temp) == 0) {
      const int fd = f.fd;
      f.fd = -1;
      if (::close(fd) != 0) {
        err = errno;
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
bool WriteNamed(const TTarget &t, std::string_view content, std::string &temp, int &err, bool flush) {
  Descriptor f;
  for (int attempt = 0; f.fd < 0; ++attempt) {
    temp = TemporaryBaseName(t.base, Self(), gSerial++);
    f.fd = ::openat(t.dir.fd, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, CreationMode(OldFile(t)));
    if (f.fd < 0 && (errno != EEXIST || attempt > 100)) {
      err = errno;
      return false;
    }
  }
  err = Fill(f.fd, t, content, flush);
  const int fd = f.fd;
  f.fd = -1;
  if (::close(fd) != 0 && err == 0) err = errno;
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
    default: return {};
  }
}

namespace detail {
void UseUnnamedTemporaryFiles(bool use) { gUnnamed = use; }
void UseAttributeListingAt(bool use) { gListAt = use; }
void TrustKernelLinkProtection(bool trust) { gTrustKernelLinks = trust; }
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

// The most links a save follows, as the kernel does.
constexpr int MaxLinks = 40;

// Whether a link in the folder open at dirFd that belongs to owner may be
// followed, as the kernel's protection of shared folders would: in a folder
// that everyone may write into and whose sticky bit is set only when it
// belongs to the process's user or to the folder's owner. 0 (it may),
// ForeignLink, or the errno of the look at the folder.
int MayFollow(int dirFd, uid_t owner) {
  struct stat folder {};
  if (::fstat(dirFd, &folder) != 0) return errno;
  if ((folder.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH)) return 0;
  return owner == ::geteuid() || owner == folder.st_uid ? 0 : ForeignLink;
}

// Whether the kernel applies that rule itself to every link it follows
// (fs.protected_symlinks, on by default), read once. Tests make the saves
// apply it themselves all the same.
bool KernelGuardsLinks() {
  static const bool on = [] {
    std::string value;
    return ReadWholeFile("/proc/sys/fs/protected_symlinks", value) && !value.empty() && value[0] != '0';
  }();
  return on && gTrustKernelLinks;
}

// Opens folder into dir component by component, following each link on the
// way itself and only where MayFollow lets it: for reading where the
// process may (readable), else as a path alone. 0, ForeignLink (the link's
// path as met in link), ELOOP, or the errno of a step.
int WalkToFolder(std::string_view folder, Descriptor &dir, bool &readable, std::string &link) {
  std::vector<std::string> rest;  // the components still to go, the next one last
  auto push = [&rest](std::string_view path) {
    const size_t end = rest.size();
    for (size_t at = 0; at <= path.size();) {
      const size_t slash = std::min(path.find('/', at), path.size());
      if (slash > at && path.substr(at, slash - at) != ".") rest.emplace_back(path.substr(at, slash - at));
      at = slash + 1;
    }
    std::reverse(rest.begin() + static_cast<ptrdiff_t>(end), rest.end());
    if (rest.empty()) rest.emplace_back(".");  // the folder reached so far itself
  };
  Descriptor here;
  std::string walked;  // the path as met so far
  auto start = [&](std::string_view path) {
    if (here.fd >= 0) ::close(here.fd);
    const bool absolute = !path.empty() && path.front() == '/';
    here.fd = ::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    walked = absolute ? "/" : "";
    return here.fd < 0 ? errno : 0;
  };
  if (const int err = start(folder)) return err;
  push(folder);
  for (int links = 0; !rest.empty();) {
    const std::string name = std::move(rest.back());
    rest.pop_back();
    const bool last = rest.empty();
    const std::string met = walked + (walked.empty() || walked.back() == '/' ? "" : "/") + name;
    constexpr int Walk = O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::openat(here.fd, name.c_str(), (last ? O_RDONLY : O_PATH) | Walk);
    readable = fd >= 0;
    if (fd < 0 && last && errno == EACCES) fd = ::openat(here.fd, name.c_str(), O_PATH | Walk);
    if (fd >= 0) {
      ::close(here.fd);
      here.fd = fd;
      walked = met;
      continue;
    }
    if (errno != ENOTDIR && errno != ELOOP) return errno;
    struct stat st {};
    if (::fstatat(here.fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno;
    if (!S_ISLNK(st.st_mode)) return ENOTDIR;
    if (++links > MaxLinks) return ELOOP;
    if (const int err = MayFollow(here.fd, st.st_uid)) {
      link = met;
      return err;
    }
    std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlinkat(here.fd, name.c_str(), target.data(), target.size());
    if (n < 0 || static_cast<size_t>(n) >= target.size()) return n < 0 ? errno : ENAMETOOLONG;
    target.resize(static_cast<size_t>(n));
    if (target.empty()) return ENOENT;
    if (target.front() == '/')
      if (const int err = start(target)) return err;
    push(target);
  }
  dir.fd = here.fd;
  here.fd = -1;
  return 0;
}

// Opens folder for the steps of a save into t: for reading where the process
// may (the folder can then be flushed and read), else as a path alone. Links
// on the way are followed only where MayFollow lets them: by the kernel
// where it guards them itself, else by a walk of the save's own. 0,
// ForeignLink (the link in link) or the errno.
int OpenFolder(std::string_view folder, TTarget &t, std::string &link) {
  if (t.dir.fd >= 0 && folder == t.folder) return 0;
  if (t.dir.fd >= 0) ::close(t.dir.fd);
  t.dir.fd = -1;
  t.folder.assign(folder);
  // A path without links opens in one step, whoever guards links.
  open_how how{};
  how.resolve = RESOLVE_NO_SYMLINKS;
  for (const uint64_t flags : {O_RDONLY, O_PATH}) {
    how.flags = flags | O_DIRECTORY | O_CLOEXEC;
    t.dir.fd = static_cast<int>(::syscall(SYS_openat2, AT_FDCWD, t.folder.c_str(), &how, sizeof how));
    t.flushable = flags == O_RDONLY;
    if (t.dir.fd >= 0) return 0;
    if (errno != EACCES) break;
  }
  if (!KernelGuardsLinks()) return WalkToFolder(t.folder, t.dir, t.flushable, link);
  t.dir.fd = ::open(t.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  t.flushable = t.dir.fd >= 0;
  if (t.dir.fd < 0 && errno == EACCES) t.dir.fd = ::open(t.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  // The kernel's refusal of a link reads like any other refusal: the walk
  // tells which link it was.
  if (t.dir.fd < 0 && errno == EACCES) return WalkToFolder(t.folder, t.dir, t.flushable, link);
  return t.dir.fd < 0 ? errno : 0;
}

// The file a save of name replaces: name itself or, for a link, where its
// links lead, also when that file does not exist yet. Linked folders on the
// way need no resolving: the temporary file and the rename go through the
// same folder descriptor. 0, ELOOP for a loop of links, ForeignLink for a
// link that is not to be followed (its path in link), or the errno of a
// folder that cannot be opened.
int SaveTarget(const std::string &name, TTarget &t, std::string &link) {
  std::string linked;  // where the links met so far lead
  std::string_view path = name;
  for (int links = 0;; ++links) {
    if (const int err = OpenFolder(FolderView(path), t, link)) return err;
    t.base = BaseOf(path);
    if (t.base.empty()) t.base = ".";  // a name ending in a slash names the folder itself
    t.found = ::fstatat(t.dir.fd, t.base.c_str(), &t.st, AT_SYMLINK_NOFOLLOW) == 0;
    if (!t.found || !S_ISLNK(t.st.st_mode)) return 0;
    if (links == MaxLinks) return ELOOP;
    if (const int err = MayFollow(t.dir.fd, t.st.st_uid)) {
      link.assign(path);
      return err;
    }
    std::string target(static_cast<size_t>(t.st.st_size > 0 ? t.st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlinkat(t.dir.fd, t.base.c_str(), target.data(), target.size());
    if (n < 0 || static_cast<size_t>(n) >= target.size()) return n < 0 ? errno : ENAMETOOLONG;
    target.resize(static_cast<size_t>(n));
    if (target.empty()) return ENOENT;
    if (target.front() != '/') target = t.folder + "/" + target;
    linked = std::move(target);
    path = linked;
  }
}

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

bool ReplaceFileContent(const std::string &name, std::string_view content, int *error, std::string *link,
                        TSaveWay way) {
  auto fail = [error](int err) {
    if (error) *error = err;
    return false;
  };

  // A link is kept: the file it points to is the one replaced (and made
  // when it is missing).
  TTarget t;
  std::string refused;
  if (const int err = SaveTarget(name, t, refused)) {
    if (link) *link = std::move(refused);
    return fail(err);
  }
  if (t.found && S_ISDIR(t.st.st_mode)) return fail(EISDIR);
  // Nor is a FIFO, a socket or a device replaced by a plain file.
  if (t.found && !S_ISREG(t.st.st_mode)) return fail(NotARegularFile);
  if (way.writeChecked && t.found && ::faccessat(t.dir.fd, t.base.c_str(), W_OK, AT_EACCESS) != 0)
    return fail(errno);
  const bool flush = way.flush;

  std::string temp;
  int err = 0;
  bool named = false;
  if (!(gUnnamed && WriteUnnamed(t, content, temp, err, flush))) {
    if (err != 0) return fail(err);
    if (!WriteNamed(t, content, temp, err, flush)) return fail(err);
    named = true;
  }
  if (::renameat(t.dir.fd, temp.c_str(), t.dir.fd, t.base.c_str()) != 0) {
    err = errno;
    ::unlinkat(t.dir.fd, temp.c_str(), 0);
    return fail(err);
  }
  // The folder is flushed (so the rename lasts) and, when it is to be, read
  // for stale temporaries. A folder the process may not read is neither.
  if (!t.flushable) return true;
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

}  // namespace zm
