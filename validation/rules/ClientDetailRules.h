// Rules of a client's identity and address details: test tax file numbers
// (V1203), "AS ABOVE" and care-of references in addresses (V1212 to V1214),
// title and suffix codes (V1215, V1216) and the first letter of a name
// (V1217).
#pragma once

#include <string>
#include <string_view>

#include "validation/rules/RuleMessages.h"

namespace zm {

bool RuleV1203(bool TestReturn, std::string_view Value, std::string &Messages, bool AddLineBreak);
bool RuleV1212(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);
// Every value of the item's own tag: V1213 looks at the first, V1214 at the
// second (empty when there is none).
bool RuleV1213(const TRuleList &Values, std::string_view Description, std::string &Messages, bool AddLineBreak);
bool RuleV1214(const TRuleList &Values, std::string_view Description, std::string &Messages, bool AddLineBreak);
bool RuleV1215(std::string_view Value, std::string &Messages, bool AddLineBreak);
bool RuleV1216(std::string_view Value, std::string &Messages, bool AddLineBreak);
bool RuleV1217(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);

}  // namespace zm
