/*
 * Runs the note and address rules on sample fields and compares the messages, an empty text
 * meaning that the rule has nothing to report. The callables hold the field values and a fixed
 * description, and RunRuleCases is left to supply the message string and the flag. The expected
 * messages end with the description in parentheses, so changing it in a helper means changing the
 * rows as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "validation/rules/AddressRules.h"
#include "validation/rules/NoteRules.h"
#include "validation/rules/tests/RuleCases.h"

namespace zm {
namespace {

using test::TRuleCase;

// The unnamed namespace keeps this VD apart from the helper of the same name in
// test_els_rules.cpp, which takes a description too.
template <auto Rule>
auto VD(std::string Value) {
  return [=](std::string &M, bool L) { return Rule(Value, "Name", M, L); };
}
template <auto Rule>
auto TwoD(std::string A, std::string B) {
  return [=](std::string &M, bool L) { return Rule(A, B, "Name", M, L); };
}

// M501 needs three equal letters in a row, so smiiith is reported and Smiith is not. M503 does not
// trim, so a leading blank keeps " 12345" from counting as all numerics.
TEST(NoteRules, ApplyingAndNotApplying) {
  const std::string line37(37, 'a');
  // With 38 characters and a letter at the end, M506 assumes the word runs on, provided the next
  // line is not blank. At 37 it stays silent.
  const std::string line38 = line37 + "b";
  // The closing blank ends the word on this line, so the same length is no split.
  const std::string line38Blank = line37 + " ";
  // M505 applies when the second name is missing but the first is given, not when both are. M569
  // needs three empty account fields, so a single "1" silences it. M570 reports an empty address
  // as well.
  test::RunRuleCases({
      {"M501 applies", VD<RuleM501>(" smiiith "), "M501 - Name field contains repeated alphas (Name)"},
      {"M501 two", VD<RuleM501>("Smiith"), ""},
      {"M502 applies", VD<RuleM502>("O''Brien"), "M502 - Name field contains repeated characters (Name)"},
      {"M502 letters", VD<RuleM502>("Lloyd"), ""},
      {"M503 applies", VD<RuleM503>("12345"), "M503 - Name field contains all numerics (Name)"},
      {"M503 blank", VD<RuleM503>(" 12345"), ""},
      {"M503 empty", VD<RuleM503>(""), ""},
      {"M505 applies", [](std::string &M, bool L) { return RuleM505("Smith", "", "Name", M, L); },
       "M505 - First name field is blank (Name)"},
      {"M505 both", [](std::string &M, bool L) { return RuleM505("Smith", "John", "Name", M, L); }, ""},
      {"M505 none", [](std::string &M, bool L) { return RuleM505("", "", "Name", M, L); }, ""},
      {"M506 37", TwoD<RuleM506>(line37, "x"), ""},
      {"M506 38 blank end", TwoD<RuleM506>(line38Blank, "x"), ""},
      {"M506 38 letter", TwoD<RuleM506>(line38, "x"),
       "M506 - Words are not to be split between name lines 1 and two (Name)"},
      {"M506 next blank", TwoD<RuleM506>(line38, " "), ""},
      {"M506 next empty", TwoD<RuleM506>(line38, ""), ""},
      {"M569 applies", [](std::string &M, bool L) { return RuleM569("", "", "", "Name", M, L); },
       "M569 - If any refund is expected then account details are required (Name)"},
      {"M569 one given", [](std::string &M, bool L) { return RuleM569("", "1", "", "Name", M, L); }, ""},
      {"M570 no full stop", VD<RuleM570>("a@b"),
       "M570 - Address does not contain @ or does not contain a full stop (Name)"},
      {"M570 no at", VD<RuleM570>("a.b"), "M570 - Address does not contain @ or does not contain a full stop (Name)"},
      {"M570 empty", VD<RuleM570>(""), "M570 - Address does not contain @ or does not contain a full stop (Name)"},
      {"M570 both", VD<RuleM570>("a@b.c"), ""},
      {"M571 applies", TwoD<RuleM571>("Jo", ""), "M571 - Preferred name field is blank (Name)"},
      {"M571 both", TwoD<RuleM571>("Jo", "Jo"), ""},
  });
}

TEST(AddressRules, PassingAndFailingGroups) {
  // Address rules differ in their number of fields, so the leading texts form a pack. The rule's
  // own code, such as V210A, is passed as the last of them.
  auto r = [](auto Rule, auto... In) {
    return [=](std::string &M, bool L) { return Rule(In..., "Address - line 1", M, L); };
  };
  // Field order varies and the compiler cannot notice a swap between texts: V210G takes state then
  // postcode, V210H postcode then state. V210K trims and ignores case but compares the whole
  // country, so " AUSTRALIA " fails and AUSTRALIAN passes. V210A tolerates digits in a suburb once
  // a country such as NZ is given.
  test::RunRuleCases({
      {"V210A bad", r(RuleV210A, "", "Suburb 2", "V210A"), "V210A - Suburb/town contains numerics (Address - line 1)"},
      {"V210A overseas", r(RuleV210A, "NZ", "Suburb 2", "V210A"), ""},
      {"V210B bad", r(RuleV210B, "", "Parramatta NSW", "V210B"),
       "V210B - Suburb/town has State code present (Address - line 1)"},
      {"V210B ok", r(RuleV210B, "", "Newcastle", "V210B"), ""},
      {"V210C bad", r(RuleV210C, "NSW", "", "1 Main St", "Sydney", "V210C"),
       "V210C - Australian address details incomplete (Address - line 1)"},
      {"V210C no state nor postcode", r(RuleV210C, "", "", "", "", "V210C"), ""},
      {"V210C complete", r(RuleV210C, "NSW", "2000", "1 Main St", "Sydney", "V210C"), ""},
      {"V210D bad", r(RuleV210D, "NZ", "", "Auckland", "V210D"),
       "V210D - Overseas address details incomplete (Address - line 1)"},
      {"V210D ok", r(RuleV210D, "NZ", "1 Queen St", "Auckland", "V210D"), ""},
      {"V210E bad", r(RuleV210E, "NSW", "", "NZ", "V210E"),
       "V210E - State, postcode, or country requires checking (Address - line 1)"},
      {"V210E ok", r(RuleV210E, "NSW", "2000", "", "V210E"), ""},
      {"V210F bad", r(RuleV210F, "1 Main St", "", "", "", "", "V210F"),
       "V210F - State, postcode, or country requires checking (Address - line 1)"},
      {"V210F ok", r(RuleV210F, "1 Main St", "Auckland", "", "", "NZ", "V210F"), ""},
      {"V210G bad", r(RuleV210G, "NSW", "", "V210G"), "V210G - Postcode must be present (Address - line 1)"},
      {"V210G ok", r(RuleV210G, "NSW", "2000", "V210G"), ""},
      {"V210H bad", r(RuleV210H, "2000", "", "V210H"), "V210H - State must be present (Address - line 1)"},
      {"V210H ok", r(RuleV210H, "2000", "NSW", "V210H"), ""},
      {"V210I bad", r(RuleV210I, "", "", "", "V210I"),
       "V210I - State, postcode, or country requires checking (Address - line 1)"},
      {"V210I ok", r(RuleV210I, "", "", "NZ", "V210I"), ""},
      {"V210K australia", r(RuleV210K, "australia", "V210K"), "V210K - Country cannot be Australia (Address - line 1)"},
      {"V210K blanks", r(RuleV210K, " AUSTRALIA ", "V210K"), "V210K - Country cannot be Australia (Address - line 1)"},
      {"V210K AUSTRALIAN", r(RuleV210K, "AUSTRALIAN", "V210K"), ""},
  });
}

}  // namespace
}  // namespace zm
