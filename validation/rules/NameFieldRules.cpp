/*
 * Runs the name-field rules from constant rows that pair a test with the two message pieces around
 * the field's description. The public functions only choose a row; Run calls its test on the value
 * and gives the outcome and the pieces to AppendMessage. To change a rule's wording or test,
 * change its row. The tests are stateless, so the rules can run in any order.
 */
#include "validation/rules/NameFieldRules.h"

#include "base/Text.h"
#include "validation/rules/RuleMessages.h"
#include "validation/rules/WordingChecks.h"

namespace zm {

namespace {

// The prefix is matched in any letter case and includes its blank, so "T/Abc" does not count as a
// start.
bool StartsTradingAsAndEndsPartnership(std::string_view v) {
  return UpperCase(v).starts_with("T/A ") && EndsWithPartnership(v);
}
// Matches anywhere in the value, even inside a longer piece such as "p/ltd".
bool ContainsPL(std::string_view v) { return UpperCase(v).find("P/L") != std::string::npos; }
// An empty value has no alphanumeric either; the guard keeps an unfilled field from failing V138A.
bool NonEmptyWithoutAlphanumeric(std::string_view v) { return !v.empty() && HasNoAlphanumeric(v); }

// One name-field rule: its test and the message around the description.
struct TNameFieldRow {
  // True means that the rule is broken. A plain function pointer lets the rows be constexpr, so a
  // test must have exactly this signature.
  bool (*Fails)(std::string_view Value);
  // Head and Tail are views and own no text; the rows point them at string literals, which live as
  // long as the program.
  std::string_view Head;
  std::string_view Tail;
};

// The blanks beside the description belong to Head and Tail. With the description "Surname" this
// message begins "V137A - Individual name field Surname contains".
constexpr TNameFieldRow kV137A{HasRepresentativeWords, "V137A - Individual name field ", " contains \"Exec for\", \"Rep for\", or \"Trustee for\""};
constexpr TNameFieldRow kV137B{StartsTradingAsAndEndsPartnership, "V137B - ", " field cannot start with \"T/A\" and end with \"Pship\", \"P'ship\" or \"P/Ship\""};
constexpr TNameFieldRow kV137C{HasTrusteeWords, "V137C - ", " field cannot contain \"The trustee\", \"The Exec\", \"exec\", or \"the TTE\""};
constexpr TNameFieldRow kV137D{EndsWithTradingAs, "V137D - ", " field cannot end with \"T/A\""};
constexpr TNameFieldRow kV137E{ContainsPL, "V137E - ", " field contains \"P/L\""};
constexpr TNameFieldRow kV138A{NonEmptyWithoutAlphanumeric, "V138A - ", " field must contain at least an alpha or numeric character"};
constexpr TNameFieldRow kV138B{IsAllDigitsAndBlanks, "V138B - ", " cannot contain all numeric characters including any spaces"};
// Note M502 uses this same test, so a change to HasRepeatedSymbol alters both.
constexpr TNameFieldRow kV138C{HasRepeatedSymbol, "V138C - ", " field contains repeated hyphen, apostrophe, or space characters"};
constexpr TNameFieldRow kV139{HasSpaceHyphenSpace, "V139 - ", " field must not have space hyphen space combinations"};
constexpr TNameFieldRow kV140{HasTitleWord, "V140 - Individual name field ", " cannot contain title MR, MRS, MISS, MS"};
constexpr TNameFieldRow kV141{HasSuffixWord, "V141 - ", " field contains suffix abbreviation"};

// The description goes only into the message; the row's test sees the value alone.
bool Run(const TNameFieldRow &Row, std::string_view Value, std::string_view Description, std::string &Messages,
         bool AddLineBreak) {
  return AppendMessage(Row.Fails(Value), AddLineBreak, Row.Head, Description, Row.Tail, Messages);
}

}  // namespace

bool RuleV137A(std::string_view V, std::string_view D, std::string &M, bool L) { return Run(kV137A, V, D, M, L); }
bool RuleV137B(std::string_view V, std::string_view D, std::string &M, bool L) { return Run(kV137B, V, D, M, L); }
bool RuleV137C(std::string_view V, std::string_view D, std::string &M, bool L) { return Run(kV137C, V, D, M, L); }
bool RuleV137D(std::string_view V, std::string_view D, std::string &M, bool L) { return Run(kV137D, V, D, M, L); }
bool RuleV137E(std::string_view V, std::string_view D, std::string &M, bool L) { return Run(kV137E, V, D, M, L); }
bool RuleV138A(std::string_view V, std::string_view D, std::string &M, bool L) { return Run(kV138A, V, D, M, L); }
bool RuleV138B(std::string_view V, std::string_view D, std::string &M, bool L) { return Run(kV138B, V, D, M, L); }
bool RuleV138C(std::string_view V, std::string_view D, std::string &M, bool L) { return Run(kV138C, V, D, M, L); }
bool RuleV139(std::string_view V, std::string_view D, std::string &M, bool L) { return Run(kV139, V, D, M, L); }
bool RuleV140(std::string_view V, std::string_view D, std::string &M, bool L) { return Run(kV140, V, D, M, L); }
bool RuleV141(std::string_view V, std::string_view D, std::string &M, bool L) { return Run(kV141, V, D, M, L); }

}  // namespace zm
