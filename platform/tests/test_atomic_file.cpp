// Temporaries left by a save that did not end: a later save of the same
// file removes those whose owner has ended, and only those.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/tests/TestEnvironment.h"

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
// flushed or looked into, but a save into it still replaces the file. Run
// as root, the save runs in a child that has become an ordinary user.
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
  const pid_t saver = root ? ::fork() : 0;
  ASSERT_GE(saver, 0);
  if (saver == 0) {
    if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    const bool saved = SaveFileAtomically(file, "new");
    if (root) ::_exit(saved ? 0 : 1);
    EXPECT_TRUE(saved);
  } else {
    int status = -1;
    ::waitpid(saver, &status, 0);
    EXPECT_EQ(status, 0) << "saved as an ordinary user";
  }
  ::chmod(folder.c_str(), 0700);
  EXPECT_EQ(ReadFile(file), "new");
}

}  // namespace
}  // namespace zm
