/*
 * Converts doubles to text and back through std::to_chars and std::from_chars. Writing takes the
 * rounded scientific form apart into digits and exponent, then lays them out in fixed or exponent
 * notation. Reading checks the whole text against a narrow grammar first and converts only what
 * passed.
 */
#include "fieldaccess/FloatText.h"

#include <charconv>
#include <cmath>

#include "base/Text.h"

namespace zm {

namespace {

constexpr int kPrecision = 15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string FloatToStr(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  // Negative zero ends here too and loses its sign.
  if (value == 0) return "0";

  // d.dddddddddddddde+XX: fifteen significant digits, correctly rounded.
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                 std::chars_format::scientific, kPrecision - 1);
  const std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
  const size_t ePos = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, ePos))
    if (IsDigit(c)) digits += c;
  int exp10 = 0;
  // A '+' is skipped because from_chars refuses it; a '-' is kept, so "e-05" gives -5.
  std::from_chars(sci.data() + ePos + (sci[ePos + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exp10);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = value < 0 ? "-" : "";
  // The number of digits before the point; the value is 0.ddd x 10^before.
  const int before = exp10 + 1;
  if (before > kPrecision || before < -3) {
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out.append(digits, 1);
    }
    out += 'E';
    out += IntToStr(exp10);
  } else if (before <= 0) {
    out += "0.";
    // 0.00012 has the digits "12" and before = -3, so three zeros follow the point.
    out.append(static_cast<size_t>(-before), '0');
    out += digits;
  } else {
    const auto whole = static_cast<size_t>(before);
    if (digits.size() <= whole) {
      out += digits;
      out.append(whole - digits.size(), '0');
    } else {
      out.append(digits, 0, whole);
      out += '.';
      out.append(digits, whole);
    }
  }
  return out;
}

bool TryStrToFloat(std::string_view text, double &value) {
  const std::string s = Trim(text);
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  // For blank text s[0] is the terminating zero, so the start stays 0 and the digit count below
  // refuses the text.
  const size_t numberStart = s[0] == '+' ? 1 : 0;  // from_chars takes no '+'
  size_t mantissaDigits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++mantissaDigits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++mantissaDigits;
  }
  if (mantissaDigits == 0) return false;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  if (i != s.size()) return false;

  double result = 0;
  const auto res = std::from_chars(s.data() + numberStart, s.data() + s.size(), result,
                                   std::chars_format::general);
  // A well-formed number can still fail here: "1E999" is out of a double's range, and value keeps
  // its old content.
  if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return false;
  value = result;
  return true;
}

}  // namespace zm
