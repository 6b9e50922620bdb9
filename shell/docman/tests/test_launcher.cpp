/*
 * Checks the launch of an external document manager, where a registry value names a shared library
 * whose routine is called with a job number inside a chosen folder. The fixture gives each test
 * its own user root, a hub folder and a start folder that is made the current one. The test
 * library writes its job number and its current folder to the file named by ZM_LAUNCHER_RECORD, so
 * reading that file shows what ran and where. Tests also check that the start folder is current
 * again and, through dlopen with RTLD_NOLOAD, that the library is no longer loaded.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/tests/TestEnvironment.h"
#include "base/Errors.h"
#include "shell/docman/DocManagerLauncher.h"

namespace zm {
namespace {

using testing::ReadFile;
using testing::WriteFile;

class Launcher : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(User.Root / "config/TaxZemra");
    std::filesystem::create_directories(HubFolder);
    std::filesystem::create_directories(StartFolder);
    Cwd.Set("ZM_LAUNCHER_RECORD", Record);
    // The start folder differs from the hub folder, so a launch that forgets to change back shows
    // up. A failed ASSERT here keeps the test body from running.
    ASSERT_EQ(::chdir(StartFolder.c_str()), 0);
  }
  // Leaves the user's folders before User is destroyed. The negation uses the result, since a
  // plain void cast does not quiet GCC's unused-result warning.
  void TearDown() override { (void)!::chdir("/"); }

  // Takes the raw value line, so a test can also write another name or a dword.
  void SetDllValue(const std::string &valueLine) {
    WriteFile(User.Root / "config/TaxZemra/registry.reg",
              "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\TaxZemra]\r\n" + valueLine +
                  "\r\n");
  }
  void SetDll(const std::string &path) { SetDllValue("\"QuostelDLL\"=\"" + path + "\""); }
  static std::string CurrentFolder() { return std::filesystem::current_path().string(); }

  testing::TIsolatedUser User;
  testing::TEnvironment Cwd;
  // These three initialisers read User.Root, so User must stay declared above them.
  std::string Record = User.Root / "record";
  std::string HubFolder = User.Root / "hub program";
  std::string StartFolder = User.Root / "start";
};

TEST_F(Launcher, IsInstalledOnlyWhenTheRegistryNamesALibrary) {
  EXPECT_FALSE(IsDocManagerInstalled());  // no registry file
  SetDllValue("\"Other\"=\"x\"");
  EXPECT_FALSE(IsDocManagerInstalled());
  SetDll("");
  EXPECT_FALSE(IsDocManagerInstalled());
  SetDllValue("\"QuostelDLL\"=dword:00000001");  // not a path
  EXPECT_FALSE(IsDocManagerInstalled());
  // Value names match without regard to case: quostelDll is found as QuostelDLL.
  SetDllValue("\"quostelDll\"=\"/opt/hub/Quostel.so\"");
  EXPECT_TRUE(IsDocManagerInstalled());
  EXPECT_EQ(ReadDocManagerDllPath(), "/opt/hub/Quostel.so");
}

TEST_F(Launcher, CallsTheRoutineInTheHubsProgramFolder) {
  SetDll(ZM_LAUNCHER_STANDIN);
  // A trailing delimiter of either kind must make no difference: all three spellings record the
  // same folder.
  for (const std::string &folder : {HubFolder, HubFolder + "/", HubFolder + "\\"}) {
    // Without this, the record of an earlier pass could satisfy the check below.
    std::filesystem::remove(Record);
    EXPECT_EQ(LaunchDocumentManagerForJob("1001", folder), "");
    EXPECT_EQ(ReadFile(Record), "1001\n" + HubFolder + "\n") << folder;
    EXPECT_EQ(CurrentFolder(), StartFolder);
  }
  // The library is freed after each launch.
  EXPECT_EQ(::dlopen(ZM_LAUNCHER_STANDIN, RTLD_NOW | RTLD_NOLOAD), nullptr);
}

// The routine writes its record and then fails, so the record proves that it ran in the hub
// folder. Its error arrives as an exception, while the launcher's own failures come back as text.
TEST_F(Launcher, AFailingRoutineReachesTheCallerAfterTheFolderIsBack) {
  SetDll(ZM_LAUNCHER_STANDIN);
  Cwd.Set("ZM_LAUNCHER_FAIL", "The document manager is busy");
  try {
    LaunchDocumentManagerForJob("1001", HubFolder);
    ADD_FAILURE() << "no error";
  } catch (const Exception &e) {
    EXPECT_STREQ(e.what(), "The document manager is busy");
  }
  EXPECT_EQ(ReadFile(Record), "1001\n" + HubFolder + "\n");
  EXPECT_EQ(CurrentFolder(), StartFolder);
  EXPECT_EQ(::dlopen(ZM_LAUNCHER_STANDIN, RTLD_NOW | RTLD_NOLOAD), nullptr);
}

// Each case gets one stage further: no path, no loadable library, no routine, no folder to enter.
// None may reach the routine, so the record must never appear.
TEST_F(Launcher, ReportsEachFailureWithItsText) {
  const std::string missing = User.Root / "missing/Quostel.so";
  struct {
    std::string Registry;
    std::string Folder;
    std::string Error;
  } cases[] = {
      {"", HubFolder, "Document manager launch DLL not installed"},
      {missing, HubFolder, "Error initialising document manager launch DLL (" + missing + ")"},
      {ZM_NOROUTINE_STANDIN, HubFolder, "Error loading LaunchDocumentManager. Routine not found in Quostel.dll"},
      {ZM_LAUNCHER_STANDIN, User.Root / "no such folder",
       "Error changing to the Zemra Kestrom program folder (" + (User.Root / "no such folder") + ")"},
  };
  for (const auto &c : cases) {
    SetDll(c.Registry);
    EXPECT_EQ(LaunchDocumentManagerForJob("1001", c.Folder), c.Error);
    EXPECT_FALSE(std::filesystem::exists(Record)) << c.Error;
    EXPECT_EQ(CurrentFolder(), StartFolder);
  }
  EXPECT_EQ(::dlopen(ZM_NOROUTINE_STANDIN, RTLD_NOW | RTLD_NOLOAD), nullptr);
}

TEST_F(Launcher, WithoutAProgramFolderTheRoutineRunsBesideTheLibrary) {
  // The launcher library as the hub installs it, in its program folder.
  const std::string library = HubFolder + "/Quostel.so";
  // The copy makes the library's own folder the hub folder, which the record must then show.
  std::filesystem::copy_file(ZM_LAUNCHER_STANDIN, library);
  SetDll(library);
  // ClientExeDir missing (read as the Windows default), spelled as Windows writes it, or empty.
  for (const char *unnamed : {"c:/", "c:", "C:\\", ""}) {
    std::filesystem::remove(Record);
    EXPECT_EQ(LaunchDocumentManagerForJob("1001", unnamed), "") << unnamed;
    EXPECT_EQ(ReadFile(Record), "1001\n" + HubFolder + "\n") << unnamed;
    EXPECT_EQ(CurrentFolder(), StartFolder);
  }
  // A library named without a folder: the routine runs in the current folder.
  EXPECT_EQ(LaunchFolder("c:/", "Quostel.so"), "");
  EXPECT_EQ(LaunchFolder("", "/opt/hub/Quostel.so"), "/opt/hub/");
  // A folder that is named is used as it stands, and one that cannot be entered is reported.
  EXPECT_EQ(LaunchFolder("/opt/Zemra Kestrom\\", library), "/opt/Zemra Kestrom\\");
  // Only drive C without a folder counts as unnamed. This path is tried as given and does not
  // exist here.
  EXPECT_EQ(LaunchDocumentManagerForJob("1001", "d:\\Zemra"), "Error changing to the Zemra Kestrom program folder (d:\\Zemra)");
  EXPECT_EQ(CurrentFolder(), StartFolder);
}

TEST_F(Launcher, ThePartReadsTheProgramFolderAtEachLaunch) {
  SetDll(ZM_LAUNCHER_STANDIN);
  std::string folder = User.Root.Path();
  // The part gets a callable that reads folder by reference, so the change made below must be seen
  // by the next launch.
  auto part = MakeDocManagerPart([&] { return folder; });
  EXPECT_TRUE(part->IsDocManagerInstalled());
  folder = HubFolder;
  EXPECT_EQ(part->LaunchDocumentManagerForJob("42"), "");
  EXPECT_EQ(ReadFile(Record), "42\n" + HubFolder + "\n");
}

}  // namespace
}  // namespace zm
