// The maximum-length rule V7 and the rules of the ELS data types. The
// controller and the data-type dispatch call them for a non-empty value with
// AddLineBreak set; V11 is also an edit code of the dispatch.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zm {

bool RuleV7(std::string_view Description, std::string_view Value, int32_t MaxLength, std::string &Messages,
            bool AddLineBreak);

bool RuleV9(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);   // TEXT
bool RuleV11(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);  // DATE8
bool RuleV12(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);  // TIME4
bool RuleV13(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);  // DEC2
bool RuleV14(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);  // DEC3
bool RuleV15(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);  // RSTD NAME TEXT
bool RuleV23(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);  // $
bool RuleV31(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);  // DEC5
bool RuleV37(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);  // DEC4
bool RuleV38(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);  // $C
bool RuleV40(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);  // $/L
bool RuleV42(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);  // NAME TEXT
bool RuleV43(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);  // QUESTION
bool RuleV44(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);  // INTEGER
bool RuleV71(std::string_view Value, std::string &Messages, bool AddLineBreak);                                // ADDRESS TEXT

}  // namespace zm
