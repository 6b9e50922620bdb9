// Time from a navigation request (a screen's posted WM_NEXTSCREEN) to the
// new screen shown, painted and holding the focus, one switch per
// repetition. Every screen slot holds the Finalisation screen, so each
// switch frees one real screen and builds another.
//
//   build/bench/shell/bench_navigator [--benchmark_repetitions=100]
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "bench/shell/BenchHome.h"
#include "shell/frame/MainWindow.h"
#include "shell/frame/ScreenMessages.h"
#include "shell/screens/Finalisation.h"
#include "shell/screens/ScreenNavigator.h"
#include "shell/screens/ScreensPart.h"
#include "shell/tests/ExampleReturn.h"

namespace {

zm::TfmMain *Main = nullptr;

zm::TScreenClassList ThreeFinalisations() {
  auto bind = [](zm::TfmFinalisation &s) {
    s.SignedFieldNo = zm::diSigned;
    s.SummaryFieldNo = zm::diEntityName;
  };
  return {zm::ScreenClass<zm::TfmFinalisation>("TfmClientDetails", bind),
          zm::ScreenClass<zm::TfmFinalisation>("TfmValidation", bind),
          zm::ScreenClass<zm::TfmFinalisation>("TfmFinalisation", bind)};
}

void BM_SwitchScreen(benchmark::State &state) {
  zm::TScreenNavigator &nav = *zm::ScreenNavigatorOf(*Main);
  for (auto _ : state) {
    const int32_t next = (nav.ShownIndex + 1) % 3;
    const auto start = std::chrono::steady_clock::now();
    zm::PostScreenMessage(Main, {zm::WM_NEXTSCREEN, 0, 0});
    while (nav.ShownIndex != next || !nav.ChildForm() ||
           !nav.ChildForm()->isAncestorOf(QApplication::focusWidget()))
      QApplication::processEvents();
    Main->pnlClient->repaint();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    // The screen left is freed outside the measured time, as the event
    // loop would once idle.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
BENCHMARK(BM_SwitchScreen)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(100)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); })
    ->ComputeStatistics("max", [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); })
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  QTemporaryDir home;
  const std::string root = zm::bench::PrepareBenchHome(home);
  QApplication app(argc, argv);
  zm::test::WriteExampleReturn(root + "/1001.FRM");

  zm::TMainWindowParts parts;
  parts.Screens = zm::MakeScreensPart(ThreeFinalisations());
  auto main = std::make_unique<zm::TfmMain>(std::vector<std::string>{"RETURN=1001", "DIR=" + root}, std::move(parts));
  main->show();
  main->activateWindow();
  if (!QTest::qWaitForWindowActive(main.get())) return 1;
  Main = main.get();

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Main = nullptr;
  main.reset();
  return 0;
}
