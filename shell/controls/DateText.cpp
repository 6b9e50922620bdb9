/*
 * Turns day numbers into date texts and back, and works out where the date edit's shortcut keys
 * lead. A date of 0 means no date, and EncodeDate returning 0 is how impossible dates are
 * recognised throughout. Both readers expect day, month, year: ShortTextToDate is strict and
 * reports failure by its result, while ReadDateEditText fills missing parts from the given today
 * and throws EEssentialsError. DateKeyTarget depends only on its arguments.
 */
#include "shell/controls/DateText.h"

#include "base/Text.h"
#include "shell/controls/ControlErrors.h"
#include "validation/rules/RuleClock.h"

#include <algorithm>

#include <cstdio>
#include <vector>

namespace zm {

namespace {

// An empty text counts as not numeric, which is how ShortTextToDate refuses "1//2008".
bool AllDigits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return !s.empty();
}

// Tries the days downwards until one encodes: for February 2008, 31 and 30 fail and 29 is
// returned. The result is 0 when the year or month itself is not valid.
int32_t DaysIn(int32_t Year, int32_t Month) {
  for (int32_t d = 31; d >= 28; --d)
    if (EncodeDate(Year, Month, d) != 0) return d;
  return 0;
}

void Parts(TDate Date, int32_t &y, int32_t &m, int32_t &d) {
  if (!DecodeDate(Date, y, m, d)) y = m = d = 0;
}

// Month + Delta, with the day cut to the new month's length.
TDate AddMonths(TDate Date, int32_t Delta) {
  int32_t y, m, d;
  Parts(Date, y, m, d);
  // Counting in whole months carries over the year: January 2008 less one is 2008 * 12 + 0 - 1 =
  // 24095, which splits into year 2007 and month 12.
  int32_t months = y * 12 + (m - 1) + Delta;
  y = months / 12;
  m = months % 12 + 1;
  return EncodeDate(y, m, std::min(d, DaysIn(y, m)));
}

constexpr const char *kMonthNames[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

}  // namespace

std::string DateToText(TDate Date) {
  int32_t y, m, d;
  if (Date == 0 || !DecodeDate(Date, y, m, d)) return std::string();
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d, m, y);
  return buf;
}

std::string InsertDateSeparators(std::string_view Text) {
  std::string s(Text);
  if (s.size() == 6 || s.size() == 8) {
    // The later slash goes in first so that it does not shift the place of the earlier one:
    // "010708" becomes "0107/08", then "01/07/08".
    s.insert(4, 1, '/');
    s.insert(2, 1, '/');
  }
  return s;
}

bool ShortTextToDate(std::string_view Text, TDate &Date) {
  std::vector<std::string_view> parts;
  std::string_view rest = TrimView(Text);
  for (;;) {
    const size_t slash = rest.find('/');
    parts.push_back(rest.substr(0, slash));
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  if (parts.size() < 2 || parts.size() > 3) return false;
  int32_t value[3] = {0, 0, 0};
  // The length limit of four digits applies to the day and month as well as the year.
  for (size_t i = 0; i < parts.size(); ++i)
    if (!AllDigits(parts[i]) || parts[i].size() > 4 || !TryStrToDecimalInt(parts[i], value[i])) return false;
  int32_t ty, tm, td;
  Parts(Today(), ty, tm, td);
  int32_t year = ty;
  if (parts.size() == 3) {
    year = value[2];
    // One or two digits take today's century with no sliding window: in 2024, "99" means 2099.
    // Three digits are taken as they stand.
    if (parts[2].size() <= 2) year += ty / 100 * 100;
  }
  const TDate date = EncodeDate(year, value[1], value[0]);
  if (date == 0) return false;
  // Date is written only on success, so the caller's value survives a failed reading.
  Date = date;
  return true;
}

TDate ReadDateEditText(std::string_view Text, TRequiredFields Required, int32_t Epoch, TDate TodayDate) {
  std::string s = UpperCase(Text);
  if ((s.size() == 6 || s.size() == 8) && AllDigits(s)) s = InsertDateSeparators(s);
  int32_t ty, tm, td;
  Parts(TodayDate, ty, tm, td);
  // An Epoch of 2000 is a signal for a window that moves with today and starts 70 years back. With
  // today in 2024 it becomes 1954.
  if (Epoch == 2000) Epoch = ty - 70;

  std::vector<std::string> items;
  std::string item;
  for (char c : s) {
    // Whatever is not a digit or a letter A to Z only separates items, so "1-jul-2008" and "1 Jul
    // 2008" read alike.
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) {
      item.push_back(c);
    } else if (!item.empty()) {
      items.push_back(item);
      item.clear();
    }
  }
  if (!item.empty()) items.push_back(item);
  size_t next = 0;
  auto peek = [&]() -> std::string { return next < items.size() ? items[next] : std::string(); };
  auto quoted = [](const std::string &t) { return " \"" + t + "\""; };

  // Day: 0 or over 31 counts as missing and leaves its item for the month.
  int32_t day = 0;
  if (std::string t = peek(); !t.empty()) {
    if (!TryStrToDecimalInt(t, day)) throw EEssentialsError("Invalid day" + quoted(t));
    if (day >= 1 && day <= 31)
      ++next;
    else
      day = 0;
  }
  if (day == 0) {
    if (Required & rfDay) throw EEssentialsError("Day is required");
    day = td;
  }

  int32_t month = 0;
  if (std::string t = peek(); !t.empty()) {
    if (t[0] >= 'A' && t[0] <= 'Z') {
      const std::string name = t.substr(0, 3);
      // Up to three letters are compared and the first month that fits wins: "J" is January, "JU"
      // is June, and "JULY" is cut to "JUL".
      for (int i = 0; i < 12 && month == 0; ++i)
        if (std::string_view(kMonthNames[i]).substr(0, name.size()) == name) month = i + 1;
      if (month == 0) throw EEssentialsError("Invalid month name" + quoted(t));
    } else if (!TryStrToDecimalInt(t, month)) {
      throw EEssentialsError("Invalid month" + quoted(t));
    }
    // A number that is no month stays in place for the year. With no part required, "2008" alone
    // is passed over as day and as month, and gives today's day and month in 2008.
    if (month >= 1 && month <= 12)
      ++next;
    else
      month = 0;
  }
  if (month == 0) {
    if (Required & rfMonth) throw EEssentialsError("Month is required");
    month = tm;
  }

  int32_t year = 0;
  if (std::string t = peek(); !t.empty()) {
    if (!TryStrToDecimalInt(t, year)) throw EEssentialsError("Invalid year" + quoted(t));
    ++next;
    if (year >= 0 && year < 100) {
      // Without an epoch the current century is used. Otherwise the year falls in the hundred
      // years from Epoch: for 1954, 54 gives 1954 and 53 gives 2053.
      if (Epoch == 0)
        year += ty / 100 * 100;
      else
        year += Epoch / 100 * 100 + (year < Epoch % 100 ? 100 : 0);
    }
  } else {
    if (Required & rfYear) throw EEssentialsError("Year is required");
    year = ty;
  }

  // The parts were checked one by one; this catches combinations that do not exist, such as 31
  // February.
  const TDate date = EncodeDate(year, month, day);
  if (date == 0) throw EEssentialsError("Invalid date" + quoted(s));
  return date;
}

// The second modulo keeps the result within 0 to 6 for negative dates too: -1 gives 5.
int DayOfWeek(TDate Date) { return ((Date + 6) % 7 + 7) % 7; }

// Without a held date the keys count from today. The week, month and year keys move on when the
// held date is already the target, since pressing the key again would otherwise change nothing;
// with nothing held, today itself may be the answer.
TDate DateKeyTarget(TDateKey Key, TDate Held, TDate TodayDate, int WeekStarts, int FinancialYearStartMonth) {
  const TDate D = Held != 0 ? Held : TodayDate;
  int32_t y, m, d;
  Parts(D, y, m, d);
  const int32_t fym = FinancialYearStartMonth;
  TDate target = 0;
  switch (Key) {
    case TDateKey::Today:
      return TodayDate;
    case TDateKey::NextDay:
      return D + 1;
    case TDateKey::PreviousDay:
      return D - 1;
    case TDateKey::WeekStart:
      // Adding 7 keeps the step back within 0 to 6 days: with WeekStarts 1, a date on day 0 goes
      // back 6.
      target = D - (DayOfWeek(D) - WeekStarts + 7) % 7;
      return Held != 0 && target == Held ? target - 7 : target;
    case TDateKey::WeekEnd:
      // The week's last day is the one before WeekStarts: with WeekStarts 1 that is day 0, so a
      // date on day 3 goes forward 4.
      target = D + ((WeekStarts + 6) % 7 - DayOfWeek(D) + 7) % 7;
      return Held != 0 && target == Held ? target + 7 : target;
    case TDateKey::MonthStart:
      target = EncodeDate(y, m, 1);
      return Held != 0 && target == Held ? AddMonths(target, -1) : target;
    case TDateKey::MonthEnd:
      target = EncodeDate(y, m, DaysIn(y, m));
      return Held != 0 && target == Held ? AddMonths(target, 1) : target;
    case TDateKey::YearStart:
      target = EncodeDate(y, 1, 1);
      return Held != 0 && target == Held ? EncodeDate(y - 1, 1, 1) : target;
    case TDateKey::YearEnd:
      target = EncodeDate(y, 12, 31);
      return Held != 0 && target == Held ? EncodeDate(y + 1, 12, 31) : target;
    case TDateKey::FinancialYearStart: {
      // Months before the starting month belong to the year that began earlier: with a July start,
      // May 2008 gives 1 July 2007.
      const int32_t start = m < fym ? y - 1 : y;
      target = EncodeDate(start, fym, 1);
      return Held != 0 && target == Held ? EncodeDate(start - 1, fym, 1) : target;
    }
    case TDateKey::FinancialYearEnd: {
      const int32_t next = m < fym ? y : y + 1;
      // Taking the day before the next start avoids needing the last month's length: with a July
      // start, August 2008 gives 30 June 2009. With a January start it is 31 December of the same
      // year.
      target = EncodeDate(next, fym, 1) - 1;
      return Held != 0 && target == Held ? EncodeDate(next + 1, fym, 1) - 1 : target;
    }
  }
  return target;
}

}  // namespace zm
