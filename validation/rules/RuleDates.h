// Dates of the rule library: whole days counted from 30 December 1899, so
// that 1 January 1900 is day 2; 0 means "no date".
#pragma once

#include <cstdint>
#include <string_view>

namespace zm {

using TDate = int32_t;

// The day number of a calendar date (proleptic Gregorian, years 1 to 9999);
// 0 when year, month and day form no date.
TDate EncodeDate(int32_t Year, int32_t Month, int32_t Day);

// The calendar date of a day number from EncodeDate. Returns false (and
// leaves the outputs alone) for 0 or a number outside years 1 to 9999.
bool DecodeDate(TDate Date, int32_t &Year, int32_t &Month, int32_t &Day);

// The date of an ELS Date8 text "DDMMCCYY"; 0 when the text is no date.
// Each part is read as a decimal integer (leading blanks and a sign allowed),
// so " 1012008" is 1 January 2008.
TDate Date8ToDateTime(std::string_view Text);

}  // namespace zm
