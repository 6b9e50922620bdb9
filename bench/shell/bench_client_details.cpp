// Time from leaving a changed field of the Client Details screen to the
// main window's validity indicator updated: the field's check, its group
// stored into the return, the revalidation and the indicator repainted.
// Each repetition changes the EIN so that the indicator flips between
// "V-Errors" and "No V-Errors"; a second benchmark leaves the claim grid.
//
//   build/bench/shell/bench_client_details [--benchmark_repetitions=200]
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "bench/shell/BenchHome.h"
#include "shell/frame/MainWindow.h"
#include "shell/controls/CustomNumEdit.h"
#include "shell/controls/EsDateEdit.h"
#include "shell/screens/ClaimGrid.h"
#include "shell/screens/ClientDetails.h"
#include "shell/screens/ScreenNavigator.h"
#include "shell/screens/ScreensPart.h"
#include "shell/tests/ExampleReturn.h"

namespace {

zm::TfmMain *Main = nullptr;

zm::TfmClientDetails &Screen() {
  return *dynamic_cast<zm::TfmClientDetails *>(zm::ScreenNavigatorOf(*Main)->ChildForm());
}

template <class Prepare, class Leave>
void Measure(benchmark::State &state, Prepare prepare, Leave leave) {
  bool valid = true;
  for (auto _ : state) {
    valid = !valid;
    prepare(valid);
    const auto start = std::chrono::steady_clock::now();
    leave();
    Main->btnVErrors->repaint();
    const auto end = std::chrono::steady_clock::now();
    if ((Main->btnVErrors->text() == "No V-Errors") != valid) state.SkipWithError("the indicator did not follow");
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}

void BM_LeaveEIN(benchmark::State &state) {
  zm::TfmClientDetails &s = Screen();
  Measure(
      state,
      [&](bool valid) {
        s.ebEIN->setFocus();
        s.ebEIN->SetText(valid ? "123456782" : "");
      },
      [&] { s.ebABN->setFocus(); });
}

void BM_LeaveGrid(benchmark::State &state) {
  zm::TfmClientDetails &s = Screen();
  Measure(
      state,
      [&](bool valid) {
        // The second line's fuel type: Diesel is valid for Agriculture, Ethanol is not.
        s.sgData->SetCellText(1, 1, valid ? "DSL - Diesel" : "ETL - Ethanol");
        s.sgData->setFocus();
      },
      [&] { s.ebEarliestPurchaseDate->setFocus(); });
}

void Options(benchmark::internal::Benchmark *b) {
  b->UseManualTime()
      ->Iterations(1)
      ->Repetitions(200)
      ->ReportAggregatesOnly(true)
      ->ComputeStatistics("min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); })
      ->ComputeStatistics("max", [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); })
      ->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_LeaveEIN)->Apply(Options);
BENCHMARK(BM_LeaveGrid)->Apply(Options);

}  // namespace

int main(int argc, char **argv) {
  QTemporaryDir home;
  const std::string root = zm::bench::PrepareBenchHome(home);
  QApplication app(argc, argv);
  zm::test::WriteExampleReturn(root + "/1001.FRM");

  zm::TMainWindowParts parts;
  parts.Screens = zm::MakeScreensPart();
  auto main = std::make_unique<zm::TfmMain>(std::vector<std::string>{"RETURN=1001", "DIR=" + root}, std::move(parts));
  main->show();
  main->activateWindow();
  if (!QTest::qWaitForWindowActive(main.get())) return 1;
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  Main = main.get();
  if (!dynamic_cast<zm::TfmClientDetails *>(zm::ScreenNavigatorOf(*Main)->ChildForm())) return 1;

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Main = nullptr;
  main.reset();
  return 0;
}
