// A full (collect-all) validation of a DI return with 20 claim lines, from
// building its tag lines to the list of findings.
#include <benchmark/benchmark.h>

#include "returndata/DIFormFileObject.h"
#include "validation/DIFormValidation.h"

namespace zm {
namespace {

std::unique_ptr<TDIFormFileObject> TwentyLineReturn() {
  auto R = TDIFormFileObject::Create();
  R->SetFieldValue(diTaxAgentNumber, "12345676");
  R->SetFieldValue(diABN, "53004085616");
  R->SetFieldValue(diABNDivision, "001");
  R->SetFieldValue(diEarliestPurchase, "01072007");
  R->SetFieldValue(diLatestPurchase, "30062008");
  R->SetFieldValue(diDeclarationDate, "15072008");
  R->SetFieldValue(diMinutesTaken, "30");
  const char *Activities[] = {"ROAD", "AGRI", "ELEC", "FISH", "FSTY", "MARI", "MINE", "NURS", "SPEC", "RAIL"};
  std::vector<std::string> Cells;
  for (const char *A : Activities) Cells.insert(Cells.end(), {A, "DSL", "1500"});
  for (const char *A : Activities)
    if (std::string(A) != "ROAD") Cells.insert(Cells.end(), {A, "LIKE", "250"});
  Cells.insert(Cells.end(), {"ROAD", "ETL", "75"});
  R->SetMultiValue(diClaimLines, Cells);  // 20 lines
  return R;
}

std::vector<std::string> Run(TDIFormFileObject &R, TValidationControl &V) {
  R.BuildELSData();
  V.LoadTagFile(R.ELSLines);
  V.SetTestReturn(R.GetTestReturn());
  V.StopOnFirstError = false;
  V.Validate();
  return V.Messages;
}

// The module's way: one controller for the life of the window.
void BM_ValidateDIReturn(benchmark::State &State) {
  auto R = TwentyLineReturn();
  TDIFormValidation V;
  if (!Run(*R, V).empty()) State.SkipWithError("the return should be valid");
  for (auto _ : State) benchmark::DoNotOptimize(Run(*R, V));
}
BENCHMARK(BM_ValidateDIReturn);

// The field-access library's way: a new controller for each validation.
void BM_ValidateDIReturnNewController(benchmark::State &State) {
  auto R = TwentyLineReturn();
  for (auto _ : State) {
    TDIFormValidation V;
    benchmark::DoNotOptimize(Run(*R, V));
  }
}
BENCHMARK(BM_ValidateDIReturnNewController);

}  // namespace
}  // namespace zm
