#include "validation/rules/DIFormRules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/Text.h"
#include "validation/rules/IdentifierChecks.h"
#include "validation/rules/RuleClock.h"
#include "validation/rules/RuleDates.h"
#include "validation/rules/RuleLists.h"
#include "validation/rules/ShortTextWord.h"

namespace zm {

namespace {

// One claim-line rule: a fuel type and the activities it allows or rules out.
struct TClaimLineRow {
  std::string_view FuelType;
  bool OnlyActivity;  // true: Activities lists the one allowed activity; false: those ruled out
  TTextArray Activities;
  std::string_view Message;
};

// Whether Text upper-cased equals Upper (a code in upper case), without
// making the upper-cased copy.
bool EqualsUpper(std::string_view Text, std::string_view Upper) {
  if (Text.size() != Upper.size()) return false;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    char C = Text[i];
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
    if (C != Upper[i]) return false;
  }
  return true;
}

// Whether two codes are the same once both are upper-cased.
bool SameCode(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (std::size_t i = 0; i < A.size(); ++i) {
    char a = A[i], b = B[i];
    if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
    if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 'a' + 'A');
    if (a != b) return false;
  }
  return true;
}

// A hash of Text upper-cased. Codes are a few characters long: up to eight
// are taken as one word (from four on the first four and the last four),
// upper-cased a byte at a time at once; longer ones go on character by
// character (FNV-1a). Texts equal without regard to case hash alike.
std::uint64_t UpperHash(std::string_view Text) {
  const std::size_t n = Text.size();
  if (n > 8) {
    std::uint64_t h = 1469598103934665603ull;
    for (char C : Text) {
      if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
      h = (h ^ static_cast<unsigned char>(C)) * 1099511628211ull;
    }
    return h;
  }
  const std::uint64_t W = ShortTextWord(Text);
  constexpr std::uint64_t Low7Mask = 0x7F7F7F7F7F7F7F7Full, Highs = 0x8080808080808080ull;
  const std::uint64_t Low7 = W & Low7Mask;
  const std::uint64_t Lower = (Low7 + 0x1F1F1F1F1F1F1F1Full) & ~(Low7 + 0x0505050505050505ull) & ~W & Highs;
  const std::uint64_t h = ((W ^ (Lower >> 2)) + n) * 0x9E3779B97F4A7C15ull;
  return h ^ (h >> 29);  // the high bits into the low ones, which pick the slot
}

// The entry at Index, or the empty text past the end.
std::string_view EntryAt(const TRuleList &List, std::size_t Index) {
  return Index < List.size() ? std::string_view(List[Index]) : std::string_view();
}

// The activities are compared after upper-casing both codes of a line.
bool BreaksRow(const TClaimLineRow &Row, std::string_view FuelType, std::string_view Activity) {
  if (!EqualsUpper(FuelType, Row.FuelType)) return false;
  bool listed = false;
  for (std::string_view A : Row.Activities) listed = listed || EqualsUpper(Activity, A);
  return Row.OnlyActivity ? !listed : listed;
}

// Each rule adds its message at most once, however many lines break it. The
// loop runs over the fuel types; a line missing from the activity column
// reads as an empty activity. A fuel type of another length or first letter
// than the rule's is passed by at once.
bool RunClaimLineRow(const TClaimLineRow &Row, const TRuleList &GLV, const TRuleList &GLU, std::string &Messages,
                     bool AddLineBreak) {
  bool failed = false;
  const std::size_t FuelSize = Row.FuelType.size();
  // A first character that differs from the rule's also with 0x20 set (as
  // "a" from "A") cannot be the rule's fuel type in either case.
  const char First = FuelSize > 0 ? static_cast<char>(Row.FuelType[0] | 0x20) : '\0';
  for (std::size_t i = 0; i < GLV.size() && !failed; ++i) {
    const std::string &Fuel = GLV[i];
    if (Fuel.size() != FuelSize || (FuelSize > 0 && static_cast<char>(Fuel[0] | 0x20) != First)) continue;
    failed = BreaksRow(Row, Fuel, EntryAt(GLU, i));
  }
  return AppendMessage(failed, AddLineBreak, Row.Message, Messages);
}

const TClaimLineRow kV1934A{"LIKE", false, {"ROAD", "BURN"}, "V1934A - Road transport or Burner use not valid with Like Fuels"};
const TClaimLineRow kV1934B{"DSL", false, {"BURN"}, "V1934B - Burner use not valid with Diesel"};
const TClaimLineRow kV1934C{"ETL", true, {"ROAD"}, "V1934C - Road transport is the only valid Activity for Ethanol"};
const TClaimLineRow kV1934D{"LPG", true, {"ROAD"}, "V1934D - Road transport is the only valid Activity for Liquid Petroleum Gas"};
const TClaimLineRow kV1934E{"LNG", true, {"ROAD"}, "V1934E - Road transport is the only valid Activity for Liquid Natural Gas"};
const TClaimLineRow kV1934F{"BIOD", true, {"ROAD"}, "V1934F - Road transport is the only valid Activity for Biodiesel"};
const TClaimLineRow kV1934G{"SPDI", true, {"BURN"}, "V1934G - Burner Use is the only valid Activity for Specified Diesel"};
const TClaimLineRow kV1934H{"CNG", true, {"ROAD"}, "V1934H - Road transport is the only valid Activity for Compressed Natural Gas"};

}  // namespace

bool RuleV253(std::string_view Value, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(Date8ToDateTime(Value) > Today(), AddLineBreak,
                       "Date declaration made cannot be greater than today's date", Messages);
}

bool RuleV1200(std::string_view Value, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(!IsValidELSABN(Value), AddLineBreak, "V1200 - Invalid ABN", Messages);
}

bool RuleV1204(bool TestReturn, std::string_view Value, std::string &Messages, bool AddLineBreak) {
  if (AppendMessage(!TestReturn && IsTestABN(Value), AddLineBreak,
                    "V1204 - Production returns cannot have test ABN's", Messages))
    return true;
  return AppendMessage(TestReturn && !Value.empty() && !IsTestABN(Value), AddLineBreak,
                       "Test returns cannot have production ABN's", Messages);
}

bool RuleV1211(bool TestReturn, std::string_view AAE, std::string &Messages, bool AddLineBreak) {
  if (IsInvalidTaxAgentNumber(AAE)) return false;
  const bool isTest = IsTestTaxAgentNumber(AAE);
  if (AppendMessage(TestReturn && !isTest, AddLineBreak, "Test returns cannot have production tax agent numbers",
                    Messages))
    return true;
  return AppendMessage(!TestReturn && isTest, AddLineBreak,
                       "V1211 - Production returns cannot have test tax agent numbers", Messages);
}

bool RuleV1219(std::string_view Value, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(!IsValidFileNumber(Value), AddLineBreak, "V1219 - Invalid Excise Identification Number",
                       Messages);
}

bool RuleV1509(std::string_view FQF, std::string_view FQG, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(Date8ToDateTime(FQF) > Date8ToDateTime(FQG), AddLineBreak,
                       "V1509 - Fuel Purchase dates incorrect", Messages);
}

bool RuleV1565B(std::string_view EBN, std::string_view GLS, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(EBN.empty() && GLS.empty(), AddLineBreak, "V1565B - ABN or EIN are not present", Messages);
}

bool RuleV1565C(std::string_view EBN, std::string_view GLS, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(!EBN.empty() && !GLS.empty(), AddLineBreak, "V1565C - ABN and EIN both present", Messages);
}

bool RuleV1931(std::string_view GLS, std::string_view ECY, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(GLS.empty() == ECY.empty(), AddLineBreak, "V1931 - EIN and CAC are both present or missing",
                       Messages);
}

bool RuleV1935(std::string_view EBN, std::string_view ECY, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(EBN.empty() != ECY.empty(), AddLineBreak,
                       "V1935 - Australian Business number and Client Account number details required", Messages);
}

bool RuleV1929(const TRuleList &GLU, const TRuleList &GLV, std::string &Messages, bool AddLineBreak) {
  // Both columns come from the same rows; a row missing from one reads as
  // an empty code.
  // Each line goes into a hash table by its two codes (upper-cased); a line
  // that meets an equal one there is a repeated combination.
  const std::size_t lines = std::max(GLU.size(), GLV.size());
  std::size_t size = 16;
  while (size < 2 * lines) size *= 2;
  // line + 1, 0 for a free slot; on the stack for the usual few lines
  std::array<std::size_t, 64> few;
  std::vector<std::size_t> many;
  std::size_t *slots = few.data();
  if (size > few.size()) {
    many.resize(size);
    slots = many.data();
  }
  std::fill(slots, slots + size, std::size_t{0});
  bool failed = false;
  for (std::size_t i = 0; i < lines && !failed; ++i) {
    const std::string_view activity = EntryAt(GLU, i), fuel = EntryAt(GLV, i);
    const std::uint64_t h = UpperHash(activity) * 31 ^ UpperHash(fuel);
    for (std::size_t s = h & (size - 1);; s = (s + 1) & (size - 1)) {
      if (slots[s] == 0) {
        slots[s] = i + 1;
        break;
      }
      const std::size_t j = slots[s] - 1;
      if (SameCode(EntryAt(GLU, j), activity) && SameCode(EntryAt(GLV, j), fuel)) {
        failed = true;
        break;
      }
    }
  }
  return AppendMessage(failed, AddLineBreak, "V1929 - A combination of Activity and Fuel type selected more than once",
                       Messages);
}

bool RuleV1934A(const TRuleList &V, const TRuleList &U, std::string &M, bool L) { return RunClaimLineRow(kV1934A, V, U, M, L); }
bool RuleV1934B(const TRuleList &V, const TRuleList &U, std::string &M, bool L) { return RunClaimLineRow(kV1934B, V, U, M, L); }
bool RuleV1934C(const TRuleList &V, const TRuleList &U, std::string &M, bool L) { return RunClaimLineRow(kV1934C, V, U, M, L); }
bool RuleV1934D(const TRuleList &V, const TRuleList &U, std::string &M, bool L) { return RunClaimLineRow(kV1934D, V, U, M, L); }
bool RuleV1934E(const TRuleList &V, const TRuleList &U, std::string &M, bool L) { return RunClaimLineRow(kV1934E, V, U, M, L); }
bool RuleV1934F(const TRuleList &V, const TRuleList &U, std::string &M, bool L) { return RunClaimLineRow(kV1934F, V, U, M, L); }
bool RuleV1934G(const TRuleList &V, const TRuleList &U, std::string &M, bool L) { return RunClaimLineRow(kV1934G, V, U, M, L); }
bool RuleV1934H(const TRuleList &V, const TRuleList &U, std::string &M, bool L) { return RunClaimLineRow(kV1934H, V, U, M, L); }

}  // namespace zm
