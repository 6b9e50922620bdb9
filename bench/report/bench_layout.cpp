// The printout's layout as the claim lines grow: the whole print (reading
// the return, laying out the bands and breaking them into pages) and the
// paginator alone over bands already laid out. Every preview, paper print
// and export goes through this layout, so it must grow in step with the
// claim lines.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/BenchRatio.h"
#include "report/FontMetrics.h"
#include "report/Paginator.h"
#include "report/PrintDI.h"
#include "report/tests/DIReturn.h"

namespace {

using namespace zm;

void LineCounts(benchmark::internal::Benchmark *b) {
  for (int lines : {20, 400, 2000, 4000, 8000}) b->Arg(lines);
  b->Unit(benchmark::kMillisecond)
      ->Repetitions(5)
      ->ComputeStatistics("min", zm::bench::MinOf)
      ->ComputeStatistics("max", zm::bench::MaxOf)
      ->ReportAggregatesOnly(true);
}

void BM_LayOutClaimLines(benchmark::State &state) {
  auto form = report::test::MakeDIReturn(int(state.range(0)));
  report::TFontMetrics::Instance();  // the faces load once per process
  for (auto _ : state) {
    report::TdmPrintDI print;
    print.FormFile = form.get();
    report::TReportDocument document = print.Print();
    benchmark::DoNotOptimize(document);
  }
}
BENCHMARK(BM_LayOutClaimLines)->Apply(LineCounts);

void BM_PaginateClaimLines(benchmark::State &state) {
  auto form = report::test::MakeDIReturn(int(state.range(0)));
  report::TdmPrintDI print;
  print.FormFile = form.get();
  std::vector<std::vector<std::string>> rows;
  for (print.GotoFirstRecord(); !print.CheckEOF(); print.TraverseBy(1))
    rows.push_back({*print.GetFieldValue("ACTIVITY"), *print.GetFieldValue("FUEL TYPE"),
                    *print.GetFieldValue("QUANTITY")});
  const report::TPaper paper;
  const report::TDIPrintBands bands =
      report::LayoutDIPrint(print.rptPrintDIBeforePrint(), rows, "05/07/2008 09:03:07", paper);
  for (auto _ : state) {
    std::vector<report::TPage> pages = report::Paginate(paper, bands.Header, bands.Footer, bands.Details);
    benchmark::DoNotOptimize(pages);
  }
}
BENCHMARK(BM_PaginateClaimLines)->Apply(LineCounts);

}  // namespace

BENCHMARK_MAIN();
