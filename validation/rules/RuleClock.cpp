#include "validation/rules/RuleClock.h"

#include <atomic>
#include <ctime>
#include <limits>

namespace zm {

namespace {

constexpr int64_t kNotFixed = std::numeric_limits<int64_t>::min();
std::atomic<int64_t> gFixedToday{kNotFixed};

// The local date, worked out once for each day: the day's span (from its
// midnight to the next, as the local time's rules put them) is kept with it,
// and a time within the span has the same date.
TDate SystemToday() {
  struct TKnownDay {
    std::time_t From = 1, To = 0;  // none yet
    TDate Date = 0;
  };
  thread_local TKnownDay known;
  const std::time_t now = std::time(nullptr);
  if (now >= known.From && now < known.To) return known.Date;
  std::tm local{};
  localtime_r(&now, &local);
  known.Date = EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  std::tm midnight = local;
  midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
  midnight.tm_isdst = -1;
  std::tm next = midnight;
  ++next.tm_mday;
  known.From = std::mktime(&midnight);
  known.To = std::mktime(&next);
  if (known.From == -1 || known.To == -1 || now < known.From || now >= known.To) known = TKnownDay{1, 0, known.Date};
  return known.Date;
}

}  // namespace

TDate Today() {
  const int64_t fixed = gFixedToday.load();
  return fixed == kNotFixed ? SystemToday() : static_cast<TDate>(fixed);
}

void SetToday(TDate Date) { gFixedToday.store(Date); }

void ClearToday() { gFixedToday.store(kNotFixed); }

TScopedToday::TScopedToday(TDate Date) {
  const int64_t previous = gFixedToday.exchange(Date);
  FHadFixed = previous != kNotFixed;
  FPrevious = FHadFixed ? static_cast<TDate>(previous) : 0;
}

TScopedToday::~TScopedToday() {
  if (FHadFixed)
    SetToday(FPrevious);
  else
    ClearToday();
}

}  // namespace zm
