// A DI return with 20 claim lines: building its ELS tag lines, loading its
// data file, and saving it (the save's temporary file, flush and rename are
// measured apart from the load).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "returndata/DIFormFileObject.h"

namespace {

using zm::TDIFormFileObject;

// Times work on one fixed return, which SampleReturn builds afresh for each benchmark run, outside
// the timed loop. The benchmarks that touch the disk give the form a path inside a TempFolder,
// whose destructor deletes the folder and its file when the function ends. The build benchmark
// passes an empty path because it never saves or loads.
std::unique_ptr<TDIFormFileObject> SampleReturn(const std::string &path) {
  auto form = TDIFormFileObject::Create();
  form->FileName = path;
  form->SetTestReturn(false);
  form->SetFieldValue(3, "12345678");
  form->SetFieldValue(4, "53004085616");
  form->SetFieldValue(5, "001");
  form->SetFieldValue(9, "30062008");
  form->SetFieldValue(10, "25");
  form->SetFieldValue(12, "123456782");
  form->SetFieldValue(14, "01072007");
  form->SetFieldValue(15, "30062008");
  form->SetFieldValue(16, "Sample Entity Pty Ltd");
  form->SetFieldNo(17);
  form->SetFieldValue(18, "CLIENT-0042");
  form->SetFieldValue(19, "A. Agent");
  form->SetFieldValue(20, "02");
  form->SetFieldValue(21, "98765432");
  const char *activities[] = {"ROAD", "AGRI", "MINE", "MARI"};
  const char *fuels[] = {"DSL", "LPG", "PET", "BIO"};
  std::vector<std::string> claims;
  for (int i = 0; i < 20; ++i) {
    // Each claim line is three consecutive entries, activity, fuel and quantity, so 20 lines make
    // 60. For i = 5 they are AGRI, LPG and 1185.
    claims.push_back(activities[i % 4]);
    claims.push_back(fuels[i % 4]);
    claims.push_back(std::to_string(1000 + 37 * i));
  }
  form->SetMultiValue(11, claims);
  return form;
}

class TempFolder {
 public:
  TempFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "zm-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable string.
    path = ::mkdtemp(tmpl.data());
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
  std::string File(const char *name) const { return (path / name).string(); }
  std::filesystem::path path;
};

void BM_BuildELSData(benchmark::State &state) {
  auto form = SampleReturn("");
  for (auto _ : state) {
    form->BuildELSData();
    benchmark::DoNotOptimize(form->ELSLines.data());
  }
  state.counters["lines"] = static_cast<double>(form->ELSLines.size());
}
BENCHMARK(BM_BuildELSData);

void BM_Load(benchmark::State &state) {
  TempFolder dir;
  auto saved = SampleReturn(dir.File("1.FRM"));
  // The loop needs a file to read; writing it here keeps the save out of the timing.
  saved->SaveToFile();
  auto form = TDIFormFileObject::Create();
  form->FileName = saved->FileName;
  for (auto _ : state) {
    // From the second pass on, this loads into a form that already holds the values.
    form->LoadFromFile();
    benchmark::DoNotOptimize(form.get());
  }
}
BENCHMARK(BM_Load);

void BM_Save(benchmark::State &state) {
  TempFolder dir;
  auto form = SampleReturn(dir.File("1.FRM"));
  // Only the first pass finds no file at the path.
  for (auto _ : state) form->SaveToFile();
}
BENCHMARK(BM_Save);

void BM_SaveAndLoad(benchmark::State &state) {
  TempFolder dir;
  auto form = SampleReturn(dir.File("1.FRM"));
  for (auto _ : state) {
    form->SaveToFile();
    form->LoadFromFile();
  }
}
BENCHMARK(BM_SaveAndLoad);

}  // namespace
