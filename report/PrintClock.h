// The date and time printed on a report's pages, from a clock that tests
// can set.
#pragma once

#include <functional>
#include <string>

namespace zm::report {

struct TPrintTime {
  int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};

using TPrintClock = std::function<TPrintTime()>;

// The local date and time now.
TPrintTime SystemPrintTime();

// "dd/mm/yyyy hh:mm:ss".
std::string FormatPrintTime(const TPrintTime &time);

}  // namespace zm::report
