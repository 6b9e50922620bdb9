// "Today" for the rules that compare a date with the current date. One clock
// for the whole program: the system's local date unless a fixed date is set
// (tests set one inside the form year).
#pragma once

#include "validation/rules/RuleDates.h"

namespace zm {

// The current date as a day number (see RuleDates.h).
TDate Today();

// Makes Today() answer Date until ClearToday() is called.
void SetToday(TDate Date);
void ClearToday();

// Sets a fixed date for one scope and restores the previous setting after.
class TScopedToday {
 public:
  explicit TScopedToday(TDate Date);
  ~TScopedToday();
  TScopedToday(const TScopedToday &) = delete;
  TScopedToday &operator=(const TScopedToday &) = delete;

 private:
  bool FHadFixed;
  TDate FPrevious;
};

}  // namespace zm
