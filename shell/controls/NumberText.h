// Number texts of the edit controls: reading a typed number, rounding, and
// the display formats. The decimal separator is always "."; rounding to a
// number of digits works on the shortest decimal form of the value, so a
// value shows as it was typed (2.675 rounds to 2.68).
#pragma once

#include <string>
#include <string_view>

namespace zm {

// The marker of a zero that the user typed ("0", "0.00", ...).
inline constexpr double kTypedZero = 0.0011;

// The number of an edited text: a '-' anywhere but first moves to the front,
// only '-', digits and '.' are kept; "0", "0.00", "000.00" and "0.000" give
// the typed-zero marker, an empty result or "-" gives 0. A text that does
// not form a finite number raises EConvertError.
double ReadEditNumber(std::string_view Text);

// Reads a number: optional '-', digits with at most one '.', at least one
// digit, nothing else; the value must be finite. Raises EConvertError
// "'<text>' is not a valid floating point value".
double StrToFloat(std::string_view Text);

// FormatFloat with the patterns "0" (Decimals 0) and "0.00" (Decimals 2):
// the value rounded half away from zero to Decimals digits.
std::string FormatFixedDecimals(double Value, int Decimals);

// Fixed notation rounded to Precision significant digits (0: as many as a
// double holds) and then to Digits decimals, padded to Digits decimals;
// scientific notation when the integer part has more digits than Precision.
std::string FloatToStrFixed(double Value, int Precision, int Digits);

// The general format of "%g": up to 15 significant digits, no trailing
// zeros; scientific ("1E20", "1.5E-10") for very large or small values.
std::string FormatGeneral(double Value);

// Rounds the fraction of Value to Decimals digits, halves to even, and
// answers integer part + rounded fraction (UseRounding false drops the
// fraction). Values not above 0.005 come back unchanged.
double RoundDecimals(double Value, int Decimals, bool UseRounding);

}  // namespace zm
