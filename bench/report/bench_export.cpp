// The file exporters (PDF, RTF, XLS) over ready-made page models of 2, 10
// and 100 pages of the DI printout: the layout is done once, before the
// measurement, so only the exporter is timed. The counters "per_page" and
// "per_item" are the times per page and per page item; equal figures at 2,
// 10 and 100 pages mean linear growth.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <vector>

#include "bench/BenchRatio.h"
#include "report/FontMetrics.h"
#include "report/PrintDI.h"
#include "report/export/FileExporter.h"
#include "report/tests/DIReturn.h"

namespace {

using namespace zm;

report::TReportDocument LayOut(int lines) {
  auto form = report::test::MakeDIReturn(lines);
  report::TdmPrintDI print;
  print.FormFile = form.get();
  print.FormValid = false;
  return print.Print();
}

// The printout of a return with as many claim lines as fill the pages
// (found by halving between line counts below and above), made once.
const report::TReportDocument &DocumentOf(int pages) {
  static std::map<int, report::TReportDocument> documents;
  auto it = documents.find(pages);
  if (it != documents.end()) return it->second;
  // A first guess from the pages of 400 lines, then a bracket around it.
  const int per = std::max(1, 400 / std::max(1, int(LayOut(400).Pages.size()) - 1));
  const int guess = std::max(1, (pages - 1) * per);
  int below = std::max(0, guess - per), above = guess + per;
  while (below > 0 && int(LayOut(below).Pages.size()) >= pages) below = std::max(0, below - per);
  while (int(LayOut(above).Pages.size()) <= pages) above += per;
  report::TReportDocument found;
  while (above - below > 1) {
    const int lines = (below + above) / 2;
    report::TReportDocument document = LayOut(lines);
    const int got = int(document.Pages.size());
    if (got == pages) {
      found = std::move(document);
      break;
    }
    (got < pages ? below : above) = lines;
  }
  return documents.emplace(pages, std::move(found)).first->second;
}

const char *Formats[] = {"pdf", "rtf", "xls"};

void BM_ExportPages(benchmark::State &state) {
  const char *format = Formats[state.range(0)];
  const report::TReportDocument &document = DocumentOf(int(state.range(1)));
  if (document.Pages.size() != size_t(state.range(1))) return state.SkipWithError("no such page count");
  const report::TFileExporter &exporter = *report::FileExporters().Find(format);
  state.SetLabel(format);
  for (auto _ : state) {
    std::string file = exporter.Render(document);
    benchmark::DoNotOptimize(file);
  }
  // The claim-line pages hold about twice the items of the form's first and
  // last page, so the time per item is the fairer measure of growth.
  size_t items = 0;
  for (const report::TPage &page : document.Pages) items += page.Items.size();
  const auto per = benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert;
  state.counters["per_page"] = benchmark::Counter(double(document.Pages.size()), per);
  state.counters["per_item"] = benchmark::Counter(double(items), per);
}
BENCHMARK(BM_ExportPages)
    ->ArgsProduct({{0, 1, 2}, {2, 10, 100}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ComputeStatistics("min", zm::bench::MinOf)
    ->ComputeStatistics("max", zm::bench::MaxOf)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  report::TFontMetrics::Instance();  // the faces load once per process
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
