// The hub stand-in program, as the module's tests drive it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/WindowMessages.h"
#include "platform/tests/TestEnvironment.h"

namespace zm {
namespace {

using testing::ReadFile;
using testing::WaitFor;

// Runs a program and collects what it prints.
int Capture(const std::vector<std::string> &args, std::string &out) {
  int pipefd[2];
  if (::pipe(pipefd) != 0) return -1;
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(pipefd[1], 1);
    ::close(pipefd[0]);
    std::vector<char *> argv;
    for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipefd[1]);
  out.clear();
  char buffer[256];
  ssize_t n;
  while ((n = ::read(pipefd[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
  ::close(pipefd[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HubStandIn, RecordsWhatItReceives) {
  testing::TIsolatedUser user;
  const std::string record = user.Root / "record.txt", ready = user.Root / "ready";
  pid_t hub = ::fork();
  if (hub == 0) {
    ::execl(ZM_HUBSTANDIN, ZM_HUBSTANDIN, "--record", record.c_str(), "--ready", ready.c_str(), nullptr);
    ::_exit(127);
  }
  ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(ready); }));
  const HWND handle = static_cast<HWND>(std::stoul(ReadFile(ready)));

  // The module finds it as the hub's window.
  HWND found = 0;
  EnumWindows([&](HWND w) {
    if (GetClassName(w).rfind("TApplication", 0) == 0 && GetWindowText(w).rfind("Zemra Kestrom", 0) == 0) {
      found = w;
      return false;
    }
    return true;
  });
  EXPECT_EQ(found, handle);

  const uint32_t hubMessage = RegisterWindowMessage("ZemraKestromMessaging");
  const uint32_t startMessage = RegisterWindowMessage("ZemraModuleStartMessage");
  EXPECT_TRUE(PostMessage(handle, startMessage, 0x00010008, 123));
  EXPECT_TRUE(PostMessage(handle, hubMessage, 0x00010004, 123));
  EXPECT_TRUE(PostMessage(handle, 0x402, 1, 2));
  int32_t result = -1;
  EXPECT_TRUE(SendMessageTimeout(handle, hubMessage, 0x00010002, 123, 10000, result));
  EXPECT_EQ(result, 0);

  char expected[200];
  std::snprintf(expected, sizeof expected,
                "START 0x%04X 0x00010008 123\nHUB 0x%04X 0x00010004 123\nOTHER 0x0402 0x00000001 2\n"
                "HUB 0x%04X 0x00010002 123\n",
                startMessage, hubMessage, hubMessage);
  EXPECT_EQ(ReadFile(record), expected);

  ::kill(hub, SIGTERM);
  int status = 0;
  ::waitpid(hub, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_FALSE(IsWindow(handle));
}

TEST(HubStandIn, EndsWithTheProcessThatStartedIt) {
  testing::TIsolatedUser user;
  const std::string record = user.Root / "record.txt", ready = user.Root / "ready";
  // A test process that starts the stand-in and ends without stopping it.
  pid_t test = ::fork();
  if (test == 0) {
    pid_t hub = ::fork();
    if (hub == 0) {
      ::execl(ZM_HUBSTANDIN, ZM_HUBSTANDIN, "--record", record.c_str(), "--ready", ready.c_str(), nullptr);
      ::_exit(127);
    }
    ::_exit(WaitFor([&] { return std::filesystem::exists(ready); }) ? 0 : 1);
  }
  int status = -1;
  ASSERT_EQ(::waitpid(test, &status, 0), test);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const HWND handle = static_cast<HWND>(std::stoul(ReadFile(ready)));
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(handle); }));
}

// Found by outside testing: a stand-in whose starter had already gone when
// it looked ran on for ever. This test process takes in the orphaned
// stand-in (as a desktop session's reaper would), so its new parent is not
// process 1 and only the starter's number tells.
TEST(HubStandIn, EndsWhenItsStarterHasGoneBeforeItLooks) {
  testing::TIsolatedUser user;
  const std::string record = user.Root / "record.txt";
  ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  const pid_t starter = ::fork();
  if (starter == 0) {
    const pid_t self = ::getpid();
    if (::fork() == 0) {
      while (::getppid() == self) ::usleep(1000);  // starts once its starter has gone
      ::execl(ZM_HUBSTANDIN, ZM_HUBSTANDIN, "--record", record.c_str(), "--parent", std::to_string(self).c_str(),
              nullptr);
      ::_exit(127);
    }
    ::_exit(0);
  }
  ASSERT_EQ(::waitpid(starter, nullptr, 0), starter);
  int status = -1;
  pid_t ended = 0;
  EXPECT_TRUE(WaitFor([&] { return (ended = ::waitpid(-1, &status, WNOHANG)) > 0; }));
  ::prctl(PR_SET_CHILD_SUBREAPER, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(std::filesystem::exists(record));  // it did run
}

TEST(HubStandIn, AsksTheHubsQuery) {
  testing::TIsolatedUser user;
  TWindowEndpoint module("TfmMain", "DI");
  const uint32_t hubMessage = RegisterWindowMessage("ZemraKestromMessaging");
  module.SetWindowProc([&](const TWindowMessage &m) { return m.Msg == hubMessage && m.WParam == 3 ? 123 : 0; });
  std::string out;
  int status = -1;
  std::thread asker([&] {
    status = Capture({ZM_HUBSTANDIN, "--query", std::to_string(module.Handle())}, out);
  });
  WaitFor([&] { return module.WaitAndProcessMessages(10) > 0; });
  asker.join();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(out, "123\n");

  // No such window: no answer.
  EXPECT_EQ(Capture({ZM_HUBSTANDIN, "--query", "4", "--timeout", "50"}, out), 1);
  EXPECT_EQ(Capture({ZM_HUBSTANDIN, "--bogus"}, out), 2);
}

}  // namespace
}  // namespace zm
