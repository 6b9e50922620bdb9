// The calling contract shared by every rule routine.
//
// A rule routine is named Rule + its edit code (RuleV20, RuleM501). It takes
// its inputs, then Messages (in and out), then AddLineBreak. It returns true
// when the rule fails (or the note applies) and then appends its fixed message
// to Messages, followed by one carriage return when AddLineBreak is set. On
// success it leaves Messages untouched. No rule raises for any text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zm {

// An ordered list of texts: the values of a repeating tag, a column of a
// repeating group, the names of the return's schedules.
using TRuleList = std::vector<std::string>;

// When Failed: appends Message, then one character 13 when AddLineBreak.
// When not Failed: does nothing at all. Returns Failed, so that a rule can
// end with `return AppendMessage(...)`.
bool AppendMessage(bool Failed, bool AddLineBreak, std::string_view Message, std::string &Messages);

// Appends Head, Description and Tail (the common form "Vnn - ... (", D, ")").
bool AppendMessage(bool Failed, bool AddLineBreak, std::string_view Head, std::string_view Description,
                   std::string_view Tail, std::string &Messages);

}  // namespace zm
