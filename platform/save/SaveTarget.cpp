#include "platform/save/SaveTarget.h"

#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <sys/vfs.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zm {
namespace save {

std::string_view FolderView(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string_view::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string_view BaseOf(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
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

// Whether the folder open at dirFd lies in /proc, whose links lead the
// kernel to an object (the current folder, a root, an open file) that their
// text need not name any more: the folder removed, the file deleted, a name
// of another mount namespace, a path too long to be given as text.
bool InProc(int dirFd) {
  struct statfs fs {};
  return ::fstatfs(dirFd, &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC;
}

// Opens path (relative to the folder open at dirFd) with flags in one step
// where no link lies on it (ELOOP where one does); -1 with errno as openat.
int OpenWithoutLinks(int dirFd, const char *path, uint64_t flags) {
  open_how how{};
  how.flags = flags;
  how.resolve = RESOLVE_NO_SYMLINKS;
  return static_cast<int>(::syscall(SYS_openat2, dirFd, path, &how, sizeof how));
}

// path as the messages show it: a relative one joined to the text of the
// folder it starts in.
std::string Shown(const TStart &from, std::string_view path) {
  std::string shown(from.text);
  if (shown.empty() || (!path.empty() && path.front() == '/')) return std::string(path);
  if (shown.back() != '/') shown += '/';
  return shown.append(path);
}

// Moves the descriptor of from into to (where to holds that very one
// already, only from lets it go).
void MoveInto(Descriptor &to, Descriptor &from) {
  if (to.fd != from.fd) to.Reset(from.fd, from.borrowed);
  from.fd = -1;
  from.borrowed = false;
}

// The longest link text read: the kernel's own limit for a link is a page.
constexpr size_t MaxLinkText = size_t{1} << 16;

// The text of the link name in the folder open at dirFd, whose size its
// state gave as size: 0, ENOENT for an empty one, or the errno. The links
// under /proc give no size (their text can be as long as a path), so the
// text is read until it fits.
int ReadLink(int dirFd, const char *name, off_t size, std::string &target) {
  target.resize(static_cast<size_t>(std::max<off_t>(size, 255)) + 1);
  for (;;) {
    const ssize_t n = ::readlinkat(dirFd, name, target.data(), target.size());
    if (n < 0) return errno;
    if (static_cast<size_t>(n) < target.size()) {
      target.resize(static_cast<size_t>(n));
      return target.empty() ? ENOENT : 0;
    }
    if (target.size() > MaxLinkText) return ENAMETOOLONG;
    target.resize(target.size() * 2);
  }
}

}  // namespace

// Opens folder into dir component by component, following each link on the
// way itself and only where MayFollow lets it: for reading where the
// process may (readable), else as a path alone. 0, ForeignLink (the link's
// path as met in link), ELOOP, or the errno of a step.
// A link under /proc is followed by the kernel, to the object it leads to
// (such links do not lie in shared sticky folders); a folder reached so
// that has been removed answers RemovedFolder.
// With make, a folder missing on the way is made (with the usual mode less
// the process's file-creation mask), as "mkdir -p" would, but by the same
// walk and link rule: nothing is made through a link that is not followed.
int WalkToFolder(std::string_view folder, Descriptor &dir, bool &readable, std::string &link, bool make,
                 const TStart &from) {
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
    here.fd = ::openat(absolute ? AT_FDCWD : from.fd, absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    walked = absolute ? "/" : std::string(from.text);
    return here.fd < 0 ? errno : 0;
  };
  if (const int err = start(folder)) return err;
  push(folder);
  bool throughProc = false;  // a link under /proc was followed
  int raced = 0;              // folders to make that were there meanwhile
  for (int links = 0; !rest.empty();) {
    const std::string name = std::move(rest.back());
    rest.pop_back();
    const bool last = rest.empty();
    const std::string met = walked + (walked.empty() || walked.back() == '/' ? "" : "/") + name;
    // Goes on into the folder name (the last one for reading where the
    // process may); false with errno where it cannot.
    auto enter = [&](int how) {
      int fd = ::openat(here.fd, name.c_str(), (last ? O_RDONLY : O_PATH) | how);
      readable = fd >= 0;
      if (fd < 0 && last && errno == EACCES) fd = ::openat(here.fd, name.c_str(), O_PATH | how);
      if (fd < 0) return false;
      ::close(here.fd);
      here.fd = fd;
      walked = met;
      return true;
    };
    if (enter(O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) continue;
    if (make && errno == ENOENT) {
      // Made here, or by another process meanwhile (then entered as whatever
      // it is, a few times at most where it keeps going away again).
      if (::mkdirat(here.fd, name.c_str(), 0777) != 0 && (errno != EEXIST || ++raced > MaxLinks)) return errno;
      rest.push_back(name);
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
    if (InProc(here.fd)) {
      if (!enter(O_DIRECTORY | O_CLOEXEC)) return errno;
      throughProc = true;
      continue;
    }
    std::string target;
    if (const int err = ReadLink(here.fd, name.c_str(), st.st_size, target)) return err;
    if (target.front() == '/')
      if (const int err = start(target)) return err;
    push(target);
  }
  if (throughProc) {
    struct stat st {};
    if (::fstat(here.fd, &st) != 0) return errno;
    if (st.st_nlink == 0) return RemovedFolder;
  }
  dir.Reset(here.fd);
  here.fd = -1;
  return 0;
}

namespace {

// Opens folder for the steps of a save into t: for reading where the process
// may (the folder can then be flushed and read), else as a path alone. A
// path without links opens in one step; one with links is walked, as the
// kernel's own protection of shared folders, where it is on, looks only at
// a link at the end of a path. 0, ForeignLink (the link in link) or the
// errno.
// A folder that from holds open is taken as it is, without opening it again.
int OpenFolder(std::string_view folder, TTarget &t, std::string &link, const TStart &from) {
  if (folder == "." && from.fd != AT_FDCWD) {
    t.dir.Reset(from.fd, true);
    t.flushable = from.flushable;
    t.folder.assign(from.text);
    return 0;
  }
  t.dir.Reset();
  t.folder = Shown(from, folder);
  const std::string path(folder);
  for (const uint64_t flags : {O_RDONLY, O_PATH}) {
    t.dir.Reset(OpenWithoutLinks(from.fd, path.c_str(), flags | O_DIRECTORY | O_CLOEXEC));
    t.flushable = flags == O_RDONLY;
    if (t.dir.fd >= 0) return 0;
    if (errno != EACCES) break;
  }
  // Links on the way (or a path longer than the system opens in one step,
  // or a system without this call): the walk follows them or says why not.
  return WalkToFolder(path, t.dir, t.flushable, link, false, from);
}

// A link under /proc at the file's name leads the kernel to an open file
// (/proc/self/fd/N): the file its text names is the one replaced only where
// it is that very file. Follows the link at t's name the kernel's way: 0
// with its text in target and the file it leads to in object, or with t
// holding the object itself where it is no regular file (the save refuses
// it as such); RemovedFile, LinkElsewhere (its text is no path), or the
// errno.
int FollowProcLink(TTarget &t, std::string &target, struct stat &object) {
  Descriptor reached;
  reached.fd = ::openat(t.dir.fd, t.base.c_str(), O_PATH | O_CLOEXEC);
  if (reached.fd < 0 || ::fstat(reached.fd, &object) != 0) return errno;
  if (!S_ISREG(object.st_mode)) {
    t.st = object;
    target.clear();
    return 0;
  }
  if (object.st_nlink == 0) return RemovedFile;
  if (const int err = ReadLink(t.dir.fd, t.base.c_str(), 0, target)) return err;
  return target.front() == '/' ? 0 : LinkElsewhere;
}

}  // namespace

// Linked folders on the way need no resolving: the temporary file and the
// rename go through the same folder descriptor. A link's relative text is
// walked from the folder the link lies in, held open meanwhile.
int SaveTarget(const std::string &name, TTarget &t, std::string &link, const TStart &from) {
  std::string linked;  // where the links met so far lead
  std::string_view path = name;
  std::string procLink;  // the last link under /proc met at the name,
  struct stat object {};  // and the file it leads to
  TStart start = from;   // where path starts
  Descriptor &hop = t.through;  // the folder of the last link followed after the first
  bool hopFlushable = false;
  std::string hopFolder;
  for (int links = 0;; ++links) {
    if (const int err = OpenFolder(FolderView(path), t, link, start)) return err;
    t.base = BaseOf(path);
    if (t.base.empty()) t.base = ".";  // a name ending in a slash names the folder itself
    t.found = ::fstatat(t.dir.fd, t.base.c_str(), &t.st, AT_SYMLINK_NOFOLLOW) == 0;
    if (!t.found && errno != ENOENT) return errno;
    if (!t.found || !S_ISLNK(t.st.st_mode)) {
      // Reached through a link under /proc: that very file, or nothing.
      if (!procLink.empty() && (!t.found || t.st.st_dev != object.st_dev || t.st.st_ino != object.st_ino)) {
        link = procLink;
        return LinkElsewhere;
      }
      // Nothing can be made in a folder that has been removed (one held
      // open, or the current folder): said so, not as a missing name.
      struct stat folder {};
      if (!t.found && ::fstat(t.dir.fd, &folder) == 0 && folder.st_nlink == 0) return RemovedFolder;
      return 0;
    }
    if (links == MaxLinks) return ELOOP;
    if (const int err = MayFollow(t.dir.fd, t.st.st_uid)) {
      link = Shown(start, path);
      return err;
    }
    std::string target;
    if (InProc(t.dir.fd)) {
      if (const int err = FollowProcLink(t, target, object)) {
        if (err < 0) link = Shown(start, path);  // (a refusal names the link)
        return err;
      }
      if (target.empty()) return 0;  // no regular file: refused as what it is
      procLink = Shown(start, path);
    } else {
      if (const int err = ReadLink(t.dir.fd, t.base.c_str(), t.st.st_size, target)) return err;
    }
    // The folder the link lies in stays open: the name's own folder for the
    // caller (the first link), else for the walk of the link's text.
    Descriptor &keep = links == 0 ? t.named : hop;
    bool &keptFlushable = links == 0 ? t.namedFlushable : hopFlushable;
    std::string &keptFolder = links == 0 ? t.namedFolder : hopFolder;
    MoveInto(keep, t.dir);
    keptFlushable = t.flushable;
    keptFolder = std::move(t.folder);
    start = TStart{keep.fd, keptFlushable, keptFolder};
    linked = std::move(target);
    path = linked;
  }
}


namespace {

// The descriptor fd of t, now the place's: taken from t's descriptor that
// owns it (which keeps using it), else a copy.
int TakeDescriptor(TTarget &t, int fd) {
  for (Descriptor *d : {&t.dir, &t.named, &t.through})
    if (d->fd == fd && !d->borrowed) {
      d->borrowed = true;
      return fd;
    }
  return ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
}

}  // namespace

void KeepPlace(TTarget &t, TSavePlace &place) {
  place.Clear();
  place.Folder = TakeDescriptor(t, t.dir.fd);
  place.Flushable = t.flushable;
  place.FolderText = t.folder;
  place.Name = t.base;
  if (t.named.fd >= 0 && t.named.fd != t.dir.fd) {
    place.NamedFolder = TakeDescriptor(t, t.named.fd);
    place.NamedFlushable = t.namedFlushable;
    place.NamedFolderText = t.namedFolder;
  }
}

namespace {

constexpr int OpenFlags = O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// The fast way to the file of a path without links: its folder in one
// step, then the name in it. The descriptor (place filled), or -1 with
// errno: ENOENT for a missing name (place filled) or folder, EISDIR;
// anything else sends the caller the walk's way.
int OpenInPlace(const std::string &fileName, TSavePlace &place) {
  const std::string_view base = BaseOf(fileName);
  if (base.empty() || base == "." || base == "..") {
    errno = ELOOP;  // (the walk's way)
    return -1;
  }
  const std::string folder(FolderView(fileName));
  Descriptor dir;
  bool flushable = false;
  for (const uint64_t flags : {O_RDONLY, O_PATH}) {
    dir.Reset(OpenWithoutLinks(AT_FDCWD, folder.c_str(), flags | O_DIRECTORY | O_CLOEXEC));
    flushable = flags == O_RDONLY;
    if (dir.fd >= 0 || errno != EACCES) break;
  }
  if (dir.fd < 0) return -1;
  const std::string name(base);
  const int fd = ::openat(dir.fd, name.c_str(), OpenFlags | O_NOFOLLOW);
  if (fd < 0 && errno != ENOENT) return -1;
  const int err = errno;
  if (fd >= 0 && ::fstat(fd, &place.File) != 0) {
    ::close(fd);
    return -1;
  }
  place.Folder = dir.Release();
  place.Flushable = flushable;
  place.FolderText = folder;
  place.Name = name;
  place.HasFile = fd >= 0;
  errno = err;
  return fd;
}

}  // namespace

}  // namespace save

int OpenFileToReplace(const std::string &fileName, int *error, std::string *link, TSavePlace &place) {
  auto fail = [error](int err) {
    if (error) *error = err;
    return -1;
  };
  place.Clear();
  // A path without links opens its folder in one step, as a save does.
  if (const int fd = save::OpenInPlace(fileName, place); fd >= 0) return fd;
  if (errno == ENOENT || errno == EISDIR) return fail(errno);
  // Links on the way, a path longer than the system opens in one step, or a
  // failure that the walk meets again where it lies.
  save::TTarget t;
  std::string refused;
  if (const int err = save::SaveTarget(fileName, t, refused)) {
    if (err == RemovedFolder) return fail(ENOENT);  // nothing can be there
    if (link) *link = std::move(refused);
    return fail(err);
  }
  if (t.found && S_ISDIR(t.st.st_mode)) return fail(EISDIR);
  if (t.found && !S_ISREG(t.st.st_mode)) return fail(NotARegularFile);
  int opened = -1;
  if (t.found) {
    opened = ::openat(t.dir.fd, t.base.c_str(), save::OpenFlags | O_NOFOLLOW);
    if (opened < 0) return fail(errno);
  }
  save::KeepPlace(t, place);
  if (opened >= 0 && ::fstat(opened, &place.File) != 0) {
    const int err = errno;
    ::close(opened);
    place.Clear();
    return fail(err);
  }
  place.HasFile = opened >= 0;
  return opened >= 0 ? opened : fail(ENOENT);
}

bool SaveFindsFile(const std::string &fileName) {
  save::TTarget t;
  std::string link;
  return save::SaveTarget(fileName, t, link) == 0 && t.found;
}

bool SaveFindsFolder(const std::string &folder, int *error, std::string *link) {
  save::Descriptor dir;
  bool readable = false;
  std::string refused;
  const int err = folder.empty() ? ENOENT : save::WalkToFolder(folder, dir, readable, refused);
  if (error) *error = err;
  if (link) *link = std::move(refused);
  return err == 0;
}

int MakeFolderForSaves(const std::string &folder, std::string *link) {
  if (folder.empty()) return ENOENT;
  save::Descriptor dir;
  bool readable = false;
  std::string refused;
  const int err = save::WalkToFolder(folder, dir, readable, refused, true);
  if (err != 0 && link) *link = std::move(refused);
  return err;
}

}  // namespace zm
