#include <gtest/gtest.h>

#include "platform/PlatformErrors.h"
#include "platform/RegistryFile.h"
#include "platform/tests/TestEnvironment.h"

namespace zm {
namespace {

using testing::TTempFolder;
using testing::WriteFile;

const char *const Export =
    "Windows Registry Editor Version 5.00\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Other]\r\n"
    "\"QuostelDLL\"=\"/wrong\"\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\TaxZemra\\Sub]\r\n"
    "\"SoftwareProvider\"=dword:00000005\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\SOFTWARE\\taxzemra]\r\n"
    "\"REGISTER_MESSAGE_NAME_1\"=\"MyHub\"\r\n"
    "\"register_message_name_1\"=\"Second\"\r\n"
    "\"QuostelDLL\"=\"C:\\\\Progs\\\\Quostel \\\"x\\\".dll\"\r\n"
    "\"RECEIVER_HANDLE\"=dword:0000000c\r\n"
    "\"SoftwareProvider\"=dword:ffffffff\r\n"
    "\"Blob\"=hex:01,02,\\\r\n"
    "  03\r\n"
    "\"Empty\"=\"\"\r\n";

TEST(RegistryFile, ReadsTheKeysValues) {
  TTempFolder dir;
  WriteFile(dir / "registry.reg", Export);
  TRegistry reg(dir / "registry.reg");
  ASSERT_TRUE(reg.OpenKeyReadOnly("Software\\TaxZemra"));
  EXPECT_EQ(reg.ReadString("Register_Message_Name_1"), "MyHub");  // first one wins, any case
  EXPECT_EQ(reg.ReadString("QuostelDLL"), "C:\\Progs\\Quostel \"x\".dll");
  EXPECT_EQ(reg.ReadInteger("RECEIVER_HANDLE"), 12);
  EXPECT_EQ(reg.ReadInteger("SoftwareProvider"), -1);
  EXPECT_TRUE(reg.ReadBool("SoftwareProvider"));
  EXPECT_EQ(reg.GetDataType("Blob"), TRegDataType::rdBinary);
  EXPECT_EQ(reg.ReadString("Empty"), "");
  EXPECT_TRUE(reg.ValueExists("Empty"));

  EXPECT_FALSE(reg.ValueExists("REGISTER_MESSAGE_NAME_2"));
  EXPECT_EQ(reg.ReadString("REGISTER_MESSAGE_NAME_2"), "");
  EXPECT_THROW(reg.ReadInteger("OpenInLastSavedPosition"), ERegistryException);
  try {
    reg.ReadInteger("QuostelDLL");
    FAIL();
  } catch (const ERegistryException &e) {
    EXPECT_STREQ(e.what(), "Invalid data type for 'QuostelDLL'");
  }
  EXPECT_THROW(reg.ReadString("RECEIVER_HANDLE"), ERegistryException);

  reg.CloseKey();
  EXPECT_FALSE(reg.ValueExists("QuostelDLL"));
  // The full path and other spellings of the same key.
  EXPECT_TRUE(reg.OpenKeyReadOnly("\\HKEY_CURRENT_USER\\Software\\TaxZemra\\"));
  EXPECT_TRUE(reg.OpenKeyReadOnly("software\\taxzemra\\sub"));
  EXPECT_EQ(reg.ReadInteger("SoftwareProvider"), 5);
  EXPECT_FALSE(reg.OpenKeyReadOnly("HKEY_LOCAL_MACHINE\\Software\\TaxZemra"));
  EXPECT_FALSE(reg.OpenKeyReadOnly("Software\\Missing"));
  EXPECT_FALSE(reg.KeyIsOpen());
}

TEST(RegistryFile, ReadsAUtf16Export) {
  TTempFolder dir;
  std::string text = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\TaxZemra]\r\n"
                     "\"REGISTER_MESSAGE_NAME_2\"=\"Start\xE9\"\r\n";
  std::string utf16 = "\xFF\xFE";
  for (char c : text) {
    utf16.push_back(c);
    utf16.push_back('\0');
  }
  WriteFile(dir / "r.reg", utf16);
  TRegistry reg(dir / "r.reg");
  ASSERT_TRUE(reg.OpenKeyReadOnly("Software\\TaxZemra"));
  EXPECT_EQ(reg.ReadString("REGISTER_MESSAGE_NAME_2"), "Start\xE9");
}

TEST(RegistryFile, ThePerUserFileLivesInTheConfigFolder) {
  testing::TIsolatedUser user;
  EXPECT_EQ(TRegistry::RegistryFilePath(), user.Root / "config/TaxZemra/registry.reg");
  TRegistry missing;
  EXPECT_FALSE(missing.OpenKeyReadOnly("Software\\TaxZemra"));
  std::filesystem::create_directories(user.Root / "config/TaxZemra");
  WriteFile(user.Root / "config/TaxZemra/registry.reg",
            "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\TaxZemra]\n\"OpenInLastSavedPosition\"=dword:00000001\n");
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKeyReadOnly("Software\\TaxZemra"));
  EXPECT_TRUE(reg.ReadBool("OpenInLastSavedPosition"));

  user.Env.Unset("XDG_CONFIG_HOME");
  user.Env.Set("HOME", "/");
  EXPECT_FALSE(reg.OpenKeyReadOnly("Software\\TaxZemra"));
}

}  // namespace
}  // namespace zm
