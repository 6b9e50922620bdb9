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

  ASSERT_TRUE(SaveFileAtomically(file, "new"));
  EXPECT_EQ(ReadFile(file), "new");
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(owned));      // its owner may still be saving
  EXPECT_TRUE(std::filesystem::exists(otherFile));  // another file's; its own save removes it
  ASSERT_TRUE(SaveFileAtomically(other, "other"));
  EXPECT_FALSE(std::filesystem::exists(otherFile));

  ::kill(live, SIGKILL);
  ::waitpid(live, nullptr, 0);
  ASSERT_TRUE(SaveFileAtomically(file, "newer"));
  EXPECT_FALSE(std::filesystem::exists(owned));
}

}  // namespace
}  // namespace zm
