#include "validation/EditCodeDispatch.h"

#include "returndata/Errors.h"
#include "returndata/Text.h"

namespace zm {

void RegisterEditRowSets(TEditCodeTable &VTable, TEditCodeTable &MTable);  // EditCodeRowSets.cpp

namespace {

const std::string EmptyText;
const std::vector<std::string> EmptyList;

struct TEditTables {
  TEditCodeTable V;
  TEditCodeTable M;
  TEditTables() { RegisterEditRowSets(V, M); }
};

const TEditTables &Tables() {
  static const TEditTables T;
  return T;
}

}  // namespace

void TEditCodeTable::Add(TEditRow Row) {
  const std::string Code = Row.Code;
  if (!FRows.emplace(Code, std::move(Row)).second) throw Exception("Edit code " + Code + " has more than one row");
}

const TEditRow *TEditCodeTable::Find(std::string_view Code) const {
  const auto It = FRows.find(std::string(Code));
  return It == FRows.end() ? nullptr : &It->second;
}

const TEditCodeTable &VEditTable() { return Tables().V; }
const TEditCodeTable &MEditTable() { return Tables().M; }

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

void TValidationControl::RunVEdits(const TTagItemDetail &Item, const std::vector<std::string> &Codes) {
  const TEditCodeTable &Table = VEditTable();
  std::string Message;
  for (const std::string &Entry : Codes) {
    Message.clear();
    const std::string Code = Trim(Entry);
    if (const TEditRow *Row = Table.Find(Code)) {
      TEditCall Call{*this, Item};
      if (EditRowApplies(*Row, Call)) Row->Run(Call, Message);
    } else {
      Message = "Unknown VEdit " + Code;
    }
    if (!Message.empty()) AddError(Code, Message, Item.Tag);
  }
}

void TValidationControl::RunNotes(const TTagItemDetail &Item, const std::vector<std::string> &Codes) {
  const TEditCodeTable &Table = MEditTable();
  std::string Message;
  for (const std::string &Entry : Codes) {
    Message.clear();
    const std::string Code = Trim(Entry);
    if (Code.empty() || Code[0] != 'M') continue;  // N codes never run
    if (const TEditRow *Row = Table.Find(Code)) {
      TEditCall Call{*this, Item};
      if (EditRowApplies(*Row, Call)) Row->Run(Call, Message);
    } else {
      Message = "Unknown Note " + Code;
    }
    if (!Message.empty()) AddError(Code, Message, Item.Tag);
  }
}

// ---- Inputs --------------------------------------------------------------------

namespace EditInput {

const std::vector<std::string> &TCol::Get(const TEditCall &C) const {
  TAssociatedGroupList *G = C.Control.Group();
  return G ? G->TagValues(Tag) : EmptyList;
}

const std::string &TParentVal::Get(const TEditCall &C) const {
  return C.Control.Parent ? C.Control.Parent->TagValue(Tag) : EmptyText;
}

const std::vector<std::string> &TMainScheduleNames::Get(const TEditCall &C) const {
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
  const std::string &Tag = Tags[Which];
  return Tag.empty() ? std::string() : C.Control.TagValue(Tag);
}

std::string TBHVal::Get(const TEditCall &C) const { return C.BH ? C.BH->TagValue(Tag) : std::string(); }

const std::vector<std::string> &TBHAll::Get(const TEditCall &C) const {
  return C.BH ? C.BH->MultiValues(Tag) : EmptyList;
}

}  // namespace EditInput

}  // namespace zm
