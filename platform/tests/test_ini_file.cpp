#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/IniFile.h"
#include "platform/PlatformErrors.h"
#include "platform/tests/TestEnvironment.h"

namespace zm {
namespace {

using testing::ReadFile;
using testing::TTempFolder;
using testing::WriteFile;

const char *const Sample =
    "; the hub's settings\r\n"
    "[Directories]\r\n"
    "ClientExeDir =  /opt/hub/  \r\n"
    "clientexedir=/second\r\n"
    "  PrintToFileDefault=/home/agent/out\r\n"
    "\r\n"
    "[MiscOptions]\r\n"
    "OpenInLastSavedPosition=1\r\n"
    "Hex=$1F\r\n"
    "Bad=12abc\r\n"
    "Zero=0\r\n"
    "Empty=\r\n"
    "\r\n"
    "[directories]\r\n"
    "ClientDataDir=/ignored\r\n";

TEST(IniFile, ReadsWithProfileRules) {
  TTempFolder dir;
  WriteFile(dir / "a.ini", Sample);
  TIniFile ini(dir / "a.ini");
  struct Row {
    const char *Section, *Key, *Expected;
  } rows[] = {
      {"Directories", "ClientExeDir", "/opt/hub/"},        // trimmed, first key wins
      {"DIRECTORIES", "CLIENTEXEDIR", "/opt/hub/"},        // without regard to case
      {"Directories", "PrintToFileDefault", "/home/agent/out"},
      {"Directories", "ClientDataDir", "default"},         // only the first section counts
      {"MiscOptions", "Empty", ""},
      {"MiscOptions", "Missing", "default"},
      {"Nowhere", "ClientExeDir", "default"},
      {"Directories", "; the hub's settings", "default"},  // comments are no keys
  };
  for (const Row &r : rows)
    EXPECT_EQ(ini.ReadString(r.Section, r.Key, "default"), r.Expected) << r.Section << "/" << r.Key;

  EXPECT_EQ(ini.ReadInteger("MiscOptions", "Hex", -1), 31);
  EXPECT_EQ(ini.ReadInteger("MiscOptions", "Bad", -1), -1);
  EXPECT_EQ(ini.ReadInteger("MiscOptions", "Empty", 7), 7);
  EXPECT_TRUE(ini.ReadBool("MiscOptions", "OpenInLastSavedPosition", false));
  EXPECT_FALSE(ini.ReadBool("MiscOptions", "Zero", true));
  EXPECT_TRUE(ini.ReadBool("MiscOptions", "Bad", true));
  EXPECT_TRUE(ini.SectionExists("miscoptions"));
  EXPECT_TRUE(ini.ValueExists("MiscOptions", "empty"));
  EXPECT_FALSE(ini.ValueExists("MiscOptions", "nothing"));
}

TEST(IniFile, MissingFileReadsDefaults) {
  TTempFolder dir;
  TIniFile ini(dir / "none.ini");
  EXPECT_EQ(ini.ReadString("A", "B", "x"), "x");
  EXPECT_FALSE(ini.ReadBool("A", "B", false));
  EXPECT_FALSE(ini.SectionExists("A"));
}

// Found by outside testing: a FIFO as the hub's settings file hung the
// program at start. A settings file that is not a regular file reads as
// absent, and is not replaced by a write.
TEST(IniFile, AFileThatIsNotARegularFileReadsAsAbsent) {
  TTempFolder dir;
  const std::string fifo = dir / "ZemraKestrom.ini";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  TIniFile ini(fifo);
  EXPECT_EQ(ini.ReadString("Directories", "ClientExeDir", "c:"), "c:");
  EXPECT_FALSE(ini.SectionExists("Directories"));
  EXPECT_THROW(ini.WriteString("Directories", "PrintToFileDefault", "/x"), EIniFileException);
  struct stat st {};
  ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST(IniFile, EveryReadSeesTheFileAsItIsNow) {
  TTempFolder dir;
  TIniFile ini(dir / "a.ini");
  WriteFile(dir / "a.ini", "[S]\nK=1\n");
  EXPECT_EQ(ini.ReadString("S", "K", ""), "1");
  WriteFile(dir / "a.ini", "[S]\nK=2\n");
  EXPECT_EQ(ini.ReadString("S", "K", ""), "2");
}

TEST(IniFile, WritingOneKeyKeepsEveryOtherLine) {
  TTempFolder dir;
  const std::string path = dir / "a.ini";
  WriteFile(path, Sample);
  TIniFile ini(path);

  ini.WriteString("directories", "PRINTTOFILEDEFAULT", "/tmp/x");
  std::string expected = Sample;
  expected.replace(expected.find("  PrintToFileDefault=/home/agent/out"),
                   std::string("  PrintToFileDefault=/home/agent/out").size(), "PRINTTOFILEDEFAULT=/tmp/x");
  EXPECT_EQ(ReadFile(path), expected);

  // A new key goes after the section's last line, before the blank line.
  ini.WriteBool("MiscOptions", "Flag", true);
  expected.insert(expected.find("Empty=\r\n") + 8, "Flag=1\r\n");
  EXPECT_EQ(ReadFile(path), expected);

  // A new section goes at the end.
  ini.WriteInteger("New", "N", -5);
  expected += "[New]\r\nN=-5\r\n";
  EXPECT_EQ(ReadFile(path), expected);
  EXPECT_EQ(ini.ReadInteger("New", "N", 0), -5);
}

TEST(IniFile, WritesANewFileAndALastLineWithoutItsEnd) {
  TTempFolder dir;
  TIniFile fresh(dir / "new.ini");
  fresh.WriteBool("PROJECT_DI", "ReadOnly", false);
  EXPECT_EQ(ReadFile(dir / "new.ini"), "[PROJECT_DI]\nReadOnly=0\n");

  WriteFile(dir / "b.ini", "[S]\nA=1");
  TIniFile ini(dir / "b.ini");
  ini.WriteString("S", "B", "2");
  EXPECT_EQ(ReadFile(dir / "b.ini"), "[S]\nA=1\nB=2\n");
  ini.WriteString("S", "A", "3");
  EXPECT_EQ(ReadFile(dir / "b.ini"), "[S]\nA=3\nB=2\n");
}

TEST(IniFile, ALinkedFileStaysLinked) {
  TTempFolder dir;
  WriteFile(dir / "real.ini", "[S]\nA=1\n");
  std::filesystem::create_symlink(dir / "real.ini", dir / "link.ini");
  TIniFile ini(dir / "link.ini");
  ini.WriteString("S", "A", "2");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.ini"));
  EXPECT_EQ(ReadFile(dir / "real.ini"), "[S]\nA=2\n");
}

TEST(IniFile, AValueThatWouldAddLinesIsRefused) {
  TTempFolder dir;
  WriteFile(dir / "a.ini", "[S]\nA=1\n");
  TIniFile ini(dir / "a.ini");
  EXPECT_THROW(ini.WriteString("S", "A", "x\n[Other]\nB=2"), EIniFileException);
  EXPECT_THROW(ini.WriteString("S]\n[T", "A", "x"), EIniFileException);
  EXPECT_THROW(ini.WriteString("S", "A=B", "x"), EIniFileException);
  EXPECT_EQ(ReadFile(dir / "a.ini"), "[S]\nA=1\n");
}

// Found by outside testing: a file whose last line ends in a lone carriage
// return had the next written line glued onto that line.
TEST(IniFile, ALoneCarriageReturnEndsALine) {
  TTempFolder dir;
  const std::string path = dir / "a.ini";
  const std::string fixture = ReadFile(std::string(ZM_BROKEN_DIR) + "/last-line-lone-cr.ini");
  ASSERT_EQ(fixture.back(), '\r');
  struct Case {
    const char *section, *key;
  } cases[] = {{"MiscOptions", "K"}, {"New", "K"}, {"Directories", "K"}};
  for (const Case &c : cases) {
    WriteFile(path, fixture);
    TIniFile ini(path);
    ini.WriteString(c.section, c.key, "v");
    EXPECT_EQ(ini.ReadString("MiscOptions", "A", ""), "1") << c.section;
    EXPECT_EQ(ini.ReadString("Directories", "ClientExeDir", ""), "/opt/hub") << c.section;
    EXPECT_EQ(ini.ReadString(c.section, c.key, ""), "v") << c.section;
  }
  // Read alone, a lone CR inside the file ends its line as well.
  WriteFile(path, "[S]\rA=1\rB=2");
  EXPECT_EQ(TIniFile(path).ReadString("S", "B", ""), "2");
}

// Found by outside testing: a section name that reading trims or does not
// match was accepted, and every later write added another copy.
TEST(IniFile, ASectionNameThatWouldNotBeFoundAgainIsRefused) {
  TTempFolder dir;
  const std::string path = dir / "a.ini";
  const std::string fixture = ReadFile(std::string(ZM_BROKEN_DIR) + "/section-name-blank.ini");
  WriteFile(path, fixture);
  TIniFile ini(path);
  for (const char *section : {" Options", "Options ", "Opt\tions", "Options\x01", "\x7FOptions"})
    EXPECT_THROW(ini.WriteString(section, "K", "3"), EIniFileException) << section;
  EXPECT_EQ(ReadFile(path), fixture);
  ini.WriteString("Options", "K", "3");  // the name as it reads back
  EXPECT_EQ(ini.ReadString("Options", "K", ""), "3");
}

TEST(IniFile, AFailedWriteLeavesTheOldFile) {
  TTempFolder dir;
  const std::string path = dir / "a.ini";
  const std::string old = "[S]\nA=1\n";
  WriteFile(path, old);
  TIniFile ini(path);

  // The new file cannot be written in full: the size limit stops it.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  small.rlim_cur = 16;
  ::setrlimit(RLIMIT_FSIZE, &small);
  bool thrown = false;
  try {
    ini.WriteString("S", "B", std::string(100, 'x'));
  } catch (const EIniFileException &e) {
    thrown = true;
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_TRUE(thrown);
  EXPECT_EQ(ReadFile(path), old);
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);

  TIniFile nowhere(dir / "missing-folder/a.ini");
  EXPECT_THROW(nowhere.WriteString("S", "A", "1"), EIniFileException);
}

TEST(IniFile, AFileThatCannotBeReadIsNotRewritten) {
  TTempFolder dir;
  const std::string path = dir / "a.ini";
  const std::string old = "[S]\nA=1\n";
  WriteFile(path, old);
  // The writer may not read the file (as root it runs as another user, since
  // root reads every file).
  pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::chown(dir.Path().c_str(), 65534, 65534) != 0 ||
                             ::chown(path.c_str(), 65534, 65534) != 0 || ::setgid(65534) != 0 ||
                             ::setuid(65534) != 0))
      ::_exit(3);
    if (::chmod(path.c_str(), 0200) != 0) ::_exit(4);
    try {
      TIniFile(path).WriteString("S", "B", "2");
    } catch (const EIniFileException &e) {
      ::_exit(std::string(e.what()) == "Unable to write to " + path ? 0 : 2);
    }
    ::_exit(1);
  }
  int status = -1;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  ::chmod(path.c_str(), 0600);
  EXPECT_EQ(ReadFile(path), old);
}

TEST(IniFile, ABareNameLivesInTheFolderOfProfileFiles) {
  testing::TIsolatedUser user;
  TIniFile ini("TaxUnderIDE.INI");
  EXPECT_EQ(ini.FilePath(), user.Root / "config/TaxUnderIDE.INI");
  EXPECT_EQ(ini.ReadString("PROJECT_DI", "JobNo", ""), "");
  ini.WriteString("PROJECT_DI", "JobNo", "123");
  EXPECT_EQ(ReadFile(user.Root / "config/TaxUnderIDE.INI"), "[PROJECT_DI]\nJobNo=123\n");

  // No folder for it: reads give the defaults, writes fail.
  user.Env.Unset("XDG_CONFIG_HOME");
  user.Env.Set("HOME", "/");
  EXPECT_EQ(ini.ReadString("PROJECT_DI", "JobNo", "none"), "none");
  EXPECT_THROW(ini.WriteString("PROJECT_DI", "JobNo", "1"), EIniFileException);
}

}  // namespace
}  // namespace zm
