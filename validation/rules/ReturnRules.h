// Rules over the return as a whole: title against sex (V41A, V41B), the
// sequence of the first tag lines (V77, V451), the health-fund schedule
// (V117J), the return type and year (V145), and the codes that the rule
// library cannot check and that never fail (V39, V112A, V112B, V113).
#pragma once

#include <string>
#include <string_view>

#include "validation/rules/RuleMessages.h"

namespace zm {

bool RuleV41A(std::string_view Title, std::string_view Sex, std::string &Messages, bool AddLineBreak);
bool RuleV41B(std::string_view Title, std::string_view Sex, std::string &Messages, bool AddLineBreak);

// The tags of the form's first three tag lines (empty texts when it has fewer).
bool RuleV77(std::string_view Tag1, std::string_view Tag2, std::string_view Tag3, std::string &Messages,
             bool AddLineBreak);
bool RuleV451(std::string_view Tag1, std::string_view Tag2, std::string_view Tag3, std::string &Messages,
              bool AddLineBreak);

// BWU and the names of the return's schedules.
bool RuleV117J(std::string_view BWU, const TRuleList &ScheduleNames, std::string &Messages, bool AddLineBreak);

// AWR return type, ABB year of return, BGF version identifier.
bool RuleV145(std::string_view AWR, std::string_view ABB, std::string_view BGF, std::string &Messages,
              bool AddLineBreak);

// Never fail; they append nothing and return false.
bool RuleV39(std::string_view AAD, std::string_view ABB, std::string_view AWR, std::string &Messages,
             bool AddLineBreak);
bool RuleV112A(std::string_view AAE, std::string &Messages, bool AddLineBreak);
bool RuleV112B(std::string_view AAZ, std::string_view AAE, std::string &Messages, bool AddLineBreak);
bool RuleV113(std::string &Messages, bool AddLineBreak);

}  // namespace zm
