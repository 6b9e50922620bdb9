// Byte-text helpers shared by every subsystem. Texts are single-byte; nothing
// here depends on the C locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zm {

// Removes the characters with codes 0 to 32 from both ends (or one end).
std::string Trim(std::string_view s);
std::string_view TrimView(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

// Maps only 'a'..'z' (resp. 'A'..'Z'); every other byte stays as it is.
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);

// Compares ignoring the case of ASCII letters only.
bool SameText(std::string_view a, std::string_view b);
int CompareText(std::string_view a, std::string_view b);  // <0, 0, >0
// True when Text begins with SubText, ignoring the case of ASCII letters.
bool StartsText(std::string_view SubText, std::string_view Text);

// The general integer reading: optional leading blanks, an optional '+' or
// '-', then decimal digits, or hexadecimal digits after "$", "x", "X", "0x"
// or "0X"; nothing may follow. Decimal values must fit the type; hexadecimal
// ones may use the whole bit pattern ("$FFFFFFFF" reads as -1).
bool TryStrToInt(std::string_view s, int32_t &value);
bool TryStrToInt64(std::string_view s, int64_t &value);
int32_t StrToIntDef(std::string_view s, int32_t def);
int64_t StrToInt64Def(std::string_view s, int64_t def);

// The strict reading for values that reach a return or a rule: optional
// leading blanks, an optional sign and decimal digits only (no hexadecimal).
bool TryStrToDecimalInt(std::string_view s, int32_t &value);
bool TryStrToDecimalInt64(std::string_view s, int64_t &value);

std::string IntToStr(int64_t v);

}  // namespace zm
