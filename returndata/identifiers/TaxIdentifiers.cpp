/*
 * Tests and formats Australian tax identifiers. The check routines share one course: blank text
 * passes at once, then the text is reduced to its digits, its length is tested, and a weighted sum
 * is compared with a modulus or check digit. The ABN and DIN tests share AbnSumValid, and most
 * masks go straight to Mask. Nothing is kept between calls, and the callers' text stays unchanged
 * except in StripSpaces, which edits its argument.
 */
#include "returndata/identifiers/TaxIdentifiers.h"

#include <cmath>
#include <initializer_list>

#include "base/Text.h"

namespace zm {

namespace {

bool IsBlankText(std::string_view Text) { return Trim(Text).empty(); }

// An empty text counts as all digits; the callers have returned for blank text before they ask.
bool AllDigits(std::string_view Text) {
  for (char c : Text)
    if (c < '0' || c > '9') return false;
  return true;
}

int DigitValue(char C) { return (C >= '0' && C <= '9') ? C - '0' : 0; }

std::string WithoutBlanks(std::string_view Text) {
  // StripSpaces changes the string it is given, so it gets a copy.
  std::string s(Text);
  return StripSpaces(s);
}

// Sum of the digit values of Digits weighted by Weights, position by position.
int32_t WeightedSum(std::string_view Digits, std::initializer_list<int32_t> Weights) {
  int32_t sum = 0;
  size_t i = 0;
  // Stops at the shorter of the two. Eight weights over nine digits therefore leave the ninth, the
  // check digit, out of the sum.
  for (int32_t w : Weights) {
    if (i >= Digits.size()) break;
    sum += DigitValue(Digits[i++]) * w;
  }
  return sum;
}

// The ABN test over eleven digits: the first digit less one, weighted, the sum
// divisible by 89.
bool AbnSumValid(std::string_view Digits) {
  // Needs at least eleven digits and ignores the rest. For 23456789050: (2 - 1) * 10 = 10, the
  // other ten digits add 435, and 445 = 5 * 89 passes.
  int32_t sum = (DigitValue(Digits[0]) - 1) * 10 +
                WeightedSum(Digits.substr(1, 10), {1, 3, 5, 7, 9, 11, 13, 15, 17, 19});
  return sum % 89 == 0;
}

// Blanks removed, "0" put in front up to MinLength, then the groups of the
// given sizes joined by one blank; characters past the last group are dropped.
std::string Mask(std::string_view Text, size_t MinLength, std::initializer_list<size_t> Groups) {
  std::string s = WithoutBlanks(Text);
  // Must come before the filling, or blank text would be shown as a row of zeros.
  if (s.empty()) return s;
  if (s.size() < MinLength) s.insert(0, MinLength - s.size(), '0');
  std::string result;
  size_t pos = 0;
  for (size_t g : Groups) {
    if (pos >= s.size()) break;
    if (!result.empty()) result += ' ';
    result += s.substr(pos, g);
    pos += g;
  }
  return result;
}

}  // namespace

double PowerOf(int32_t Base, int32_t Exponent) {
  // Works for negative exponents too: 2 and -1 give e^(-0.693...), about 0.5.
  long double e = static_cast<long double>(Exponent) * std::log(static_cast<long double>(Base));
  return static_cast<double>(std::exp(e));
}

std::string KeepChars(std::string_view Text, TCharSet CharSet) {
  std::string result(Text.size(), '\0');
  size_t kept = 0;
  for (char c : Text)
    if (CharSet.Contains(static_cast<unsigned char>(c))) result[kept++] = c;
  result.resize(kept);
  return result;
}

std::string StripSpaces(std::string &Text) {
  std::string out;
  out.reserve(Text.size());
  for (char c : Text)
    if (c != ' ') out += c;
  Text = out;
  return out;
}

bool IsValidABN(std::string_view Text) {
  if (IsBlankText(Text)) return true;
  // Any character that is not a digit is dropped here, whereas the other checks refuse everything
  // except blanks.
  std::string digits = KeepChars(Text, DigitChars);
  if (digits.empty() || digits[0] == '0' || digits.size() < 11) return false;
  return AbnSumValid(digits);
}

// Blanks separate digit groups; any other character that is not a digit
// makes a TFN, DIN, ACN, SFN or EGN invalid.
bool IsValidTFN(std::string_view Text) {
  if (IsBlankText(Text)) return true;
  std::string trimmed = Trim(Text);
  if (trimmed == "0" || trimmed[0] == '0') return false;
  std::string s = WithoutBlanks(Text);
  if (!AllDigits(s)) return false;
  if (s.find_first_not_of('0') == std::string::npos) return false;
  if (s.size() < 7 || s.size() > 9) return false;
  static constexpr int32_t kWeights[] = {10, 7, 8, 4, 6, 3, 5, 2};
  int32_t sum = 0;
  // The last digit weighs 1 whatever the length, so it is added separately. For 12345677 the first
  // seven give 147, plus 7 is 154 = 14 * 11. The limit of nine digits keeps i within the eight
  // weights.
  for (size_t i = 0; i + 1 < s.size(); ++i) sum += DigitValue(s[i]) * kWeights[i];
  sum += DigitValue(s.back());
  return sum % 11 == 0;
}

bool IsValidDIN(std::string_view Text) {
  if (IsBlankText(Text)) return true;
  std::string digits = WithoutBlanks(Text);
  if (!AllDigits(digits)) return false;
  if (digits.size() < 9) return false;
  if (digits.size() < 11) digits.insert(0, 11 - digits.size(), '0');
  if (digits.size() > 11) return false;
  // The last two digits go to the front to give the ABN layout: 123456735 is filled to 00123456735
  // and becomes 35001234567, whose sum is 445 = 5 * 89.
  std::string moved = digits.substr(9, 2) + digits.substr(0, 9);
  if (moved[0] == '0') return false;
  return AbnSumValid(moved);
}

bool IsValidACN(std::string_view Text) {
  if (IsBlankText(Text)) return true;
  if (Trim(Text) == "0") return false;
  std::string s = WithoutBlanks(Text);
  if (s.size() != 9 || !AllDigits(s)) return false;
  int32_t sum = WeightedSum(s, {8, 7, 6, 5, 4, 3, 2, 1});
  int32_t check = DigitValue(s[8]);
  // For small sums the check digit must make up exactly 10. All zeros fail here, since no single
  // digit can add 10 to a sum of 0.
  if (sum <= 10) return sum + check == 10;
  int32_t rest = sum % 10;
  return (rest == 0 && check == 0) || rest + check == 10;
}

bool IsValidSFN(std::string_view Text) {
  if (IsBlankText(Text)) return true;
  if (Trim(Text) == "0") return false;
  std::string s = WithoutBlanks(Text);
  if (s.size() != 9 || !AllDigits(s)) return false;
  // For 123456780 the sum is 1528, the remainder 10. As 10 is no single digit, it is matched by a
  // check digit of 0.
  int32_t rest = WeightedSum(s, {32, 16, 8, 4, 2, 1, 128, 64}) % 11;
  int32_t check = DigitValue(s[8]);
  return (rest == 10 && check == 0) || (rest < 10 && rest == check);
}

bool IsValidEGN(std::string_view Text) {
  if (IsBlankText(Text)) return true;
  if (Trim(Text) == "0") return false;
  std::string s = WithoutBlanks(Text);
  // Eight zeros sum to 0, which is divisible by 11, so they have to be refused explicitly.
  if (Trim(s) == "00000000") return false;
  if (s.size() != 8 || !AllDigits(s)) return false;
  int32_t sum = WeightedSum(s, {10, 7, 8, 4, 6, 3, 5}) + DigitValue(s[7]);
  return sum % 11 == 0;
}

std::string FormatABN(std::string_view Text) { return Mask(Text, 11, {2, 3, 3, 3}); }
std::string FormatDIN(std::string_view Text) { return Mask(Text, 11, {2, 3, 3, 3}); }
std::string FormatACN(std::string_view Text) { return Mask(Text, 9, {3, 3, 3}); }
std::string FormatSFN(std::string_view Text) { return Mask(Text, 9, {4, 3, 2}); }
std::string FormatEGN(std::string_view Text) { return Mask(Text, 8, {3, 3, 2}); }

std::string FormatTFN(std::string_view Text) {
  std::string s = WithoutBlanks(Text);
  // The length selects the grouping, and a minimum of 0 means no zeros are added. Other lengths
  // come back ungrouped with their blanks removed.
  switch (s.size()) {
    case 7: return Mask(s, 0, {1, 3, 3});
    case 8: return Mask(s, 0, {2, 3, 3});
    case 9: return Mask(s, 0, {3, 3, 3});
    default: return s;
  }
}

}  // namespace zm
