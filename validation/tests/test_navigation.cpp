// The findings list, the navigation table and the help-context rule.
#include <gtest/gtest.h>

#include "validation/DIValidationNavigation.h"
#include "validation/ValidationScreenErrorList.h"

namespace zm {
namespace {

// A two-entry table for one code: an entry without a field, with screen 1, and one for field ABC,
// with screen 2. The different screen numbers show which entry a lookup chose.
class TTestNavigation : public TValidationNavigationList {
 public:
  void Populate() override {
    // Without this, a second Populate() would leave four entries instead of two.
    Clear();
    New().SetEntry("V9", "", 1);
    New().SetEntry("V9", "ABC", 2);
  }
};

TEST(Navigation, DITableLooksUpByCodeThenTag) {
  auto List = TDIValidationNavigation::Create();
  EXPECT_EQ(List->Count(), 47);
  struct {
    const char *Code, *Tag;
    bool Found;
    const char *FieldText;
  } Cases[] = {
      {"V3", "ABC", true, ""},       {"V3", "", true, ""},        {"v3", "ABC", false, ""},
      {"M501", "ABC", false, ""},    {"V35", "GLU", true, "GLU"}, {"V35", "ABC", false, ""},
      {"V21", "AAE", true, "AAE"},   {"V20", "TFN", false, ""},   {"V1934H", "GLV", true, ""},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(std::string(C.Code) + "/" + C.Tag);
    // Null means no match. An entry with an empty field serves tags that have no entry of their
    // own, so V3/ABC is found with an empty FieldText, while V35/ABC finds nothing.
    TValidationNavigationDetail *E = List->FindEntry(C.Code, C.Tag);
    ASSERT_EQ(E != nullptr, C.Found);
    if (E) {
      EXPECT_EQ(E->Code, C.Code);
      EXPECT_EQ(E->FieldText, C.FieldText);
      EXPECT_EQ(E->ScreenIndex, 0);
    }
  }
}

TEST(Navigation, ExactFieldWinsAndFieldIsCaseSensitive) {
  // The lookups below run before Populate() is called here, so Make has to return a list that is
  // already filled.
  auto List = TValidationNavigationList::Make<TTestNavigation>();
  EXPECT_EQ(List->FindEntry("V9", "ABC")->ScreenIndex, 2);
  EXPECT_EQ(List->FindEntry("V9", "abc")->ScreenIndex, 1);
  List->Populate();  // fills again from empty
  EXPECT_EQ(List->Count(), 2);
  EXPECT_THROW(List->Items(2), EListError);
}

TEST(Navigation, HelpContextOfCode) {
  // The number is a base for the first letter, plus 100 times the digits, plus the place of the
  // letter in the alphabet. V112A gives 99000000 + 11200 + 1. Digits on both sides of a letter
  // join: V12A3 counts as 123 and A. A small m takes the base of other letters, not that of M.
  const std::pair<const char *, int32_t> Cases[] = {
      {"V112A", 99011201}, {"V10B", 99001002}, {"V1565B", 99156502}, {"V3", 99000300},
      {"M501", 98050100},  {"X12", 97001200},  {"V12A3", 99012301},  {"V", 99000000},
      {"V1934H", 99193408}, {"m501", 97050100}, {"", 0},             {"V1a", 99000101},
      {"V1-", 99000100 - 19},
  };
  for (const auto &[Code, Number] : Cases) EXPECT_EQ(HelpContextOfCode(Code), Number) << Code;
  EXPECT_THROW(HelpContextOfCode("V99999999"), EIntOverflow);  // 100 x n leaves the range
  EXPECT_EQ(HelpContextOfCode("V99999999999"), 99000000);      // not an integer: 0
}

TEST(FindingsList, EntriesAreAddedFilledAndIndexed) {
  TValidationScreenErrorList List;
  auto &E = List.New();
  E.Code = "V20";
  E.Tag = "AAB";
  List.New();
  ASSERT_EQ(List.Count(), 2);
  EXPECT_EQ(List.Items(0).Code, "V20");
  EXPECT_EQ(List.Items(1).Code, "");
  try {
    List.Items(-1);
    FAIL();
  } catch (const EListError &Err) {
    EXPECT_STREQ(Err.what(), "List index out of bounds (-1)");
  }
  List.Clear();
  EXPECT_EQ(List.Count(), 0);
}

}  // namespace
}  // namespace zm
