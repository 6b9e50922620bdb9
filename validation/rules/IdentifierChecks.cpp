/*
 * Validates identifiers by weighted digit sums and compares them with tables of test numbers. File
 * numbers are judged exactly as typed, while the other checksum tests and the table lookups first
 * drop everything but digits. Mind the direction of the answers: some functions return true for a
 * valid number, others for an invalid one, and they also differ on empty text.
 */
#include "validation/rules/IdentifierChecks.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "base/Text.h"
#include "returndata/identifiers/TaxIdentifiers.h"
#include "validation/rules/TestIdentifiers.h"

namespace zm {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int DigitAt(std::string_view s, std::size_t i) { return s[i] - '0'; }

// Only ever lengthens: a text already at Length or beyond comes back uncut.
std::string PadWithZeros(std::string Digits, std::size_t Length) {
  if (Digits.size() < Length) Digits.insert(0, Length - Digits.size(), '0');
  return Digits;
}

bool IsInTable(std::string_view Text, std::span<const std::string_view> Table) {
  const std::string digits = KeepChars(Text, DigitChars);
  if (digits.empty()) return false;
  return std::find(Table.begin(), Table.end(), digits) != Table.end();
}

}  // namespace

bool IsValidFileNumber(std::string_view Text) {
  // The three tables agree in their first six weights and end in 1; the longer ones insert 5, or 5
  // and 2, before that last weight.
  static constexpr int kWeights7[] = {10, 7, 8, 4, 6, 3, 1};
  static constexpr int kWeights8[] = {10, 7, 8, 4, 6, 3, 5, 1};
  static constexpr int kWeights9[] = {10, 7, 8, 4, 6, 3, 5, 2, 1};
  if (Text.empty()) return true;
  if (Text[0] == '0') return false;
  const int *weights = nullptr;
  switch (Text.size()) {
    case 7: weights = kWeights7; break;
    case 8: weights = kWeights8; break;
    case 9: weights = kWeights9; break;
    default: return false;
  }
  int sum = 0;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    // A blank or a letter is no digit of a file number.
    if (!IsDigit(Text[i])) return false;
    // For "1000001" the sum is 1 * 10 + 1 * 1 = 11, which is divisible by 11, so the number
    // passes.
    sum += DigitAt(Text, i) * weights[i];
  }
  return sum % 11 == 0;
}

bool IsAllDigits(std::string_view Text) {
  // all_of is true for an empty range, so without this test an empty text would count as all
  // digits.
  if (Trim(Text).empty()) return false;
  return std::all_of(Text.begin(), Text.end(), IsDigit);
}

bool IsInvalidTaxAgentNumber(std::string_view Text) {
  static constexpr int kWeights[] = {7, 9, 8, 4, 6, 3, 5, 1};
  const std::string kept = KeepChars(Text, DigitChars);
  if (!IsAllDigits(kept)) return true;
  const std::string digits = PadWithZeros(kept, 8);
  // Zeros give the sum 0, which is divisible by 11 and would pass.
  if (digits == "00000000") return true;
  int sum = 0;
  for (std::size_t i = 0; i < 8; ++i) sum += DigitAt(digits, i) * kWeights[i];
  return sum % 11 != 0;
}

bool IsInvalidACN(std::string_view Text) {
  static constexpr int kWeights[] = {8, 7, 6, 5, 4, 3, 2, 1};
  const std::string kept = KeepChars(Text, DigitChars);
  if (kept.empty()) return true;
  const std::string digits = PadWithZeros(kept, 9);
  if (digits == "000000000") return true;
  int s = 0;
  for (std::size_t i = 0; i < 8; ++i) s += DigitAt(digits, i) * kWeights[i];
  const int c = DigitAt(digits, 8);
  bool valid;
  // The last digit must bring the sum up to a multiple of 10. "000000804" gives s = 8 * 2 = 16, r
  // = 6, and 6 + 4 = 10 passes. When r is 0 the check digit must be 0, as no single digit could
  // add 10.
  if (s > 10) {
    const int r = s % 10;
    valid = (r == 0 && c == 0) || (r != 0 && r + c == 10);
  } else {
    valid = s + c == 10;
  }
  return !valid;
}

bool IsValidELSABN(std::string_view Text) {
  static constexpr int kWeights[] = {10, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19};
  if (Trim(Text).empty()) return true;
  const std::string digits = KeepChars(Text, DigitChars);
  if (digits.size() != 11 || digits == "00000000000") return false;
  // The first digit is lowered by 1 before weighting. "10000001004" gives 0 * 10 + 1 * 13 + 4 * 19
  // = 89, which passes.
  int sum = (DigitAt(digits, 0) - 1) * kWeights[0];
  for (std::size_t i = 1; i < 11; ++i) sum += DigitAt(digits, i) * kWeights[i];
  return sum % 89 == 0;
}

bool IsTestTFN(std::string_view Text) { return IsInTable(Text, TestTaxFileNumbers()); }
bool IsTestTaxAgentNumber(std::string_view Text) { return IsInTable(Text, TestTaxAgentNumbers()); }
bool IsTestABN(std::string_view Text) { return IsInTable(Text, TestABNs()); }

}  // namespace zm
