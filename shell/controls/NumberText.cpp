/*
 * Reads the numbers typed into edit controls and turns doubles into display texts. The formatters
 * break a finite double into its shortest decimal digits and a point position, round that digit
 * string with KeepDigits and lay it out in fixed or scientific form. Reading goes the other way:
 * ReadEditNumber cleans the text and hands it to StrToFloat, which throws on anything that is not
 * a plain finite number. RoundDecimals stands apart: it works on the binary value and sends halves
 * to even, so it can differ from the formatters.
 */
#include "shell/controls/NumberText.h"

#include "returndata/identifiers/TaxIdentifiers.h"
#include "shell/controls/ControlErrors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace zm {

namespace {

// A decimal number: Digits with the decimal point after Point digits (Point
// may lie before the first digit or after the last); no leading zeros.
struct TDecimal {
  bool Negative = false;
  std::string Digits;  // empty: zero
  // The value is 0.Digits times ten to the Point: 120 is "12" with Point 3, 0.0025 is "25" with
  // Point -2.
  int Point = 0;
};

// The shortest decimal form that reads back as Value.
TDecimal ToDecimal(double Value) {
  TDecimal d;
  if (Value == 0 || !std::isfinite(Value)) return d;
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(Value), std::chars_format::scientific);
  const std::string s(buf, res.ptr);
  const size_t e = s.find('e');
  for (size_t i = 0; i < e; ++i)
    if (s[i] != '.') d.Digits.push_back(s[i]);
  // One digit stands before the point, hence the + 1: 26.75 prints as 2.675e+01 and gives "2675"
  // with Point 2.
  d.Point = std::atoi(s.c_str() + e + 1) + 1;
  d.Negative = Value < 0;
  while (!d.Digits.empty() && d.Digits.back() == '0') d.Digits.pop_back();
  return d;
}

// Keeps the first Keep digits, rounding half away from zero.
void KeepDigits(TDecimal &d, int Keep) {
  if (Keep >= static_cast<int>(d.Digits.size())) return;
  // The first dropped place lies above the first digit, so the value is below half a unit: 0.0004
  // to 2 decimals has Keep -1 and becomes zero.
  if (Keep < 0) {
    d.Digits.clear();
    return;
  }
  const bool up = d.Digits[Keep] >= '5';
  d.Digits.resize(Keep);
  if (up) {
    // The carry runs left through the nines: 9.996 to 2 decimals keeps "999", which becomes "000",
    // then "1000" with Point 2, so 10.00.
    int i = Keep - 1;
    while (i >= 0 && d.Digits[i] == '9') d.Digits[i--] = '0';
    if (i >= 0) {
      ++d.Digits[i];
    } else {
      d.Digits.insert(d.Digits.begin(), '1');
      ++d.Point;
    }
  }
  while (!d.Digits.empty() && d.Digits.back() == '0') d.Digits.pop_back();
  if (d.Digits.empty()) d.Point = 0;
}

void RoundToDecimals(TDecimal &d, int Decimals) { KeepDigits(d, d.Point + Decimals); }

std::string FixedText(const TDecimal &d, int Decimals) {
  std::string s;
  if (d.Digits.empty()) {
    s = "0";
  } else {
    if (d.Point <= 0) s = "0";
    for (int i = 0; i < d.Point; ++i) s.push_back(i < static_cast<int>(d.Digits.size()) ? d.Digits[i] : '0');
  }
  if (Decimals > 0) {
    s.push_back('.');
    for (int i = 0; i < Decimals; ++i) {
      const int pos = d.Point + i;
      s.push_back(!d.Digits.empty() && pos >= 0 && pos < static_cast<int>(d.Digits.size()) ? d.Digits[pos] : '0');
    }
  }
  // A value rounded to zero loses its sign: -0.004 to 2 decimals shows as "0.00".
  if (d.Negative && !d.Digits.empty()) s.insert(s.begin(), '-');
  return s;
}

std::string ScientificText(const TDecimal &d, int MinDecimals) {
  std::string s = d.Negative ? "-" : "";
  s.push_back(d.Digits.empty() ? '0' : d.Digits[0]);
  std::string rest = d.Digits.size() > 1 ? d.Digits.substr(1) : std::string();
  while (static_cast<int>(rest.size()) < MinDecimals) rest.push_back('0');
  if (!rest.empty()) s += "." + rest;
  const int exponent = d.Digits.empty() ? 0 : d.Point - 1;
  return s + "E" + std::to_string(exponent);
}

std::string NotANumberText(double Value) {
  return std::isnan(Value) ? "NAN" : Value < 0 ? "-INF" : "INF";
}

}  // namespace

double StrToFloat(std::string_view Text) {
  const auto fail = [&] {
    // A pasted text can be long: the message quotes its start.
    const std::string shown = Text.size() > 40 ? std::string(Text.substr(0, 40)) + "..." : std::string(Text);
    return EConvertError("'" + shown + "' is not a valid floating point value");
  };
  size_t i = 0;
  if (i < Text.size() && Text[i] == '-') ++i;
  int digits = 0, points = 0;
  // from_chars also takes exponents, "inf" and "nan"; this scan refuses them beforehand.
  for (size_t j = i; j < Text.size(); ++j) {
    if (Text[j] >= '0' && Text[j] <= '9')
      ++digits;
    else if (Text[j] == '.')
      ++points;
    else
      throw fail();
  }
  if (digits == 0 || points > 1) throw fail();
  double value = 0;
  const auto res = std::from_chars(Text.data(), Text.data() + Text.size(), value);
  if (res.ec != std::errc() || res.ptr != Text.data() + Text.size() || !std::isfinite(value)) throw fail();
  return value;
}

double ReadEditNumber(std::string_view Text) {
  std::string s(Text);
  const size_t minus = s.find('-', 1);
  if (minus != std::string::npos) {
    // "12-3" becomes "-123"; every minus sign is dropped before the one goes in front.
    std::string moved = "-";
    for (char c : s)
      if ((c >= '0' && c <= '9') || c == '.') moved.push_back(c);
    s = moved;
  }
  std::string kept;
  for (char c : s)
    if (c == '-' || c == '.' || (c >= '0' && c <= '9')) kept.push_back(c);
  // Only these four spellings give the marker; "0.0" is read as a plain 0.
  if (kept == "0" || kept == "0.00" || kept == "000.00" || kept == "0.000") return kTypedZero;
  if (kept.empty() || kept == "-") return 0;
  return StrToFloat(kept);
}

std::string FormatFixedDecimals(double Value, int Decimals) {
  if (!std::isfinite(Value)) return NotANumberText(Value);
  TDecimal d = ToDecimal(Value);
  RoundToDecimals(d, Decimals);
  return FixedText(d, Decimals);
}

std::string FloatToStrFixed(double Value, int Precision, int Digits) {
  if (!std::isfinite(Value)) return NotANumberText(Value);
  constexpr int kMaxPrecision = std::numeric_limits<double>::digits10 + 2;  // 17
  if (Precision <= 0 || Precision > kMaxPrecision) Precision = kMaxPrecision;
  Digits = std::clamp(Digits, 0, 18);
  TDecimal d = ToDecimal(Value);
  KeepDigits(d, Precision);
  // With Precision 3, 12345 keeps "123" at Point 5 and shows as "1.23E4".
  if (d.Point > Precision) return ScientificText(d, 0);
  RoundToDecimals(d, Digits);
  return FixedText(d, Digits);
}

std::string FormatGeneral(double Value) {
  if (!std::isfinite(Value)) return NotANumberText(Value);
  TDecimal d = ToDecimal(Value);
  KeepDigits(d, 15);
  if (d.Digits.empty()) return "0";
  // 0.00001 has Point -4 and stays fixed, 0.000001 has Point -5 and shows as "1E-6".
  if (d.Point > 15 || d.Point < -4) return ScientificText(d, 0);
  return FixedText(d, std::max(0, static_cast<int>(d.Digits.size()) - d.Point));
}

double RoundDecimals(double Value, int Decimals, bool UseRounding) {
  // Written as a negated test so that NaN leaves here too, like negative values and kTypedZero.
  if (!(Value > 0.005) || !std::isfinite(Value)) return Value;
  const double whole = std::trunc(Value);
  double fraction = Value - whole;
  if (UseRounding) {
    const double scale = PowerOf(10, Decimals);
    // 2.125 to 2 decimals gives 12.5, hence 12 and 2.12, where FormatFixedDecimals shows 2.13.
    fraction = std::nearbyint(fraction * scale) / scale;  // halves to even
  } else {
    fraction = 0;
  }
  return whole + fraction;
}

}  // namespace zm
