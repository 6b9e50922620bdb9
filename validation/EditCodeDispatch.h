// The edit-code dispatch: one table of V codes and one of M codes. A row
// names a code, the condition under which it runs and the inputs that its
// rule routine takes, in parameter order; rows are data, one per code:
//
//   EditRow("V145", RuleV145, Val("AWR"), Val("ABB"), Val("BGF")),
//   EditRow("V11", ValueNotEmpty, RuleV11, Value, Desc),
//
// Each rule file brings its rows as a row set (a routine that adds them to
// the tables) and lists that routine once in EditCodeRowSets.cpp. A code that
// no row names gives the finding "Unknown VEdit <code>" (resp. "Unknown Note
// <code>").
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "validation/TagItemList.h"
#include "validation/ValidationControl.h"

namespace zm {

// What a row sees while it runs: the controller, the item under check and,
// inside the BH loops, the BH schedule controller of the current turn.
struct TEditCall {
  TValidationControl &Control;
  const TTagItemDetail &Item;
  TValidationControl *BH = nullptr;
};

// Conditions and options of a row; combine with |.
struct TEditFlags {
  unsigned Bits = 0;
  constexpr bool Has(TEditFlags F) const { return (Bits & F.Bits) == F.Bits && F.Bits != 0; }
};
constexpr TEditFlags operator|(TEditFlags A, TEditFlags B) { return {A.Bits | B.Bits}; }
inline constexpr TEditFlags MainOnly{1};       // does nothing inside a schedule controller
inline constexpr TEditFlags ScheduleOnly{2};   // does nothing in the main controller
inline constexpr TEditFlags ValueNotEmpty{4};  // does nothing for an empty value
inline constexpr TEditFlags GroupHasRow{8};    // only while the current group has a row
inline constexpr TEditFlags LineBreak{16};     // the rule is called with AddLineBreak true

using TEditRun = std::function<void(TEditCall &Call, std::string &Messages)>;

struct TEditRow {
  std::string Code;
  TEditFlags Flags;
  TEditRun Run;
  // A rule whose inputs are all columns of the current group gives the same
  // result on every row and field of the group: the controller runs it once
  // per group and reuses its message (each use is still a finding of its
  // own). The table numbers such rows (GroupSlot) for the controller's store.
  bool GroupWide = false;
  int GroupSlot = -1;
};

// Rows keyed by code, compared exactly.
class TEditCodeTable {
 public:
  // Raises when the code already has a row.
  void Add(TEditRow Row);
  const TEditRow *Find(std::string_view Code) const;
  int Count() const { return static_cast<int>(FRows.size()); }
  // Every code that has a row, in no particular order.
  std::vector<std::string> Codes() const {
    std::vector<std::string> Result;
    for (const auto &Row : FRows) Result.push_back(Row.first);
    return Result;
  }

 private:
  struct THash {
    using is_transparent = void;
    size_t operator()(std::string_view S) const { return std::hash<std::string_view>{}(S); }
  };
  std::unordered_map<std::string, TEditRow, THash, std::equal_to<>> FRows;
};

// A row set adds its rows to the V table and the M table.
using TEditRowSet = void (*)(TEditCodeTable &VTable, TEditCodeTable &MTable);

// The two tables, built once from every registered row set.
const TEditCodeTable &VEditTable();
const TEditCodeTable &MEditTable();

// Whether the row's conditions let it run for this call.
bool EditRowApplies(const TEditRow &Row, const TEditCall &Call);

// ---- Inputs of a row ---------------------------------------------------------
namespace EditInput {

// The item's value and description.
struct TValue {
  const std::string &Get(const TEditCall &C) const { return C.Item.Value; }
};
struct TDescription {
  const std::string &Get(const TEditCall &C) const { return C.Item.Description; }
};
// val(X): the value of tag X (in the current group row for a group tag).
struct TVal {
  const char *Tag;
  const std::string &Get(const TEditCall &C) const { return C.Control.TagValue(Tag); }
};
// all(X): every value of tag X in file order.
struct TAll {
  const char *Tag;
  const std::vector<std::string> &Get(const TEditCall &C) const { return C.Control.MultiValues(Tag); }
};
// all(the item's own tag).
struct TAllOwnTag {
  const std::vector<std::string> &Get(const TEditCall &C) const { return C.Control.MultiValues(C.Item.Tag); }
};
// col(X): the column X of the current group; empty outside a group.
struct TCol {
  const char *Tag;
  const std::vector<std::string> &Get(const TEditCall &C) const;
};
// parent val(X): val(X) of the main controller; empty without a parent.
struct TParentVal {
  const char *Tag;
  const std::string &Get(const TEditCall &C) const;
};
// The controller's own schedule names (GetScheduleNames).
struct TScheduleNames {
  const std::vector<std::string> &Get(const TEditCall &C) const { return C.Control.GetScheduleNames(); }
};
// The main controller's schedule names: the parent's in a schedule controller.
struct TMainScheduleNames {
  const std::vector<std::string> &Get(const TEditCall &C) const;
};
struct TTestFlag {
  bool Get(const TEditCall &C) const { return C.Control.TestReturn; }
};
struct TNumber {
  int N;
  int Get(const TEditCall &) const { return N; }
};
// GetExternalValue of a name.
struct TExternal {
  const char *Name;
  std::string Get(const TEditCall &C) const;
};
// The value of the family-name (0), first-name (1) or other-names (2) tag
// that GetNameTags gives for the item's tag; empty for an empty tag name.
struct TNameTagValue {
  int Which;
  std::string Get(const TEditCall &C) const;
};
// BH X and BH all X: in the BH schedule controller of the current turn;
// empty when there is none.
struct TBHVal {
  const char *Tag;
  std::string Get(const TEditCall &C) const;
};
struct TBHAll {
  const char *Tag;
  const std::vector<std::string> &Get(const TEditCall &C) const;
};

inline constexpr TValue Value{};
inline constexpr TDescription Desc{};
inline constexpr TAllOwnTag AllOwnTag{};
inline constexpr TScheduleNames ScheduleNames{};
inline constexpr TMainScheduleNames MainScheduleNames{};
inline constexpr TTestFlag TestFlag{};
constexpr TVal Val(const char *Tag) { return {Tag}; }
constexpr TAll All(const char *Tag) { return {Tag}; }
constexpr TCol Col(const char *Tag) { return {Tag}; }
constexpr TParentVal ParentVal(const char *Tag) { return {Tag}; }
constexpr TNumber Number(int N) { return {N}; }
constexpr TExternal External(const char *Name) { return {Name}; }
constexpr TNameTagValue NameTagValue(int Which) { return {Which}; }
constexpr TBHVal BHVal(const char *Tag) { return {Tag}; }
constexpr TBHAll BHAll(const char *Tag) { return {Tag}; }

}  // namespace EditInput

// ---- Row builders ------------------------------------------------------------

// A rule row: the rule is called with the inputs, then Messages and
// AddLineBreak (true only with the LineBreak flag).
template <typename Rule, typename... Inputs>
TEditRow EditRow(std::string Code, TEditFlags Flags, Rule RuleFn, Inputs... In) {
  const bool Break = Flags.Has(LineBreak);
  constexpr bool GroupWide = sizeof...(Inputs) > 0 && (std::is_same_v<Inputs, EditInput::TCol> && ...);
  TEditRow Row{Code, Flags, [RuleFn, In..., Break](TEditCall &Call, std::string &Messages) {
                 RuleFn(In.Get(Call)..., Messages, Break);
               }};
  Row.GroupWide = GroupWide;
  return Row;
}
template <typename Rule, typename... Inputs>
  requires(!std::is_same_v<Rule, TEditFlags>)
TEditRow EditRow(std::string Code, Rule RuleFn, Inputs... In) {
  return EditRow(std::move(Code), TEditFlags{}, RuleFn, In...);
}

// A row answered by the controller or by code of its own.
TEditRow CustomRow(std::string Code, TEditFlags Flags, TEditRun Run);

// The BH loops: rules of the main form that look into every schedule
// controller named exactly "BH", in section order. All calls of a code append
// to the same message text. They run in the main controller only.
enum class TBHLoop {
  EveryOrOnceWithout,  // one call per BH schedule; with none, one call without
  Every,               // one call per BH schedule; with none, no call
  UntilFailure,        // as Every, stopping after the first call that fails
};
template <typename Rule, typename... Inputs>
TEditRow BHEditRow(std::string Code, TBHLoop Loop, Rule RuleFn, Inputs... In) {
  return TEditRow{std::move(Code), MainOnly, [Loop, RuleFn, In...](TEditCall &Call, std::string &Messages) {
                    // A copy: the rules' inputs may refill the controller's list.
                    const TScheduleValidationList &Found = Call.Control.GetSchedulesByName("BH");
                    std::vector<TValidationControl *> BHs;
                    for (int i = 0; i < Found.Count(); ++i) BHs.push_back(Found.Items(i));
                    if (BHs.empty()) {
                      if (Loop == TBHLoop::EveryOrOnceWithout) {
                        Call.BH = nullptr;
                        RuleFn(In.Get(Call)..., Messages, false);
                      }
                      return;
                    }
                    for (TValidationControl *BH : BHs) {
                      Call.BH = BH;
                      const bool Failed = RuleFn(In.Get(Call)..., Messages, false);
                      if (Failed && Loop == TBHLoop::UntilFailure) break;
                    }
                    Call.BH = nullptr;
                  }};
}

}  // namespace zm
