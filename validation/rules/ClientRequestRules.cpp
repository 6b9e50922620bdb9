/*
 * Checks requests and client updates one rule at a time: a rule works out a condition that is true
 * when the rule is broken and returns what AppendMessage makes of it, the message text and
 * Messages. The rules keep no state and don't call one another. Flags are compared exactly with
 * "Y", so a blank flag counts as not set.
 */
#include "validation/rules/ClientRequestRules.h"

#include "validation/rules/RuleLists.h"

namespace zm {

namespace {

// Tax agent numbers for which these requests are refused, compared as
// written (no padding).
const TTextArray kRefusedAgents = {"00001333", "00001010", "00001118"};

}  // namespace

bool RuleV513(std::string_view AAD, std::string_view APR, const TRuleList &ScheduleNames, std::string &Messages,
              bool AddLineBreak) {
  return AppendMessage(AAD == APR && !ListContains(ScheduleNames, "A"), AddLineBreak,
                       "V513 - Other attachments schedule must be present", Messages);
}

bool RuleV802(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(Value.find('~') != std::string_view::npos, AddLineBreak, "V802 - Value cannot be amended (",
                       Description, ")", Messages);
}

bool RuleV1128C(std::string_view ECY, std::string_view EBN, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(!ECY.empty() && EBN.empty(), AddLineBreak, "V1128C - Australian Business Number absent",
                       Messages);
}

bool RuleV1132(std::string_view FPI, std::string_view FPH, std::string_view FPD, std::string &Messages,
               bool AddLineBreak) {
  // A blank FPI is treated like "N": with FPI empty and FPD "Y" the rule fails.
  return AppendMessage(FPI != "Y" && (FPH == "Y" || FPD == "Y"), AddLineBreak,
                       "V1132 - Transaction only valid for existing clients", Messages);
}

bool RuleV1133(std::string_view FPE, std::string_view FPI, std::string_view FPC, std::string_view FPH,
               std::string &Messages, bool AddLineBreak) {
  // FPC needs FPE or FPI beside it and never goes with FPH: FPC, FPI and FPH all "Y" still fails.
  const bool failed = FPC == "Y" && ((FPE != "Y" && FPI != "Y") || FPH == "Y");
  return AppendMessage(failed, AddLineBreak, "V1133 - Transaction valid only for existing or added clients",
                       Messages);
}

bool RuleV1136(std::string_view FPI, std::string_view FPE, std::string &Messages, bool AddLineBreak) {
  // V1133 accepts FPE and FPI together, so that clash is caught here.
  return AppendMessage(FPI == "Y" && FPE == "Y", AddLineBreak, "V1136 - Transaction cannot add an existing client",
                       Messages);
}

bool RuleV1139(std::string_view BGB, std::string_view BGC, std::string &Messages, bool AddLineBreak) {
  // Other values of BGB may carry a BGC.
  return AppendMessage(IsOneOf(BGB, {"AS", "CS"}) && !BGC.empty(), AddLineBreak,
                       "V1139 - Type of client list report is not required", Messages);
}

bool RuleV1141(std::string_view FPC, std::string_view AAE, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(FPC == "Y" && IsOneOf(AAE, kRefusedAgents), AddLineBreak,
                       "V1141 - ELS activity Statement request is not valid for this taxagent number", Messages);
}

bool RuleV1142(std::string_view BGA, std::string_view AAE, std::string &Messages, bool AddLineBreak) {
  // Shares its list with V1141: a number added there is refused by both rules.
  return AppendMessage(BGA == "Y" && IsOneOf(AAE, kRefusedAgents), AddLineBreak,
                       "V1142 - Request not valid for this tax agent number", Messages);
}

}  // namespace zm
