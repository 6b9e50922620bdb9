// Rules of the agent's requests and client updates: the other-attachments
// schedule (V513) and amended values (V802), the ABN of a client account
// (V1128C), client-update transactions (V1132, V1133, V1136), client list
// reports (V1139) and requests refused for some tax agent numbers (V1141,
// V1142).
#pragma once

#include <string>
#include <string_view>

#include "validation/rules/RuleMessages.h"

namespace zm {

// AAD, APR and the names of the return's schedules.
bool RuleV513(std::string_view AAD, std::string_view APR, const TRuleList &ScheduleNames, std::string &Messages,
              bool AddLineBreak);
bool RuleV802(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);
bool RuleV1128C(std::string_view ECY, std::string_view EBN, std::string &Messages, bool AddLineBreak);
bool RuleV1132(std::string_view FPI, std::string_view FPH, std::string_view FPD, std::string &Messages,
               bool AddLineBreak);
bool RuleV1133(std::string_view FPE, std::string_view FPI, std::string_view FPC, std::string_view FPH,
               std::string &Messages, bool AddLineBreak);
bool RuleV1136(std::string_view FPI, std::string_view FPE, std::string &Messages, bool AddLineBreak);
bool RuleV1139(std::string_view BGB, std::string_view BGC, std::string &Messages, bool AddLineBreak);
bool RuleV1141(std::string_view FPC, std::string_view AAE, std::string &Messages, bool AddLineBreak);
bool RuleV1142(std::string_view BGA, std::string_view AAE, std::string &Messages, bool AddLineBreak);

}  // namespace zm
