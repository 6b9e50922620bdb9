// The M notes. A note "fails" when it applies; its message is a head, the
// description and ")". The note dispatch passes AddLineBreak false.
#pragma once

#include <string>
#include <string_view>

namespace zm {

bool RuleM501(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);
bool RuleM502(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);
bool RuleM503(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);
bool RuleM505(std::string_view FamilyName, std::string_view FirstName, std::string_view Description,
              std::string &Messages, bool AddLineBreak);
// Line: the item's value; NextLine: the value of the next item of the same tag.
bool RuleM506(std::string_view Line, std::string_view NextLine, std::string_view Description, std::string &Messages,
              bool AddLineBreak);
bool RuleM569(std::string_view ABV, std::string_view BFE, std::string_view ANH, std::string_view Description,
              std::string &Messages, bool AddLineBreak);
bool RuleM570(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);
bool RuleM571(std::string_view FIG, std::string_view FIH, std::string_view Description, std::string &Messages,
              bool AddLineBreak);

}  // namespace zm
