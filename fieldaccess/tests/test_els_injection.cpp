// A field value that holds "^", a carriage return or a line feed would add,
// change or end tag lines of its own. The return found by outside testing
// (field 15 set to 30062008^GLUFISH^GLVDSL^GLW99) must be invalid, name the
// field's tag, and never reach the ELS file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "fieldaccess/DLLRoutines.h"
#include "validation/rules/RuleClock.h"

namespace zm {
namespace {

namespace fs = std::filesystem;

std::string RefusedFinding(const std::string &tag) {
  return "V3 - Invalid character in the value of tag (" + tag +
         "): \"^\", carriage return and line feed are not allowed";
}

class ELSInjectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/zm-injection.XXXXXX";
    dir = mkdtemp(tmpl);
    fs::copy_file(fs::path(ZM_BROKEN_DIR) / "els-injection.FRM", dir / "77.FRM");
    ASSERT_EQ(DoCommand(cmdOpen, (dir / "77.FRM").c_str()), dsDone);
  }
  void TearDown() override {
    DoCommand(cmdClose, nullptr);
    fs::remove_all(dir);
  }
  fs::path dir;
  TScopedToday day{EncodeDate(2008, 7, 1)};  // the return's declaration date
};

TEST_F(ELSInjectionTest, TheInjectedReturnIsInvalidAndWritesNoELSFile) {
  EXPECT_EQ(DoCommand(cmdValidate, nullptr), dsNotValid);
  EXPECT_EQ(DoCommand(cmdWriteELS, nullptr), dsNotValid);
  EXPECT_FALSE(fs::exists(dir / "77.ELS"));
  const std::vector<std::string> findings = CollectValidationErrors();
  EXPECT_NE(std::find(findings.begin(), findings.end(), RefusedFinding("FQG")), findings.end());

  // The lines hold one caret each, at the start, and no line break: the claim
  // line of the value is not among them.
  const TELSLines &lines = CurrentELSLines();
  EXPECT_EQ(lines.Refused, std::vector<std::string>{"FQG"});
  for (const std::string &line : lines) EXPECT_EQ(line.find_first_of("^\r\n", 1), std::string::npos) << line;
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "^GLUFISH"), 0);

  // Mended, the return is valid again and its ELS file is written.
  CurrentReturn().SetFieldValue(diLatestPurchase, "30062008");
  EXPECT_EQ(DoCommand(cmdWriteELS, nullptr), dsDone);
  EXPECT_TRUE(fs::exists(dir / "77.ELS"));
}

TEST_F(ELSInjectionTest, EveryLineBreakingCharacterIsRefusedWhereverItStands) {
  CurrentReturn().SetFieldValue(diLatestPurchase, "30062008");
  ASSERT_EQ(DoCommand(cmdValidate, nullptr), dsDone);
  struct Case {
    int32_t field;
    const char *value;
    const char *tag;
  } cases[] = {
      {diMinutesTaken, "1\r^FCT5", "FCT"},
      {diABNDivision, "001\n^ECY002", "ECY"},
      {diEIN, "^GLS1", "GLS"},  // optional and otherwise empty: the lines stay as they were
      {diTaxAgentNumber, "123^45676", "AAE"},
  };
  for (const Case &c : cases) {
    const std::string old = CurrentReturn().GetFieldValue(c.field);
    CurrentReturn().SetFieldValue(c.field, c.value);
    EXPECT_EQ(DoCommand(cmdValidate, nullptr), dsNotValid) << c.tag;
    const std::vector<std::string> findings = CollectValidationErrors();
    EXPECT_NE(std::find(findings.begin(), findings.end(), RefusedFinding(c.tag)), findings.end()) << c.tag;
    CurrentReturn().SetFieldValue(c.field, old);
    EXPECT_EQ(DoCommand(cmdValidate, nullptr), dsDone) << c.tag;
  }
  // A claim quantity in a repeating group keeps its row: the line is written
  // with the tag alone.
  TFieldList &claims = CurrentReturn().GetMultiValue(diClaimLines);
  claims.Put(2, "99\n^GLW1");
  EXPECT_EQ(DoCommand(cmdWriteELS, nullptr), dsNotValid);
  EXPECT_FALSE(fs::exists(dir / "77.ELS"));
  const TELSLines &lines = CurrentELSLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "^GLW"), lines.end());
}

}  // namespace
}  // namespace zm
