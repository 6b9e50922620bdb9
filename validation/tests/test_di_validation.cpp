// The DI form end to end: the tag lines that the DI return builds, validated
// against the DI specification, collecting every finding or stopping at the
// first that makes the return invalid.
#include <gtest/gtest.h>

#include "returndata/DIFormFileObject.h"
#include "validation/DIFormValidation.h"
#include "validation/rules/RuleClock.h"

namespace zm {
namespace {

using Lines = std::vector<std::string>;

const std::string TimeTaken = "Time taken to complete form (minutes)";

std::string V17(const std::string &Description) {
  return "V17 - Mandatory field not present or complete (" + Description + ")";
}

// The twenty-one claim lines that the claim rules accept: diesel for every
// activity but burner use, like fuels for every activity but road transport
// and burner use, ethanol and LPG for road transport.
Lines ClaimLines(int Count) {
  const char *Activities[] = {"ROAD", "AGRI", "ELEC", "FISH", "FSTY", "MARI", "MINE", "NURS", "SPEC", "RAIL"};
  Lines Cells;
  auto Add = [&](const char *A, const char *F) {
    if (static_cast<int>(Cells.size()) / 3 < Count) Cells.insert(Cells.end(), {A, F, "1500"});
  };
  for (const char *A : Activities) Add(A, "DSL");
  for (const char *A : Activities)
    if (std::string(A) != "ROAD") Add(A, "LIKE");
  Add("ROAD", "ETL");
  Add("ROAD", "LPG");
  return Cells;
}

struct DIReturn : ::testing::Test {
  TScopedToday Today{EncodeDate(2008, 12, 31)};
  std::unique_ptr<TDIFormFileObject> Return = TDIFormFileObject::Create();
  TDIFormValidation Validation;

  // A complete production return with two claim lines.
  void FillValid() {
    Return->SetFieldValue(diTaxAgentNumber, "12345676");
    Return->SetFieldValue(diABN, "53004085616");
    Return->SetFieldValue(diABNDivision, "001");
    Return->SetFieldValue(diEarliestPurchase, "01072007");
    Return->SetFieldValue(diLatestPurchase, "30062008");
    Return->SetMultiValue(diClaimLines, {"ROAD", "DSL", "1500", "AGRI", "DSL", "2000"});
    Return->SetFieldValue(diDeclarationDate, "15072008");
    Return->SetFieldValue(diMinutesTaken, "30");
  }

  // The module's order: build the lines, load them, set the test flag, run.
  Lines Validate(bool StopOnFirstError = false) {
    Return->BuildELSData();
    Validation.LoadTagFile(Return->ELSLines);
    Validation.SetTestReturn(Return->GetTestReturn());
    Validation.StopOnFirstError = StopOnFirstError;
    Validation.Validate();
    return Validation.Messages;
  }
};

TEST_F(DIReturn, FreshReturn) {
  const Lines All = {V17("Tax agent number"),
                     V17("Earliest Fuel Purchase Date"),
                     V17("Latest Fuel Purchase Date"),
                     V17("Activity"),
                     V17("Fuel type"),
                     V17("Quantity"),
                     V17("Date declaration made"),
                     V17(TimeTaken),
                     "V1565B - ABN or EIN are not present",
                     "V1931 - EIN and CAC are both present or missing"};
  EXPECT_EQ(Validate(), All);
  EXPECT_FALSE(Validation.Valid);
  EXPECT_EQ(Validate(true), Lines{All[0]});
  EXPECT_FALSE(Validation.Valid);
}

TEST_F(DIReturn, ValidReturn) {
  FillValid();
  EXPECT_EQ(Validate(), Lines{});
  EXPECT_TRUE(Validation.Valid);
  EXPECT_EQ(Validate(true), Lines{});
  EXPECT_TRUE(Validation.Valid);
  // With twenty claim lines, and validating again gives the same result.
  Return->SetMultiValue(diClaimLines, ClaimLines(20));
  EXPECT_EQ(Validate(), Lines{});
  EXPECT_EQ(Validate(), Lines{});
  EXPECT_TRUE(Validation.Valid);
  // The EIN in place of the ABN and its division.
  Return->SetFieldValue(diABN, "");
  Return->SetFieldValue(diABNDivision, "");
  Return->SetFieldValue(diEIN, "123456782");
  EXPECT_EQ(Validate(), Lines{});
}

TEST_F(DIReturn, FormatErrors) {
  FillValid();
  Return->SetFieldValue(diEarliestPurchase, "31022008");
  Return->SetMultiValue(diClaimLines, {"ROAD", "DSL", "12a"});
  Return->SetFieldValue(diMinutesTaken, "1234");
  EXPECT_EQ(Validate(),
            (Lines{"V11 - Value for data type Date8 is not in the format DDMMCCYY or it is not a valid date "
                   "(Earliest Fuel Purchase Date)\r",
                   "V44 - Invalid integer field (Quantity)\r",
                   "V7 - Maximum field length of 3 exceeded (" + TimeTaken + ")\r",
                   "V35 - Invalid code provided (" + TimeTaken + ")"}));
}

TEST_F(DIReturn, IdentifierErrors) {
  FillValid();
  Return->SetFieldValue(diTaxAgentNumber, "12345678");
  Return->SetFieldValue(diABN, "53004085617");
  EXPECT_EQ(Validate(), (Lines{"V21 - Invalid tax agent number", "V1200 - Invalid ABN"}));
  EXPECT_EQ(Validate(true), (Lines{"V21 - Invalid tax agent number"}));
}

TEST_F(DIReturn, TestReturnWithProductionIdentifiers) {
  FillValid();
  Return->SetTestReturn(true);
  EXPECT_EQ(Validate(), (Lines{"V1211 - Test returns cannot have production tax agent numbers",
                               "V1204 - Test returns cannot have production ABN's"}));
}

TEST_F(DIReturn, IdentifierPresence) {
  FillValid();
  Return->SetFieldValue(diEIN, "123456782");
  EXPECT_EQ(Validate(), (Lines{"V1565C - ABN and EIN both present", "V1931 - EIN and CAC are both present or missing"}));
  Return->SetFieldValue(diEIN, "");
  Return->SetFieldValue(diABNDivision, "");
  EXPECT_EQ(Validate(), (Lines{"V1931 - EIN and CAC are both present or missing",
                               "V1935 - Australian Business number and Client Account number details required"}));
}

TEST_F(DIReturn, ClaimLineErrors) {
  FillValid();
  Return->SetMultiValue(diClaimLines,
                        {"ROAD", "DSL", "1500", "road", "dsl", "10", "AGRI", "LPG", "5", "SPEC", "XYZ", "1"});
  // Field by field over all rows: the activity codes of every line, then the
  // fuel types. The codes are compared exactly by V35 ("road").
  const Lines All = {"V1929 - A combination of Activity and Fuel type selected more than once",
                     "V1934D - Road transport is the only valid Activity for Liquid Petroleum Gas",
                     "V35 - Invalid code provided (Activity)", "V35 - Invalid code provided (Fuel type)"};
  EXPECT_EQ(Validate(), All);
  EXPECT_EQ(Validate(true), Lines{All[0]});

  Return->SetMultiValue(diClaimLines, ClaimLines(21));
  EXPECT_EQ(Validate(), Lines{"V55 - Number of occurrences for this field exceeded (GLU-GLW)"});

  // A claim line with an empty cell keeps all three tags: the quantity is missing.
  Return->SetMultiValue(diClaimLines, {"ROAD", "DSL", "1500", "AGRI", "DSL", ""});
  EXPECT_EQ(Validate(), Lines{V17("Quantity")});
}

// A finding of a rule over the claim-line columns is reported on every row of
// both code fields, in row order among the row's other codes; a later run on
// the same controller reports afresh (the events, not only the texts).
TEST_F(DIReturn, ClaimLineFindingsOnEveryRow) {
  struct TCase {
    Lines Cells;
    Lines Events;  // code and tag of each OnError, in order
  };
  const TCase Cases[] = {
      {{"ROAD", "DSL", "1", "AGRI", "LPG", "2", "XYZ", "DSL", "3"},
       {"V1934D GLU", "V1934D GLU", "V35 GLU", "V1934D GLU", "V1934D GLV", "V1934D GLV", "V1934D GLV"}},
      {{"ROAD", "DSL", "1", "AGRI", "DSL", "2"}, {}},
      {{"ROAD", "DSL", "1", "road", "dsl", "2"},
       {"V1929 GLU", "V35 GLU", "V1929 GLU", "V1929 GLV", "V35 GLV", "V1929 GLV"}},
      {{"ROAD", "DSL", "1", "AGRI", "DSL", "2", "FISH", "DSL", "3"}, {}},
  };
  Lines Events;
  Validation.SetOnError([&](const std::string &Code, const std::string &, const std::string &Tag) {
    Events.push_back(Code + " " + Tag);
  });
  FillValid();
  for (const TCase &Case : Cases) {
    Return->SetMultiValue(diClaimLines, Case.Cells);
    Events.clear();
    Validate();
    EXPECT_EQ(Events, Case.Events);
  }
}

TEST_F(DIReturn, DateErrors) {
  FillValid();
  Return->SetFieldValue(diEarliestPurchase, "30062008");
  Return->SetFieldValue(diLatestPurchase, "01072007");
  Return->SetFieldValue(diDeclarationDate, "01012009");  // after today
  EXPECT_EQ(Validate(), (Lines{"V1509 - Fuel Purchase dates incorrect",
                               "V253 - Date declaration made cannot be greater than today's date"}));
}

TEST_F(DIReturn, StructuralErrorsOfChangedLines) {
  FillValid();
  Return->BuildELSData();
  Lines L = Return->ELSLines;
  ASSERT_EQ(L.back(), "^ZZZ");
  L.pop_back();
  L.insert(L.begin() + 1, "^ABC1");
  L.push_back("^FCT30");
  Validation.LoadTagFile(L);
  Validation.Validate();
  EXPECT_EQ(Validation.Messages,
            (Lines{"V3 - Invalid tag (ABC)", "V4 - Missing tag ZZZ", "V8 - Duplicate tag (FCT)",
                   "V77 - Return type, year of return, and tax agent number are not in the required sequence"}));

  // A ZZZ with a line after it; a second ZZZ is no duplicate (no entry).
  L.push_back("^ZZZ");
  L.push_back("^ZZZ");
  Validation.LoadTagFile(L);
  Validation.Validate();
  EXPECT_EQ(Validation.Messages,
            (Lines{"V3 - Invalid tag (ABC)", "V76 - No data should appear after tag ZZZ", "V8 - Duplicate tag (FCT)",
                   "V77 - Return type, year of return, and tax agent number are not in the required sequence"}));

  Validation.StopOnFirstError = true;
  Validation.Validate();
  EXPECT_EQ(Validation.Messages, Lines{"V3 - Invalid tag (ABC)"});
}

}  // namespace
}  // namespace zm
