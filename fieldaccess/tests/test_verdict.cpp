// Commands 2 and 3 on one open return: command 3 may answer the verdict of
// command 2 only while the return and the day are the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fieldaccess/DLLRoutines.h"
#include "fieldaccess/tests/di_fixture.h"
#include "validation/rules/RuleClock.h"

namespace zm {
namespace {

namespace fs = std::filesystem;

class VerdictTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/zm-verdict.XXXXXX";
    dir = mkdtemp(tmpl);
    static ZmBytes bytes;
    ZmValidReturn(&bytes, DISignature, 20);
    std::ofstream(dir / "1234.FRM", std::ios::binary).write(bytes.data, static_cast<std::streamsize>(bytes.len));
    ASSERT_EQ(DoCommand(cmdOpen, (dir / "1234.FRM").c_str()), dsDone);
  }
  void TearDown() override {
    DoCommand(cmdClose, nullptr);
    fs::remove_all(dir);
  }
  fs::path dir;
  TScopedToday day{EncodeDate(2008, 7, 1)};  // the return's declaration date
};

TEST_F(VerdictTest, AChangedFieldIsValidatedAgain) {
  ASSERT_EQ(DoCommand(cmdValidate, nullptr), dsDone);
  CurrentReturn().SetFieldValue(diMinutesTaken, "1234");  // longer than its 3 digits
  EXPECT_EQ(DoCommand(cmdWriteELS, nullptr), dsNotValid);
  EXPECT_FALSE(fs::exists(dir / "1234.ELS"));
  CurrentReturn().SetFieldValue(diMinutesTaken, "15");
  EXPECT_EQ(DoCommand(cmdWriteELS, nullptr), dsDone);
  EXPECT_TRUE(fs::exists(dir / "1234.ELS"));
}

TEST_F(VerdictTest, AChangedTestFlagIsValidatedAgain) {
  // The flag makes no tag line, so only the flag itself tells the runs apart.
  ASSERT_EQ(DoCommand(cmdValidate, nullptr), dsDone);
  CurrentReturn().SetFieldYes(diTestReturn);  // a test return with a production agent number
  EXPECT_EQ(DoCommand(cmdWriteELS, nullptr), dsNotValid);
  EXPECT_FALSE(fs::exists(dir / "1234.ELS"));
}

TEST_F(VerdictTest, ANewDayIsValidatedAgain) {
  ASSERT_EQ(DoCommand(cmdValidate, nullptr), dsDone);
  SetToday(EncodeDate(2008, 6, 30));  // the declaration now lies in the future
  EXPECT_EQ(DoCommand(cmdWriteELS, nullptr), dsNotValid);
  EXPECT_FALSE(fs::exists(dir / "1234.ELS"));
}

TEST_F(VerdictTest, TheKeptControllerFollowsEveryChange) {
  // The findings list of one run never carries into the next.
  EXPECT_TRUE(CollectValidationErrors().empty());
  CurrentReturn().SetFieldValue(diMinutesTaken, "1234");
  const std::vector<std::string> findings = CollectValidationErrors();
  ASSERT_FALSE(findings.empty());
  EXPECT_EQ(findings[0].substr(0, 5), "V7 - ");
  EXPECT_EQ(DoCommand(cmdValidate, nullptr), dsNotValid);
  CurrentReturn().SetFieldValue(diMinutesTaken, "15");
  EXPECT_TRUE(CollectValidationErrors().empty());
  EXPECT_EQ(DoCommand(cmdValidate, nullptr), dsDone);
}

TEST_F(VerdictTest, AReturnOpenedAgainIsJudgedByItsOwnLines) {
  ASSERT_EQ(DoCommand(cmdValidate, nullptr), dsDone);
  // The same file again: the same lines, the same verdict.
  ASSERT_EQ(DoCommand(cmdOpen, (dir / "1234.FRM").c_str()), dsDone);
  EXPECT_EQ(DoCommand(cmdValidate, nullptr), dsDone);
  // Another return in its place: validated afresh.
  CurrentReturn().SetFieldValue(diMinutesTaken, "1234");
  ASSERT_EQ(DoCommand(cmdSave, nullptr), dsDone);
  ASSERT_EQ(DoCommand(cmdOpen, (dir / "1234.FRM").c_str()), dsDone);
  EXPECT_EQ(DoCommand(cmdWriteELS, nullptr), dsNotValid);
  EXPECT_FALSE(fs::exists(dir / "1234.ELS"));
}

TEST_F(VerdictTest, AReturnOpenedAgainWritesTheLinesOfItsOwnFields) {
  auto els = [&] {
    EXPECT_EQ(DoCommand(cmdWriteELS, nullptr), dsDone);
    std::ifstream in(dir / "1234.ELS", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string first = els();
  ASSERT_EQ(DoCommand(cmdOpen, (dir / "1234.FRM").c_str()), dsDone);
  EXPECT_EQ(els(), first);
  CurrentReturn().SetFieldValue(diMinutesTaken, "16");
  const std::string changed = els();
  EXPECT_NE(changed.find("^FCT16\r\n"), std::string::npos);
  ASSERT_EQ(DoCommand(cmdOpen, (dir / "1234.FRM").c_str()), dsDone);  // the file still holds 15
  EXPECT_EQ(els(), first);
  CurrentReturn().SetFieldValue(diMinutesTaken, "16");
  EXPECT_EQ(els(), changed);
}

}  // namespace
}  // namespace zm
