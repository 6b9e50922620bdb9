// Rules of the name fields (V137A to V141), each over the value and the
// field's description.
#pragma once

#include <string>
#include <string_view>

namespace zm {

// Description does not influence the outcome of these rules; it only names the field in the
// message.
bool RuleV137A(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);
// Both conditions must hold: a value with only the "T/A " start or only the partnership ending
// passes.
bool RuleV137B(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);
bool RuleV137C(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);
bool RuleV137D(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);
// Upper and lower case count alike, and the position in the value does not matter.
bool RuleV137E(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);
// An empty value passes, so this rule does not make a field mandatory.
bool RuleV138A(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);
bool RuleV138B(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);
bool RuleV138C(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);
// The combination is looked for in the value alone, not across neighbouring fields.
bool RuleV139(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);
bool RuleV140(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);
bool RuleV141(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);

}  // namespace zm
