#include "validation/rules/ScheduleRules.h"

#include "base/Text.h"
#include "returndata/codelists/F11SchedulesList.h"
#include "validation/rules/RuleLists.h"

namespace zm {

namespace {

// Whether the return carries an other-attachments schedule: a name "A" in
// either case.
bool HoldsScheduleA(const TRuleList &ScheduleNames) {
  for (const std::string &Name : ScheduleNames)
    if (SameText(Name, "A")) return true;
  return false;
}

// The return types of AGS that need schedule A.
bool NeedsScheduleA(std::string_view AGS) {
  int32_t type = 0;
  if (!TryStrToDecimalInt(AGS, type)) type = 0;
  for (int32_t t : {111, 118, 119, 125, 126, 127, 128, 129, 138, 139})
    if (type == t) return true;
  return false;
}

}  // namespace

bool RuleV360(std::string_view AGS, const TRuleList &ScheduleNames, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(NeedsScheduleA(AGS) && !HoldsScheduleA(ScheduleNames), AddLineBreak,
                       "V360 - Other attachments schedule absent", Messages);
}

bool RuleV364(std::string_view AQM, std::string_view AQO, std::string_view AQN, const TRuleList &ScheduleNames,
              std::string &Messages, bool AddLineBreak) {
  const bool attachments = AQM == "Y" || AQO == "Y" || AQN == "Y";
  return AppendMessage(attachments && !HoldsScheduleA(ScheduleNames), AddLineBreak,
                       "V364 - Details of other attachments schedule must be present", Messages);
}

bool RuleV368(std::string_view ReturnType, std::string_view ScheduleName, std::string &Messages, bool AddLineBreak) {
  const TF11SchedulesList schedules;  // built for the call, freed on every path
  return AppendMessage(!schedules.IsValidValue(ReturnType, ScheduleName), AddLineBreak,
                       "Schedule type is not valid for this return form", Messages);
}

}  // namespace zm
