// From F1 on a control to its help topic's text shown in the help window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "shell/help/HTMLHelp.h"
#include "shell/common/HelpContext.h"
#include "shell/help/HelpViewer.h"

namespace {

// Times the whole path from key press to readable topic: F1 goes to a focused line edit, then the
// viewer is repainted and its document's length read. The help context moves through four values
// in turn, so successive presses ask for different ones. Help is opened and closed outside the
// timed loop.
void BM_F1ToTopicShown(benchmark::State &State) {
  zm::InitHelp(ZM_HELP_FILE);
  QLineEdit Edit;
  Edit.show();
  QApplication::setActiveWindow(&Edit);
  Edit.setFocus();
  const int32_t Contexts[] = {15001, 99193408, 116, 98050100};
  size_t Turn = 0;
  for (auto _ : State) {
    zm::SetHelpContext(&Edit, Contexts[Turn++ % 4]);
    QTest::keyClick(&Edit, Qt::Key_F1);
    zm::THelpViewer *Viewer = zm::CurrentHelpSystem()->Viewer();
    Viewer->repaint();
    benchmark::DoNotOptimize(Viewer->Browser()->document()->characterCount());
  }
  zm::CloseHelp();
}
BENCHMARK(BM_F1ToTopicShown)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(false);

}  // namespace

int main(int argc, char **argv) {
  // Must precede QApplication, which picks its platform plugin on construction; an empty value
  // counts as unset.
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication App(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
