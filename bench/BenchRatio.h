// Same-run ratios for the benchmarks: a measured road and its bare baseline
// run in turns, so that both see the same load of the machine, and the ratio
// of their times per call is printed with its spread.
#pragma once

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace zm::bench {

enum class TClock {
  Thread,  // the calling thread's processor time (user and kernel)
  Real,    // wall-clock time (waits for the disk count)
};

inline double Now(TClock Clock) {
  timespec t{};
  clock_gettime(Clock == TClock::Thread ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The least and the greatest of the values, as statistics of a benchmark's
// repetitions (Google Benchmark's ComputeStatistics).
inline double MinOf(const std::vector<double> &Values) { return *std::min_element(Values.begin(), Values.end()); }
inline double MaxOf(const std::vector<double> &Values) { return *std::max_element(Values.begin(), Values.end()); }

struct TSpread {
  double Min = 0, Median = 0, Max = 0;
};

inline TSpread SpreadOf(std::vector<double> Values) {
  TSpread S;
  if (Values.empty()) return S;
  std::sort(Values.begin(), Values.end());
  S.Min = Values.front();
  S.Max = Values.back();
  const size_t n = Values.size();
  S.Median = n % 2 ? Values[n / 2] : (Values[n / 2 - 1] + Values[n / 2]) / 2;
  return S;
}

// Seconds per call of Body over a batch of Calls calls.
inline double PerCall(const std::function<void()> &Body, int Calls, TClock Clock) {
  const double t0 = Now(Clock);
  for (int i = 0; i < Calls; ++i) Body();
  return (Now(Clock) - t0) / Calls;
}

// Runs Measured and Baseline in turns, Rounds times, each for about Slice
// seconds a turn; prints the times per call (min/median/max, microseconds)
// and the ratio Measured/Baseline (min/median/max over the rounds, and the
// ratio of the medians). Returns the median ratio.
inline double PrintRatio(const char *Name, const std::function<void()> &Measured,
                         const std::function<void()> &Baseline, TClock Clock, int Rounds = 15,
                         double Slice = 0.05) {
  // Batch sizes from a first call of each (which also warms the caches).
  auto Calls = [&](const std::function<void()> &Body) {
    const double t = PerCall(Body, 1, Clock);
    return std::max(1, static_cast<int>(Slice / std::max(t, 1e-9)));
  };
  const int MeasuredCalls = Calls(Measured), BaselineCalls = Calls(Baseline);
  std::vector<double> M, B, R;
  for (int r = 0; r < Rounds; ++r) {
    const double m = PerCall(Measured, MeasuredCalls, Clock);
    const double b = PerCall(Baseline, BaselineCalls, Clock);
    M.push_back(m * 1e6);
    B.push_back(b * 1e6);
    R.push_back(b > 0 ? m / b : 0);
  }
  const TSpread SM = SpreadOf(M), SB = SpreadOf(B), SR = SpreadOf(R);
  std::printf(
      "%s (%s time, %d rounds)\n"
      "  measured: min %.2f us, median %.2f us, max %.2f us per call\n"
      "  baseline: min %.2f us, median %.2f us, max %.2f us per call\n"
      "  ratio:    min %.2fx, median %.2fx, max %.2fx (medians %.2fx)\n",
      Name, Clock == TClock::Thread ? "processor" : "real", Rounds, SM.Min, SM.Median, SM.Max, SB.Min, SB.Median,
      SB.Max, SR.Min, SR.Median, SR.Max, SB.Median > 0 ? SM.Median / SB.Median : 0.0);
  std::fflush(stdout);
  return SR.Median;
}

}  // namespace zm::bench
