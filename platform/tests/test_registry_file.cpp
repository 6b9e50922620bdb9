/*
 * Feeds exported registry text to TRegistry and checks which keys open and what their values read
 * as. Each test writes or omits a file in a temporary folder, opens a key and reads through the
 * object that holds it. Together they cover name matching, value types, text encodings, paths that
 * are not regular files, and the per-user location. A key that cannot be opened is reported as
 * false, while reading a value as the wrong type throws.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/PlatformErrors.h"
#include "platform/RegistryFile.h"
#include "platform/tests/TestEnvironment.h"

namespace zm {
namespace {

using testing::TTempFolder;
using testing::WriteFile;

// The target key is surrounded by near misses: another key with the same value name, a subkey
// listed before its parent, and the key itself in different case. It also holds a repeated value
// name, escaped quotes and backslashes, and a hex value continued on a second line.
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
  // The dword is hexadecimal, so 0000000c reads as 12. The next one, ffffffff, is taken as a
  // signed 32-bit number and gives -1, which also counts as true.
  EXPECT_EQ(reg.ReadInteger("RECEIVER_HANDLE"), 12);
  EXPECT_EQ(reg.ReadInteger("SoftwareProvider"), -1);
  EXPECT_TRUE(reg.ReadBool("SoftwareProvider"));
  EXPECT_EQ(reg.GetDataType("Blob"), TRegDataType::rdBinary);
  EXPECT_EQ(reg.ReadString("Empty"), "");
  EXPECT_TRUE(reg.ValueExists("Empty"));

  EXPECT_FALSE(reg.ValueExists("REGISTER_MESSAGE_NAME_2"));
  EXPECT_EQ(reg.ReadString("REGISTER_MESSAGE_NAME_2"), "");
  // A missing integer throws, although a missing string just above reads as empty. A caller that
  // accepts a missing number has to test ValueExists first.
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
  // Another key can be opened while one is still open; the 5 read next comes from the subkey and
  // not from the parent's -1.
  EXPECT_TRUE(reg.OpenKeyReadOnly("software\\taxzemra\\sub"));
  EXPECT_EQ(reg.ReadInteger("SoftwareProvider"), 5);
  EXPECT_FALSE(reg.OpenKeyReadOnly("HKEY_LOCAL_MACHINE\\Software\\TaxZemra"));
  EXPECT_FALSE(reg.OpenKeyReadOnly("Software\\Missing"));
  // The subkey was open before the two failed attempts, so a failed open also gives up the key
  // held earlier.
  EXPECT_FALSE(reg.KeyIsOpen());
}

// Found by outside testing: a UTF-16LE export read its non-ASCII characters
// as Latin-1 bytes (a path that does not exist), UTF-16BE not at all.
TEST(RegistryFile, ReadsTheSameValuesInUtf8AndUtf16EitherWay) {
  // The two values hold one character beyond ASCII each. U+00E9 is a single UTF-16 unit, while
  // U+1D11E needs the surrogate pair D834 DD1E, so the reader has to join pairs as well as order
  // bytes.
  const std::u16string text = u"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\TaxZemra]\r\n"
                              u"\"QuostelDLL\"=\"/opt/h\u00E9/q.so\"\r\n"
                              u"\"REGISTER_MESSAGE_NAME_2\"=\"Start \U0001D11E\"\r\n";
  auto utf16 = [&](bool big) {
    // The byte order mark comes first: FE FF for big-endian, FF FE for little-endian. U+00E9 then
    // becomes 00 E9 or E9 00.
    std::string bytes = big ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t c : text) {
      const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
      bytes += big ? std::string{hi, lo} : std::string{lo, hi};
    }
    return bytes;
  };
  std::string utf8 = "\xEF\xBB\xBF";
  for (char16_t c : text) utf8.push_back(static_cast<char>(c));  // ASCII but for the two values
  // The narrowing cast above spoils the two non-ASCII values, so the text is cut where they begin
  // and both lines are added again with their UTF-8 bytes written out.
  utf8 = utf8.substr(0, utf8.find("\"QuostelDLL")) + "\"QuostelDLL\"=\"/opt/h\xC3\xA9/q.so\"\r\n" +
         "\"REGISTER_MESSAGE_NAME_2\"=\"Start \xF0\x9D\x84\x9E\"\r\n";
  const struct {
    const char *name;
    std::string bytes;
  } cases[] = {{"UTF-8", utf8}, {"UTF-16LE", utf16(false)}, {"UTF-16BE", utf16(true)}};
  TTempFolder dir;
  for (const auto &c : cases) {
    WriteFile(dir / "r.reg", c.bytes);
    TRegistry reg(dir / "r.reg");
    ASSERT_TRUE(reg.OpenKeyReadOnly("Software\\TaxZemra")) << c.name;
    EXPECT_EQ(reg.ReadString("QuostelDLL"), "/opt/h\xC3\xA9/q.so") << c.name;
    EXPECT_EQ(reg.ReadString("REGISTER_MESSAGE_NAME_2"), "Start \xF0\x9D\x84\x9E") << c.name;
  }
  // A lone surrogate and a stray last byte are no characters.
  WriteFile(dir / "r.reg", utf16(false).substr(0, utf16(false).size() - 8) + std::string("\x00\xD8\"\0\r", 5));
  TRegistry reg(dir / "r.reg");
  ASSERT_TRUE(reg.OpenKeyReadOnly("Software\\TaxZemra"));
  // Cutting eight bytes removes DD1E, the quote and the line end, which leaves D834 alone. The
  // five added bytes are D800, a closing quote and half a unit. Neither surrogate has a partner,
  // so each reads as U+FFFD, EF BF BD in UTF-8. The explicit length of 5 keeps the zero bytes in
  // the string.
  EXPECT_EQ(reg.ReadString("REGISTER_MESSAGE_NAME_2"), "Start \xEF\xBF\xBD\xEF\xBF\xBD");
}

// Found by outside testing: a FIFO as the registry file hung the program at
// start. A registry file that is not a regular file reads as no file.
TEST(RegistryFile, AFileThatIsNotARegularFileReadsAsNone) {
  TTempFolder dir;
  // Nothing ever opens the FIFO for writing, so an ordinary blocking open for reading would wait
  // forever here.
  ASSERT_EQ(::mkfifo((dir / "fifo.reg").c_str(), 0600), 0);
  std::filesystem::create_directory(dir / "folder.reg");
  for (const char *name : {"fifo.reg", "folder.reg"}) {
    TRegistry reg(dir / name);
    EXPECT_FALSE(reg.OpenKeyReadOnly("Software\\TaxZemra")) << name;
  }
}

TEST(RegistryFile, ThePerUserFileLivesInTheConfigFolder) {
  testing::TIsolatedUser user;
  EXPECT_EQ(TRegistry::RegistryFilePath(), user.Root / "config/TaxZemra/registry.reg");
  TRegistry missing;
  EXPECT_FALSE(missing.OpenKeyReadOnly("Software\\TaxZemra"));
  std::filesystem::create_directories(user.Root / "config/TaxZemra");
  // This file has the older header and bare line feeds, and it must read like the newer format
  // with carriage returns.
  WriteFile(user.Root / "config/TaxZemra/registry.reg",
            "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\TaxZemra]\n\"OpenInLastSavedPosition\"=dword:00000001\n");
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKeyReadOnly("Software\\TaxZemra"));
  EXPECT_TRUE(reg.ReadBool("OpenInLastSavedPosition"));

  user.Env.Unset("XDG_CONFIG_HOME");
  user.Env.Set("HOME", "/");
  // The same object opened this key a moment ago. It fails now that no config folder can be worked
  // out, so the location is looked up again on opening, and the failure comes back as false and
  // not as an exception.
  EXPECT_FALSE(reg.OpenKeyReadOnly("Software\\TaxZemra"));
}

}  // namespace
}  // namespace zm
