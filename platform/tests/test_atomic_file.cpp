// Temporaries left by a save that did not end: a later save of the same
// file removes those whose owner has ended, and only those. What a replaced
// file keeps (owner, group, mode, ACL, attributes), the links a save
// follows, and the report of a folder flush that failed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/tests/TestEnvironment.h"

// A failing disk for the folder flush: while gFailFolderFlush is set, an
// fsync of a folder and a flush of a whole file system answer EIO (the
// saves in this program call these).
std::atomic<bool> gFailFolderFlush{false};
extern "C" int fsync(int fd) {
  struct stat st {};
  if (gFailFolderFlush && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    errno = EIO;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_fsync, fd));
}
extern "C" int syncfs(int fd) {
  if (gFailFolderFlush) {
    errno = EIO;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_syncfs, fd));
}

namespace zm {
namespace {

using testing::ReadFile;
using testing::TTempFolder;
using testing::WriteFile;

// A process that has ended (and been reaped), so its number is free.
pid_t EndedProcess() {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(0);
  ::waitpid(pid, nullptr, 0);
  return pid;
}

// With named temporaries every save looks for stale ones.
TEST(AtomicFile, ALaterSaveRemovesOnlyTheTemporariesOfEndedOwners) {
  TTempFolder dir;
  const std::string file = dir / "1234.FRM", other = dir / "5678.FRM";
  const pid_t live = ::fork();
  if (live == 0) {
    ::pause();
    ::_exit(0);
  }
  const pid_t ended = EndedProcess();
  const std::string stale = TemporaryFileName(file, ended, 7);
  const std::string owned = TemporaryFileName(file, live, 7);
  const std::string otherFile = TemporaryFileName(other, ended, 7);
  EXPECT_EQ(std::filesystem::path(stale).filename().string().size(), 40u);
  EXPECT_EQ(std::filesystem::path(stale).parent_path(), std::filesystem::path(file).parent_path());
  for (const std::string &temp : {stale, owned, otherFile}) WriteFile(temp, "part of a return");

  detail::UseUnnamedTemporaryFiles(false);
  ASSERT_TRUE(SaveFileAtomically(file, "new"));
  EXPECT_EQ(ReadFile(file), "new");
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(owned));       // its owner may still be saving
  EXPECT_FALSE(std::filesystem::exists(otherFile));  // another file's, but its owner has ended too

  ::kill(live, SIGKILL);
  ::waitpid(live, nullptr, 0);
  ASSERT_TRUE(SaveFileAtomically(other, "other"));
  EXPECT_FALSE(std::filesystem::exists(owned));
  detail::UseUnnamedTemporaryFiles(true);
}

// With unnamed temporaries a temporary has a name only between naming and
// renaming: a process's first save into a folder removes what ended
// processes left there, and a process forked later looks again.
TEST(AtomicFile, AProcesssFirstSaveIntoAFolderRemovesStaleTemporaries) {
  TTempFolder dir;
  const std::string file = dir / "1234.FRM";
  const std::string stale = TemporaryFileName(file, EndedProcess(), 3);
  WriteFile(stale, "part of a return");
  ASSERT_TRUE(SaveFileAtomically(file, "new"));
  EXPECT_FALSE(std::filesystem::exists(stale));

  WriteFile(stale, "part of a return");
  const pid_t saver = ::fork();
  if (saver == 0) ::_exit(SaveFileAtomically(file, "newer") ? 0 : 1);
  int status = 0;
  ::waitpid(saver, &status, 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadFile(file), "newer");
  EXPECT_FALSE(std::filesystem::exists(stale));
}

// Found by outside testing: a save through a link to a file not yet there,
// or through a loop of links, replaced the link by a plain file.
TEST(AtomicFile, ASaveKeepsLinksAndWritesWhereTheyLead) {
  TTempFolder dir;
  namespace fs = std::filesystem;
  fs::create_directory(dir / "real");
  struct Case {
    const char *name;
    std::vector<std::pair<std::string, std::string>> links;  // link, target
    const char *saved;                                       // the file written; null: refused
    int error;
  };
  const Case cases[] = {
      {"to a missing file", {{"a", "real/new.FRM"}}, "real/new.FRM", 0},
      {"a chain to an existing file", {{"a", "b"}, {"b", "real/old.FRM"}}, "real/old.FRM", 0},
      {"to a missing file in a missing folder", {{"a", "gone/x.FRM"}}, nullptr, ENOENT},
      {"a loop", {{"a", "b"}, {"b", "a"}}, nullptr, ELOOP},
      {"to itself", {{"a", "a"}}, nullptr, ELOOP},
      {"to a folder", {{"a", "real"}}, nullptr, EISDIR},
  };
  for (const Case &c : cases) {
    WriteFile(dir / "real/old.FRM", "old");
    fs::remove(dir / "real/new.FRM");
    for (const auto &[link, target] : c.links) {
      fs::remove(dir / link);
      fs::create_symlink(target, dir / link);
    }
    int error = 0;
    EXPECT_EQ(SaveFileAtomically(dir / "a", "new", &error), c.saved != nullptr) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
    if (c.saved) {
      EXPECT_EQ(ReadFile(dir / c.saved), "new") << c.name;
    }
    for (const auto &[link, target] : c.links) {
      EXPECT_TRUE(fs::is_symlink(dir / link)) << c.name << ": " << link;
      EXPECT_EQ(fs::read_symlink(dir / link).string(), target) << c.name << ": " << link;
    }
    for (const auto &e : fs::recursive_directory_iterator(dir.Path()))
      EXPECT_NE(e.path().filename().string().substr(0, 5), ".~zm-") << c.name;
    for (const auto &[link, target] : c.links) fs::remove(dir / link);
  }
}

mode_t ModeOf(const std::string &file) {
  struct stat st {};
  return ::stat(file.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// An existing file keeps its mode whatever the file-creation mask is at the
// time of the save; a new file gets the usual mode less the mask. Found by
// outside testing: the mask was read at the process's first save only, so a
// host that narrowed it later saw its 0644 files turn into 0600.
TEST(AtomicFile, AnExistingFileKeepsItsModeUnderAnyMask) {
  TTempFolder dir;
  const std::string file = dir / "1234.FRM", fresh = dir / "new.FRM";
  const mode_t oldMask = ::umask(022);
  ASSERT_TRUE(SaveFileAtomically(file, "first"));  // a save before the mask changes
  for (mode_t mask : {022, 077, 0, 0777}) {
    ::umask(mask);
    for (mode_t mode : {0600, 0640, 0644, 0666, 0604, 0700, 0444}) {
      ASSERT_EQ(::chmod(file.c_str(), mode), 0);
      ASSERT_TRUE(SaveFileAtomically(file, "new"));
      EXPECT_EQ(ModeOf(file), mode) << std::oct << "mode " << mode << ", mask " << mask;
      EXPECT_EQ(ReadFile(file), "new");
    }
    std::filesystem::remove(fresh);
    ASSERT_TRUE(SaveFileAtomically(fresh, "new"));
    EXPECT_EQ(ModeOf(fresh), 0666 & ~mask) << std::oct << "mask " << mask;
  }
  ::umask(oldMask);
}

// Found by outside testing: a FIFO, a socket or a device, named directly or
// at the end of a chain of links, was replaced by a plain file. Each is
// refused, with the node and the links left as they were, by every way of
// saving.
TEST(AtomicFile, AFifoASocketOrADeviceIsNeverReplaced) {
  TTempFolder dir;
  namespace fs = std::filesystem;
  const std::string fifo = dir / "fifo", socketFile = dir / "socket", device = dir / "device";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socketFile.size(), sizeof address.sun_path);
  socketFile.copy(address.sun_path, socketFile.size());
  ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
  // A device node only where the process may make one (as the superuser).
  const bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
  fs::create_symlink("fifo", dir / "to-fifo");
  fs::create_symlink("to-fifo", dir / "chain");
  struct Case {
    const char *name;
    std::string path, node;
  };
  std::vector<Case> cases = {{"a FIFO", fifo, fifo},
                             {"a socket", socketFile, socketFile},
                             {"a chain of links to a FIFO", dir / "chain", fifo}};
  if (haveDevice) cases.push_back({"a device", device, device});
  using TSave = bool (*)(const std::string &, std::string_view, int *);
  for (TSave save : {TSave(SaveFileAtomically), TSave(SaveWritableFileAtomically), TSave(ReplaceRuntimeFile)}) {
    for (const Case &c : cases) {
      const auto type = fs::symlink_status(c.node).type();
      int error = 0;
      EXPECT_FALSE(save(c.path, "new", &error)) << c.name;
      EXPECT_EQ(error, NotARegularFile) << c.name;
      EXPECT_EQ(fs::symlink_status(c.node).type(), type) << c.name;
    }
  }
  EXPECT_EQ(fs::read_symlink(dir / "chain"), "to-fifo");
  EXPECT_EQ(fs::read_symlink(dir / "to-fifo"), "fifo");
  for (const auto &e : fs::directory_iterator(dir.Path()))
    EXPECT_NE(e.path().filename().string().substr(0, 5), ".~zm-");
  ::close(sock);
}

// A folder the process may write into but not read (mode 0300) cannot be
// opened to be flushed or looked into, but a save into it still replaces
// the file. Run as root, the save runs in a child that has become an
// ordinary user. Found by outside testing: such a save answered success
// without flushing anything after the rename; the file system is flushed
// whole instead, and a failure of that flush fails the save.
TEST(AtomicFile, AFolderThatMayNotBeReadIsStillSavedInto) {
  TTempFolder dir;
  const std::string folder = dir / "write-only", file = folder + "/1234.FRM";
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  WriteFile(file, "old");
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(dir.Path().c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
  }
  ASSERT_EQ(::chmod(folder.c_str(), 0300), 0);
  for (const bool failFlush : {false, true}) {
    const std::string content = failFlush ? "newer" : "new";
    const pid_t saver = root ? ::fork() : 0;
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
      gFailFolderFlush = failFlush;
      int error = 0;
      const bool answered = SaveFileAtomically(file, content, &error) == !failFlush && error == (failFlush ? EIO : 0);
      gFailFolderFlush = false;
      if (root) ::_exit(answered ? 0 : 1);
      EXPECT_TRUE(answered) << (failFlush ? "a failed flush fails the save" : "saved");
    } else {
      int status = -1;
      ::waitpid(saver, &status, 0);
      EXPECT_EQ(status, 0) << (failFlush ? "a failed flush fails the save" : "saved") << " as an ordinary user";
    }
    ::chmod(folder.c_str(), 0700);
    EXPECT_EQ(ReadFile(file), content);
    ::chmod(folder.c_str(), 0300);
  }
  ::chmod(folder.c_str(), 0700);
}

// ---- Saves in shared folders ---------------------------------------------

// The users of the shared-folder cases: the test's own user, the superuser,
// and users given by number (none of them needs to exist): A and B, members
// of the group Practice, and C, who is not. As a group each stands for its
// own group, and Practice for the shared one.
enum class TWho { Me, Root, A, B, C, Nobody, Practice };

struct TIdentity {
  uid_t uid;
  gid_t gid;
  std::vector<gid_t> groups;
};

constexpr gid_t PracticeGroup = 60010;

TIdentity IdentityOf(TWho who) {
  switch (who) {
    case TWho::Me: return {::geteuid(), ::getegid(), {}};
    case TWho::Root: return {0, 0, {}};
    case TWho::A: return {60001, 60001, {PracticeGroup}};
    case TWho::B: return {60002, 60002, {PracticeGroup}};
    case TWho::C: return {60003, 60003, {}};
    case TWho::Nobody: return {65534, 65534, {}};
    case TWho::Practice: return {static_cast<uid_t>(-1), PracticeGroup, {}};
  }
  return {};
}

uid_t Uid(TWho who) { return IdentityOf(who).uid; }
gid_t Gid(TWho who) { return IdentityOf(who).gid; }

// Whether a case with these users needs files of other users, so runs only
// as the superuser.
bool OfOtherUsers(std::initializer_list<TWho> users) {
  for (TWho who : users)
    if (who != TWho::Me) return true;
  return false;
}

// Runs save in a child process as who; true when it answered true.
template <class TSave>
bool SavedAs(TWho who, TSave save) {
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    if (who != TWho::Me) {
      const TIdentity id = IdentityOf(who);
      if (::setgroups(id.groups.size(), id.groups.data()) != 0 || ::setgid(id.gid) != 0 || ::setuid(id.uid) != 0)
        ::_exit(2);
    }
    ::_exit(save() ? 0 : 1);
  }
  int status = -1;
  ::waitpid(child, &status, 0);
  return status == 0;
}

// The value of an extended attribute ("" when it has none).
std::string Attribute(const std::string &file, const char *name) {
  const ssize_t size = ::lgetxattr(file.c_str(), name, nullptr, 0);
  std::string value(size > 0 ? static_cast<size_t>(size) : 0, '\0');
  const ssize_t n = ::lgetxattr(file.c_str(), name, value.data(), value.size());
  value.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return value;
}

// An access ACL as the kernel keeps it: the owner with mode's owner bits,
// user C may read and write, the owning group may read, the mask is mode's
// group bits and the others have mode's other bits.
std::string AccessACLValue(mode_t mode) {
  std::string value;
  auto put = [&value](uint32_t v, size_t bytes) {
    for (size_t i = 0; i < bytes; ++i) value.push_back(static_cast<char>(v >> (8 * i)));
  };
  put(2, 4);  // version
  const struct {
    uint16_t tag, perm;
    uint32_t id;
  } entries[] = {{0x01, static_cast<uint16_t>((mode >> 6) & 7), ~0u},
                 {0x02, 6, Uid(TWho::C)},
                 {0x04, 4, ~0u},
                 {0x10, static_cast<uint16_t>((mode >> 3) & 7), ~0u},
                 {0x20, static_cast<uint16_t>(mode & 7), ~0u}};
  for (const auto &e : entries) {
    put(e.tag, 2);
    put(e.perm, 2);
    put(e.id, 4);
  }
  return value;
}

// What a replaced file keeps of the old one: a case of an old file, the
// folder it lies in, who saves it and what the new file is.
struct TKeepCase {
  const char *name;
  TWho owner, group;
  mode_t mode;
  bool attributes;  // an access ACL (user C may write; the group may read) and user attributes
  TWho folderGroup;
  mode_t folderMode;  // the folder belongs to the file's owner
  TWho saver;
  TWho newOwner, newGroup;
  mode_t newMode;
  mode_t mask = 022;         // the saver's file-creation mask
  bool withoutACL = false;   // the attributes without the ACL
};

const TKeepCase KeepCases[] = {
    // Owner and group: kept where the saver may set them.
    {"root keeps owner and group", TWho::A, TWho::Practice, 0664, false, TWho::Practice, 0775, TWho::Root, TWho::A,
     TWho::Practice, 0664},
    {"a member keeps the group", TWho::A, TWho::Practice, 0664, false, TWho::Practice, 0775, TWho::B, TWho::B,
     TWho::Practice, 0664},
    {"the owner keeps a shared group", TWho::A, TWho::Practice, 0664, false, TWho::Practice, 0775, TWho::A, TWho::A,
     TWho::Practice, 0664},
    // Set-id bits: only with the owner or the group they belong to.
    {"root keeps set-user-id with the owner", TWho::Nobody, TWho::Nobody, 04755, false, TWho::Nobody, 0755,
     TWho::Root, TWho::Nobody, TWho::Nobody, 04755},
    {"a member keeps set-group-id, not set-user-id", TWho::A, TWho::Practice, 06775, false, TWho::Practice, 0775,
     TWho::B, TWho::B, TWho::Practice, 02775},
    {"the owner keeps both set-id bits", TWho::A, TWho::A, 06755, false, TWho::A, 0755, TWho::A, TWho::A, TWho::A,
     06755},
    // The access ACL and the user attributes, whoever saves.
    {"the owner keeps ACL and attributes", TWho::Me, TWho::Me, 0660, true, TWho::Me, 0755, TWho::Me, TWho::Me,
     TWho::Me, 0660},
    {"a read-only file keeps ACL and attributes", TWho::Me, TWho::Me, 0440, true, TWho::Me, 0755, TWho::Me, TWho::Me,
     TWho::Me, 0440},
    {"root keeps ACL and attributes", TWho::A, TWho::Practice, 0664, true, TWho::Practice, 0775, TWho::Root, TWho::A,
     TWho::Practice, 0664},
    {"a member keeps ACL and attributes", TWho::A, TWho::Practice, 0664, true, TWho::Practice, 0775, TWho::B, TWho::B,
     TWho::Practice, 0664},
    // A user whom the ACL lets write: neither owner, group nor set-id bit.
    {"the ACL's user keeps the ACL alone", TWho::A, TWho::Practice, 06775, true, TWho::Practice, 0777, TWho::C,
     TWho::C, TWho::C, 0775},
    {"the ACL's user gets the group of a set-group-id folder", TWho::A, TWho::A, 0664, true, TWho::Practice, 02777,
     TWho::C, TWho::C, TWho::Practice, 0664},
    // Found by outside testing: under a mask without the owner's write bit
    // the attributes could not be set on the new file, and the save failed.
    // (The superuser may set them anyway: an ordinary owner shows it.)
    {"a mask without the owner's write", TWho::Me, TWho::Me, 0664, true, TWho::Me, 0755, TWho::Me, TWho::Me,
     TWho::Me, 0664, 0200},
    {"a mask without the owner's write, no ACL", TWho::Me, TWho::Me, 0664, true, TWho::Me, 0755, TWho::Me, TWho::Me,
     TWho::Me, 0664, 0277, true},
    {"A's save under a mask without the owner's write", TWho::A, TWho::A, 0664, true, TWho::A, 0755, TWho::A, TWho::A,
     TWho::A, 0664, 0200},
    {"A's save under the owner's read alone, no ACL", TWho::A, TWho::A, 0664, true, TWho::A, 0755, TWho::A, TWho::A,
     TWho::A, 0664, 0277, true},
};

// Runs one keep case, saving with unnamed and with named temporaries, the
// old file's attributes listed by the folder's descriptor and by a path;
// false (the case skipped) where the file system has no ACLs or user
// attributes.
bool CheckKeepCase(const TKeepCase &c) {
  TTempFolder dir;
  EXPECT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
  const std::string folder = dir / "shared", file = folder + "/1234.FRM";
  EXPECT_EQ(::mkdir(folder.c_str(), 0700), 0);
  EXPECT_EQ(::chown(folder.c_str(), Uid(c.owner), Gid(c.folderGroup)), 0);
  EXPECT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
  WriteFile(file, "old");
  EXPECT_EQ(::chown(file.c_str(), Uid(c.owner), Gid(c.group)), 0);
  std::string acl;
  const std::string longValue(1000, 'v');
  if (c.attributes) {
    // The attributes (a short, an empty and a long one) while the owner may
    // write, the ACL with the mode.
    ::chmod(file.c_str(), 0600);
    if (::setxattr(file.c_str(), "user.zm-note", "kept", 4, 0) != 0) return false;
    EXPECT_EQ(::setxattr(file.c_str(), "user.zm-empty", "", 0, 0), 0);
    EXPECT_EQ(::setxattr(file.c_str(), "user.zm-long", longValue.data(), longValue.size(), 0), 0);
    if (!c.withoutACL) acl = AccessACLValue(c.mode);
  }
  EXPECT_EQ(::chmod(file.c_str(), c.mode), 0);
  if (!acl.empty() && ::setxattr(file.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
    return false;
  EXPECT_EQ(ModeOf(file), c.mode) << c.name;

  for (int way = 0; way < 4; ++way) {
    const bool unnamed = way & 1, listAt = way & 2;
    detail::UseUnnamedTemporaryFiles(unnamed);
    detail::UseAttributeListingAt(listAt);
    const std::string content = std::string(unnamed ? "unnamed" : "named") + (listAt ? ", listed at" : "");
    EXPECT_TRUE(SavedAs(c.saver, [&] {
      ::umask(c.mask);
      return SaveFileAtomically(file, content);
    })) << c.name << ": " << content;
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, Uid(c.newOwner)) << c.name;
    EXPECT_EQ(st.st_gid, Gid(c.newGroup)) << c.name;
    EXPECT_EQ(st.st_mode & 07777, c.newMode) << std::oct << c.name << ": " << (st.st_mode & 07777);
    EXPECT_EQ(Attribute(file, "system.posix_acl_access"), acl) << c.name;
    EXPECT_EQ(Attribute(file, "user.zm-note"), c.attributes ? "kept" : "") << c.name;
    EXPECT_EQ(::lgetxattr(file.c_str(), "user.zm-empty", nullptr, 0), c.attributes ? 0 : -1) << c.name;
    EXPECT_EQ(Attribute(file, "user.zm-long"), c.attributes ? longValue : "") << c.name;
    EXPECT_EQ(ReadFile(file), content) << c.name;
  }
  detail::UseUnnamedTemporaryFiles(true);
  detail::UseAttributeListingAt(true);
  for (const auto &e : std::filesystem::directory_iterator(folder))
    EXPECT_NE(e.path().filename().string().substr(0, 5), ".~zm-") << c.name;
  return true;
}

// Runs the keep cases of other users (otherUsers) or of the test's own
// user alone; the cases the file system cannot hold are reported skipped.
void CheckKeepCases(bool otherUsers) {
  std::string skipped;
  for (const TKeepCase &c : KeepCases) {
    if (OfOtherUsers({c.owner, c.group, c.folderGroup, c.saver}) != otherUsers) continue;
    if (!CheckKeepCase(c)) skipped += std::string(skipped.empty() ? "" : ", ") + c.name;
  }
  if (!skipped.empty()) GTEST_SKIP() << "the file system has no ACLs or user attributes for: " << skipped;
}

// Found by outside testing: the ACL and the user attributes of a file were
// lost on a save (and the group bits, the ACL's mask until then, gave the
// group write).
TEST(AtomicFile, TheOwnersSaveKeepsACLAndAttributes) { CheckKeepCases(false); }

// Found by outside testing: a save by another user (or by the owner, in a
// shared group) gave the file the saver's owner and primary group, and
// root's save of another user's set-user-id file made it root's.
TEST(AtomicFile, AnotherUsersSaveKeepsOwnerGroupAndSetIdBitsWhereItMay) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser: files of other users";
  CheckKeepCases(true);
}

// A link a save meets: the folder it lies in (the folder belongs to
// folderOwner), the link's owner, and whether the superuser's save follows
// it. Only a link of another user in a folder that everyone may write into
// and whose sticky bit is set is not followed, as the kernel would not.
// How the name saved reaches the link in the folder.
enum class TVia {
  Link,    // it is the link, to the file
  Chain,   // it is a link of the saver's to that link
  Folder,  // the link leads to the file's folder, and the name goes on through it
  Deep,    // the link leads to a folder above the file's folder
};

struct TLinkCase {
  const char *name;
  mode_t folderMode;
  TWho folderOwner, linkOwner;
  TVia via;
  bool followed;
};

const TLinkCase LinkCases[] = {
    {"another user's link in a shared sticky folder", 01777, TWho::Root, TWho::C, TVia::Link, false},
    {"a chain through another user's link there", 01777, TWho::Root, TWho::C, TVia::Chain, false},
    {"the saver's own link there", 01777, TWho::A, TWho::Root, TVia::Link, true},
    {"the folder owner's link there", 01777, TWho::A, TWho::A, TVia::Link, true},
    {"another user's link in a sticky folder of a group", 01775, TWho::Root, TWho::C, TVia::Link, true},
    {"another user's link in a shared folder without the sticky bit", 0777, TWho::Root, TWho::C, TVia::Link, true},
    // Found by outside testing: a link among the folders was followed
    // wherever it lay when the kernel's own protection was off.
    {"another user's link to a folder there", 01777, TWho::Root, TWho::C, TVia::Folder, false},
    {"the saver's own link to a folder there", 01777, TWho::A, TWho::Root, TVia::Folder, true},
    {"another user's link to a folder in a sticky folder of a group", 01775, TWho::Root, TWho::C, TVia::Folder, true},
    // Found by outside testing: where the kernel's protection was on, the
    // save left the folders to the kernel, which looks only at a link at
    // the end of a path.
    {"another user's link to a folder above the file's folder there", 01777, TWho::Root, TWho::C, TVia::Deep, false},
    {"the folder owner's link to a folder above the file's folder there", 01777, TWho::A, TWho::A, TVia::Deep, true},
};

// The kernel's protection of links in shared folders.
constexpr const char *LinkSetting = "/proc/sys/fs/protected_symlinks";

// Runs check with the kernel's protection of links in shared folders
// (fs.protected_symlinks) on, as on most machines, and off, and puts the
// setting back; the setting is locked meanwhile, so that tests that switch
// it at the same time do not put back each other's value. Where it cannot
// be switched (not the superuser, a system that does not let it change),
// check runs with the setting as it is, and the answer says why; else it
// is empty.
template <class TCheck>
std::string ForEachKernelLinkSetting(TCheck check) {
  std::string why;  // why the setting was not switched
  char old = '0';
  const int fd = ::open(LinkSetting, O_RDWR | O_CLOEXEC);
  if (fd < 0) why = std::strerror(errno);
  else if (::flock(fd, LOCK_EX) != 0 || ::pread(fd, &old, 1, 0) != 1)
    why = std::strerror(errno);
  bool switched = false;
  for (const char setting : {'1', '0'}) {
    if (why.empty() && ::pwrite(fd, &setting, 1, 0) != 1) why = std::strerror(errno);
    if (!why.empty()) {  // with the setting as it is
      check();
      break;
    }
    switched = true;
    SCOPED_TRACE(std::string("fs.protected_symlinks = ") + setting);
    check();
  }
  if (switched && ::pwrite(fd, &old, 1, 0) != 1)
    ADD_FAILURE() << "fs.protected_symlinks could not be put back to " << old;
  if (fd >= 0) ::close(fd);  // (and unlocked)
  return why.empty() ? why : "the kernel's protection of links was not switched: " + why;
}

// Found by outside testing: root's save through a link that another user
// put in a shared sticky folder replaced the root-owned file it pointed at.
TEST(AtomicFile, ALinkInASharedStickyFolderIsFollowedOnlyWhereTheKernelWould) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser: links of other users";
  std::string unswitched;
  for (const TLinkCase &c : LinkCases) {
    TTempFolder dir;
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
    const std::string pub = dir / "pub", real = dir / "real";
    ASSERT_EQ(::mkdir(pub.c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(real.c_str(), 0755), 0);
    ASSERT_EQ(::chown(pub.c_str(), Uid(c.folderOwner), Gid(c.folderOwner)), 0);
    ASSERT_EQ(::chmod(pub.c_str(), c.folderMode), 0);
    const bool folder = c.via == TVia::Folder || c.via == TVia::Deep;
    const std::string link = pub + (folder ? "/d" : "/r.ELS");
    const std::string below = c.via == TVia::Deep ? "/sub" : "", target = real + below + "/r.ELS";
    if (!below.empty()) {
      ASSERT_EQ(::mkdir((real + below).c_str(), 0755), 0);
    }
    std::filesystem::create_symlink(folder ? "../real" : target, link);
    ASSERT_EQ(::lchown(link.c_str(), Uid(c.linkOwner), Gid(c.linkOwner)), 0);
    std::string saved = folder ? link + below + "/r.ELS" : link;
    if (c.via == TVia::Chain) {
      saved = dir / "a.ELS";
      std::filesystem::create_symlink("pub/r.ELS", saved);
    }
    using TSave = bool (*)(const std::string &, std::string_view, int *, std::string *);
    // With the kernel's own protection off and on.
    unswitched = ForEachKernelLinkSetting([&] {
      for (TSave save : {TSave(SaveFileAtomically), TSave(SaveWritableFileAtomically)}) {
        WriteFile(target, "root's");
        int error = 0;
        std::string refused;
        EXPECT_EQ(save(saved, "new", &error, &refused), c.followed) << c.name;
        EXPECT_EQ(error, c.followed ? 0 : ForeignLink) << c.name;
        EXPECT_EQ(refused, c.followed ? "" : link) << c.name;
        EXPECT_EQ(ReadFile(target), c.followed ? "new" : "root's") << c.name;
        EXPECT_EQ(std::filesystem::read_symlink(link), folder ? "../real" : target) << c.name;
      }
    });
  }
  if (!unswitched.empty()) GTEST_SKIP() << unswitched;
}

// How an old file's user attributes fill the room the file system gives
// them: values of one size until no more fit, or (size 0) each value as
// large as still fits, at most so many; the first of them of its own size
// where first is not 0. The file's own ACL, where it has one, is set after
// aclAfter of them.
struct TFill {
  const char *name;
  size_t size;
  int most;
  size_t first = 0;
  int aclAfter = 0;
};

const TFill Fills[] = {
    {"values of 40 bytes until no more fit", 40, 1000},
    // Found by outside testing: where the inherited ACL gave way only to
    // the value that did not fit, the values set before it lay otherwise
    // than in the old file, and the save still failed.
    {"the largest value that fits, then the largest that still fits", 0, 2},
    // Found by outside testing: a file whose own ACL came between its
    // attributes could never be saved ("Disk full"), as only an inherited
    // ACL gave way.
    {"a value of 64 bytes, then the largest that still fits", 0, 2, 64, 1},
};

// Adds user attributes user.zm0, user.zm1, ... to file as fill says, and
// calls setACL after fill.aclAfter of them; answers their values.
template <class TSetACL>
std::vector<std::string> FillAttributes(const std::string &file, const TFill &fill, TSetACL setACL) {
  std::vector<std::string> values;
  for (int i = 0; i < fill.most; ++i) {
    if (i == fill.aclAfter) setACL();
    const std::string name = "user.zm" + std::to_string(i);
    auto fits = [&](size_t size) {
      const std::string value(size, static_cast<char>('a' + i % 26));
      return ::setxattr(file.c_str(), name.c_str(), value.data(), value.size(), 0) == 0;
    };
    size_t size = i == 0 && fill.first != 0 ? fill.first : fill.size;
    if (size == 0) {  // the largest that fits, found by halving
      size_t fitting = 0, failing = 65537;
      while (failing - fitting > 1) {
        const size_t middle = (fitting + failing) / 2;
        (fits(middle) ? fitting : failing) = middle;
        ::removexattr(file.c_str(), name.c_str());
      }
      if ((size = fitting) == 0) break;
    }
    if (!fits(size)) break;
    values.emplace_back(size, static_cast<char>('a' + i % 26));
  }
  return values;
}

// Found by outside testing: a link whose state gives no size (those under
// /proc) was read into room for 255 bytes, so a save through one that led
// to a longer path failed with "File name too long". The current folder,
// through /proc/self/cwd, and the file itself, through /proc/self/fd.
TEST(AtomicFile, ALinkIsReadWholeWhateverSizeItGives) {
  TTempFolder dir;
  std::string deep = dir.Path();
  while (deep.size() < 330) {
    deep += "/" + std::string(60, 'd');
    ASSERT_EQ(::mkdir(deep.c_str(), 0755), 0);
  }
  const std::string file = deep + "/1234.FRM";
  WriteFile(file, "old");
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(deep);
  int error = 0;
  EXPECT_TRUE(SaveFileAtomically("/proc/self/cwd/1234.FRM", "through the folder", &error)) << std::strerror(error);
  std::filesystem::current_path(before);
  EXPECT_EQ(ReadFile(file), "through the folder");
  const int fd = ::open(file.c_str(), O_PATH | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  EXPECT_TRUE(SaveFileAtomically("/proc/self/fd/" + std::to_string(fd), "through the file", &error))
      << std::strerror(error);
  ::close(fd);
  EXPECT_EQ(ReadFile(file), "through the file");
}

// Found by outside testing: a file whose user attributes and own ACL nearly
// filled the room the file system gives them, in a folder whose default ACL
// is larger than the file's own, could no longer be saved ("Disk full" with
// room on the disk): the new file carried the inherited ACL while the
// attributes were copied. Where the file has no ACL of its own, the
// inherited one gives way to the attributes. Whatever the old file held
// fits the new one.
TEST(AtomicFile, AttributesThatFilledTheOldFileFitTheNewOne) {
  // The owner rwx, five named users, the group rwx, the mask and others.
  std::string defaultACL;
  auto put = [&defaultACL](uint32_t v, size_t bytes) {
    for (size_t i = 0; i < bytes; ++i) defaultACL.push_back(static_cast<char>(v >> (8 * i)));
  };
  put(2, 4);
  put(0x01, 2), put(7, 2), put(~0u, 4);
  for (uint32_t user = 5001; user <= 5005; ++user) put(0x02, 2), put(6, 2), put(user, 4);
  put(0x04, 2), put(7, 2), put(~0u, 4);
  put(0x10, 2), put(7, 2), put(~0u, 4);
  put(0x20, 2), put(5, 2), put(~0u, 4);
  std::string skipped;
  for (const TFill &fill : Fills) {
    for (bool ownACL : {true, false}) {
      TTempFolder dir;
      const std::string file = dir / "1234.FRM";
      if (::setxattr(dir.Path().c_str(), "system.posix_acl_default", defaultACL.data(), defaultACL.size(), 0) != 0)
        GTEST_SKIP() << "the file system has no default ACLs: " << std::strerror(errno);
      // The ACL that a new file of the mode the file will have inherits.
      ::close(::open((dir / "new").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0660));
      ASSERT_EQ(::chmod((dir / "new").c_str(), 0660), 0);
      const std::string inherited = Attribute(dir / "new", "system.posix_acl_access");
      std::filesystem::remove(dir / "new");
      WriteFile(file, "old");
      const std::string acl = AccessACLValue(0660);
      ASSERT_EQ(::removexattr(file.c_str(), "system.posix_acl_access"), 0);
      ASSERT_EQ(::chmod(file.c_str(), 0660), 0);
      const std::vector<std::string> values = FillAttributes(file, fill, [&] {
        if (ownACL) {
          ASSERT_EQ(::setxattr(file.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0), 0);
        }
      });
      if (values.empty()) GTEST_SKIP() << "the file system has no user attributes: " << std::strerror(errno);
      if (values.size() == static_cast<size_t>(fill.most) && fill.size != 0)
        skipped = "the file system's room for attributes was not filled";
      for (TWho saver : {TWho::Me, TWho::Nobody}) {
        if (saver == TWho::Nobody && ::geteuid() != 0) continue;
        if (saver == TWho::Nobody) {
          ASSERT_EQ(::chown(file.c_str(), Uid(saver), Gid(saver)), 0);
          ASSERT_EQ(::chown(dir.Path().c_str(), Uid(saver), Gid(saver)), 0);
        }
        const std::string what = std::string(fill.name) + (ownACL ? ", own ACL, " : ", no ACL, ") +
                                 std::to_string(values.size()) + " attributes";
        int error = 0;
        EXPECT_TRUE(SavedAs(saver, [&] { return SaveFileAtomically(file, "new", &error); })) << what;
        EXPECT_EQ(ReadFile(file), "new") << what;
        EXPECT_EQ(ModeOf(file), 0660u) << what;
        // Without an ACL of its own, the file keeps the inherited one where
        // the attributes leave it room (where the file system's room for
        // them is larger than what the old file's filled, say).
        const std::string kept = Attribute(file, "system.posix_acl_access");
        if (ownACL) EXPECT_EQ(kept, acl) << what;
        else EXPECT_TRUE(kept.empty() || kept == inherited) << what;
        for (size_t i = 0; i < values.size(); ++i)
          EXPECT_EQ(Attribute(file, ("user.zm" + std::to_string(i)).c_str()), values[i]) << what << ": " << i;
      }
    }
  }
  if (!skipped.empty()) GTEST_SKIP() << skipped;
}

// Found by outside testing: a file that the saver may write but not read,
// holding user attributes (which need read to be copied), was refused with
// "File access denied" alone. The refusal says why; the file stays.
TEST(AtomicFile, AFileWhoseAttributesMayNotBeReadIsRefusedSayingSo) {
  TTempFolder dir;
  const std::string file = dir / "1234.ELS";
  WriteFile(file, "old");
  if (::setxattr(file.c_str(), "user.zm-note", "kept", 4, 0) != 0)
    GTEST_SKIP() << "the file system has no user attributes: " << std::strerror(errno);
  // The superuser reads any file: an ordinary owner shows it.
  const TWho saver = ::geteuid() == 0 ? TWho::A : TWho::Me;
  ASSERT_EQ(::chown(dir.Path().c_str(), Uid(saver), Gid(saver)), 0);
  ASSERT_EQ(::chown(file.c_str(), Uid(saver), Gid(saver)), 0);
  ASSERT_EQ(::chmod(file.c_str(), 0200), 0);
  using TSave = bool (*)(const std::string &, std::string_view, int *, std::string *);
  for (TSave save : {TSave(SaveFileAtomically), TSave(SaveWritableFileAtomically)}) {
    EXPECT_TRUE(SavedAs(saver, [&] {
      int error = 0;
      return !save(file, "new", &error, nullptr) && error == UnreadableAttributes;
    }));
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_EQ(Attribute(file, "user.zm-note"), "kept");
    ASSERT_EQ(::chmod(file.c_str(), 0200), 0);
  }
  EXPECT_EQ(SaveRefusalText(UnreadableAttributes, file, ""),
            file + " has user attributes that this user may not read; saving it would drop them");
}

// Found by outside testing: the folder's flush after the rename ignored its
// result, so a save whose rename may not last answered success. It fails
// with the flush's error; the file holds the new content by then. A save
// that flushes nothing is not concerned.
TEST(AtomicFile, AFailedFolderFlushFailsTheSave) {
  TTempFolder dir;
  const std::string file = dir / "1234.FRM";
  WriteFile(file, "old");
  gFailFolderFlush = true;
  int error = 0;
  EXPECT_FALSE(SaveFileAtomically(file, "new", &error));
  EXPECT_EQ(error, EIO);
  EXPECT_EQ(ReadFile(file), "new");
  error = 0;
  EXPECT_FALSE(SaveWritableFileAtomically(file, "newer", &error));
  EXPECT_EQ(error, EIO);
  EXPECT_TRUE(ReplaceRuntimeFile(file, "runtime", &error));
  gFailFolderFlush = false;
  EXPECT_EQ(ReadFile(file), "runtime");
  for (const auto &e : std::filesystem::directory_iterator(dir.Path()))
    EXPECT_NE(e.path().filename().string().substr(0, 5), ".~zm-");
}

}  // namespace
}  // namespace zm
