#include <gtest/gtest.h>

#include "fieldaccess/DLLRoutines.h"
#include "fieldaccess/HubProgram.h"

namespace zm {
namespace {

TEST(StrToVersion, ReadsFourParts) {
  const struct {
    const char *text;
    int32_t high, low;
  } cases[] = {
      {"1.7.4.0", 65543, 262144},
      {"1,7,4,0", 65543, 262144},
      {"1.8.0.0", 65544, 0},
      {"1.7.3.9", 65543, 196617},
      {"0.0.0.0", 0, 0},
      {"65535.65535.65535.65535", -1, -1},
      {"65536.1.0.2", 1, 2},          // each part kept to 16 bits
      {"$10.1.0.0", 0x100001, 0},     // the general integer reading
      {"1", -1, -1},                  // no point
      {"1.7", -1, -1},                // one point: the minor is never read
      {"x.7.4.0", -1, -1},            // major no whole number
      {"1.7.4", 65543, -1},           // no build part after the release
      {"1.x.4.0", 65536, -1},         // minor no whole number: high made, then stop
      {"1.7.4.x", 65543, -1},         // build no whole number
      {"1.7.x.5", 65543, 5},          // release no whole number counts as 0
      {"1.7.4.0.9", 65543, -1},       // the build is the whole rest
      {"", -1, -1},
  };
  for (const auto &c : cases) {
    const TFileVersion v = StrToVersion(c.text);
    EXPECT_EQ(v.MS, c.high) << c.text;
    EXPECT_EQ(v.LS, c.low) << c.text;
  }
}

TEST(VersionOlder, ComparesSignedWords) {
  const TFileVersion need = StrToVersion("1.7.4.0");
  EXPECT_TRUE(VersionOlder(StrToVersion("1.7.3.9"), need));
  EXPECT_FALSE(VersionOlder(StrToVersion("1.7.4.0"), need));
  EXPECT_FALSE(VersionOlder(StrToVersion("1.8.0.0"), need));
  EXPECT_FALSE(VersionOlder(StrToVersion("2.0.0.0"), need));
  EXPECT_TRUE(VersionOlder(TFileVersion{}, need)) << "no version is older than any";
  // A major of 32768 or more is negative as a signed word, so older.
  EXPECT_TRUE(VersionOlder(StrToVersion("40000.0.0.0"), need));
}

TEST(HubTooOldMessage, IsTheFixedText) {
  EXPECT_EQ(HubTooOldMessage("1.7.3.9"),
            "This version of TaxZemra requires a later version of Zemra Kestrom than you are using.\r\r"
            "Your version is 1.7.3.9\rRequired version is 1.7.4.0 or later\r\r"
            "Please upgrade your version of Zemra Kestrom and try again");
}

TEST(HubProgram, RecognisesTheHubByItsUpperCasedName) {
  for (const char *name : {"ZemraKestrom.exe", "ZEMRAKESTROM.EXE", "zemrakestrom.exe", "ZemraKestrom"})
    EXPECT_TRUE(hub::IsHubExeName(name)) << name;
  for (const char *name : {"ZemraKestrom.exe.bak", "ZemraKestrom2.exe", "capi_test", "", "ZemraKestrom.com"})
    EXPECT_FALSE(hub::IsHubExeName(name)) << name;
}

TEST(ELSFileName, ReplacesOrAppendsTheExtension) {
  EXPECT_EQ(ELSFileName("/data/1234.FRM"), "/data/1234.ELS");
  EXPECT_EQ(ELSFileName("/data/1234.frm"), "/data/1234.ELS");
  EXPECT_EQ(ELSFileName("/data/1234"), "/data/1234.ELS");
  EXPECT_EQ(ELSFileName("/data.d/1234"), "/data.d/1234.ELS");
  EXPECT_EQ(ELSFileName("/data/a.b.FRM"), "/data/a.b.ELS");
  EXPECT_EQ(ELSFileName("1234.FRM"), "1234.ELS");
}

TEST(CheckHost, AnyOtherProgramPasses) {
  // This test program is not the hub, so it is never version-checked.
  EXPECT_TRUE(CheckHost());
}

}  // namespace
}  // namespace zm
