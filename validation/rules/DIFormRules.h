// The DI form's own rules: declaration date, ABN and EIN, test identifiers,
// the fuel purchase dates, ABN/EIN/ABN division presence and the claim lines.
#pragma once

#include <string>
#include <string_view>

#include "validation/rules/RuleMessages.h"

namespace zm {

// Only a date later than Today() breaks this rule, so a declaration made today passes.
bool RuleV253(std::string_view Value, std::string &Messages, bool AddLineBreak);
bool RuleV1200(std::string_view Value, std::string &Messages, bool AddLineBreak);
// The two directions exclude each other through TestReturn, so one call adds at most one message.
// An empty Value passes on a test return.
bool RuleV1204(bool TestReturn, std::string_view Value, std::string &Messages, bool AddLineBreak);
// A number that IsInvalidTaxAgentNumber rejects ends the rule at once with false and no message;
// the test or production comparison is made only for the others.
bool RuleV1211(bool TestReturn, std::string_view AAE, std::string &Messages, bool AddLineBreak);
bool RuleV1219(std::string_view Value, std::string &Messages, bool AddLineBreak);
// FQF is the start and FQG the end of the period; equal dates pass.
bool RuleV1509(std::string_view FQF, std::string_view FQG, std::string &Messages, bool AddLineBreak);
// Together with RuleV1565C this demands exactly one of EBN and GLS: this rule catches neither, the
// other catches both.
bool RuleV1565B(std::string_view EBN, std::string_view GLS, std::string &Messages, bool AddLineBreak);
bool RuleV1565C(std::string_view EBN, std::string_view GLS, std::string &Messages, bool AddLineBreak);
// Breaks when GLS and ECY are both filled or both empty, so exactly one must be given.
bool RuleV1931(std::string_view GLS, std::string_view ECY, std::string &Messages, bool AddLineBreak);
// The reverse of RuleV1931: EBN and ECY must be both filled or both empty.
bool RuleV1935(std::string_view EBN, std::string_view ECY, std::string &Messages, bool AddLineBreak);

// Claim lines: the activity column GLU and the fuel type column GLV.
bool RuleV1929(const TRuleList &GLU, const TRuleList &GLV, std::string &Messages, bool AddLineBreak);
// The V1934 rules take the fuel column first, the opposite of RuleV1929. Both columns have the
// same type, so swapped arguments still compile.
bool RuleV1934A(const TRuleList &GLV, const TRuleList &GLU, std::string &Messages, bool AddLineBreak);
bool RuleV1934B(const TRuleList &GLV, const TRuleList &GLU, std::string &Messages, bool AddLineBreak);
// An ETL line without an activity breaks this rule, because an empty code is not ROAD.
bool RuleV1934C(const TRuleList &GLV, const TRuleList &GLU, std::string &Messages, bool AddLineBreak);
bool RuleV1934D(const TRuleList &GLV, const TRuleList &GLU, std::string &Messages, bool AddLineBreak);
bool RuleV1934E(const TRuleList &GLV, const TRuleList &GLU, std::string &Messages, bool AddLineBreak);
bool RuleV1934F(const TRuleList &GLV, const TRuleList &GLU, std::string &Messages, bool AddLineBreak);
bool RuleV1934G(const TRuleList &GLV, const TRuleList &GLU, std::string &Messages, bool AddLineBreak);
bool RuleV1934H(const TRuleList &GLV, const TRuleList &GLU, std::string &Messages, bool AddLineBreak);

}  // namespace zm
