/*
 * Checks a window message system between processes that is built on Unix datagram sockets in a
 * private folder. An endpoint publishes a handle, a class name and a title there; other code
 * enumerates these, posts to a handle or sends and waits for an answer. Messages stay in the
 * socket's queue until the window's owner processes them, so the tests call the processing
 * themselves. TIsolatedUser comes first in each test, because the folder is found through the
 * environment.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <set>
#include <thread>

#include "platform/PlatformErrors.h"
#include "platform/WindowMessages.h"
#include "platform/tests/TestEnvironment.h"

namespace zm {
namespace {

using testing::TIsolatedUser;

TEST(WindowMessages, RegisteredNumbersAreSharedAndIgnoreCase) {
  TIsolatedUser user;
  const uint32_t hub = RegisterWindowMessage("ZemraKestromMessaging");
  const uint32_t start = RegisterWindowMessage("ZemraModuleStartMessage");
  // Windows gives registered messages the numbers 0xC000 to 0xFFFF, and the same range is kept
  // here. 0 is therefore free to mean failure, as for the empty and the two-line name below.
  EXPECT_GE(hub, 0xC000u);
  EXPECT_LE(hub, 0xFFFFu);
  EXPECT_NE(hub, start);
  EXPECT_EQ(RegisterWindowMessage("ZEMRAKESTROMMESSAGING"), hub);
  EXPECT_EQ(RegisterWindowMessage(""), 0u);
  EXPECT_EQ(RegisterWindowMessage("two\nlines"), 0u);

  // Processes registering at the same time all get the same numbers.
  const int children = 8;
  const char *names[] = {"Alpha", "Beta", "Gamma", "Delta", "Epsilon"};
  int pipes[children][2];
  for (int c = 0; c < children; ++c) {
    ASSERT_EQ(::pipe(pipes[c]), 0);
    // The child leaves through _exit, so it does not run the parent's destructors or the rest of
    // the tests.
    if (::fork() == 0) {
      uint32_t numbers[5];
      // Each child starts at a different name, so several names are being registered at once:
      // child 3 goes Delta, Epsilon, Alpha, Beta, Gamma. Numbers are stored by name and not by
      // order, which makes the arrays comparable.
      for (int i = 0; i < 5; ++i) numbers[(i + c) % 5] = RegisterWindowMessage(names[(i + c) % 5]);
      (void)!::write(pipes[c][1], numbers, sizeof numbers);
      ::_exit(0);
    }
    ::close(pipes[c][1]);
  }
  uint32_t first[5] = {};
  for (int c = 0; c < children; ++c) {
    uint32_t numbers[5] = {};
    // The 20 bytes were written in one call and fit a pipe's atomic write, so a single read gets
    // them all.
    ASSERT_EQ(::read(pipes[c][0], numbers, sizeof numbers), static_cast<ssize_t>(sizeof numbers));
    ::close(pipes[c][0]);
    if (c == 0) std::copy(numbers, numbers + 5, first);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(numbers[i], first[i]) << names[i];
  }
  while (::wait(nullptr) > 0) {
  }
  std::set<uint32_t> distinct(first, first + 5);
  distinct.insert(hub);
  distinct.insert(start);
  // Five names and the two from the start make seven different numbers, so no number was given out
  // twice.
  EXPECT_EQ(distinct.size(), 7u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(RegisterWindowMessage(names[i]), first[i]);
}

TEST(WindowMessages, WindowsArePublishedAndEnumeratedInHandleOrder) {
  TIsolatedUser user;
  // Held by pointer so that this window can be destroyed halfway through the test while the other
  // two stay.
  auto a = std::make_unique<TWindowEndpoint>("TApplication", "Zemra Kestrom - Clients");
  TWindowEndpoint b("TfmMain", "DI 2008");
  TWindowEndpoint c("TApplication", "Other");
  EXPECT_LT(a->Handle(), b.Handle());
  EXPECT_LT(b.Handle(), c.Handle());
  EXPECT_LE(c.Handle(), 0x7FFFFFFFu);

  std::vector<HWND> seen;
  EnumWindows([&](HWND w) {
    seen.push_back(w);
    return true;
  });
  EXPECT_EQ(seen, (std::vector<HWND>{a->Handle(), b.Handle(), c.Handle()}));

  seen.clear();
  EnumWindows([&](HWND w) {
    seen.push_back(w);
    // Returning false ends the enumeration after the window it was called for, so the first and
    // second are seen and the third is not.
    return GetClassName(w) != "TfmMain";  // stops at the second
  });
  EXPECT_EQ(seen.size(), 2u);

  EXPECT_EQ(GetClassName(b.Handle()), "TfmMain");
  EXPECT_EQ(GetWindowText(a->Handle()), "Zemra Kestrom - Clients");
  b.SetTitle("DI 2008 - 123");
  EXPECT_EQ(GetWindowText(b.Handle()), "DI 2008 - 123");

  const HWND gone = a->Handle();
  EXPECT_TRUE(IsWindow(gone));
  a.reset();
  EXPECT_FALSE(IsWindow(gone));
  EXPECT_EQ(GetClassName(gone), "");
  EXPECT_FALSE(IsWindow(0));
  EXPECT_FALSE(PostMessage(gone, 0xC000, 1, 2));

  // A window a crashed program left behind is no window.
  {
    char name[16];
    // A window's socket is named /w and its handle as eight hex digits, here /w7FFFFFF0, with the
    // class and title in a matching .info file.
    std::snprintf(name, sizeof name, "/w%08X", 0x7FFFFFF0u);
    const std::string path = WindowMessageFolder() + name;
    testing::WriteFile(path + ".info", "TApplication\nZemra Kestrom");
    int fd = ::socket(AF_UNIX, SOCK_DGRAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path.c_str());
    // Closing a bound socket does not remove its name from the folder. What stays is a socket file
    // that nobody listens on, just as after a crash.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
  }
  EXPECT_FALSE(IsWindow(0x7FFFFFF0u));
  seen.clear();
  EnumWindows([&](HWND w) {
    seen.push_back(w);
    return true;
  });
  EXPECT_EQ(seen, (std::vector<HWND>{b.Handle(), c.Handle()}));
}

TEST(WindowMessages, PostedMessagesArriveInOrderAndPostingNeverBlocks) {
  TIsolatedUser user;
  TWindowEndpoint window("TApplication", "Zemra Kestrom");
  std::vector<TWindowMessage> got;
  window.SetWindowProc([&](const TWindowMessage &m) {
    got.push_back(m);
    return 0;
  });
  EXPECT_EQ(window.ProcessMessages(), 0);
  EXPECT_TRUE(PostMessage(window.Handle(), 0xC001, 0x00010004, 123));
  EXPECT_TRUE(PostMessage(window.Handle(), 0xC001, 0x00010002, -7));
  EXPECT_EQ(window.ProcessMessages(), 2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].Msg, 0xC001u);
  EXPECT_EQ(got[0].WParam, 0x00010004u);
  EXPECT_EQ(got[0].LParam, 123);
  EXPECT_EQ(got[1].WParam, 0x00010002u);
  // LParam is signed and must survive the trip, while WParam is compared as unsigned.
  EXPECT_EQ(got[1].LParam, -7);

  // Nobody reads the queue: posting fails once it is full instead of waiting.
  int posted = 0;
  while (posted < 1000000 && PostMessage(window.Handle(), 1, 0, posted)) ++posted;
  // Posting has to stop well before the limit, which shows that a full queue returns false.
  EXPECT_LT(posted, 1000000);
  got.clear();
  EXPECT_EQ(window.ProcessMessages(), posted);
  // LParam carries the counter before it is increased, so the last accepted message holds posted -
  // 1. Every accepted message is delivered, and the refused one leaves no trace.
  EXPECT_EQ(got.back().LParam, posted - 1);
}

TEST(WindowMessages, SendWaitsForTheAnswer) {
  TIsolatedUser user;
  TWindowEndpoint window("TfmMain", "DI");
  window.SetWindowProc([](const TWindowMessage &m) { return m.WParam == 3 ? 123 : 0; });

  // The window's own thread is answered directly.
  int32_t result = -1;
  // Queueing this message would leave it unanswered, because the thread that should process it
  // would be the one waiting.
  EXPECT_TRUE(SendMessageTimeout(window.Handle(), 0xC000, 3, 0, 1000, result));
  EXPECT_EQ(result, 123);

  // Another thread waits while the window's thread handles its messages.
  bool answered = false;
  std::thread other([&] { answered = SendMessageTimeout(window.Handle(), 0xC000, 3, 0, 10000, result); });
  // Processing goes on in slices of 10 ms until the other thread's message has been handled. The
  // answer variables are read after the join, when that thread no longer writes them.
  testing::WaitFor([&] { return window.WaitAndProcessMessages(10) > 0; });
  other.join();
  EXPECT_TRUE(answered);
  EXPECT_EQ(result, 123);

  // Nobody handles the messages: no answer.
  std::thread late([&] { answered = SendMessageTimeout(window.Handle(), 0xC000, 3, 0, 50, result); });
  // This thread sits in join and processes nothing, so the 50 ms run out and the call returns
  // false.
  late.join();
  EXPECT_FALSE(answered);
  EXPECT_FALSE(SendMessageTimeout(0x7FFFFFF4u, 0xC000, 3, 0, 50, result));
}

TEST(WindowMessages, MessagesFromAnotherUserAreDropped) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to send as another user";
  TIsolatedUser user;
  TWindowEndpoint window("TApplication", "Zemra Kestrom");
  int handled = 0;
  window.SetWindowProc([&](const TWindowMessage &) {
    ++handled;
    return 0;
  });
  // A well-formed message, as this user's processes send it.
  ASSERT_TRUE(PostMessage(window.Handle(), 0xC001, 0x00010001, 5));
  char packet[256];
  // Taking the raw datagram off the socket leaves the queue empty and gives the exact bytes to
  // send again under different users.
  const ssize_t size = ::recv(window.Descriptor(), packet, sizeof packet, 0);
  ASSERT_GT(size, 0);

  char name[16];
  std::snprintf(name, sizeof name, "/w%08X", window.Handle());
  const std::string path = WindowMessageFolder() + name;
  // Sends the packet from a child process, since changing the user cannot be undone. Exit codes 2,
  // 3 and 4 tell a failed connect, user change and send apart; -1 means the child was killed.
  auto sendAs = [&](uid_t uid) {
    pid_t child = ::fork();
    if (child == 0) {
      int fd = ::socket(AF_UNIX, SOCK_DGRAM, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::strcpy(address.sun_path, path.c_str());
      // Connecting comes before the user change, because the folder is closed to others and the
      // new user could not reach the socket by its path.
      if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) ::_exit(2);
      // The group is changed first; after setuid the process would no longer have the right to do
      // it.
      if (uid != 0 && (::setgid(uid) != 0 || ::setuid(uid) != 0)) ::_exit(3);
      ::_exit(::send(fd, packet, static_cast<size_t>(size), 0) == size ? 0 : 4);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  ASSERT_EQ(sendAs(65534), 0);
  // The send itself succeeded, so the message is discarded on the receiving side, by who sent it.
  EXPECT_EQ(window.ProcessMessages(), 0);
  EXPECT_EQ(handled, 0);
  // The same bytes from the window's own user are handled, which shows that the packet was not
  // dropped for its content.
  ASSERT_EQ(sendAs(0), 0);
  EXPECT_EQ(window.ProcessMessages(), 1);
  EXPECT_EQ(handled, 1);
}

TEST(WindowMessages, TheFolderIsPrivate) {
  TIsolatedUser user;
  const std::string folder = WindowMessageFolder();
  EXPECT_EQ(folder, user.Root / "runtime/zemra-windows");
  struct stat st {};
  ASSERT_EQ(::stat(folder.c_str(), &st), 0);
  // The mask removes the file type and keeps the permission bits, including setuid, setgid and
  // sticky.
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  ::chmod(folder.c_str(), 0755);
  // Called for its side effect: asking for the folder sets its mode back from 0755 to 0700.
  WindowMessageFolder();
  ASSERT_EQ(::stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);

  user.Env.Unset("XDG_RUNTIME_DIR");
  // Without a runtime folder there is no fallback: the folder and a new window throw, while
  // registering a name returns 0.
  EXPECT_THROW(WindowMessageFolder(), EWindowMessageError);
  EXPECT_THROW(TWindowEndpoint("TfmMain", "DI"), EWindowMessageError);
  EXPECT_EQ(RegisterWindowMessage("ZemraKestromMessaging"), 0u);
}

}  // namespace
}  // namespace zm
