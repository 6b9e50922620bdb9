/*
 * Checks a form's state codes for repeats and ties the lodgment period and turnover details to the
 * turnover range in DZZ. The state rules count codes in a list, while the others compare single
 * values. The rules come in pairs, but they run independently and share nothing.
 */
#include "validation/rules/BusinessRules.h"

#include "base/Text.h"
#include "validation/rules/RuleLists.h"

namespace zm {

bool RuleV375A(const TRuleList &DZQ, std::string_view Description, std::string &Messages, bool AddLineBreak) {
  bool repeated = false;
  // Only these nine codes are counted, so repeated blanks or unknown codes pass. {"NSW", "VIC",
  // "NSW"} counts NSW twice and fails.
  for (std::string_view State : {"ALL", "QLD", "NSW", "VIC", "SA", "WA", "NT", "ACT", "TAS"})
    repeated = repeated || CountOf(DZQ, State) > 1;
  return AppendMessage(repeated, AddLineBreak, "V375A - There is more than one occurrence of the same state code (",
                       Description, ")", Messages);
}

// {"ALL", "NSW"} has one ALL and two filled entries, so it fails; ALL alone passes.
bool RuleV375B(const TRuleList &DZQ, std::string_view Description, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(CountOf(DZQ, "ALL") >= 1 && CountNonEmpty(DZQ) > 1, AddLineBreak,
                       "V375B - Other state codes not required with ALL state code (", Description, ")", Messages);
}

bool RuleV380A(std::string_view DZZ, std::string_view IKL, std::string_view Description, std::string &Messages,
               bool AddLineBreak) {
  int32_t range = 0;
  // Text that isn't a number is set to 0, which is below 5. So "3" and "X" both fail with a blank
  // IKL, while "5" passes; an empty DZZ is excluded separately.
  if (!TryStrToDecimalInt(DZZ, range)) range = 0;
  return AppendMessage(!DZZ.empty() && range < 5 && IKL.empty(), AddLineBreak,
                       "V380A - Response required to lodgment period (", Description, ")", Messages);
}

bool RuleV380B(std::string_view DZZ, std::string_view IKL, std::string_view Description, std::string &Messages,
               bool AddLineBreak) {
  return AppendMessage(DZZ == "5" && !IKL.empty(), AddLineBreak, "V380B - Lodgment period not required (",
                       Description, ")", Messages);
}

// Needs DZZ filled where V383B needs it blank, so the two can't both fail; with all three tags
// blank neither does.
bool RuleV383A(std::string_view DZZ, std::string_view FAC, std::string_view FAJ, std::string_view Description,
               std::string &Messages, bool AddLineBreak) {
  return AppendMessage(!DZZ.empty() && (FAC.empty() || FAJ.empty()), AddLineBreak,
                       "V383A - Data is incomplete when business turnover range is present (", Description, ")",
                       Messages);
}

bool RuleV383B(std::string_view FAC, std::string_view FAJ, std::string_view DZZ, std::string_view Description,
               std::string &Messages, bool AddLineBreak) {
  return AppendMessage((!FAC.empty() || !FAJ.empty()) && DZZ.empty(), AddLineBreak,
                       "V383B - Data not required when business turnover range is absent (", Description, ")",
                       Messages);
}

}  // namespace zm
