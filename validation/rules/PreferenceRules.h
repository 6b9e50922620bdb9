// Rules of the agent's and clients' correspondence preferences (the request
// form with its L and Z schedules): the actions of the request (V1621 to
// V1622B), roles and correspondence types (V1623), the schedules a request
// needs (V1624A to V1624E), the preferences of an added or deleted client
// (V1628, V1629) and the client's identifiers and names in a Z schedule
// (V1634 to V1637B).
#pragma once

#include <string>
#include <string_view>

#include "validation/rules/RuleMessages.h"

namespace zm {

bool RuleV1621(std::string_view GRR, std::string_view GRS, std::string_view GRT, std::string_view GRU,
               std::string &Messages, bool AddLineBreak);
bool RuleV1622A(std::string_view GRR, std::string_view GRS, std::string &Messages, bool AddLineBreak);
bool RuleV1622B(std::string_view GRT, std::string_view GRU, std::string &Messages, bool AddLineBreak);
// Every GRW and every GRX value, paired by position.
bool RuleV1623(const TRuleList &GRW, const TRuleList &GRX, std::string &Messages, bool AddLineBreak);
bool RuleV1624A(std::string_view GRR, std::string_view GRS, std::string_view GRT, std::string_view GRU,
                const TRuleList &ScheduleNames, std::string &Messages, bool AddLineBreak);
bool RuleV1624B(std::string_view GRR, const TRuleList &ScheduleNames, std::string &Messages, bool AddLineBreak);
bool RuleV1624C(std::string_view GRT, std::string_view GRU, const TRuleList &ScheduleNames, std::string &Messages,
                bool AddLineBreak);
bool RuleV1624D(const TRuleList &ScheduleNames, std::string &Messages, bool AddLineBreak);
bool RuleV1624E(const TRuleList &ScheduleNames, std::string &Messages, bool AddLineBreak);
// Inside a Z schedule: GRU (resp. GRT) of the main form and the schedule's
// preference columns.
bool RuleV1628(std::string_view ParentGRU, const TRuleList &GRW, const TRuleList &GRX, const TRuleList &GRY,
               std::string &Messages, bool AddLineBreak);
bool RuleV1629(std::string_view ParentGRT, std::string_view GSI, std::string_view GSK, const TRuleList &GRW,
               const TRuleList &GRX, const TRuleList &GRY, std::string &Messages, bool AddLineBreak);
bool RuleV1634(std::string_view GSK, std::string_view GSI, std::string &Messages, bool AddLineBreak);
bool RuleV1635A(std::string_view GSJ, std::string_view GSI, std::string &Messages, bool AddLineBreak);
bool RuleV1635B(std::string_view GSK, std::string_view GSL, std::string &Messages, bool AddLineBreak);
bool RuleV1636A(std::string_view GSN, std::string_view GSR, std::string &Messages, bool AddLineBreak);
bool RuleV1636B(std::string_view GSN, std::string_view GSR, std::string &Messages, bool AddLineBreak);
bool RuleV1637A(std::string_view GSM, std::string_view GSN, std::string_view GSP, std::string_view GSQ,
                std::string_view GSO, std::string &Messages, bool AddLineBreak);
bool RuleV1637B(std::string_view GSP, std::string_view GSQ, std::string &Messages, bool AddLineBreak);

}  // namespace zm
