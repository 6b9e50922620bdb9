// The format checks of the ELS data types. Each answers true when the text is
// NOT valid for its type; the empty text is valid for every one of them.
#pragma once

#include <string_view>

namespace zm {

bool IsInvalidText(std::string_view Text);                // TEXT (V9)
bool IsInvalidNameText(std::string_view Text);            // NAME TEXT (V42)
bool IsInvalidAddressText(std::string_view Text);         // ADDRESS TEXT (V71)
bool IsInvalidRestrictedNameText(std::string_view Text);  // RSTD NAME TEXT (V15)
bool IsInvalidFreeText(std::string_view Text);            // FREE TEXT (no code)
bool IsInvalidDate8(std::string_view Text);               // DATE8 (V11)
bool IsInvalidTime4(std::string_view Text);               // TIME4 (V12)
// DEC2..DEC5 with N = 2..5 (V13, V14, V37, V31).
bool IsInvalidDecimal(std::string_view Text, int N);
// $ (false, false; V23), $/L (true, false; V40), $C (false, true; V38).
bool IsInvalidMoney(std::string_view Text, bool AllowSlashL, bool RequireCents);
bool IsInvalidQuestion(std::string_view Text);            // QUESTION (V43)
// INTEGER (V44): not empty and not optional blanks, an optional sign and
// decimal digits that fit 64 bits. Hexadecimal forms are invalid here.
bool IsInvalidInteger(std::string_view Text);

}  // namespace zm
