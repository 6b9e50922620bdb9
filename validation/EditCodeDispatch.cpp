/*
 * Finds the check behind each edit code, runs it for an item and reports its message through
 * AddError. ResolveCodes looks codes up in the V or the M table, and RunResolved runs the rows it
 * found. RunEntryCodes does the same with the codes already resolved in the specification tables.
 * Inside a group, a group-wide row runs once per group; its message is kept under the group's
 * number and reported again for later items. The getters in EditInput supply the checks with
 * values and give an empty one where there is no source.
 */
#include "validation/EditCodeDispatch.h"

#include "base/Errors.h"
#include "base/Text.h"

namespace zm {

void RegisterEditRowSets(TEditCodeTable &VTable, TEditCodeTable &MTable);  // EditCodeRowSets.cpp

namespace {

// Getters that return a reference need an object that outlives the call, even when there is
// nothing to return.
const std::string EmptyText;
const std::vector<std::string> EmptyList;

// The code of a list entry: the entry without blanks at either end.
std::string_view CodeOf(std::string_view Entry) {
  while (!Entry.empty() && static_cast<unsigned char>(Entry.front()) <= 32) Entry.remove_prefix(1);
  while (!Entry.empty() && static_cast<unsigned char>(Entry.back()) <= 32) Entry.remove_suffix(1);
  // The result still points into the caller's text, so ResolveCodes copies it before keeping it.
  return Entry;
}

struct TEditTables {
  TEditCodeTable V;
  TEditCodeTable M;
  TEditTables() { RegisterEditRowSets(V, M); }
};

// Both tables are filled together on the first lookup, so a code entered twice throws there.
const TEditTables &Tables() {
  static const TEditTables T;
  return T;
}

}  // namespace

void TEditCodeTable::Add(TEditRow Row) {
  // The counter runs on across the V and the M table. Their rows must not share a slot, because
  // RunResolved keeps the results of both in one list.
  static int GroupSlots = 0;  // tables are built once, on one thread
  if (Row.GroupWide && Row.GroupSlot < 0) Row.GroupSlot = GroupSlots++;
  // Copied first, because the row, with its code, is moved into the table by the next statement.
  const std::string Code = Row.Code;
  if (!FRows.emplace(Code, std::move(Row)).second) throw Exception("Edit code " + Code + " has more than one row");
}

const TEditRow *TEditCodeTable::Find(std::string_view Code) const {
  const auto It = FRows.find(Code);
  return It == FRows.end() ? nullptr : &It->second;
}

const TEditCodeTable &VEditTable() { return Tables().V; }
const TEditCodeTable &MEditTable() { return Tables().M; }

// All conditions flagged on the row must hold; otherwise RunResolved passes over the code without
// a message.
bool EditRowApplies(const TEditRow &Row, const TEditCall &Call) {
  const TValidationControl &C = Call.Control;
  if (Row.Flags.Has(MainOnly) && C.IsSchedule()) return false;
  if (Row.Flags.Has(ScheduleOnly) && !C.IsSchedule()) return false;
  if (Row.Flags.Has(ValueNotEmpty) && Call.Item.Value.empty()) return false;
  if (Row.Flags.Has(GroupHasRow) && (!C.Group() || C.Group()->RowCount() == 0)) return false;
  return true;
}

TEditRow CustomRow(std::string Code, TEditFlags Flags, TEditRun Run) {
  return TEditRow{std::move(Code), Flags, std::move(Run)};
}

// An unknown code stays in the list with a null row, so that RunResolved can report it instead of
// losing it. The rows pointed to live in the static tables, so a resolved list can be kept.
TValidationControl::TResolvedCodes TValidationControl::ResolveCodes(const std::vector<std::string> &Codes,
                                                                   bool Notes) {
  const TEditCodeTable &Table = Notes ? MEditTable() : VEditTable();
  TResolvedCodes R;
  for (const std::string &Entry : Codes) {
    const std::string_view Code = CodeOf(Entry);
    if (Notes && (Code.empty() || Code[0] != 'M')) continue;  // N codes never run
    const TEditRow *Row = Table.Find(Code);
    R.push_back({std::string(Code), Row, Row && Row->GroupWide ? Row->GroupSlot : -1});
  }
  return R;
}

TValidationControl::TResolvedCodes TValidationControl::PerItemCodes(const TResolvedCodes &Codes) {
  TResolvedCodes R;
  // Unknown codes have slot -1 too and therefore stay in, so they are still reported for each
  // item.
  for (const TResolvedCode &C : Codes)
    if (C.GroupSlot < 0) R.push_back(C);
  return R;
}

void TValidationControl::RunResolved(const TTagItemDetail &Item, const TResolvedCodes &Codes, bool Notes) {
  if (Codes.empty()) return;
  std::string Message;
  TEditCall Call{*this, Item};
  // Outside a group there is nothing to share, and a group-wide row runs like any other.
  const bool InGroup = FGroup != nullptr;
  for (const TResolvedCode &C : Codes) {
    if (C.Row) {
      // Reset for every code, so that a row never works with what an earlier row left here.
      Call.BH = nullptr;
      if (C.Row->Flags.Bits != 0 && !EditRowApplies(*C.Row, Call)) continue;
      if (C.GroupSlot >= 0 && InGroup) {
        // Once per group; later uses take the kept message.
        const size_t Slot = static_cast<size_t>(C.GroupSlot);
        // Grown before the reference below is taken, since resizing can move the entries.
        if (Slot >= FGroupResults.size()) FGroupResults.resize(Slot + 1);
        auto &[Number, Kept] = FGroupResults[Slot];
        // A different number means the kept message belongs to another group. With a result from
        // group 3 and group 4 now current, the text is cleared and the row runs again, so nothing
        // has to be reset between groups.
        if (Number != FGroupNumber) {
          Kept.clear();
          C.Row->Run(Call, Kept);
          // Set only after the run, so a check that throws does not count as done for this group.
          Number = FGroupNumber;
          // Tells RunGroupCodes that kept messages exist which must be repeated for further items.
          if (!Kept.empty()) FGroupFindingsFor = FGroupNumber;
        }
        if (!Kept.empty()) AddError(C.Code, Kept, Item.Tag);
        continue;
      }
      Message.clear();
      C.Row->Run(Call, Message);
    } else {
      Message = (Notes ? "Unknown Note " : "Unknown VEdit ") + C.Code;
    }
    if (!Message.empty()) AddError(C.Code, Message, Item.Tag);
  }
}

void TValidationControl::RunVEdits(const TTagItemDetail &Item, const std::vector<std::string> &Codes) {
  RunResolved(Item, ResolveCodes(Codes, false), false);
}

void TValidationControl::RunNotes(const TTagItemDetail &Item, const std::vector<std::string> &Codes) {
  RunResolved(Item, ResolveCodes(Codes, true), true);
}

inline void TValidationControl::RunGroupCodes(const TTagItemDetail &Item, const TResolvedCodes &Codes,
                                              const TResolvedCodes &PerItem, uint64_t &RanFor, bool Notes) {
  // The group-wide codes can be left out only when all of this list have run for the group and no
  // group-wide code has found anything. After a finding the whole list runs again, so that the
  // kept message is reported under each item's tag.
  if (RanFor == FGroupNumber && FGroupFindingsFor != FGroupNumber) {
    RunResolved(Item, PerItem, Notes);
    return;
  }
  RunResolved(Item, Codes, Notes);
  // Whole when every code run once per group has its message for this group
  // (a row's conditions may have held one back).
  for (const TResolvedCode &C : Codes)
    if (C.GroupSlot >= 0 && (static_cast<size_t>(C.GroupSlot) >= FGroupResults.size() ||
                             FGroupResults[static_cast<size_t>(C.GroupSlot)].first != FGroupNumber))
      return;
  RanFor = FGroupNumber;
}

void TValidationControl::RunEntryCodes(const TTagItemDetail &Item, int SpecIndex) {
  const size_t At = static_cast<size_t>(SpecIndex);
  const auto &[VCodes, MCodes] = FSpecTables->EntryCodes[At];
  const auto &[VPerItem, MPerItem] = FSpecTables->EntryPerItemCodes[At];
  // Some of the entry's codes run once per group.
  const bool GroupCodes = VPerItem.size() != VCodes.size() || MPerItem.size() != MCodes.size();
  // The shorter per-item list differs in size only if the entry has group-wide codes; without
  // them, or outside a group, the full lists run directly.
  if (FGroup && GroupCodes) {
    if (FEntryGroupRuns.size() < 2 * FSpecTables->EntryCodes.size())
      FEntryGroupRuns.resize(2 * FSpecTables->EntryCodes.size(), 0);
    // Each entry has two places, one for its V codes and one for its M codes: entry 5 uses 10 and
    // 11.
    if (!VCodes.empty()) RunGroupCodes(Item, VCodes, VPerItem, FEntryGroupRuns[2 * At], false);
    if (!MCodes.empty()) RunGroupCodes(Item, MCodes, MPerItem, FEntryGroupRuns[2 * At + 1], true);
    return;
  }
  if (!VCodes.empty()) RunResolved(Item, VCodes, false);
  if (!MCodes.empty()) RunResolved(Item, MCodes, true);
}

// ---- Inputs --------------------------------------------------------------------

namespace EditInput {

const std::vector<std::string> &TCol::Get(const TEditCall &C) const {
  return C.Control.Group() ? C.Control.GroupColumn(Tag) : EmptyList;
}

const std::string &TParentVal::Get(const TEditCall &C) const {
  return C.Control.Parent ? C.Control.Parent->TagValue(Tag) : EmptyText;
}

const std::vector<std::string> &TMainScheduleNames::Get(const TEditCall &C) const {
  // A schedule asks its parent for the names; the main form, or a schedule without a parent, asks
  // itself.
  TValidationControl &Main = C.Control.IsSchedule() && C.Control.Parent ? *C.Control.Parent : C.Control;
  return Main.GetScheduleNames();
}

std::string TExternal::Get(const TEditCall &C) const {
  std::string Value;
  C.Control.GetExternalValue(Name, Value);
  return Value;
}

std::string TNameTagValue::Get(const TEditCall &C) const {
  std::string Tags[3];
  C.Control.GetNameTags(C.Item.Tag, Tags[0], Tags[1], Tags[2]);
  // Which picks one of the three tags and must be 0, 1 or 2. A form without name tags leaves them
  // empty, and the value is then empty without a lookup.
  const std::string &Tag = Tags[Which];
  return Tag.empty() ? std::string() : C.Control.TagValue(Tag);
}

std::string TBHVal::Get(const TEditCall &C) const { return C.BH ? C.BH->TagValue(Tag) : std::string(); }

const std::vector<std::string> &TBHAll::Get(const TEditCall &C) const {
  return C.BH ? C.BH->MultiValues(Tag) : EmptyList;
}

}  // namespace EditInput

}  // namespace zm
