/*
 * Feeds rows of sample values to the identifier, return and name field rules and compares the
 * messages they produce. A row holds a label, a callable and the expected text, which is empty
 * where the rule must accept the value. The helpers bind a rule to its input and leave the message
 * string and the flag open until RunRuleCases makes the call. Rules with other argument shapes get
 * a lambda of that same signature.
 */
#include <gtest/gtest.h>

#include <string>

#include "validation/rules/IdentifierRules.h"
#include "validation/rules/NameFieldRules.h"
#include "validation/rules/ReturnRules.h"
#include "validation/rules/tests/RuleCases.h"

namespace zm {
namespace {

using test::Three;
using test::TRuleCase;
using test::Two;
using test::V;

// Rule is a template argument, so it has to name one function that is not overloaded. The default
// description must stay Surname, because the expected V137 to V141 messages quote it.
template <auto Rule>
auto VD(std::string Value, std::string Description = "Surname") {
  return [=](std::string &M, bool L) { return Rule(Value, Description, M, L); };
}

// V19 and V21 accept empty text although IsInvalidACN and IsInvalidTaxAgentNumber report it as
// invalid, so a rule built on those checks has to settle the empty case itself.
TEST(IdentifierRules, PassingAndFailingValues) {
  test::RunRuleCases({
      {"V19 empty", VD<RuleV19>(""), ""},
      {"V19 ok", VD<RuleV19>("004 085 616"), ""},
      {"V19 bad", VD<RuleV19>("004085617"), "V19 - Invalid ACN/ARBN"},
      {"V20 empty", V<RuleV20>(""), ""},
      {"V20 ok", V<RuleV20>("123456782"), ""},
      {"V20 bad", V<RuleV20>("123456789"), "V20 - Invalid TFN"},
      {"V20 letter", V<RuleV20>("1A0000001"), "V20 - Invalid TFN"},
      {"V21 empty", V<RuleV21>(""), ""},
      {"V21 ok", V<RuleV21>("13000"), ""},
      {"V21 zeros", V<RuleV21>("00000000"), "V21 - Invalid tax agent number"},
      {"V21 no digits", V<RuleV21>("ABC"), "V21 - Invalid tax agent number"},
  });
}

// Titles are compared with exact case: MR needs M, but Mr with F passes because it is not
// recognised. A recognised title with an empty sex code fails.
TEST(ReturnRules, PassingAndFailingValues) {
  const std::string v77 = "V77 - Return type, year of return, and tax agent number are not in the required sequence";
  // V451 wants BGF in the place where V77 wants ABB, so the order that satisfies V77 fails here.
  const std::string v451 = "V451 - Return type, version identifier and tax agent number are not in the required sequence";
  // V145 takes type, year and version. When the year is empty the version decides, so DI with 2008
  // in either place passes, while an unknown type fails even with 2008.
  const std::string v145 = "V145 - Check form type and year of return or version identifier";
  // V117J takes a list, hence the lambdas. For OTH the list must contain a capital A; for HSP even
  // an empty list passes.
  test::RunRuleCases({
      {"V41A MR M", Two<RuleV41A>("MR", "M"), ""},
      {"V41A MR F", Two<RuleV41A>("MR", "F"), "V41A - Title does not match sex code"},
      {"V41A MR no sex", Two<RuleV41A>("MR", ""), "V41A - Title does not match sex code"},
      {"V41A DR F", Two<RuleV41A>("DR", "F"), ""},
      {"V41A Mr F", Two<RuleV41A>("Mr", "F"), ""},
      {"V41B MS F", Two<RuleV41B>("MS", "F"), ""},
      {"V41B MS M", Two<RuleV41B>("MS", "M"), "V41B - Title does not match sex code"},
      {"V41B MISS empty", Two<RuleV41B>("MISS", ""), "V41B - Title does not match sex code"},
      {"V41B MRS M", Two<RuleV41B>("MRS", "M"), "V41B - Title does not match sex code"},
      {"V41B DR M", Two<RuleV41B>("DR", "M"), ""},
      {"V77 in order", Three<RuleV77>("AWR", "ABB", "AAE"), ""},
      {"V77 AAE first", Three<RuleV77>("AAE", "AWR", "ABB"), v77},
      {"V77 two lines", Three<RuleV77>("", "", ""), v77},
      {"V451 in order", Three<RuleV451>("AWR", "BGF", "AAE"), ""},
      {"V451 V77 order", Three<RuleV451>("AWR", "ABB", "AAE"), v451},
      {"V117J with A", [](std::string &M, bool L) { return RuleV117J("OTH", {"L", "A"}, M, L); }, ""},
      {"V117J only L", [](std::string &M, bool L) { return RuleV117J("OTH", {"L"}, M, L); },
       "V117J - Details of health fund required"},
      {"V117J not OTH", [](std::string &M, bool L) { return RuleV117J("HSP", {}, M, L); }, ""},
      {"V117J small a", [](std::string &M, bool L) { return RuleV117J("OTH", {"a"}, M, L); },
       "V117J - Details of health fund required"},
      {"V145 DI 2008", Three<RuleV145>("DI", "2008", ""), ""},
      {"V145 DI 2003", Three<RuleV145>("DI", "2003", ""), v145},
      {"V145 no type", Three<RuleV145>("", "2008", "2008"), v145},
      {"V145 by version", Three<RuleV145>("DI", "", "2008"), ""},
      {"V145 bad version", Three<RuleV145>("DI", "", "1999"), v145},
      {"V145 unknown type", Three<RuleV145>("QQ", "2008", ""), v145},
  });
}

// 00013000 is in the table behind IsTestTaxAgentNumber, yet V112A and V112B must stay silent about
// it.
TEST(ReturnRules, CodesThatNeverFail) {
  test::RunRuleCases({
      {"V39", Three<RuleV39>("1", "2008", "DI"), ""},
      {"V112A", V<RuleV112A>("00013000"), ""},
      {"V112B", Two<RuleV112B>("x", "00013000"), ""},
      {"V113", [](std::string &M, bool L) { return RuleV113(M, L); }, ""},
  });
}

// The phrase rules ignore letter case but not word boundaries: "exec for" and "p/l" fail, while
// Executor passes V137A and V137C although it begins with exec.
TEST(NameFieldRules, PassingAndFailingValues) {
  // Position counts as well. V137B wants T/A as the very first characters, so one leading blank
  // lets the name pass, and V137D lets T/A through when Bakery follows it.
  test::RunRuleCases({
      {"V137A bad", VD<RuleV137A>("J Smith exec for"),
       "V137A - Individual name field Surname contains \"Exec for\", \"Rep for\", or \"Trustee for\""},
      {"V137A ok", VD<RuleV137A>("Executor"), ""},
      {"V137B bad", VD<RuleV137B>("T/A Smith P'ship"),
       "V137B - Surname field cannot start with \"T/A\" and end with \"Pship\", \"P'ship\" or \"P/Ship\""},
      {"V137B small letters", VD<RuleV137B>("t/a Smith p/ship"),
       "V137B - Surname field cannot start with \"T/A\" and end with \"Pship\", \"P'ship\" or \"P/Ship\""},
      {"V137B no T/A at start", VD<RuleV137B>("Smith T/A P'ship"), ""},
      {"V137B leading blank", VD<RuleV137B>(" T/A Smith Pship"), ""},
      {"V137C bad", VD<RuleV137C>("The Trustee Smith"),
       "V137C - Surname field cannot contain \"The trustee\", \"The Exec\", \"exec\", or \"the TTE\""},
      {"V137C ok", VD<RuleV137C>("Executor"), ""},
      {"V137D bad", VD<RuleV137D>("J Smith T/A"), "V137D - Surname field cannot end with \"T/A\""},
      {"V137D ok", VD<RuleV137D>("J Smith T/A Bakery"), ""},
      {"V137E bad", VD<RuleV137E>("Smith p/l"), "V137E - Surname field contains \"P/L\""},
      {"V137E ok", VD<RuleV137E>("Smith PL"), ""},
      {"V138A empty", VD<RuleV138A>(""), ""},
      {"V138A hyphens", VD<RuleV138A>("---"),
       "V138A - Surname field must contain at least an alpha or numeric character"},
      {"V138A ok", VD<RuleV138A>("-A-"), ""},
      {"V138B bad", VD<RuleV138B>("123 456"), "V138B - Surname cannot contain all numeric characters including any spaces"},
      {"V138B ok", VD<RuleV138B>("123 A"), ""},
      {"V138C bad", VD<RuleV138C>("O''Brien"),
       "V138C - Surname field contains repeated hyphen, apostrophe, or space characters"},
      {"V138C ok", VD<RuleV138C>("O'Brien"), ""},
      {"V139 bad", VD<RuleV139>("Smith - Jones"), "V139 - Surname field must not have space hyphen space combinations"},
      {"V139 ok", VD<RuleV139>("Smith-Jones"), ""},
      {"V140 bad", VD<RuleV140>("Mr John Smith"),
       "V140 - Individual name field Surname cannot contain title MR, MRS, MISS, MS"},
      {"V140 ok", VD<RuleV140>("Mrs-Smith"), ""},
      {"V141 bad", VD<RuleV141>("John Smith QC"), "V141 - Surname field contains suffix abbreviation"},
      {"V141 ok", VD<RuleV141>("John Smithqc"), ""},
  });
}

}  // namespace
}  // namespace zm
