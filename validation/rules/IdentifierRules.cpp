/*
 * Wraps the identifier checks as rules that report their result through AppendMessage.
 */
#include "validation/rules/IdentifierRules.h"

#include "validation/rules/IdentifierChecks.h"
#include "validation/rules/RuleMessages.h"

namespace zm {

// IsInvalidACN rejects a text without digits, so the emptiness test lets an unfilled field pass.
// V21 does the same; V20 needs no guard because IsValidFileNumber accepts empty text.
bool RuleV19(std::string_view Value, std::string_view, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(!Value.empty() && IsInvalidACN(Value), AddLineBreak, "V19 - Invalid ACN/ARBN", Messages);
}

bool RuleV20(std::string_view Value, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(!IsValidFileNumber(Value), AddLineBreak, "V20 - Invalid TFN", Messages);
}

bool RuleV21(std::string_view Value, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(!Value.empty() && IsInvalidTaxAgentNumber(Value), AddLineBreak,
                       "V21 - Invalid tax agent number", Messages);
}

}  // namespace zm
