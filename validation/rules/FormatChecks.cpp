/*
 * Tests a text against the format of one data type and answers true for a bad one. The four text
 * types share one scan over a constant character set, while dates, times, decimals, money and
 * integers are checked for length and digits first or handed to a conversion. Nothing is stored
 * between calls. The empty text needs an explicit test in the fixed formats, but passes the
 * character scans by itself.
 */
#include "validation/rules/FormatChecks.h"

#include <cstdint>

#include "base/Text.h"
#include "returndata/identifiers/TaxIdentifiers.h"
#include "validation/rules/RuleDates.h"

namespace zm {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The character sets of the four text types. Codes 0 to 31 and 127 to 255
// lie outside every one of them.
constexpr TCharSet kRestrictedNameChars =
    TCharSet::Of(" '-") + TCharSet::Range('0', '9') + TCharSet::Range('A', 'Z') + TCharSet::Range('a', 'z');
constexpr TCharSet kAddressChars = TCharSet::Of(" -") + TCharSet::Range(38, 41) + TCharSet::Range(47, 57) +
                                   TCharSet::Range('A', 'Z') + TCharSet::Range('a', 'z');
constexpr TCharSet kTextChars = TCharSet::Range(32, 34) + TCharSet::Range(36, 42) + TCharSet::Range(44, 59) +
                                TCharSet::Of("=]") + TCharSet::Range(63, 91) + TCharSet::Range(97, 122);
constexpr TCharSet kNameChars = TCharSet::Range(32, 41) + TCharSet::Range(45, 59) + TCharSet::Of("=") +
                                TCharSet::Range(63, 93) + TCharSet::Range(95, 125);

// The cast to unsigned char keeps codes above 127 from turning negative where char is signed. An
// empty text never enters the loop and so has nothing outside the set.
bool HasCharOutside(std::string_view Text, TCharSet Allowed) {
  for (char c : Text)
    if (!Allowed.Contains(static_cast<unsigned char>(c))) return true;
  return false;
}

}  // namespace

bool IsInvalidText(std::string_view Text) { return HasCharOutside(Text, kTextChars); }
bool IsInvalidNameText(std::string_view Text) { return HasCharOutside(Text, kNameChars); }
bool IsInvalidAddressText(std::string_view Text) { return HasCharOutside(Text, kAddressChars); }
bool IsInvalidRestrictedNameText(std::string_view Text) { return HasCharOutside(Text, kRestrictedNameChars); }

bool IsInvalidFreeText(std::string_view Text) { return Text.find_first_of("^~") != std::string_view::npos; }

bool IsInvalidDate8(std::string_view Text) {
  if (Text.empty()) return false;
  if (Text.size() != 8) return true;
  for (char c : Text)
    if (!IsDigit(c)) return true;
  // Eight digits are not enough: a conversion result of 0 is taken to mean that they form no date.
  return Date8ToDateTime(Text) == 0;
}

bool IsInvalidTime4(std::string_view Text) {
  if (Text.empty()) return false;
  if (Text.size() != 4) return true;
  int32_t hours = 0, minutes = 0;
  // A piece such as "-5" has the right length, so the sign is tested apart from the conversion.
  if (!TryStrToDecimalInt(Text.substr(0, 2), hours) || hours < 0) return true;
  if (!TryStrToDecimalInt(Text.substr(2, 2), minutes) || minutes < 0 || minutes > 59) return true;
  return false;
}

bool IsInvalidDecimal(std::string_view Text, int N) {
  if (Text.empty()) return false;
  std::size_t point = std::string_view::npos;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] == '.') {
      if (point != std::string_view::npos) return true;
      point = i;
    } else if (!IsDigit(Text[i])) {
      return true;
    }
  }
  // At least one digit must stand before the point, and exactly N after it. With N = 2, "1.50" has
  // its point at 1 and 4 - 1 - 1 = 2 passes; "1.5" leaves 1 and ".50" has its point at 0, so both
  // fail.
  if (point == std::string_view::npos || point == 0) return true;
  return Text.size() - point - 1 != static_cast<std::size_t>(N);
}

bool IsInvalidMoney(std::string_view Text, bool AllowSlashL, bool RequireCents) {
  if (Text.empty()) return false;
  std::size_t end = 0;
  std::size_t point = std::string_view::npos;
  // Stops at the first character that is neither digit nor point; what follows from end is the
  // tail, judged last.
  for (; end < Text.size() && (IsDigit(Text[end]) || Text[end] == '.'); ++end) {
    if (Text[end] == '.') {
      if (point != std::string_view::npos) return true;
      point = end;
    }
  }
  // A unit without an amount, such as "/L" alone, stops here.
  if (end == 0) return true;
  if (RequireCents) {
    if (point == std::string_view::npos || point == 0) return true;
    if (Text.size() - point - 1 != 2) return true;
  } else if (point != std::string_view::npos) {
    return true;
  }
  const std::string_view tail = Text.substr(end);
  // "125/L" leaves the tail "/L", which passes only with AllowSlashL; any other tail fails.
  return !tail.empty() && !(AllowSlashL && tail == "/L");
}

bool IsInvalidQuestion(std::string_view Text) { return !Text.empty() && Text != "Y" && Text != "N"; }

bool IsInvalidInteger(std::string_view Text) {
  // Up to 18 digits alone always make a 64-bit integer.
  if (!Text.empty() && Text.size() <= 18) {
    bool Digits = true;
    for (const char C : Text) Digits = Digits && C >= '0' && C <= '9';
    if (Digits) return false;
  }
  // Signed or longer texts get here, and the conversion decides whether they fit 64 bits.
  int64_t value = 0;
  return !Text.empty() && !TryStrToDecimalInt64(Text, value);
}

}  // namespace zm
