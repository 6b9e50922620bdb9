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

// Opens path with flags in one step where no link lies on it (ELOOP where
// one does); -1 with errno as openat.
int OpenWithoutLinks(const char *path, uint64_t flags) {
  open_how how{};
  how.flags = flags;
  how.resolve = RESOLVE_NO_SYMLINKS;
  return static_cast<int>(::syscall(SYS_openat2, AT_FDCWD, path, &how, sizeof how));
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
int WalkToFolder(std::string_view folder, Descriptor &dir, bool &readable, std::string &link, bool make) {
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
  dir.fd = here.fd;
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
int OpenFolder(std::string_view folder, TTarget &t, std::string &link) {
  if (t.dir.fd >= 0 && folder == t.folder) return 0;
  if (t.dir.fd >= 0) ::close(t.dir.fd);
  t.dir.fd = -1;
  t.folder.assign(folder);
  for (const uint64_t flags : {O_RDONLY, O_PATH}) {
    t.dir.fd = OpenWithoutLinks(t.folder.c_str(), flags | O_DIRECTORY | O_CLOEXEC);
    t.flushable = flags == O_RDONLY;
    if (t.dir.fd >= 0) return 0;
    if (errno != EACCES) break;
  }
  // Links on the way (or a path longer than the system opens in one step,
  // or a system without this call): the walk follows them or says why not.
  return WalkToFolder(t.folder, t.dir, t.flushable, link);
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
// rename go through the same folder descriptor.
int SaveTarget(const std::string &name, TTarget &t, std::string &link) {
  std::string linked;  // where the links met so far lead
  std::string_view path = name;
  std::string procLink;  // the last link under /proc met at the name,
  struct stat object {};  // and the file it leads to
  for (int links = 0;; ++links) {
    if (const int err = OpenFolder(FolderView(path), t, link)) return err;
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
      return 0;
    }
    if (links == MaxLinks) return ELOOP;
    if (const int err = MayFollow(t.dir.fd, t.st.st_uid)) {
      link.assign(path);
      return err;
    }
    std::string target;
    if (InProc(t.dir.fd)) {
      if (const int err = FollowProcLink(t, target, object)) {
        if (err < 0) link.assign(path);  // (a refusal names the link)
        return err;
      }
      if (target.empty()) return 0;  // no regular file: refused as what it is
      procLink.assign(path);
    } else {
      if (const int err = ReadLink(t.dir.fd, t.base.c_str(), t.st.st_size, target)) return err;
      if (target.front() != '/') target = t.folder + "/" + target;
    }
    linked = std::move(target);
    path = linked;
  }
}

}  // namespace save

int OpenFileToReplace(const std::string &fileName, int *error, std::string *link) {
  constexpr int Flags = O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  auto fail = [error](int err) {
    if (error) *error = err;
    return -1;
  };
  // A path without links opens in one step, as a save opens its folder.
  const int fd = save::OpenWithoutLinks(fileName.c_str(), Flags);
  if (fd >= 0) return fd;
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
  if (!t.found) return fail(ENOENT);
  if (S_ISDIR(t.st.st_mode)) return fail(EISDIR);
  if (!S_ISREG(t.st.st_mode)) return fail(NotARegularFile);
  const int opened = ::openat(t.dir.fd, t.base.c_str(), Flags | O_NOFOLLOW);
  return opened >= 0 ? opened : fail(errno);
}

bool SaveFindsFile(const std::string &fileName) {
  save::TTarget t;
  std::string link;
  return save::SaveTarget(fileName, t, link) == 0 && t.found;
}

bool SaveFindsFolder(const std::string &folder) {
  save::Descriptor dir;
  bool readable = false;
  std::string link;
  if (folder.empty()) return false;
  return save::WalkToFolder(folder, dir, readable, link) == 0;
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
