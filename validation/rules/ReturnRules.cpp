/*
 * Checks title, sex, tag order, schedules and return type by exact text comparison, passing one
 * failure flag per rule to AppendMessage. The rules share no changing state and may run in any
 * order. RuleV145 alone looks beyond its arguments, to the shared list of valid returns.
 */
#include "validation/rules/ReturnRules.h"

#include "returndata/codelists/F06ValidReturnsList.h"
#include "validation/rules/RuleLists.h"

namespace zm {

namespace {

bool InSequence(std::string_view Tag1, std::string_view Tag2, std::string_view Tag3, std::string_view First,
                std::string_view Second, std::string_view Third) {
  return Tag1 == First && Tag2 == Second && Tag3 == Third;
}

}  // namespace

// An empty sex also fails for "MR"; a title other than "MR" passes whatever the sex.
bool RuleV41A(std::string_view Title, std::string_view Sex, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(Title == "MR" && Sex != "M", AddLineBreak, "V41A - Title does not match sex code", Messages);
}

bool RuleV41B(std::string_view Title, std::string_view Sex, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(IsOneOf(Title, {"MRS", "MISS", "MS"}) && Sex != "F", AddLineBreak,
                       "V41B - Title does not match sex code", Messages);
}

bool RuleV77(std::string_view Tag1, std::string_view Tag2, std::string_view Tag3, std::string &Messages,
             bool AddLineBreak) {
  return AppendMessage(
      !InSequence(Tag1, Tag2, Tag3, "AWR", "ABB", "AAE"), AddLineBreak,
      "V77 - Return type, year of return, and tax agent number are not in the required sequence", Messages);
}

// Differs from V77 only in the second tag, BGF instead of ABB, so one form can't pass both. A
// missing tag arrives empty and fails.
bool RuleV451(std::string_view Tag1, std::string_view Tag2, std::string_view Tag3, std::string &Messages,
              bool AddLineBreak) {
  return AppendMessage(
      !InSequence(Tag1, Tag2, Tag3, "AWR", "BGF", "AAE"), AddLineBreak,
      "V451 - Return type, version identifier and tax agent number are not in the required sequence", Messages);
}

bool RuleV117J(std::string_view BWU, const TRuleList &ScheduleNames, std::string &Messages, bool AddLineBreak) {
  // With "OTH", an empty schedule list fails too, since "A" isn't found.
  return AppendMessage(BWU == "OTH" && !ListContains(ScheduleNames, "A"), AddLineBreak,
                       "V117J - Details of health fund required", Messages);
}

bool RuleV145(std::string_view AWR, std::string_view ABB, std::string_view BGF, std::string &Messages,
              bool AddLineBreak) {
  // An empty return type fails at once, without a lookup.
  bool failed = AWR.empty();
  if (!failed) {
    const TF06ValidReturnsList &validReturns = TF06ValidReturnsList::Shared();
    // The year takes precedence: if ABB is filled, BGF is ignored even when the year is not valid.
    // If both are empty, the lookup runs with an empty BGF.
    failed = !ABB.empty() ? !validReturns.IsValidValue(AWR, ABB) : !validReturns.IsValidValue(AWR, BGF);
  }
  return AppendMessage(failed, AddLineBreak, "V145 - Check form type and year of return or version identifier",
                       Messages);
}

bool RuleV39(std::string_view, std::string_view, std::string_view, std::string &, bool) { return false; }
bool RuleV112A(std::string_view, std::string &, bool) { return false; }
bool RuleV112B(std::string_view, std::string_view, std::string &, bool) { return false; }
bool RuleV113(std::string &, bool) { return false; }

}  // namespace zm
