#include "validation/rules/RuleClock.h"

#include <atomic>
#include <ctime>
#include <limits>

namespace zm {

namespace {

constexpr int64_t kNotFixed = std::numeric_limits<int64_t>::min();
std::atomic<int64_t> gFixedToday{kNotFixed};

TDate SystemToday() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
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
