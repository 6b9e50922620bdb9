// Rules of the associated individuals and organisations of a registration
// (schedule BH): position held types against the entity type (V480A to
// V480L, V485A, V485B), names of associates (V481, V482) and the company's
// ACN/ARBN (V486, V487).
//
// The rules that look into the BH schedules from the main form take the
// BH schedule's lists; the dispatch hands in empty lists when it has none.
#pragma once

#include <string>
#include <string_view>

#include "validation/rules/RuleMessages.h"

namespace zm {

// Inside a BH schedule: FBH of the main form, FEJ and FEM of the schedule.
bool RuleV480A(std::string_view ParentFBH, std::string_view FEJ, std::string_view FEM, std::string &Messages,
               bool AddLineBreak);
// The main form's FBH, the return's schedule names, all FEJ and all FEM of
// one BH schedule.
bool RuleV480B(std::string_view FBH, const TRuleList &ScheduleNames, const TRuleList &FEJ, const TRuleList &FEM,
               std::string_view Description, std::string &Messages, bool AddLineBreak);
bool RuleV480D(std::string_view FBH, const TRuleList &ScheduleNames, const TRuleList &FEJ, const TRuleList &FEM,
               std::string_view Description, std::string &Messages, bool AddLineBreak);
bool RuleV480E(std::string_view FBH, const TRuleList &ScheduleNames, const TRuleList &FEJ, const TRuleList &FEM,
               std::string_view Description, std::string &Messages, bool AddLineBreak);
bool RuleV480G(std::string_view FBH, const TRuleList &ScheduleNames, std::string_view Description,
               std::string &Messages, bool AddLineBreak);
// FIJ and all FEJ of one BH schedule.
bool RuleV480H(std::string_view FBH, std::string_view FIJ, const TRuleList &FEJ, std::string_view Description,
               std::string &Messages, bool AddLineBreak);
bool RuleV480I(std::string_view FBH, const TRuleList &FEJ, std::string_view Description, std::string &Messages,
               bool AddLineBreak);
bool RuleV480K(std::string_view FBH, const TRuleList &FEJ, const TRuleList &FEM, std::string_view Description,
               std::string &Messages, bool AddLineBreak);
bool RuleV480L(std::string_view FBH, const TRuleList &FEJ, std::string_view Description, std::string &Messages,
               bool AddLineBreak);
bool RuleV481(std::string_view FDY, std::string_view FEK, std::string_view Description, std::string &Messages,
              bool AddLineBreak);
bool RuleV482(std::string_view FED, std::string_view FEA, std::string_view Description, std::string &Messages,
              bool AddLineBreak);
bool RuleV485A(std::string_view FBH, const TRuleList &FEJ, std::string_view FIJ, std::string_view Description,
               std::string &Messages, bool AddLineBreak);
// Inside a BH schedule: its FIJ and all its FEJ.
bool RuleV485B(std::string_view FIJ, const TRuleList &FEJ, std::string_view Description, std::string &Messages,
               bool AddLineBreak);
bool RuleV486(std::string_view FBH, std::string_view DZL, std::string &Messages, bool AddLineBreak);
bool RuleV487(std::string_view FBH, std::string_view FHY, std::string &Messages, bool AddLineBreak);

}  // namespace zm
