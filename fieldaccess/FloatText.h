// Floating-point numbers as field texts, always with "." as the decimal
// separator and never through the C locale.
#pragma once

#include <string>
#include <string_view>

namespace zm {

// General format with up to 15 significant digits: fixed notation while the
// number has at most 15 digits before the point and is not below 0.0001,
// else d.dddE[-]x; no trailing zeros ("2.5", "100", "1E15", "1E-5").
// Not-a-number and the infinities read "NAN", "INF" and "-INF".
std::string FloatToStr(double value);

// Reads optional blanks, an optional sign, digits with an optional "." part
// and an optional exponent ("E" or "e", optional sign, digits), then optional
// blanks. False (and value untouched) for anything else, including a comma.
bool TryStrToFloat(std::string_view text, double &value);

}  // namespace zm
