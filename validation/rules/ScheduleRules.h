// Rules on the schedules a return carries: the other-attachments schedule A
// (V360, V364) and the schedule types a return type allows (V368).
#pragma once

#include <string>
#include <string_view>

#include "validation/rules/RuleMessages.h"

namespace zm {

// AGS and the names of the return's schedules.
bool RuleV360(std::string_view AGS, const TRuleList &ScheduleNames, std::string &Messages, bool AddLineBreak);
// AQM, AQO, AQN and the names of the return's schedules.
bool RuleV364(std::string_view AQM, std::string_view AQO, std::string_view AQN, const TRuleList &ScheduleNames,
              std::string &Messages, bool AddLineBreak);
// The return type of the main form and the name of one of its schedules.
bool RuleV368(std::string_view ReturnType, std::string_view ScheduleName, std::string &Messages, bool AddLineBreak);

}  // namespace zm
