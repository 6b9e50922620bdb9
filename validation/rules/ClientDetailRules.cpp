/*
 * Checks a client's tax file number, address lines, title, suffix and name. The address rules pick
 * one line from a list and search it in upper case, and the title and suffix rules look the code
 * up in a code list built for the call. Blank titles, suffixes and names pass, so presence has to
 * be checked elsewhere.
 */
#include "validation/rules/ClientDetailRules.h"

#include "base/Text.h"
#include "returndata/codelists/F08TitleList.h"
#include "returndata/codelists/F09SuffixList.h"
#include "validation/rules/IdentifierChecks.h"
#include "validation/rules/RuleLists.h"
#include "validation/rules/WordingChecks.h"

namespace zm {

namespace {

bool Holds(std::string_view Text, std::string_view Part) { return Text.find(Part) != std::string_view::npos; }

// Whether the code list has a row of that code, without regard to case. The
// list lives for this one lookup.
template <typename TList>
bool ListHasCode(std::string_view Code) {
  const TList List;
  return List.IndexOf(Code) >= 0;
}

}  // namespace

// The two tests need opposite values of TestReturn, so at most one message results. The
// Value.empty() guard keeps a test return with no number from being reported as holding a
// production one.
bool RuleV1203(bool TestReturn, std::string_view Value, std::string &Messages, bool AddLineBreak) {
  const bool isTest = IsTestTFN(Value);
  if (AppendMessage(!TestReturn && isTest, AddLineBreak,
                    "V1203 - Production returns cannot have test tax file numbers", Messages))
    return true;
  return AppendMessage(TestReturn && !Value.empty() && !isTest, AddLineBreak,
                       "Test returns cannot have production tax file numbers", Messages);
}

bool RuleV1212(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(ContainsAsAbove(Value), AddLineBreak, "V1212 - 'AS ABOVE' is invalid (", Description, ")",
                       Messages);
}

bool RuleV1213(const TRuleList &Values, std::string_view Description, std::string &Messages, bool AddLineBreak) {
  const std::string line = UpperCase(ValueAt(Values, 0));
  // The line must open with "C/-" if it holds "C/" at all: "C/- SMITH" passes, but "C/O SMITH" and
  // "UNIT 2 C/- SMITH" fail. "CO" counts only at the start and as a word of its own, so "COBURG"
  // passes.
  const bool failed = Holds(line, "CARE OF") || line.starts_with("CO ") || line == "CO" ||
                      (Holds(line, "C/") && !line.starts_with("C/-"));
  return AppendMessage(failed, AddLineBreak, "V1213 - Address field contains incorrect care of reference (",
                       Description, ")", Messages);
}

// Reads the second entry, index 1, where V1213 reads index 0. Here "C/-" fails too, since no
// care-of form is accepted on this line.
bool RuleV1214(const TRuleList &Values, std::string_view Description, std::string &Messages, bool AddLineBreak) {
  const std::string line = UpperCase(ValueAt(Values, 1));
  const bool failed = Holds(line, "CARE OF") || line.starts_with("CO ") || Holds(line, "C/");
  return AppendMessage(failed, AddLineBreak, "V1214 - Address line 2 field contains care of reference  (",
                       Description, ")", Messages);
}

bool RuleV1215(std::string_view Value, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(!Value.empty() && !ListHasCode<TF08TitleList>(Value), AddLineBreak,
                       "V1215 - Check individual title code", Messages);
}

bool RuleV1216(std::string_view Value, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(!Value.empty() && !ListHasCode<TF09SuffixList>(Value), AddLineBreak,
                       "V1216 - Check individual suffix code", Messages);
}

bool RuleV1217(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak) {
  // The empty test must come first, as Value[0] may not be read from an empty view. Only A to Z in
  // either case pass, so a leading space, digit, apostrophe or accented letter fails: "O'Brien"
  // passes, "'t Hooft" doesn't.
  const bool failed = !Value.empty() && !((Value[0] >= 'A' && Value[0] <= 'Z') || (Value[0] >= 'a' && Value[0] <= 'z'));
  return AppendMessage(failed, AddLineBreak, "V1217 - ", Description,
                       " - Check individual name. (Must start with a letter)", Messages);
}

}  // namespace zm
