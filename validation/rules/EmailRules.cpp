/*
 * Checks an email address with plain character and substring searches; the address is not parsed
 * into parts. A rule reduces its test to one bool, passes it with its message text to
 * AppendMessage and returns that call's answer. The rules share no state and can run in any order,
 * so one value can break several: "a..@b" fails both V1572B and V1572C.
 */
#include "validation/rules/EmailRules.h"

#include <algorithm>

#include "validation/rules/RuleMessages.h"

namespace zm {

namespace {

bool Holds(std::string_view Text, std::string_view Part) { return Text.find(Part) != std::string_view::npos; }

// The first or the last character is C.
bool AtAnEnd(std::string_view Text, char C) { return !Text.empty() && (Text.front() == C || Text.back() == C); }

}  // namespace

bool RuleV1572A(std::string_view Value, std::string &Messages, bool AddLineBreak) {
  // A value without "@" has a count of 0 and passes here; V1572E reports it.
  const bool failed = AtAnEnd(Value, '@') || std::count(Value.begin(), Value.end(), '@') > 1;
  return AppendMessage(failed, AddLineBreak, "V1572A - Invalid @ symbol in email address", Messages);
}

bool RuleV1572B(std::string_view Value, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(AtAnEnd(Value, '.') || Holds(Value, ".."), AddLineBreak, "V1572B - Invalid dot in email address",
                       Messages);
}

bool RuleV1572C(std::string_view Value, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(Holds(Value, ".@") || Holds(Value, "@."), AddLineBreak,
                       "V1572C - Invalid dot and @ symbol in email address", Messages);
}

bool RuleV1572D(std::string_view Value, std::string &Messages, bool AddLineBreak) {
  // Double quote, both parentheses, comma, colon, semicolon, both angle
  // brackets, both square brackets and backslash.
  return AppendMessage(Value.find_first_of("\"(),:;<>[]\\") != std::string_view::npos, AddLineBreak,
                       "V1572D - Invalid characters in email address", Messages);
}

bool RuleV1572E(std::string_view Value, std::string &Messages, bool AddLineBreak) {
  // A search in an empty value finds nothing, so without the emptiness test an empty value would
  // fail. V1572G needs the same guard.
  return AppendMessage(!Value.empty() && !Holds(Value, "@"), AddLineBreak,
                       "V1572E - Email address does not include an @ symbol", Messages);
}

bool RuleV1572F(std::string_view Value, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(Holds(Value, " "), AddLineBreak, "V1572F - Email address contains spaces", Messages);
}

bool RuleV1572G(std::string_view Value, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(!Value.empty() && !Holds(Value, "."), AddLineBreak,
                       "V1572G - Email address does not include a dot", Messages);
}

}  // namespace zm
