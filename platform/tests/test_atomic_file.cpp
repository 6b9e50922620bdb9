// Temporaries left by a save that did not end: a later save of the same
// file removes those whose owner has ended, and only those.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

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

}  // namespace
}  // namespace zm
