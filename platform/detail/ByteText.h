// Small byte-text helpers private to the platform layer (which sits below
// the return-data library and so cannot use its text helpers).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zm::platform_detail {

// Removes codes 0 to 32 from both ends.
std::string_view TrimView(std::string_view s);
std::string UpperAscii(std::string_view s);
bool SameAscii(std::string_view a, std::string_view b);
bool StartsWithAscii(std::string_view s, std::string_view prefix);  // without regard to case
// Optional blanks, optional sign, decimal digits, or hexadecimal digits after
// "$", "x", "X", "0x", "0X"; nothing may follow. Hexadecimal may use all 32 bits.
bool TryReadInt32(std::string_view s, int32_t &value);
// The whole content of a file; false when it cannot be read.
bool ReadWholeFile(const std::string &fileName, std::string &content);
// Writes the content to a temporary file in the same folder, flushes it and
// renames it over fileName (keeping an existing file's mode; a symbolic link
// keeps pointing at the replaced file). False on any
// failure; the old file then stays as it was.
bool SaveFileAtomically(const std::string &fileName, std::string_view content);

}  // namespace zm::platform_detail
