// The printout of a 20-line return laid out as pages; the preview window
// opened on those pages until its first page is painted; the pages exported
// in each format (made in memory, and written to a file through the atomic
// writer).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <QTemporaryDir>

#include <algorithm>
#include <vector>

#include "bench/BenchRatio.h"
#include "report/FontMetrics.h"
#include "report/PrintDI.h"
#include "report/export/FileExporter.h"
#include "report/tests/DIReturn.h"
#include "shell/print/ReportPreview.h"

namespace {

using namespace zm;

// Times reading the return and laying it out together, since print is built anew in each
// iteration; making the form and loading the faces stay outside the loop.
void BM_LayOutTwentyLineReturn(benchmark::State &state) {
  auto form = report::test::MakeDIReturn(20);
  report::TFontMetrics::Instance();  // the faces load once per process
  for (auto _ : state) {
    report::TdmPrintDI print;
    print.FormFile = form.get();
    print.FormValid = false;
    report::TReportDocument document = print.Print();
    // Keeps the compiler from dropping a result that nothing else reads.
    benchmark::DoNotOptimize(document);
  }
}
// Ten repetitions feed the minimum and maximum beside the library's own aggregates, and the single
// runs are not reported.
BENCHMARK(BM_LayOutTwentyLineReturn)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ComputeStatistics("min", zm::bench::MinOf)
    ->ComputeStatistics("max", zm::bench::MaxOf)
    ->ReportAggregatesOnly(true);

// Each iteration covers the layout, building the window, showing it, painting the page and
// destroying the window again; only the form is shared.
void BM_PreviewOpenToFirstPagePainted(benchmark::State &state) {
  auto form = report::test::MakeDIReturn(20);
  for (auto _ : state) {
    report::TdmPrintDI print;
    print.FormFile = form.get();
    TfmPreview preview(print.Print());
    preview.resize(1200, 950);
    preview.show();
    // Handles the events that show() and resize() queued, as no event loop runs here.
    QApplication::processEvents();
    // grab() renders the page widget into a pixmap, so the painting is done before the iteration
    // ends.
    QImage page = preview.PageView()->grab().toImage();
    benchmark::DoNotOptimize(page);
  }
}
BENCHMARK(BM_PreviewOpenToFirstPagePainted)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ComputeStatistics("min", zm::bench::MinOf)
    ->ComputeStatistics("max", zm::bench::MaxOf)
    ->ReportAggregatesOnly(true);

// The benchmarks' range argument indexes this array, so a new format also needs a wider DenseRange
// below.
const char *Formats[] = {"pdf", "rtf", "xls"};

report::TReportDocument TwentyLineForm() {
  auto form = report::test::MakeDIReturn(20);
  report::TdmPrintDI print;
  print.FormFile = form.get();
  print.FormValid = false;
  return print.Print();
}

// The document is laid out once before the loop, so the time is that of the exporter's Render
// alone, with the file held in memory.
void BM_RenderTwentyLineReturn(benchmark::State &state) {
  const report::TReportDocument document = TwentyLineForm();
  const report::TFileExporter &exporter = *report::FileExporters().Find(Formats[state.range(0)]);
  state.SetLabel(Formats[state.range(0)]);
  for (auto _ : state) {
    std::string file = exporter.Render(document);
    benchmark::DoNotOptimize(file);
  }
}
BENCHMARK(BM_RenderTwentyLineReturn)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ComputeStatistics("min", zm::bench::MinOf)
    ->ComputeStatistics("max", zm::bench::MaxOf)
    ->ReportAggregatesOnly(true);

// Every iteration writes to the same path, so all but the first find the file of the one before.
// The difference from the in-memory benchmark of the same format shows the cost of writing.
void BM_ExportTwentyLineReturnToFile(benchmark::State &state) {
  const report::TReportDocument document = TwentyLineForm();
  const report::TFileExporter &exporter = *report::FileExporters().Find(Formats[state.range(0)]);
  state.SetLabel(Formats[state.range(0)]);
  // Deletes the folder and the exported file when the benchmark function returns.
  QTemporaryDir dir;
  const std::string file = dir.path().toStdString() + "/form." + Formats[state.range(0)];
  for (auto _ : state) exporter.ExportToFile(document, file);
}
// DenseRange includes both ends: 0, 1 and 2 select pdf, rtf and xls.
BENCHMARK(BM_ExportTwentyLineReturnToFile)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ComputeStatistics("min", zm::bench::MinOf)
    ->ComputeStatistics("max", zm::bench::MaxOf)
    ->ReportAggregatesOnly(true);

}  // namespace

// Replaces the library's stock main because the preview benchmark needs a QApplication that lives
// through the whole run.
int main(int argc, char **argv) {
  // Must come before the QApplication, which picks its platform plugin when constructed. A
  // platform set by the user is kept; otherwise "offscreen" lets the run work without a display.
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
