#include "platform/save/SaveTarget.h"

#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>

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
    std::string target;
    if (const int err = ReadLink(here.fd, name.c_str(), st.st_size, target)) return err;
    if (target.front() == '/')
      if (const int err = start(target)) return err;
    push(target);
  }
  dir.fd = here.fd;
  here.fd = -1;
  return 0;
}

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
  open_how how{};
  how.resolve = RESOLVE_NO_SYMLINKS;
  for (const uint64_t flags : {O_RDONLY, O_PATH}) {
    how.flags = flags | O_DIRECTORY | O_CLOEXEC;
    t.dir.fd = static_cast<int>(::syscall(SYS_openat2, AT_FDCWD, t.folder.c_str(), &how, sizeof how));
    t.flushable = flags == O_RDONLY;
    if (t.dir.fd >= 0) return 0;
    if (errno != EACCES) break;
  }
  // Links on the way (or a path longer than the system opens in one step,
  // or a system without this call): the walk follows them or says why not.
  return WalkToFolder(t.folder, t.dir, t.flushable, link);
}

}  // namespace

// Linked folders on the way need no resolving: the temporary file and the
// rename go through the same folder descriptor.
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
    std::string target;
    if (const int err = ReadLink(t.dir.fd, t.base.c_str(), t.st.st_size, target)) return err;
    if (target.front() != '/') target = t.folder + "/" + target;
    linked = std::move(target);
    path = linked;
  }
}

}  // namespace save
}  // namespace zm
