// A full (collect-all) validation of a DI return with 20 claim lines, from
// building its tag lines to the list of findings, beside a bare baseline: a
// hand-written program that builds the same tag lines from the same values,
// splits them into tags and values and runs the same checks, calling the
// same rule routines directly. The ratio of the two, measured in turns in
// one run, is printed after the benchmarks.
//
// Each call changes the return (the minutes taken swing between two
// values), so that neither side can answer from an earlier run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench/BenchRatio.h"
#include "returndata/DIFormFileObject.h"
#include "returndata/DIFormSpecList.h"
#include "base/Text.h"
#include "returndata/codelists/F05ValidValuesList.h"
#include "returndata/identifiers/TaxIdentifiers.h"
#include "validation/DIFormValidation.h"
#include "validation/TagKey.h"
#include "validation/rules/DIFormRules.h"
#include "validation/rules/DataTypeRule.h"
#include "validation/rules/DataTypeRules.h"
#include "validation/rules/IdentifierRules.h"
#include "validation/rules/ReturnRules.h"

namespace zm {
namespace {

// ---- The return ------------------------------------------------------------------

struct TValues {
  std::string AAE = "12345676", EBN = "53004085616", ECY = "001", GLS, FQF = "01072007", FQG = "30062008",
              FGO = "15072008", FCT = "30";
  std::vector<std::string> Cells;  // activity, fuel type, quantity per line
  bool TestReturn = false;
};

TValues TwentyLines(bool Faulty) {
  TValues V;
  const char *Activities[] = {"ROAD", "AGRI", "ELEC", "FISH", "FSTY", "MARI", "MINE", "NURS", "SPEC", "RAIL"};
  for (const char *A : Activities) V.Cells.insert(V.Cells.end(), {A, "DSL", "1500"});
  for (const char *A : Activities)
    if (std::string(A) != "ROAD") V.Cells.insert(V.Cells.end(), {A, "LIKE", "250"});
  V.Cells.insert(V.Cells.end(), {"ROAD", "ETL", "75"});
  if (Faulty) {  // a repeated line, a fuel ruled out, a bad date, a bad ABN, a long quantity
    V.Cells[3 * 19] = "agri";
    V.Cells[3 * 19 + 1] = "dsl";
    V.Cells[3 * 18 + 1] = "ETL";
    V.FQG = "31022008";
    V.EBN = "53004085617";
    V.Cells[2] = "123456789012";
  }
  return V;
}

std::unique_ptr<TDIFormFileObject> ReturnOf(const TValues &V) {
  auto R = TDIFormFileObject::Create();
  R->SetFieldValue(diTaxAgentNumber, V.AAE);
  R->SetFieldValue(diABN, V.EBN);
  R->SetFieldValue(diABNDivision, V.ECY);
  R->SetFieldValue(diEIN, V.GLS);
  R->SetFieldValue(diEarliestPurchase, V.FQF);
  R->SetFieldValue(diLatestPurchase, V.FQG);
  R->SetFieldValue(diDeclarationDate, V.FGO);
  R->SetFieldValue(diMinutesTaken, V.FCT);
  R->SetTestReturn(V.TestReturn);
  R->SetMultiValue(diClaimLines, V.Cells);
  return R;
}

// The module's road: the file object builds the lines, the controller loads
// and validates them.
const std::vector<std::string> &Validate(TDIFormFileObject &R, TValidationControl &V) {
  R.BuildELSData();
  V.LoadTagFile(R.ELSLines);
  V.SetTestReturn(R.GetTestReturn());
  V.StopOnFirstError = false;
  V.Validate();
  return V.Messages;
}

// ---- The bare baseline ---------------------------------------------------------------

// The DI form's table as the bare program reads it.
struct TBareSpec {
  const TELSFormSpecList &Spec = *TDIFormSpecList::Shared();
  TTagTable<const TELSFormSpecDetail> ByTag;
  TTagTable<const TItemDetail> ValidValues;
  TBareSpec() {
    ByTag.Reset(static_cast<size_t>(Spec.Count()));
    for (int i = 0; i < Spec.Count(); ++i) ByTag.AddFirst(PackTag(Spec.Items(i)->Tag), Spec.Items(i));
    const TF05ValidValuesList &List = TF05ValidValuesList::Shared();
    ValidValues.Reset(static_cast<size_t>(List.Count()));
    for (int32_t i = 0; i < List.Count(); ++i)
      if (List.Items(i).Code().size() == 3) ValidValues.AddFirst(PackTag(List.Items(i).Code()), &List.Items(i));
  }
  const TELSFormSpecDetail *Entry(std::string_view Tag) const {
    return Tag.size() == 3 ? ByTag.Find(PackTag(Tag)) : nullptr;
  }
};

struct TBareItem {
  std::string_view Tag, Value;
};

class TBareValidator {
 public:
  std::vector<std::string> Lines;
  std::vector<TBareItem> Items;
  std::vector<std::string> Findings;

  void Run(const TValues &V) {
    Build(V);
    Parse();
    Check(V.TestReturn);
  }

 private:
  const TBareSpec Spec;
  std::unordered_set<std::string> Listed;
  std::string Message;

  // "^", the tag, the trimmed value: written when the value is not empty, or
  // the tag is mandatory or a claim-line tag.
  void Line(std::string_view Tag, std::string_view Value, bool Always) {
    Value = TrimView(Value);
    if (Value.empty() && !Always) return;
    std::string L;
    L.reserve(4 + Value.size());
    L += '^';
    L += Tag;
    L += Value;
    Lines.push_back(std::move(L));
  }
  void Build(const TValues &V) {
    Lines.clear();
    Line("AWR", "DI", true);
    Line("ABB", "2008", true);
    Line("AAE", V.AAE, true);
    Line("GLS", V.GLS, false);
    Line("EBN", V.EBN, false);
    Line("ECY", V.ECY, false);
    Line("GLR", "EGCS", true);
    Line("GMD", "CLAP", true);
    Line("IJI", "STD", true);
    Line("IJO", "CLM", true);
    Line("FQF", V.FQF, true);
    Line("FQG", V.FQG, true);
    static constexpr TCharSet Codes = TCharSet::Range(65, 122);
    for (size_t i = 0; i + 2 < V.Cells.size(); i += 3) {
      if (V.Cells[i].empty() && V.Cells[i + 1].empty() && V.Cells[i + 2].empty()) continue;
      Line("GLU", KeepChars(V.Cells[i], Codes), true);
      Line("GLV", KeepChars(V.Cells[i + 1], Codes), true);
      Line("GLW", V.Cells[i + 2], true);
    }
    Line("FGO", V.FGO, true);
    Line("FCT", V.FCT, true);
    Line("ZZZ", "", true);
  }
  void Parse() {
    Items.clear();
    for (const std::string &L : Lines) {
      const std::string_view S(L);
      Items.push_back({S.substr(1, 3), S.substr(4)});
    }
  }

  void Add(std::string_view Code, std::string_view Text) {
    std::string F = Text.substr(0, Code.size()) == Code ? std::string(Text) : std::string(Code) + " - " + std::string(Text);
    if (Listed.insert(UpperCase(F)).second) Findings.push_back(std::move(F));
  }
  // Runs one rule call's result: a message makes a finding.
  void Take(std::string_view Code) {
    if (!Message.empty()) Add(Code, Message);
    Message.clear();
  }
  std::string_view ValueOf(std::string_view Tag) const {
    for (const TBareItem &I : Items)
      if (I.Tag == Tag) return I.Value;
    return {};
  }

  void Check(bool TestReturn) {
    Findings.clear();
    Listed.clear();
    // Tags: unknown ones, the end tag, repeats of tags that may not repeat.
    std::vector<uint32_t> Seen;
    for (const TBareItem &I : Items) {
      if (I.Tag != "ZZZ" && !Spec.Entry(I.Tag)) Add("V3", "Invalid tag (" + std::string(I.Tag) + ")");
    }
    if (Items.empty() || Items.back().Tag != "ZZZ") Add("V4", "Missing tag ZZZ");
    for (const TBareItem &I : Items) {
      const uint32_t Key = PackUpperTag(I.Tag);
      if (std::find(Seen.begin(), Seen.end(), Key) == Seen.end()) {
        Seen.push_back(Key);
        continue;
      }
      const TELSFormSpecDetail *E = Spec.Entry(I.Tag);
      if (E && E->MaxOccurs == 0) Add("V8", "Duplicate tag (" + std::string(I.Tag) + ")");
    }
    // Mandatory fields.
    for (int i = 0; i < Spec.Spec.Count(); ++i) {
      const TELSFormSpecDetail &E = *Spec.Spec.Items(i);
      if (!E.Mandatory) continue;
      bool Complete = false;
      if (E.GroupRange.empty()) {
        Complete = !ValueOf(E.Tag).empty();
      } else {
        for (const TBareItem &I : Items)
          if (I.Tag == E.Tag) {
            Complete = !TrimView(I.Value).empty();
            if (!Complete) break;
          }
      }
      if (!Complete) Add("V17", "Mandatory field not present or complete (" + E.Description + ")");
    }
    // Length and data type of every value.
    std::string Code;
    for (const TBareItem &I : Items) {
      const TELSFormSpecDetail *E = Spec.Entry(I.Tag);
      if (!E || I.Value.empty()) continue;
      if (E->MaxLength > 0 && RuleV7(E->Description, I.Value, E->MaxLength, Message, true)) Take("V7");
      Message.clear();
      DataTypeRule(E->Description, I.Value, E->DataType, Code, Message);
      if (!Message.empty()) Add(Code, Message);
      Message.clear();
    }
    // The fields' own codes, in the form's order.
    const std::string_view AWR = ValueOf("AWR"), ABB = ValueOf("ABB"), AAE = ValueOf("AAE"), GLS = ValueOf("GLS"),
                           EBN = ValueOf("EBN"), ECY = ValueOf("ECY"), FQF = ValueOf("FQF"), FQG = ValueOf("FQG");
    const std::string_view T1 = Items.size() >= 3 ? Items[0].Tag : "", T2 = Items.size() >= 3 ? Items[1].Tag : "",
                           T3 = Items.size() >= 3 ? Items[2].Tag : "";
    for (int k = 0; k < 2; ++k) {  // AWR, ABB
      RuleV77(T1, T2, T3, Message, false), Take("V77");
      RuleV145(AWR, ABB, "", Message, false), Take("V145");
    }
    RuleV21(AAE, Message, false), Take("V21");
    RuleV77(T1, T2, T3, Message, false), Take("V77");
    RuleV112A(AAE, Message, false), Take("V112A");
    RuleV112B("", AAE, Message, false), Take("V112B");
    RuleV113(Message, false), Take("V113");
    RuleV1211(TestReturn, AAE, Message, false), Take("V1211");
    RuleV1219(GLS, Message, false), Take("V1219");
    RuleV1565B(EBN, GLS, Message, false), Take("V1565B");
    RuleV1565C(EBN, GLS, Message, false), Take("V1565C");
    RuleV1931(GLS, ECY, Message, false), Take("V1931");
    RuleV1200(EBN, Message, false), Take("V1200");
    RuleV1204(TestReturn, EBN, Message, false), Take("V1204");
    RuleV1565B(EBN, GLS, Message, false), Take("V1565B");
    RuleV1565C(EBN, GLS, Message, false), Take("V1565C");
    RuleV1935(EBN, ECY, Message, false), Take("V1935");
    ValidValue("ECY", ECY, "Australian Business Number - Division Part");
    RuleV1931(GLS, ECY, Message, false), Take("V1931");
    RuleV1935(EBN, ECY, Message, false), Take("V1935");
    ValidValue("GLR", ValueOf("GLR"), "Scheme");
    ValidValue("GMD", ValueOf("GMD"), "Scheme Document Type");
    ValidValue("IJI", ValueOf("IJI"), "Scheme Document Sub Type");
    ValidValue("IJO", ValueOf("IJO"), "Claim application type");
    RuleV1509(FQF, FQG, Message, false), Take("V1509");
    RuleV1509(FQF, FQG, Message, false), Take("V1509");
    ClaimLines();
    RuleV253(ValueOf("FGO"), Message, false), Take("V253");
    ValidValue("FCT", ValueOf("FCT"), "Time taken to complete form (minutes)");
  }

  void ValidValue(std::string_view Tag, std::string_view Value, std::string_view Description) {
    if (Value.empty()) return;
    const TItemDetail *Row = Spec.ValidValues.Find(PackTag(Tag));
    if (!Row || !Row->IsValidValue(Value))
      Add("V35", "V35 - Invalid code provided (" + std::string(Description) + ")");
  }

  // The claim lines: rows of GLU, GLV, GLW; their count and shape; each
  // code's valid values; the rules over whole columns, once.
  std::vector<std::string> GLU, GLV;
  void ClaimLines() {
    GLU.clear();
    GLV.clear();
    size_t Rows = 0;
    bool Shaped = true;
    const char *Order[] = {"GLU", "GLV", "GLW"};
    size_t Next = 0;
    for (const TBareItem &I : Items) {
      if (I.Tag != "GLU" && I.Tag != "GLV" && I.Tag != "GLW") continue;
      Shaped = Shaped && I.Tag == Order[Next % 3];
      if (I.Tag == "GLU") ++Rows, GLU.emplace_back(I.Value);
      if (I.Tag == "GLV") GLV.emplace_back(I.Value);
      ++Next;
    }
    if (Rows > 20) Add("V55", "Number of occurrences for this field exceeded (GLU-GLW)");
    if (!Shaped || Next % 3) Add("V5", "Tag missing or out of sequence in associated group (GLU-GLW)");
    bool (*const ColumnRules[])(const TRuleList &, const TRuleList &, std::string &, bool) = {
        RuleV1934A, RuleV1934B, RuleV1934C, RuleV1934D, RuleV1934E, RuleV1934F, RuleV1934G, RuleV1934H};
    const char *ColumnCodes[] = {"V1934A", "V1934B", "V1934C", "V1934D", "V1934E", "V1934F", "V1934G", "V1934H"};
    std::string Results[9];
    RuleV1929(GLU, GLV, Results[0], false);
    for (int c = 0; c < 8; ++c) ColumnRules[c](GLV, GLU, Results[c + 1], false);
    for (const auto *Column : {&GLU, &GLV}) {
      for (const std::string &Value : *Column) {
        ValidValue(Column == &GLU ? "GLU" : "GLV", Value, Column == &GLU ? "Activity" : "Fuel type");
        if (!Results[0].empty()) Add("V1929", Results[0]);
        for (int c = 0; c < 8; ++c)
          if (!Results[c + 1].empty()) Add(ColumnCodes[c], Results[c + 1]);
      }
    }
  }
};

// ---- Benchmarks ------------------------------------------------------------------------

void BM_ValidateDIReturn(benchmark::State &State) {
  TValues V = TwentyLines(false);
  auto R = ReturnOf(V);
  TDIFormValidation C;
  bool Other = false;
  for (auto _ : State) {
    R->SetFieldValue(diMinutesTaken, (Other = !Other) ? "31" : "30");
    benchmark::DoNotOptimize(Validate(*R, C).size());
  }
}
BENCHMARK(BM_ValidateDIReturn);

// The field-access library's old way: a new controller for each validation.
void BM_ValidateDIReturnNewController(benchmark::State &State) {
  auto R = ReturnOf(TwentyLines(false));
  for (auto _ : State) {
    TDIFormValidation C;
    benchmark::DoNotOptimize(Validate(*R, C).size());
  }
}
BENCHMARK(BM_ValidateDIReturnNewController);

// Growth with the number of claim lines (the same twenty repeated: every
// repeat is a V1929 finding on each of its codes, listed once).
void BM_ValidateClaimLines(benchmark::State &State) {
  TValues V = TwentyLines(false);
  const std::vector<std::string> Twenty = V.Cells;
  V.Cells.clear();
  while (V.Cells.size() < static_cast<size_t>(3 * State.range(0)))
    V.Cells.insert(V.Cells.end(), Twenty.begin(), Twenty.end());
  V.Cells.resize(static_cast<size_t>(3 * State.range(0)));
  auto R = ReturnOf(V);
  TDIFormValidation C;
  for (auto _ : State) benchmark::DoNotOptimize(Validate(*R, C).size());
  State.SetItemsProcessed(State.iterations() * State.range(0));  // claim lines per second
}
BENCHMARK(BM_ValidateClaimLines)->Arg(20)->Arg(200)->Arg(2000);

void BM_BareValidation(benchmark::State &State) {
  TValues V = TwentyLines(false);
  TBareValidator B;
  bool Other = false;
  for (auto _ : State) {
    V.FCT = (Other = !Other) ? "31" : "30";
    B.Run(V);
    benchmark::DoNotOptimize(B.Findings.size());
  }
}
BENCHMARK(BM_BareValidation);

// Both roads give the same findings, in the same order.
bool SameFindings(bool Faulty) {
  const TValues V = TwentyLines(Faulty);
  auto R = ReturnOf(V);
  TDIFormValidation C;
  TBareValidator B;
  B.Run(V);
  const std::vector<std::string> &M = Validate(*R, C);
  if (M == B.Findings && B.Lines == static_cast<const std::vector<std::string> &>(R->ELSLines)) return true;
  std::printf("The bare baseline differs from the module's road (%s return):\n", Faulty ? "faulty" : "valid");
  for (const std::string &F : M) std::printf("  module: %s\n", F.c_str());
  for (const std::string &F : B.Findings) std::printf("  bare:   %s\n", F.c_str());
  return false;
}

}  // namespace
}  // namespace zm

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!zm::SameFindings(false) || !zm::SameFindings(true)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  using namespace zm;
  TValues V = TwentyLines(false);
  auto R = ReturnOf(V);
  TDIFormValidation C;
  TBareValidator B;
  bool OtherM = false, OtherB = false;
  bench::PrintRatio(
      "Collect-all validation of a 20-line DI return against the bare baseline",
      [&] {
        R->SetFieldValue(diMinutesTaken, (OtherM = !OtherM) ? "31" : "30");
        benchmark::DoNotOptimize(Validate(*R, C).size());
      },
      [&] {
        V.FCT = (OtherB = !OtherB) ? "31" : "30";
        B.Run(V);
        benchmark::DoNotOptimize(B.Findings.size());
      },
      bench::TClock::Thread);
  return 0;
}
