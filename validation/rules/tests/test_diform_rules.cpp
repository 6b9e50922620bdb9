/*
 * Checks the rules on declaration dates, business and agent numbers, and fuel claim lines. Single
 * values and pairs go through the shared case table, which runs each rule with and without a line
 * break. Rules over claim lines take two columns that are read row by row, and Lines hands these
 * over. Longer or uneven columns are tested by direct calls, where the test itself must clear the
 * collected messages before comparing them.
 */
#include <gtest/gtest.h>

#include <string>

#include "validation/rules/DIFormRules.h"
#include "validation/rules/RuleClock.h"
#include "validation/rules/RuleDates.h"
#include "validation/rules/tests/RuleCases.h"

namespace zm {
namespace {

using test::TRuleCase;
using test::Two;
using test::V;

// The parameters are declared as TRuleList because a braced list such as {"ROAD", "ROAD"} gives a
// template nothing to deduce a type from, so Two could not take it.
template <auto Rule>
auto Lines(TRuleList First, TRuleList Second) {
  return [=](std::string &M, bool L) { return Rule(First, Second, M, L); };
}

// Each test gets its own fixture object, so the fixed day holds for the whole test body. The V253
// cases depend on it: with the real date, 16062008 would no longer lie in the future.
class DIFormRules : public ::testing::Test {
 protected:
  // Today is fixed inside the form year.
  TScopedToday FToday{EncodeDate(2008, 6, 15)};
};

// An unreadable date passes V253, which judges only dates it can read. The ABN 84111122223 has the
// weighted sum 267, which is 3 times 89, and so is valid; with a last digit of 4 the sum is 286
// and the check fails. V1200 and V1204 accept blanks between digit groups, V1219 does not. V1509
// fails on an empty latest date but not on an empty earliest one. V1565B and V1565C together ask
// for exactly one of two numbers, V1931 does so alone, and V1935 wants both or neither.
TEST_F(DIFormRules, DatesIdentifiersAndPresence) {
  // The expected text has no "V253 - " in front, unlike the messages of nearly all the other rules
  // here.
  const std::string v253 = "Date declaration made cannot be greater than today's date";
  test::RunRuleCases({
      {"V253 empty", V<RuleV253>(""), ""},
      {"V253 no date", V<RuleV253>("31022008"), ""},
      {"V253 today", V<RuleV253>("15062008"), ""},
      {"V253 tomorrow", V<RuleV253>("16062008"), v253},
      {"V253 next year", V<RuleV253>("01012009"), v253},

      {"V1200 empty", V<RuleV1200>(""), ""},
      {"V1200 grouped", V<RuleV1200>("84 111 122 223"), ""},
      {"V1200 ten digits", V<RuleV1200>("8411112222"), "V1200 - Invalid ABN"},
      {"V1200 check digit", V<RuleV1200>("84111122224"), "V1200 - Invalid ABN"},

      {"V1204 production, test ABN", Two<RuleV1204>(false, "84111122223"),
       "V1204 - Production returns cannot have test ABN's"},
      {"V1204 production, real ABN", Two<RuleV1204>(false, "53004085616"), ""},
      {"V1204 test, empty", Two<RuleV1204>(true, ""), ""},
      {"V1204 test, test ABN", Two<RuleV1204>(true, "13 222 255 556"), ""},
      {"V1204 test, production ABN", Two<RuleV1204>(true, "53004085616"), "Test returns cannot have production ABN's"},

      {"V1211 test, invalid number", Two<RuleV1211>(true, "00000000"), ""},
      {"V1211 production, empty", Two<RuleV1211>(false, ""), ""},
      {"V1211 test, invalid production-looking number", Two<RuleV1211>(true, "12345670"), ""},
      {"V1211 test, production number", Two<RuleV1211>(true, "12345676"),
       "Test returns cannot have production tax agent numbers"},
      {"V1211 test, test number", Two<RuleV1211>(true, "00013000"), ""},
      {"V1211 production, test number", Two<RuleV1211>(false, "00013016"),
       "V1211 - Production returns cannot have test tax agent numbers"},
      {"V1211 production, production number", Two<RuleV1211>(false, "12345676"), ""},

      {"V1219 empty", V<RuleV1219>(""), ""},
      {"V1219 ok", V<RuleV1219>("12345677"), ""},
      {"V1219 bad", V<RuleV1219>("12345678"), "V1219 - Invalid Excise Identification Number"},
      {"V1219 with blanks", V<RuleV1219>("12 345 677"), "V1219 - Invalid Excise Identification Number"},

      {"V1509 in order", Two<RuleV1509>("01072007", "30062008"), ""},
      {"V1509 same day", Two<RuleV1509>("01072007", "01072007"), ""},
      {"V1509 reversed", Two<RuleV1509>("30062008", "01072007"), "V1509 - Fuel Purchase dates incorrect"},
      {"V1509 latest empty", Two<RuleV1509>("01072007", ""), "V1509 - Fuel Purchase dates incorrect"},
      {"V1509 earliest empty", Two<RuleV1509>("", "01072007"), ""},

      {"V1565B none", Two<RuleV1565B>("", ""), "V1565B - ABN or EIN are not present"},
      {"V1565B ABN", Two<RuleV1565B>("84111122223", ""), ""},
      {"V1565C both", Two<RuleV1565C>("84111122223", "12345677"), "V1565C - ABN and EIN both present"},
      {"V1565C one", Two<RuleV1565C>("", "12345677"), ""},

      {"V1931 both", Two<RuleV1931>("12345677", "001"), "V1931 - EIN and CAC are both present or missing"},
      {"V1931 neither", Two<RuleV1931>("", ""), "V1931 - EIN and CAC are both present or missing"},
      {"V1931 EIN only", Two<RuleV1931>("12345677", ""), ""},

      {"V1935 ABN only", Two<RuleV1935>("84111122223", ""),
       "V1935 - Australian Business number and Client Account number details required"},
      {"V1935 division only", Two<RuleV1935>("", "001"),
       "V1935 - Australian Business number and Client Account number details required"},
      {"V1935 both", Two<RuleV1935>("84111122223", "001"), ""},
      {"V1935 neither", Two<RuleV1935>("", ""), ""},
  });
}

// V1929 compares pairs without regard to case, and two empty pairs count as equal. The pairs AB
// with C and A with BC both join to ABC, so the two codes must be compared apart. The signs @ and
// [ differ from ` and { by the same 32 as capitals from small letters, so only real letters may be
// folded.
TEST_F(DIFormRules, ClaimLines) {
  const std::string v1929 = "V1929 - A combination of Activity and Fuel type selected more than once";
  // The V1934 rules judge only the rows of their own fuel: B refuses one activity, C to F and H
  // allow only road, and G allows only burn. An empty activity is refused like a wrong one, as the
  // ETL case shows. However many rows break a rule, it adds one message.
  test::RunRuleCases({
      // V1929 takes the activity column, then the fuel type column.
      {"V1929 repeated", Lines<RuleV1929>({"ROAD", "ROAD"}, {"DSL", "DSL"}), v1929},
      {"V1929 small letters", Lines<RuleV1929>({"ROAD", "MINE", "road"}, {"DSL", "DSL", "dsl"}), v1929},
      {"V1929 both empty", Lines<RuleV1929>({"", ""}, {"", ""}), v1929},
      {"V1929 three times, one message", Lines<RuleV1929>({"ROAD", "ROAD", "ROAD"}, {"DSL", "DSL", "DSL"}), v1929},
      {"V1929 different fuels", Lines<RuleV1929>({"ROAD", "ROAD"}, {"DSL", "LPG"}), ""},
      {"V1929 no lines", Lines<RuleV1929>({}, {}), ""},
      {"V1929 codes that join alike", Lines<RuleV1929>({"AB", "A"}, {"C", "BC"}), ""},
      {"V1929 long codes", Lines<RuleV1929>({"ROADTRANSPORT", "roadTransport"}, {"DIESELFUEL", "DieselFuel"}), v1929},
      {"V1929 a middle letter differs", Lines<RuleV1929>({"ABCDEF", "ABXDEF"}, {"DSL", "DSL"}), ""},
      {"V1929 letters and the signs next to them", Lines<RuleV1929>({"@[`{", "`{@["}, {"DSL", "DSL"}), ""},
      // V1934A to H take the fuel type column, then the activity column.
      {"V1934A like road", Lines<RuleV1934A>({"like"}, {"ROAD"}),
       "V1934A - Road transport or Burner use not valid with Like Fuels"},
      {"V1934A like burn", Lines<RuleV1934A>({"LIKE"}, {"burn"}),
       "V1934A - Road transport or Burner use not valid with Like Fuels"},
      {"V1934A like mine", Lines<RuleV1934A>({"LIKE"}, {"MINE"}), ""},
      {"V1934B dsl road", Lines<RuleV1934B>({"DSL"}, {"ROAD"}), ""},
      {"V1934B dsl burn", Lines<RuleV1934B>({"DSL"}, {"BURN"}), "V1934B - Burner use not valid with Diesel"},
      {"V1934C etl empty", Lines<RuleV1934C>({"ETL"}, {""}),
       "V1934C - Road transport is the only valid Activity for Ethanol"},
      {"V1934C etl road", Lines<RuleV1934C>({"ETL"}, {"road"}), ""},
      {"V1934D lpg mine", Lines<RuleV1934D>({"LPG"}, {"MINE"}),
       "V1934D - Road transport is the only valid Activity for Liquid Petroleum Gas"},
      {"V1934D lpg road", Lines<RuleV1934D>({"LPG"}, {"ROAD"}), ""},
      {"V1934E lng burn", Lines<RuleV1934E>({"LNG"}, {"BURN"}),
       "V1934E - Road transport is the only valid Activity for Liquid Natural Gas"},
      {"V1934E lng road", Lines<RuleV1934E>({"LNG"}, {"ROAD"}), ""},
      {"V1934F biod mine", Lines<RuleV1934F>({"BIOD"}, {"MINE"}),
       "V1934F - Road transport is the only valid Activity for Biodiesel"},
      {"V1934F biod road", Lines<RuleV1934F>({"BIOD"}, {"ROAD"}), ""},
      {"V1934G spdi burn", Lines<RuleV1934G>({"SPDI"}, {"BURN"}), ""},
      {"V1934G spdi road", Lines<RuleV1934G>({"SPDI"}, {"ROAD"}),
       "V1934G - Burner Use is the only valid Activity for Specified Diesel"},
      {"V1934H cng mine", Lines<RuleV1934H>({"CNG"}, {"MINE"}),
       "V1934H - Road transport is the only valid Activity for Compressed Natural Gas"},
      {"V1934H cng road", Lines<RuleV1934H>({"CNG"}, {"ROAD"}), ""},
      {"V1934C several breaking lines, one message", Lines<RuleV1934C>({"ETL", "DSL", "etl"}, {"MINE", "ROAD", "BURN"}),
       "V1934C - Road transport is the only valid Activity for Ethanol"},
      {"V1934H other fuels only", Lines<RuleV1934H>({"DSL", "LPG"}, {"MINE", "ROAD"}), ""},
  });
}

// Many lines: every combination once, then one repeated without regard to
// case at the end.
TEST_F(DIFormRules, V1929OverManyLines) {
  // Ten activities with eight fuels give 80 different pairs, enough to show a false match between
  // pairs that merely look alike to the search.
  std::vector<std::string> Activities, Fuels;
  for (const char *A : {"ROAD", "AGRI", "ELEC", "FISH", "FSTY", "MARI", "MINE", "NURS", "SPEC", "RAIL"})
    for (const char *F : {"DSL", "LIKE", "ETL", "LPG", "LNG", "BIOD", "SPDI", "CNG"}) {
      Activities.push_back(A);
      Fuels.push_back(F);
    }
  std::string messages;
  EXPECT_FALSE(RuleV1929(Activities, Fuels, messages, false));
  Activities.push_back("mine");
  Fuels.push_back("Lng");
  EXPECT_TRUE(RuleV1929(Activities, Fuels, messages, false));
}

// A column shorter than the other reads its missing rows as empty codes.
TEST_F(DIFormRules, ColumnsOfDifferentLengthsAreReadSafely) {
  std::string messages;
  // Row two has the fuel ETL but no activity; read as empty, that is not ROAD, so the rule fails.
  EXPECT_TRUE(RuleV1934C({"LPG", "ETL"}, {"ROAD"}, messages, false));
  EXPECT_EQ(messages, "V1934C - Road transport is the only valid Activity for Ethanol");
  messages.clear();
  // Here the fuel is missing instead: BURN stands beside an empty fuel, which is not DSL, so the
  // row does not concern this rule.
  EXPECT_FALSE(RuleV1934B({"DSL"}, {"ROAD", "BURN"}, messages, false));
  // Both rows become ROAD with an empty fuel and so are equal.
  EXPECT_TRUE(RuleV1929({"ROAD", "ROAD"}, {}, messages, false));
  messages.clear();
  // The longer column sets the number of rows: ROAD with DSL, then two rows where both codes are
  // empty, which repeat each other.
  EXPECT_TRUE(RuleV1929({"ROAD"}, {"DSL", "", ""}, messages, false));  // two lines without codes
  // With one empty row fewer there is nothing to repeat. Messages still holds the text of the call
  // before, so only the result is checked.
  EXPECT_FALSE(RuleV1929({"ROAD"}, {"DSL", ""}, messages, false));
}

}  // namespace
}  // namespace zm
