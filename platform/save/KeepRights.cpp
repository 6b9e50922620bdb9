#include "platform/save/KeepRights.h"

#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace zm {
namespace save {

mode_t CreationMode(const struct stat *old) { return old ? (old->st_mode & 0777) | S_IWUSR : 0666; }

mode_t KeepOwner(int fd, const struct stat &old, const struct stat &now) {
  mode_t mode = old.st_mode & 07777;
  if (now.st_uid == old.st_uid && now.st_gid == old.st_gid) return mode;
  if (::fchown(fd, old.st_uid, old.st_gid) == 0) return mode;
  if (now.st_uid != old.st_uid) mode &= ~S_ISUID;
  if (now.st_gid != old.st_gid && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) mode &= ~S_ISGID;
  return mode;
}


namespace {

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

}  // namespace

// The ACL comes first: it replaces one that the temporary file inherited
// from a default ACL of the folder, so that the attributes that the old file
// held beside its own ACL fit the new file as well. Where the attributes do
// not fit all the same (the file system places them by the order they come
// in), the ACL, inherited or the old file's, and the attributes set so far
// give way, and all of them are set again from the first in the old file's
// order, so that they lie as they lay in the old file: whatever their sizes
// and order, what fitted the old file fits the new one (a file without an
// ACL of its own then keeps no inherited one).
// Setting the attributes needs write for the file's owner, which the ACL or
// a narrow file-creation mask may have taken away until the mode is set.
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
  // The value of the old file's attribute name into value: 0, the errno, or
  // ENODATA where it was removed in between.
  auto read = [&t](const char *name, std::string &value) {
    auto get = [&](char *b, size_t size) {
      return ByPath(t, [&](const char *path) { return ::lgetxattr(path, name, b, size); });
    };
    return ReadAttribute(get, value) < 0 ? errno : 0;
  };
  auto set = [fd](const char *name, const std::string &value) {
    return ::fsetxattr(fd, name, value.data(), value.size(), 0) == 0 ? 0 : errno;
  };
  // The ACL and the "user." attributes with their values, in the old file's
  // order. Every value is read before anything is set: one that may not be
  // read refuses the save as it is.
  std::vector<std::pair<const char *, std::string>> values;
  size_t aclAt = SIZE_MAX;  // where the ACL stands among them
  for (const char *name = names.c_str(); name < names.c_str() + names.size(); name += std::strlen(name) + 1) {
    const std::string_view kind(name);
    const bool isACL = kind == AccessACL;
    if (!isACL && kind.substr(0, 5) != "user.") continue;
    std::string value;
    if (const int err = read(name, value)) {
      if (err == ENODATA) continue;  // removed in between
      return !isACL && err == EACCES ? UnreadableAttributes : err;
    }
    if (isACL) {
      aclAt = values.size();
      value = WithOwnerWrite(std::move(value));
    }
    values.emplace_back(name, std::move(value));
  }
  const bool acl = aclAt != SIZE_MAX;
  if (acl)
    if (const int err = set(values[aclAt].first, values[aclAt].second)) return err;
  if (values.size() == (acl ? 1u : 0u)) return 0;
  if (!acl && (mode & S_IWUSR) == 0 && ::fchmod(fd, (mode & 07777) | S_IWUSR) != 0) return errno;
  int err = 0;
  for (size_t i = 0; i < values.size() && err == 0; ++i)
    if (i != aclAt) err = set(values[i].first, values[i].second);
  if (err != ENOSPC || (!acl && ::fremovexattr(fd, AccessACL.data()) != 0)) return err;
  // Again from the first, in the old file's order.
  for (const auto &[name, value] : values) ::fremovexattr(fd, name);  // (those not set answer ENODATA)
  for (const auto &[name, value] : values)
    if ((err = set(name, value)) != 0) return err;
  return 0;
}

}  // namespace save

namespace detail {
void UseAttributeListingAt(bool use) { save::gListAt = use; }
}  // namespace detail

}  // namespace zm
