// Date texts of the edit controls: the short date format "dd/mm/yyyy", the
// reading of a typed date by the numeric edit's date type, and the reading
// and date commands of the date edit. Dates are day numbers counted from
// 30 December 1899 (see validation/rules/RuleDates.h); 0 is no date.
#pragma once

#include "validation/rules/RuleDates.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zm {

inline constexpr const char *kShortDateFormat = "dd/mm/yyyy";

// "dd/mm/yyyy"; the empty text for 0.
std::string DateToText(TDate Date);

// Reads "d/m/y" or "d/m" (the current year) in the short date format: one or
// more digits per part; a year of one or two digits falls in the current
// century. False when the text is no date (31/02/2008, 00/01/2008, year 0).
bool ShortTextToDate(std::string_view Text, TDate &Date);

// Puts the date separators into a text of 6 (ddmmyy) or 8 (ddmmyyyy)
// characters; other texts come back unchanged.
std::string InsertDateSeparators(std::string_view Text);

// The parts of a date that the date edit's reading requires.
enum TRequiredField : uint8_t { rfYear = 1, rfMonth = 2, rfDay = 4 };
using TRequiredFields = uint8_t;
inline constexpr TRequiredFields rfAll = rfYear | rfMonth | rfDay;

// Reads a date edit's text (already given to OnGetDate, not equal to the
// today text, not empty): upper-cased, separators put into 6 or 8 digits,
// then day, month and year from the runs of digits and letters. Epoch is
// the first year of the window of two-digit years (0: the current century;
// 2000: seventy years before the current year). Raises EEssentialsError.
TDate ReadDateEditText(std::string_view Text, TRequiredFields Required, int32_t Epoch, TDate Today);

// The date edit's single-key commands. Held is the date the edit holds (0:
// none); the target is computed from Held, or from Today when none.
enum class TDateKey : uint8_t { Today, WeekStart, WeekEnd, MonthStart, MonthEnd, YearStart, YearEnd,
                                FinancialYearStart, FinancialYearEnd, NextDay, PreviousDay };
// WeekStarts: 0 Sunday .. 6 Saturday; FinancialYearStartMonth 1..12.
TDate DateKeyTarget(TDateKey Key, TDate Held, TDate Today, int WeekStarts, int FinancialYearStartMonth);

// Weekday of a day number: 0 Sunday .. 6 Saturday.
int DayOfWeek(TDate Date);

}  // namespace zm
