/*
 * Converts between calendar dates and day numbers through a count of days since 1 January 1970,
 * shifted by kEpoch. EncodeDate validates the parts before counting, DecodeDate reverses the count
 * within the same range of years, and Date8ToDateTime splits a text and leaves the calendar check
 * to EncodeDate.
 */
#include "validation/rules/RuleDates.h"

#include "base/Text.h"

namespace zm {

namespace {

bool IsLeapYear(int32_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int32_t DaysInMonth(int32_t y, int32_t m) {
  static constexpr int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be 1 to 12, as the table index is not checked; EncodeDate tests the month
  // before it calls this.
  return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// Days since 1 January 1970 of a proleptic Gregorian date (civil calendar).
constexpr int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Years are counted from March, so January and February belong to the year before and the leap
  // day comes last: 29 February 2000 becomes day 365 of year 1999, with 1 March as day 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int32_t &y, int32_t &m, int32_t &d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Leap days are taken out before dividing by 365. Day 1460 gives 1459 / 365 = 3, the leap day
  // ending year 3; undivided by this correction it would land in year 4.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int32_t>(yoe + era * 400 + (m <= 2));
}

// 30 December 1899, day 0.
// A constant, so that tables built before main() already count from it.
constexpr int64_t kEpoch = DaysFromCivil(1899, 12, 30);

}  // namespace

TDate EncodeDate(int32_t Year, int32_t Month, int32_t Day) {
  if (Year < 1 || Year > 9999 || Month < 1 || Month > 12 || Day < 1 || Day > DaysInMonth(Year, Month)) return 0;
  return static_cast<TDate>(DaysFromCivil(Year, Month, Day) - kEpoch);
}

bool DecodeDate(TDate Date, int32_t &Year, int32_t &Month, int32_t &Day) {
  // Day 0 is refused separately because it lies inside the range but means no date.
  if (Date == 0 || Date < EncodeDate(1, 1, 1) || Date > EncodeDate(9999, 12, 31)) return false;
  CivilFromDays(static_cast<int64_t>(Date) + kEpoch, Year, Month, Day);
  return true;
}

TDate Date8ToDateTime(std::string_view Text) {
  if (Text.size() != 8) return 0;
  // Eight digits, the usual date: read at once.
  bool digits = true;
  for (const char c : Text) digits = digits && c >= '0' && c <= '9';
  if (digits) {
    auto number = [&](size_t from, size_t count) {
      int32_t n = 0;
      for (size_t i = from; i < from + count; ++i) n = n * 10 + (Text[i] - '0');
      return n;
    };
    const int32_t d = number(0, 2), m = number(2, 2), y = number(4, 4);
    return d == 0 || m == 0 || y == 0 ? 0 : EncodeDate(y, m, d);
  }
  // A part that can't be read becomes 0 and is refused below; a negative part gets past that test
  // and is refused by EncodeDate.
  int32_t day = 0, month = 0, year = 0;
  if (!TryStrToDecimalInt(Text.substr(0, 2), day)) day = 0;
  if (!TryStrToDecimalInt(Text.substr(2, 2), month)) month = 0;
  if (!TryStrToDecimalInt(Text.substr(4, 4), year)) year = 0;
  if (day == 0 || month == 0 || year == 0) return 0;
  return EncodeDate(year, month, day);
}

}  // namespace zm
