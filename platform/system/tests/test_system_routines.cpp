/*
 * Checks the version, shell, folder and system-name routines against real files and a controlled
 * environment. Version tests read stamped copies in a temporary folder, folder tests run under an
 * isolated user whose variables they change, and the shell tests put a small script in place of
 * the desktop's opener and record message boxes in a scripted dialog service. Where the outcome
 * depends on the machine, the expected text is worked out from the same system sources.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/utsname.h>

#include "platform/Dialogs.h"
#include "platform/PlatformErrors.h"
#include "platform/tests/TestEnvironment.h"
#include "base/Errors.h"
#include "platform/system/FileVersionInfo.h"
#include "platform/system/ShellOperations.h"
#include "platform/system/SystemFolders.h"
#include "platform/system/WindowsVersion.h"

namespace zm {
namespace {

namespace fs = std::filesystem;
using testing::StampedCopy;
using testing::TIsolatedUser;
using testing::TTempFolder;
using testing::VersionBytes;

TEST(FileVersionInfo, NumbersAndText) {
  TTempFolder dir;
  ASSERT_TRUE(StampedCopy(dir / "v8", VersionBytes(8, 0, 0, 0)));
  ASSERT_TRUE(StampedCopy(dir / "hub", VersionBytes(1, 7, 4, 0)));
  // 32768 << 16 is 0x80000000, one more than the signed pair can hold, so this is the smallest
  // major number that must fail.
  ASSERT_TRUE(StampedCopy(dir / "big", VersionBytes(32768, 0, 0, 0)));

  EXPECT_EQ(GetFileVersionString(dir / "v8"), "8.0.0.0");
  // 1 << 16 | 7 is 0x00010007, and 4 << 16 | 0 is 0x00040000.
  EXPECT_EQ(GetFileVersion(dir / "hub"), (TFileVersion{0x00010007, 0x00040000}));
  EXPECT_EQ(FileVersionToString({0x00010007, 0x00040000}), "1.7.4.0");
  // The largest value of the first half: 0x7FFFFFFF splits into 32767 and 65535, and 0x0000FFFF
  // into 0 and 65535.
  EXPECT_EQ(FileVersionToString({0x7FFFFFFF, 0x0000FFFF}), "32767.65535.0.65535");

  // No version: -1, -1 and an empty text.
  EXPECT_EQ(GetFileVersion("/bin/true"), (TFileVersion{-1, -1}));
  EXPECT_EQ(GetFileVersionString("/bin/true"), "");
  EXPECT_EQ(GetFileVersionString(dir / "missing"), "");
  // One half at -1 is enough to make the text empty, whichever half it is.
  EXPECT_EQ(FileVersionToString({-1, 0x00040000}), "");
  EXPECT_EQ(FileVersionToString({0x00010007, -1}), "");

  // A major number from 32768 up does not fit the signed pair.
  try {
    GetFileVersion(dir / "big");
    // Reached only when nothing was thrown; without it a missing range check would pass unnoticed.
    FAIL();
  } catch (const Exception &e) {
    EXPECT_STREQ(e.what(), "Range check error");
  }
}

TEST(FileVersionInfo, ModuleFileNames) {
  char self[4096] = {};
  // readlink writes no terminating zero. The buffer starts zeroed and one byte is held back, so
  // self stays a proper string.
  ASSERT_GT(::readlink("/proc/self/exe", self, sizeof self - 1), 0);
  EXPECT_EQ(GetModuleFileNameText(), self);
  void *lib = ::dlopen(ZM_TEST_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr);
  // Compared while the library is still open, since the name is read from the loader's entry for
  // it.
  EXPECT_EQ(GetModuleFileNameText(lib), ZM_TEST_LIBRARY);
  ::dlclose(lib);
}

TEST(WindowsVersion, CodeZeroAndTheSystemsName) {
  EXPECT_EQ(GetWindowsPlatform(), 0);
  utsname u{};
  ASSERT_EQ(::uname(&u), 0);
  const std::string name = GetWindowsVersionName();
  const std::string kernel = std::string(" (") + u.release + ")";
  // Keeps the subtraction below from wrapping round, and shows that some name stands before the
  // brackets.
  ASSERT_GT(name.size(), kernel.size());
  EXPECT_EQ(name.substr(name.size() - kernel.size()), kernel);
  std::string osRelease = testing::ReadFile("/etc/os-release");
  // Only the double-quoted form is compared in full. Where the file or such a line is missing, the
  // check of the kernel part above has to do.
  size_t at = osRelease.find("PRETTY_NAME=\"");
  if (at != std::string::npos) {
    // 13 is the length of PRETTY_NAME=" with its quote; the text runs up to the next quote, so
    // this expects a name without escaped quotes.
    std::string pretty = osRelease.substr(at + 13, osRelease.find('"', at + 13) - at - 13);
    EXPECT_EQ(name, pretty + kernel);
  }
}

TEST(ShellOperations, TheFixedMessages) {
  struct Row {
    int Result;
    const char *Expected;
  } rows[] = {
      {0, "Not enough resources to show file \"/data/a b.pdf\""},
      {2, "The specified file \"/data/a b.pdf\" was not found."},
      {3, "The specified path \"/data/\" was not found."},
      {5, "The operating system denied access to the specified file."},
      {11, "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image)."},
      {31, "There is no application associated with the given filename extension."},
      {32, "The specified dynamic-link library was not found."},
      {4, ""},
      {33, ""},
  };
  // The rows for 4 and 33 stand for results without a message: a gap in the table and a number
  // past its end.
  for (const Row &r : rows) EXPECT_EQ(ShellErrorText(r.Result, "/data/a b.pdf"), r.Expected) << r.Result;
  EXPECT_EQ(ShellErrorText(3, "C:\\Data\\x.pdf"), "The specified path \"C:\\Data\\\" was not found.");
}

struct ShellOperationsTest : ::testing::Test {
  TTempFolder Dir;
  testing::TEnvironment Env;
  TScriptedDialogService Dialogs;
  ShellOperationsTest() {
    fs::create_directories(Dir / "bin");
    const std::string program = Dir / "bin/xdg-open";
    // The script writes its first argument to "opened", which tells a test both that it ran and
    // with what. It needs nothing from PATH: the shell is named in full and echo is built in.
    testing::WriteFile(program, "#!/bin/sh\necho \"$1\" > \"" + (Dir / "opened") + "\"\n");
    ::chmod(program.c_str(), 0755);
    // Replaces the whole PATH, so a search along it cannot reach an xdg-open installed on the
    // machine.
    Env.Set("PATH", Dir / "bin");
    SetDialogService(&Dialogs);
  }
  // The service is a pointer to the Dialogs member, so it is taken back here, before the members
  // are destroyed.
  ~ShellOperationsTest() override { SetDialogService(nullptr); }
};

TEST_F(ShellOperationsTest, AnUnknownOperationStartsNothing) {
  // The file exists, so the operation number is the one thing wrong with the call.
  testing::WriteFile(Dir / "a.pdf", "x");
  try {
    ShellOpenFile(Dir / "a.pdf", "", 3, true);
    FAIL();
  } catch (const Exception &e) {
    EXPECT_STREQ(e.what(), "Unknown file operation");
  }
  // 3 and -1 lie just outside the known range 0 to 2, one on each side.
  EXPECT_THROW(ShellOpenFile(Dir / "a.pdf", "", -1, true), Exception);
  EXPECT_FALSE(fs::exists(Dir / "opened"));
  EXPECT_TRUE(Dialogs.Shown.empty());
}

TEST_F(ShellOperationsTest, FailuresShowTheirMessageWhenAsked) {
  EXPECT_FALSE(ShellOpenFile(Dir / "missing.pdf", "", ShellOperationOpen, true));
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Kind, TDialogKind::Information);
  EXPECT_EQ(Dialogs.Shown[0].Text, "The specified file \"" + (Dir / "missing.pdf") + "\" was not found.");
  EXPECT_EQ(Dialogs.Shown[0].Buttons, std::vector<TDialogButton>{TDialogButton::OK});

  // Without showErrors the failure is still answered with false, but the count of boxes stays at
  // 1.
  EXPECT_FALSE(ShellOpenFile(Dir / "nofolder/x.pdf", "", ShellOperationPrint, false));
  EXPECT_EQ(Dialogs.Shown.size(), 1u);

  testing::WriteFile(Dir / "a.pdf", "x");
  EXPECT_TRUE(ShellOpenFile(Dir / "a.pdf", "", ShellOperationOpen, true));
  // The opener may still be running when ShellOpenFile returns, so its output is waited for. The
  // newline at the end is the one echo adds.
  EXPECT_TRUE(testing::WaitFor([&] { return testing::ReadFile(Dir / "opened") == Dir / "a.pdf\n"; }));
  EXPECT_EQ(Dialogs.Shown.size(), 1u);
}

TEST(SystemFolders, SpecialAndFamilyFolders) {
  TIsolatedUser user;
  EXPECT_EQ(GetSpecialFolder(CSIDL_APPDATA), user.Root / "config/");
  EXPECT_EQ(GetSpecialFolder(CSIDL_COMMON_APPDATA), user.Root / "etc-xdg/");
  EXPECT_EQ(GetSpecialFolder(CSIDL_WINDOWS), user.Root / "config/");
  EXPECT_EQ(GetSpecialFolder(CSIDL_PERSONAL), user.Root / "home/Documents/");
  EXPECT_EQ(GetCommonAppDataFolder(), user.Root / "etc-xdg/");
  std::string path;
  EXPECT_TRUE(GetSpecialFolderPath(CSIDL_APPDATA, path));
  EXPECT_EQ(path, user.Root / "config");

  // The family folders are made when missing: the per-user one private, the
  // all-users one (and a missing all-users folder above it) readable by all.
  ASSERT_FALSE(fs::exists(user.Root / "config/Pellam Zemra"));
  // Fixes the mask so the modes checked below do not depend on the caller's: 0755 less 022 stays
  // 0755, while a mask of 077 would leave 0700.
  const mode_t mask = ::umask(022);
  EXPECT_EQ(GetUserFamilyFolder(), user.Root / "config/Pellam Zemra/");
  EXPECT_TRUE(fs::is_directory(user.Root / "config/Pellam Zemra"));
  // Points at a folder that does not exist yet, so the call has to make both it and the family
  // folder inside it.
  user.Env.Set("XDG_CONFIG_DIRS", user.Root / "etc-xdg/new");
  EXPECT_EQ(GetAllUsersFamilyFolder(), user.Root / "etc-xdg/new/Pellam Zemra/");
  ::umask(mask);
  struct stat st {};
  ASSERT_EQ(::stat((user.Root / "config/Pellam Zemra").c_str(), &st), 0);
  // 07777 drops the file-type bits of st_mode and keeps the permission and special bits.
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  for (const char *folder : {"etc-xdg/new", "etc-xdg/new/Pellam Zemra"}) {
    ASSERT_EQ(::stat((user.Root / folder).c_str(), &st), 0) << folder;
    EXPECT_EQ(st.st_mode & 07777, 0755u) << folder;
  }
  user.Env.Set("XDG_CONFIG_DIRS", user.Root / "etc-xdg");
  EXPECT_EQ(GetAllUsersFamilyFolder(), user.Root / "etc-xdg/Pellam Zemra/");
  EXPECT_TRUE(fs::is_directory(user.Root / "etc-xdg/Pellam Zemra"));
  EXPECT_EQ(GetHubUserIniPath(), user.Root / "config/Pellam Zemra/ZemraKestrom.ini");
  EXPECT_EQ(GetHubAllUsersIniPath(), user.Root / "etc-xdg/Pellam Zemra/ZemraKestrom_AllUsers.ini");
}

TEST(SystemFolders, AFolderThatCannotBeFoundIsAnErrorNeverTheRoot) {
  TIsolatedUser user;
  EXPECT_THROW(GetSpecialFolder(99), ESpecialFolderError);
  // Starts non-empty to show that a failed lookup clears it.
  std::string path = "x";
  EXPECT_FALSE(GetSpecialFolderPath(99, path));
  EXPECT_EQ(path, "");

  user.Env.Unset("XDG_CONFIG_HOME");
  // With XDG_CONFIG_HOME unset and the home folder at the root, the lookup must fail rather than
  // answer with a folder there. GetHubUserIniPath passes the same exception on, because it asks
  // for the special folder before making anything.
  user.Env.Set("HOME", "/");
  EXPECT_THROW(GetSpecialFolder(CSIDL_APPDATA), ESpecialFolderError);
  EXPECT_THROW(GetHubUserIniPath(), ESpecialFolderError);
  EXPECT_FALSE(GetSpecialFolderPath(CSIDL_APPDATA, path));
}

}  // namespace
}  // namespace zm
