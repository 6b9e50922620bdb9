/*
 * Reads the system clock into local calendar fields and formats such fields as fixed-width text.
 */
#include "report/PrintClock.h"

#include <cstdio>
#include <ctime>

namespace zm::report {

TPrintTime SystemPrintTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The tm structure counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string FormatPrintTime(const TPrintTime &t) {
  char text[64];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", t.Day, t.Month, t.Year, t.Hour, t.Minute,
                t.Second);
  return text;
}

}  // namespace zm::report
