// The client-update and registration rules (V1924A to V2069B), run through
// the controller on tag text: each case lists the code on a field of a small
// specification, so that the row's inputs, their order and its condition are
// tested with the rule.
#include <gtest/gtest.h>

#include "TestControllers.h"
#include "validation/ScheduleValidation.h"

namespace zm {
namespace {

using Lines = std::vector<std::string>;
using test::TextRow;
using test::TRow;

// A case carries one code and at most one finding. Expected is the whole message, so a blank at
// the end of a finding, as in V1925B, is part of the text compared.
struct TCodeCase {
  std::string Code;
  Lines Tags;            // tag lines before the closing ZZZ
  std::string Expected;  // the exact finding; empty when the rule passes
};

// Every tag that the rules read, as optional TEXT fields.
const char *const kTags[] = {"BFG", "BFH", "BFI", "BFJ", "BFK", "BFL", "BFM", "FPE", "FPH", "FPC", "FPD", "FPI",
                             "BFF", "AAD", "ABD", "ABF", "ABH", "ABQ", "AAU", "IJC", "EBN", "ABT", "APP", "IJB",
                             "BFY", "IJM", "IJN", "FBH", "DZC", "DZF", "FFB", "HFB", "HFA", "FTT", "FLG", "FGM",
                             "IKL", "DZZ", "DZG", "ILY", "IMO"};

// Runs one case: the code is listed on the field CHK ("Field CHK"), which the
// lines leave out, so the code runs once on its substitute item.
void RunCases(const std::vector<TCodeCase> &Cases) {
  for (const TCodeCase &C : Cases) {
    // CHK is optional, so leaving it out of the lines gives no missing-field finding beside the
    // one under test.
    std::vector<TRow> Rows{TextRow("CHK", C.Code)};
    // A tag without a row would be reported as V3, an invalid tag, and break the comparison of
    // messages. These rows list no codes, so short values such as ^AAD1 pass without a format
    // finding.
    for (const char *Tag : kTags) Rows.push_back(TextRow(Tag));
    test::TRowValidation V(std::move(Rows));
    Lines Text = C.Tags;
    Text.push_back("^ZZZ");
    V.LoadTagFile(Text);
    SCOPED_TRACE(C.Code + " on " + testing::PrintToString(C.Tags));
    // Validate must return false whenever a finding is expected, so the cases also pin that these
    // codes make the return invalid.
    EXPECT_EQ(V.Validate(), C.Expected.empty());
    // The complete list is compared, so a second finding of any code fails the case as surely as a
    // wrong text.
    EXPECT_EQ(V.Messages, C.Expected.empty() ? Lines{} : Lines{C.Expected});
  }
}

// Joins two lists of tag lines in order. A bare braced list cannot be an operand, so the tables
// write Lines{...} on the left of Person.
Lines operator+(Lines A, const Lines &B) {
  A.insert(A.end(), B.begin(), B.end());
  return A;
}

// A flag counts when it is Y, not when its tag is merely there: ^BFGN with ^BFMN still gives
// V1924A, and ^BFKY with ^BFLN passes V1924G. The combination codes are tried with allowed sets
// too: V1924B rejects BFJ with BFH but accepts BFI, BFG and BFH together.
TEST(ClientUpdateRules, TypesOfChange) {
  // V1924E alone adds a blank after this shared text.
  const std::string Combination = " - Invalid request combinations";
  RunCases({
      // One of the twelve flags is enough; V1924E needs both of its flags.
      {"V1924A", {"^BFGN", "^BFMN"}, "V1924A - Type of change must be present"},
      {"V1924A", {"^FPIY"}, ""},
      {"V1924A", {"^BFGY"}, ""},
      {"V1924E", {"^FPIY", "^BFMY"}, "V1924E" + Combination + " "},
      {"V1924E", {"^FPIY"}, ""},
      {"V1924E", {"^BFMY"}, ""},

      {"V1924B", {"^BFJY", "^BFHY"}, "V1924B" + Combination},
      {"V1924B", {"^BFIY", "^BFGY", "^BFHY"}, ""},
      {"V1924C", {"^FPCY", "^BFMY"}, "V1924C" + Combination},
      {"V1924C", {"^FPHY", "^FPDY", "^BFMY"}, ""},
      {"V1924C", {"^FPEY"}, ""},
      {"V1924D", {"^FPDY", "^FPEY"}, "V1924D" + Combination},
      {"V1924D", {"^FPHY", "^FPDY"}, ""},
      {"V1924D", {"^FPEY", "^FPCY"}, ""},
      {"V1924F", {"^BFMY", "^FPIY"}, "V1924F" + Combination},
      {"V1924F", {"^BFGY", "^BFHY", "^BFIY", "^FPCY", "^FPDY", "^FPEY", "^FPHY", "^FPIY"}, ""},
      {"V1924G", {"^BFKY", "^BFLY"}, "V1924G" + Combination},
      {"V1924G", {"^BFKY", "^BFLN"}, ""},
  });
}

// BFF selects the branch: with BFJ set, Y leaves V1925B silent and N makes it ask for the
// non-individual details. Failing and passing cases often differ by one line, which shows the
// input that decides. V1925D fails on AAU with IJC, passes once AAD is added, and fails again when
// AAU is taken away.
TEST(ClientUpdateRules, DetailsOfTheEntity) {
  // ABH is left out because it separates the codes: V1925A fails on these four lines until
  // ^ABH01011970 is added, while V1927A and V1933A accept them as they are.
  const Lines Person{"^ABFSmith", "^ABDM", "^ABQJohn", "^AAD123456782"};  // without ABH
  RunCases({
      {"V1925A", Lines{"^BFIY", "^BFFY"} + Person, "V1925A - Individual details required"},
      {"V1925A", Lines{"^BFJY", "^BFFY", "^ABH01011970"} + Person, ""},
      {"V1925A", {"^BFHY", "^BFFN"}, ""},
      {"V1925B", {"^BFJY", "^BFFN", "^AAD1", "^ABH1"}, "V1925B - Non-individual details required "},
      {"V1925B", {"^BFJY", "^BFFN", "^AAD1", "^ABH1", "^AAUAcme"}, ""},
      {"V1925B", {"^BFJY", "^BFFY"}, ""},
      {"V1925C", {"^FPIY", "^BFFY", "^ABFSmith", "^ABDM", "^ABQJohn", "^IJC1"}, "V1925C - Individual details incomplete"},
      {"V1925C", {"^FPIY", "^BFFY", "^ABFSmith", "^ABDM", "^ABQJohn", "^IJC1", "^EBN1"}, ""},
      {"V1925C", Lines{"^FPCY", "^BFFY", "^EBN1"} + Person, "V1925C - Individual details incomplete"},  // no IJC
      {"V1925D", {"^FPDY", "^BFFN", "^AAUAcme", "^IJC1"}, "V1925D - Non-individual details incomplete"},
      {"V1925D", {"^FPDY", "^BFFN", "^AAUAcme", "^IJC1", "^AAD1"}, ""},
      {"V1925D", {"^FPDY", "^BFFN", "^IJC1", "^AAD1"}, "V1925D - Non-individual details incomplete"},
      {"V1925E", {"^BFGY", "^BFFY"}, "V1925E - Change of name requires previous individual name"},
      {"V1925E", {"^BFGY", "^BFFY", "^ABTJones"}, ""},
      {"V1925F", {"^BFGY", "^BFFN"}, "V1925F - Change of name requires previous non-individual name "},
      {"V1925F", {"^BFGY", "^BFFY"}, ""},
      {"V1926A", {"^BFFY", "^AAUAcme"}, "V1926A - Non-individual details not required "},
      {"V1926A", {"^BFFN", "^AAUAcme"}, ""},
      {"V1926B", {"^BFFN", "^ABQJohn"}, "V1926B - Individual details not required "},
      {"V1926B", {"^BFFY", "^ABQJohn"}, ""},
      {"V1927A", {"^BFMY", "^BFFY", "^ABFSmith", "^ABDM", "^ABQJohn"}, "V1927A - Individual details incomplete "},
      {"V1927A", Lines{"^BFMY", "^BFFY"} + Person, ""},
      {"V1927B", {"^BFMY", "^BFFN"}, "V1927B - Cannot request taxpayer deceased for a non-individual entity "},
      {"V1927B", {"^BFMN", "^BFFN"}, ""},
      {"V1928A", Lines{"^BFKY", "^BFFY", "^IJBDEC"} + Person,
       "V1928A - Either reason, year or individual details incomplete "},
      {"V1928A", Lines{"^BFKY", "^BFFY", "^IJBDEC", "^BFY2008"} + Person, ""},
      {"V1928B", {"^BFLY", "^BFFN", "^IJBDEC", "^BFY2008", "^AAD1"},
       "V1928B - Either reason, year or non-individual details incomplete "},
      {"V1928B", {"^BFLY", "^BFFN", "^IJBDEC", "^BFY2008", "^AAD1", "^AAUAcme"}, ""},
      {"V1932", {"^FPHY", "^AAD1", "^EBN1"}, "V1932 - Delete TFN or ABN . "},
      {"V1932", {"^FPHY", "^AAD1"}, ""},
      {"V1932", {"^FPHN", "^AAD1", "^EBN1"}, ""},
      {"V1933A", {"^BFGY", "^BFFY", "^ABFSmith"}, "V1933A - Individual details required "},
      {"V1933A", Lines{"^BFGY", "^BFFY"} + Person, ""},
      {"V1933B", {"^BFGY", "^BFFN", "^AAUAcme"}, "V1933B - Non-individual details required "},
      {"V1933B", {"^BFGY", "^BFFN", "^AAUAcme", "^AAD1"}, ""},
  });
}

// The finding needs a latest date before the earliest. 02072007 followed by 01072007 fails, and
// the same day twice passes. The impossible 31022008 counts as no earliest date, so it passes
// here.
TEST(ClientUpdateRules, FuelPurchaseDates) {
  const std::string Finding = "V1930 - Fuel Purchase dates incorrect";
  RunCases({
      {"V1930", {"^IJM01072007"}, Finding},  // no latest date reads as the earliest
      {"V1930", {"^IJM02072007", "^IJN01072007"}, Finding},
      {"V1930", {"^IJM01072007", "^IJN01072007"}, ""},
      {"V1930", {"^IJN01072007"}, ""},
      {"V1930", {"^IJM31022008", "^IJN01072007"}, ""},  // no date
  });
}

// V1956 changes between four and five characters: 0412 is incomplete and 04123 passes. For V1964
// with IKL at A, DZZ 2 depends on DZG, failing on N and passing on Y, whereas DZZ 4 fails with no
// DZG at all and DZZ 1 passes even with N.
TEST(RegistrationFormRules, QuestionsAndSpouseDetails) {
  // The name in brackets is the description of the field that lists the code, not of a field the
  // rule reads.
  const std::string Turnover = "V1964 - Annual lodgment not available due to turnover (Field CHK)";
  // V1987 and V2069B compare their two values even when both are empty, so a case without tags
  // gives the finding. For V1959, HFA at Y fails alone, FLG at Y lifts the finding, and FTT at Y
  // beside them brings it back.
  RunCases({
      {"V1956", {"^DZC0412"}, "V1956 - Mobile phone number incomplete (Field CHK)"},
      {"V1956", {"^DZC04123"}, ""},
      {"V1964", {"^IKLA", "^DZZ2", "^DZGN"}, Turnover},
      {"V1964", {"^IKLA", "^DZZ2", "^DZGY"}, ""},
      {"V1964", {"^IKLA", "^DZZ1", "^DZGN"}, ""},
      {"V1964", {"^IKLA", "^DZZ4"}, Turnover},
      {"V1964", {"^IKLQ", "^DZZ4"}, ""},
      {"V1987", {}, "V1987 - Spouses TFN cannot have the same individual TFN."},
      {"V1987", {"^ILY123456782", "^AAD123456782"}, "V1987 - Spouses TFN cannot have the same individual TFN."},
      {"V1987", {"^ILY123456782"}, ""},
      {"V2069B", {}, "V2069B - Spouse sex code is the same as the CCTR claimant sex code."},
      {"V2069B", {"^ABDM", "^IMOF"}, ""},

      {"V1957", {"^DZFY", "^FBHPTT"}, "V1957 - Entity not eligible for endorsement as Tax Concession Charity"},
      {"V1957", {"^DZFY", "^FBHIND"}, ""},
      {"V1957", {"^DZFN", "^FBHPTT"}, ""},
      {"V1958A", {"^FFBNEW"},
       "V1958A - Response to 'Is this your first time in business...' question required (Field CHK)"},
      {"V1958A", {"^FFBPAY", "^HFBY"}, ""},
      {"V1958A", {"^FFBOTH"}, ""},
      {"V1958B", {"^FFBOTH", "^HFBY"},
       "V1958B - Response to 'Is this your first time in business...' question not required (Field CHK)"},
      {"V1958B", {"^FFBPUR", "^HFBY"}, ""},
      {"V1958B", {"^FFBOTH"}, ""},
      {"V1959", {"^HFAY"}, "V1959 - Applicant already has an ABN"},
      {"V1959", {"^HFAY", "^FTTY", "^FLGY"}, "V1959 - Applicant already has an ABN"},
      {"V1959", {"^HFAY", "^FLGY"}, ""},
      {"V1959", {"^FTTY"}, ""},
      {"V1963", {"^FGMY", "^IKLA"}, "V1963 - Check lodgment frequency (Field CHK)"},
      {"V1963", {"^FGMY", "^IKLM"}, ""},
      {"V1963", {"^FGMN", "^IKLA"}, ""},
  });
}

// V1936 and V1938 read a column of the group whose field lists them.
TEST(RegistrationFormRules, RepeatedCategoryCodes) {
  // A flag is enough here because each code has a single finding text, chosen from Finding below.
  struct TCase {
    std::string Code;
    Lines Tags;
    bool Fails;
  };
  // Repeats are found whatever their case and need not be adjacent: CAT1 matches cat1, and CAT8
  // fails with CAT1 between its two rows. Some codes may repeat: CAT7 and OTH under V1936, CAT1
  // under V1938.
  const std::vector<TCase> Cases{
      {"V1936", {"^IJKCAT1", "^IJKcat1", "^IJKCAT2"}, true},
      {"V1936", {"^IJKCAT7", "^IJKCAT7"}, false},
      {"V1936", {"^IJKCAT8", "^IJKCAT1", "^IJKCAT8"}, true},
      {"V1936", {"^IJKCAT1", "^IJKCAT2", "^IJKOTH", "^IJKOTH"}, false},
      {"V1938", {"^IJLZON1", "^IJLzon1"}, true},
      {"V1938", {"^IJLPREM", "^IJLZON2", "^IJLPREM"}, true},
      {"V1938", {"^IJLZON1", "^IJLZON2", "^IJLPREM", "^IJLCAT1", "^IJLCAT1"}, false},
  };
  // The order matters: the check below takes index 0 for V1936 and index 1 for V1938.
  const std::string Finding[] = {"V1936 - Similar category details not permitted",
                                 "V1938 - Similar category code details not permitted"};
  for (const TCase &C : Cases) {
    const std::string Tag = C.Code == "V1936" ? "IJK" : "IJL";
    // The group range from the tag to itself makes a group of one field, which gives the rule a
    // column to read. Ten occurrences leave room for the longest case, five rows, without an
    // occurrence finding.
    test::TRowValidation V({TRow{Tag, "", "Text", "10", Tag + "-" + Tag, "Category", "", "", C.Code, ""}});
    Lines Text = C.Tags;
    Text.push_back("^ZZZ");
    V.LoadTagFile(Text);
    V.Validate();
    SCOPED_TRACE(testing::PrintToString(C.Tags));
    // The code is listed on a repeating field, yet one finding is expected, as the list holds a
    // repeated text of one controller once.
    EXPECT_EQ(V.Messages, C.Fails ? Lines{Finding[C.Code == "V1936" ? 0 : 1]} : Lines{});
  }
}


// V1939 runs in the BH schedule with the main form's entity type.
TEST(RegistrationFormRules, ACNOfAnAssociatedOrganisationInScheduleBH) {
  struct TCase {
    std::string FBH;
    Lines Organisation;
    bool Fails;
  };
  // One associated organisation: name, TFN, position held, ACN/ARBN.
  auto Organisation = [](std::string FEK, std::string FEL, std::string IJR) {
    // An empty argument still produces its tag line, so an organisation always has its four tags
    // in the same order and a missing value is an empty one.
    return Lines{"^FEK" + FEK, "^FEL" + FEL, "^FEMTET", "^IJR" + IJR};
  };
  // The finding needs a name without TFN or ACN/ARBN and an entity type such as CUT or FUT. In the
  // FUT case the second organisation's TFN does not make up for the first one's. PRV, an empty
  // type or an empty name passes.
  const std::vector<TCase> Cases{
      {"CUT", Organisation("Acme Holdings", "", ""), true},
      {"FUT", Organisation("Acme Holdings", "", "") + Organisation("Other", "123456782", ""), true},
      {"CUT", Organisation("Acme Holdings", "", "000000019"), false},
      {"CUT", Organisation("Acme Holdings", "123456782", ""), false},
      {"PRV", Organisation("Acme Holdings", "", ""), false},
      {"CUT", Organisation("", "", ""), false},
      {"", Organisation("Acme Holdings", "", ""), false},
  };
  for (const TCase &C : Cases) {
    test::TRowValidation V({TextRow("FBH")});
    // The first ^ZZZ closes the schedule and the second closes the form.
    V.LoadTagFile(Lines{"^FBH" + C.FBH, "^XXXBH"} + C.Organisation + Lines{"^ZZZ", "^ZZZ"});
    V.Validate();
    SCOPED_TRACE(C.FBH + " " + testing::PrintToString(C.Organisation));
    // The other codes of schedule BH run too; only V1939's findings count here.
    Lines Own;
    // The blank after the code keeps out longer codes that begin with the same characters.
    for (const std::string &S : V.Schedules().Items(0)->Messages)
      if (S.rfind("V1939 ", 0) == 0) Own.push_back(S);
    EXPECT_EQ(Own, C.Fails ? Lines{"V1939 - ACN/ARBN required"} : Lines{});
  }
  // In the main form the code does nothing.
  test::TRowValidation Main({TextRow("FBH"), TextRow("FEK", "V1939")});
  // The same type and name without numbers would fail inside schedule BH. Here V1939 is listed on
  // the main form's FEK, and Validate must still return true.
  Main.LoadTagFile({"^FBHCUT", "^FEKAcme Holdings", "^ZZZ"});
  EXPECT_TRUE(Main.Validate());
}

}  // namespace
}  // namespace zm
