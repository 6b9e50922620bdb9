// Identifier rules: ACN/ARBN (V19), tax file number (V20), tax agent
// number (V21).
#pragma once

#include <string>
#include <string_view>

namespace zm {

// Description is passed by the dispatch but not used.
bool RuleV19(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);
bool RuleV20(std::string_view Value, std::string &Messages, bool AddLineBreak);
bool RuleV21(std::string_view Value, std::string &Messages, bool AddLineBreak);

}  // namespace zm
