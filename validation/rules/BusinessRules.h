// Rules on a business's state codes (V375A, V375B), lodgment period (V380A,
// V380B) and turnover range (V383A, V383B).
#pragma once

#include <string>
#include <string_view>

#include "validation/rules/RuleMessages.h"

namespace zm {

// Every DZQ state code of the form, in file order.
bool RuleV375A(const TRuleList &DZQ, std::string_view Description, std::string &Messages, bool AddLineBreak);
bool RuleV375B(const TRuleList &DZQ, std::string_view Description, std::string &Messages, bool AddLineBreak);

// DZZ turnover range, IKL lodgment period, FAC and FAJ turnover details.
bool RuleV380A(std::string_view DZZ, std::string_view IKL, std::string_view Description, std::string &Messages,
               bool AddLineBreak);
bool RuleV380B(std::string_view DZZ, std::string_view IKL, std::string_view Description, std::string &Messages,
               bool AddLineBreak);
bool RuleV383A(std::string_view DZZ, std::string_view FAC, std::string_view FAJ, std::string_view Description,
               std::string &Messages, bool AddLineBreak);
bool RuleV383B(std::string_view FAC, std::string_view FAJ, std::string_view DZZ, std::string_view Description,
               std::string &Messages, bool AddLineBreak);

}  // namespace zm
