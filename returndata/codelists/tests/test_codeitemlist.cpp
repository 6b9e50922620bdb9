/*
 * Exercises the choice lists built on TCodeItemList: the two shipped lists GLU and GLV, the
 * formatting and parsing helpers, and the check of a list's codes against valid values. Two small
 * subclasses supply the input, TTestValues as a one-row table of permitted values and TTestList as
 * a choice list with a chosen tag and codes. CreationError builds such a list and turns the
 * outcome into text, so the table-driven tests can compare a case with an expected message, or
 * with "" for success. Message wording is compared exactly, so rewording an error means changing
 * the cases too.
 */
#include "returndata/codelists/CodeItemList.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "returndata/codelists/GLUItemList.h"
#include "returndata/codelists/GLVItemList.h"
#include "returndata/codelists/ItemDetailList.h"

namespace zm {
namespace {

using Codes = std::vector<std::string>;

// Valid values of one test tag "TST".
class TTestValues final : public TItemDetailList {
 public:
  // Populate is virtual but may be called here: the class is final, so the call lands on the
  // override below, and Values_ is already initialised when the body runs.
  explicit TTestValues(std::string Values) : Values_(std::move(Values)) { Populate(); }
  void Populate() override {
    // The array holds views into Values_ and needs to live just for the Fill call, because a
    // TItemDetail keeps its texts in its own strings.
    const TItemRow rows[] = {{"TST", Values_}};
    Fill(rows);
  }

 private:
  std::string Values_;
};

// A choice list of the given tag and codes (each code described as "Choice"),
// checked against the ATO list, or against ValidValues when one is given.
class TTestList final : public TCodeItemList {
 public:
  // A failed check throws out of this constructor, so no list object exists afterwards;
  // CreationError relies on that. Tag_ and Codes_ must be set before the body runs because
  // Populate reads them.
  TTestList(std::string Tag, Codes CodeList, const TItemDetailList *ValidValues = nullptr)
      : Tag_(std::move(Tag)), Codes_(std::move(CodeList)) {
    if (ValidValues) CheckAgainstValidValues(*ValidValues);
    else CheckAgainstValidValues();
  }
  void Populate() override {
    SetTag(Tag_);
    for (const std::string &code : Codes_) AddCode(code, "Choice");
  }

 private:
  std::string Tag_;
  Codes Codes_;
};

// Returns the message of the error raised while the list is built, or "" when none is. A null
// ValidValues selects the ATO list; otherwise the text becomes the value list of tag "TST", so Tag
// must be "TST" for its row to be found.
std::string CreationError(std::string Tag, Codes CodeList, const char *ValidValues = nullptr) {
  try {
    if (ValidValues) {
      TTestValues values(ValidValues);
      TTestList list(std::move(Tag), std::move(CodeList), &values);
    } else {
      TTestList list(std::move(Tag), std::move(CodeList));
    }
  } catch (const Exception &e) {
    return e.what();
  }
  return "";
}

// The order matters to CheckAgainstTheAtoValues: it lower-cases the first entry (ROAD) and leaves
// out the last one (BURN), and the expected message names BURN.
const Codes kActivities = {"ROAD", "AGRI", "ELEC", "FISH", "FSTY", "MARI",
                           "MINE", "NURS", "SPEC", "RAIL", "BURN"};

TEST(CodeItemList, ActivityAndFuelListsMatchTheValidValues) {
  TGLUItemList activities;
  EXPECT_EQ(activities.Tag(), "GLU");
  ASSERT_EQ(activities.Count(), 11);
  EXPECT_EQ(activities.Items(7).Code, "NURS");
  EXPECT_EQ(activities.Items(7).Description, "Nursing  & Medical");
  TGLVItemList fuels;
  EXPECT_EQ(fuels.Tag(), "GLV");
  ASSERT_EQ(fuels.Count(), 8);
  EXPECT_EQ(fuels.Items(7).Description, "Compressed Natural Gas");
  // Eight rows have indexes 0 to 7, so 8 is the first index past the end.
  EXPECT_THROW(fuels.Items(8), EListError);
}

TEST(CodeItemList, FormatCodeAndCodeFromText) {
  TGLUItemList activities;
  // The lookup ignores case, but the result carries the code as stored: "rail" comes back as
  // "RAIL".
  EXPECT_EQ(activities.FormatCode("rail", "%s - %s"), "RAIL - Rail transport");
  EXPECT_EQ(activities.FormatCode("NURS", "%s - %s"), "NURS - Nursing  & Medical");
  EXPECT_EQ(activities.FormatCode("TRAM", "%s - %s"), "");
  EXPECT_EQ(activities.FormatCode("ROAD", "[%s] 100%%"), "[ROAD] 100%");
  // The first %s takes the code and the second the description; a third has nothing left and
  // becomes empty, which leaves the blank at the end. %d is copied as it stands.
  EXPECT_EQ(activities.FormatCode("ROAD", "%d %s %s %s"), "%d ROAD Road Transport ");
  EXPECT_EQ(activities.CodeFromText("road - road transport", "%s - %s"), "ROAD");
  // The whole text has to match the formatted row apart from case, so one extra blank at the end
  // finds nothing.
  EXPECT_EQ(activities.CodeFromText("ROAD - Road Transport ", "%s - %s"), "");
  EXPECT_EQ(activities.CodeFromText("TRAM - Trams", "%s - %s"), "");
  TGLVItemList fuels;
  EXPECT_EQ(fuels.CodeFromText(fuels.FormatCode("lpg", "%s - %s"), "%s - %s"), "LPG");
}

TEST(CodeItemList, AddCodeRefusesBlankTexts) {
  const char *message = "Cannot add code item when either item or value is empty";
  TGLUItemList list;
  for (auto [code, description] : {std::pair{"", "X"}, {" \t", "X"}, {"X", ""}, {"X", "  "}}) {
    try {
      list.AddCode(code, description);
      // Reached when AddCode raises nothing; without this line a blank text that was accepted
      // would go unnoticed in the loop.
      ADD_FAILURE() << "no error for '" << code << "', '" << description << "'";
    } catch (const Exception &e) {
      EXPECT_STREQ(e.what(), message);
    }
  }
  // Still the eleven original rows: a refused pair must not leave a row behind.
  EXPECT_EQ(list.Count(), 11);
}

TEST(CodeItemList, ParseRange) {
  EXPECT_EQ(TCodeItemList::ParseRange("01..12"), std::make_pair(1, 12));
  EXPECT_EQ(TCodeItemList::ParseRange("-5..+5"), std::make_pair(-5, 5));
  // Both bounds must be present and decimal. Signs are accepted above, while the "$" and "0x"
  // forms of hexadecimal are refused, as is a single "-" in place of the two dots.
  for (const char *text : {"ROAD", "1..", "..2", "1..x", "$1..$9", "0x1..9", "1-9"}) {
    try {
      TCodeItemList::ParseRange(text);
      ADD_FAILURE() << text;
    } catch (const Exception &e) {
      EXPECT_EQ(e.what(), std::string("Could not extract min and max from ") + text);
    }
  }
}

TEST(CodeItemList, CheckAgainstTheAtoValues) {
  Codes twice = kActivities;
  twice.push_back("ROAD");
  Codes leftOut(kActivities.begin(), kActivities.end() - 1);
  Codes lower = kActivities;
  lower[0] = "road";
  Codes extra = kActivities;
  extra.push_back("TRAM");
  Codes months, monthsNarrow;
  // Builds "01".."12" and "1".."12". Both hold the same numbers, but the range 01..12 accepts just
  // the padded form. In text order "10" follows "1" directly, and the error expected for the
  // unpadded list names 2.
  for (int m = 1; m <= 12; ++m) {
    months.push_back((m < 10 ? "0" : "") + std::to_string(m));
    monthsNarrow.push_back(std::to_string(m));
  }
  struct Case {
    std::string Tag;
    Codes CodeList;
    std::string Error;
  } cases[] = {
      {"GLU", kActivities, ""},
      {"glu", kActivities, ""},  // the tag is looked up ignoring case
      {"GLU", lower, ""},        // and so are the codes
      {"GLU", twice, "Error in initializing choices for GLU, could not find code ROAD in validation data (may be duplicate)"},
      {"GLU", extra, "Error in initializing choices for GLU, could not find code TRAM in validation data (may be duplicate)"},
      {"GLU", leftOut, "Could not extract min and max from BURN"},
      {" ", kActivities, "Tag has not been set"},
      {"ABC", kActivities, "Values for ABC could not be found in validation data"},
      {"AAL", months, ""},
      {"AAL", monthsNarrow, "Error in initializing choices for AAL, 2 is missing from range 01..12 (there may be a duplicate)"},
  };
  for (const Case &c : cases) EXPECT_EQ(CreationError(c.Tag, c.CodeList), c.Error) << c.Tag;
}

// Codes may come in any order, but each number of a range must occur once. With 01, 01, 02, 03 the
// second 01 stands where 2 is due, so the message reports 2 as missing rather than 01 as repeated.
TEST(CodeItemList, RangesMustBeFilledExactly) {
  struct Case {
    const char *ValidValues;
    Codes CodeList;
    std::string Error;
  } cases[] = {
      {"01..03", {"01", "02", "03"}, ""},
      {"01..03", {"03", "01", "02"}, ""},
      {"A, 01..03", {"01", "A", "02", "03"}, ""},
      {"01..03", {"01", "03"}, "Error in initializing choices for TST, 2 is missing from range 01..03 (there may be a duplicate)"},
      {"01..03", {"01", "01", "02", "03"}, "Error in initializing choices for TST, 2 is missing from range 01..03 (there may be a duplicate)"},
      {"01..03", {"01", "02"}, "Error in initializing choices for TST, range 01..03 is not complete"},
      {"01..03", {"01", "02", "04"}, "Error in initializing choices for TST, code 04 is out of range (01..03)"},
      // The first range met decides; a non-numeric code never falls into one.
      {"01..03, A", {"A"}, "Error in initializing choices for TST, code A is out of range (01..03)"},
      {"1..3", {"$2"}, "Error in initializing choices for TST, code $2 is out of range (1..3)"},
      {"1..3", {"0x1"}, "Error in initializing choices for TST, code 0x1 is out of range (1..3)"},
      {"A, 01..03", {"A"}, "Error in initializing choices for TST, code 01..03 not found in list"},
      {"01..03, 05..06", {"01", "02", "03"}, "Error in initializing choices for TST, code 05..06 not found in list"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(CreationError("TST", c.CodeList, c.ValidValues), c.Error) << c.ValidValues;
}

}  // namespace
}  // namespace zm
