// Rules of an email address (V1572A to V1572G). The empty value passes
// every one of them.
#pragma once

#include <string>
#include <string_view>

namespace zm {

bool RuleV1572A(std::string_view Value, std::string &Messages, bool AddLineBreak);  // misplaced or repeated "@"
bool RuleV1572B(std::string_view Value, std::string &Messages, bool AddLineBreak);  // misplaced or doubled "."
bool RuleV1572C(std::string_view Value, std::string &Messages, bool AddLineBreak);  // ".@" or "@."
bool RuleV1572D(std::string_view Value, std::string &Messages, bool AddLineBreak);  // forbidden characters
bool RuleV1572E(std::string_view Value, std::string &Messages, bool AddLineBreak);  // no "@"
bool RuleV1572F(std::string_view Value, std::string &Messages, bool AddLineBreak);  // a blank
bool RuleV1572G(std::string_view Value, std::string &Messages, bool AddLineBreak);  // no "."

}  // namespace zm
