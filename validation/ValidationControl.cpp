/*
 * Runs the checks on one section's parsed tag items, then on the schedules it holds, gathering
 * messages and a verdict. The lookup tables made from a specification are shared as const and must
 * be set before tags are parsed or validated, since both look entries up in them. Validate indexes
 * the items first, runs the checks in a fixed order and then merges each schedule's result.
 * Findings go through AddError, which can end the run early by throwing EAbort; Validate catches
 * it and returns false.
 */
#include "validation/ValidationControl.h"

#include <algorithm>

#include "returndata/ELSFormSpecList.h"
#include "base/Text.h"
#include "validation/ScheduleValidation.h"
#include "validation/TagKey.h"

namespace zm {

// ---- TScheduleValidationList -------------------------------------------------

TScheduleValidationList::TScheduleValidationList(TValidationControl *Owner, bool OwnsItems)
    : Owner(Owner), OwnsItems(OwnsItems) {}

TScheduleValidationList::~TScheduleValidationList() { Clear(); }

void TScheduleValidationList::Add(std::unique_ptr<TScheduleValidation> Controller) {
  if (!OwnsItems) throw Exception("A list that owns no schedule controllers cannot take one over");
  Controller->Parent = Owner;
  // The raw pointer must be stored first, because the move on the next line empties Controller.
  // FItems gives the order in both kinds of list; FOwned is filled only in an owning one.
  FItems.push_back(Controller.get());
  FOwned.push_back(std::move(Controller));
}

void TScheduleValidationList::Add(TScheduleValidation *Controller) {
  if (OwnsItems) throw Exception("A list that owns its schedule controllers takes them over");
  FItems.push_back(Controller);
}

void TScheduleValidationList::Clear() {
  FItems.clear();
  FOwned.clear();
}

TScheduleValidation *TScheduleValidationList::Items(int Index) const {
  if (Index < 0 || Index >= Count()) throw EListError::IndexError(Index);
  return FItems[static_cast<size_t>(Index)];
}

// ---- TValidationControl ------------------------------------------------------

TValidationControl::TValidationControl()
    : FSchedules(this, true),
      FSchedulesByName(this, false) {}

// Members free themselves; the schedules go before the specification, which
// the concrete class created.
TValidationControl::~TValidationControl() {
  // The by-name list only borrows its schedules, so it lets go of them before FSchedules frees
  // them.
  FSchedulesByName.Clear();
  FSchedules.Clear();
  FGroup.reset();
}

// Each pass appends one element to EntryCodes, EntryPerItemCodes, Entries, EntryKeys and
// EntryRuns, so the same position in each belongs to the same specification entry. The stored
// entry pointers lead into Spec, which the tables own and keep alive.
std::shared_ptr<const TValidationControl::TSpecTables> TValidationControl::MakeSpecTables(
    std::unique_ptr<TELSFormSpecList> Spec) {
  auto T = std::make_shared<TSpecTables>();
  T->Spec = std::move(Spec);
  // Probing in the table stops at an unfilled slot, so room is made before the first AddFirst: 100
  // entries get 256 slots, the first power of two not below 200.
  T->Index.Reset(static_cast<size_t>(T->Spec->Count()));
  for (int i = 0; i < T->Spec->Count(); ++i) {
    const TELSFormSpecDetail *Entry = T->Spec->Items(i);
    if (Entry->Tag.size() == 3)
      T->Index.AddFirst(PackTag(Entry->Tag), Entry);  // the first entry of a tag wins
    else
      T->Others.push_back(Entry);
    T->EntryCodes.emplace_back(ResolveCodes(Entry->VRules, false), ResolveCodes(Entry->NRules, true));
    // These references point into EntryCodes and hold only until its next emplace_back, which may
    // move the elements.
    const auto &[VCodes, MCodes] = T->EntryCodes.back();
    T->EntryPerItemCodes.emplace_back(PerItemCodes(VCodes), PerItemCodes(MCodes));
    T->Entries.push_back(Entry);
    // Upper-cased, unlike the keys of Index, so it compares with FRunKeys without regard to case.
    T->EntryKeys.push_back(Entry->Tag.size() == 3 ? PackUpperTag(Entry->Tag) : NoRunKey);
    const bool Repeats = Entry->MaxOccurs > 0 && Entry->GroupRange.empty();
    // False only for an entry without codes that also has no occurrence limit, or has one but
    // belongs to a group range.
    T->EntryRuns.push_back(!VCodes.empty() || !MCodes.empty() || Repeats);
  }
  return T;
}

void TValidationControl::SetSpec(std::unique_ptr<TELSFormSpecList> Spec) { SetSpec(MakeSpecTables(std::move(Spec))); }

void TValidationControl::SetSpec(std::shared_ptr<const TSpecTables> Tables) {
  FSpecTables = std::move(Tables);
  FSpec = FSpecTables->Spec.get();
}

// Matches case exactly. Tags of other lengths cannot be packed and are searched one by one; either
// way the first entry in specification order wins.
const TELSFormSpecDetail *TValidationControl::SpecEntry(std::string_view Tag) const {
  if (Tag.size() == 3) {
    const uint32_t Key = PackTag(Tag);
    return FSpecTables->Index.Find(Key);
  }
  for (const TELSFormSpecDetail *Entry : FSpecTables->Others)
    if (Entry->Tag == Tag) return Entry;
  return nullptr;
}

// Fills FRunEntries, FRunKeys and FRunFirst in step with Items: position i in each describes item
// i. Items whose tag is not three characters long get NoRunKey and are never marked first.
void TValidationControl::IndexRunTags() {
  const size_t Count = static_cast<size_t>(Items.Count());
  FRunTags.Reset(Count);
  FRunEntries.resize(Count);
  FRunKeys.resize(Count);
  FRunFirst.assign(Count, 0);
  const size_t Parsed = FParsedEntries.size();
  bool Upper = true;  // no lower-case letter in a three-character tag so far
  for (size_t i = 0; i < Count; ++i) {
    TTagItemDetail *Item = Items.Items(static_cast<int>(i));
    if (Item->Tag.size() != 3) {
      FRunEntries[i] = SpecEntry(Item->Tag);
      FRunKeys[i] = NoRunKey;
      continue;
    }
    const uint32_t Key = PackTag(Item->Tag);
    const bool First = FRunTags.AddFirst(Key, Item);  // the first item of a tag wins
    // The parse looked the entry up already where the item still has the
    // tag it was made with.
    FRunEntries[i] = i < Parsed && FParsedEntries[i].first == Key ? FParsedEntries[i].second : SpecEntry(Item->Tag);
    const uint32_t UpperKey = PackUpperTag(Item->Tag);
    FRunKeys[i] = UpperKey;
    FRunFirst[i] = First;
    Upper = Upper && UpperKey == Key;
  }
  // Without lower-case letters the first item of a tag is the first without
  // regard to case; else those are found by the upper-cased keys.
  if (!Upper) {
    // With items "abc" and then "ABC" the loop above marks both as first, since their exact keys
    // differ. Here both have the key of "ABC", so only the earlier one stays marked.
    FRunFirstByKey.Reset(Count);
    for (size_t i = 0; i < Count; ++i)
      FRunFirst[i] = FRunKeys[i] != NoRunKey && FRunFirstByKey.AddFirst(FRunKeys[i], Items.Items(static_cast<int>(i)));
  }
  FRunTagsReady = true;
}

bool TValidationControl::Validate() {
  Messages.clear();
  FListed.clear();
  FListedCount = 0;
  FMultiValueCache.Clear();
  DiscardGroup();  // a group of an earlier run must not answer look-ups
  // Runs before IndexRunTags, so tags the handler changes are indexed as it leaves them.
  if (FOnBeforeValidate) FOnBeforeValidate(this);
  Valid = true;
  // The tag index holds for this run only.
  struct TRunTagsGuard {
    TValidationControl &C;
    // Covers every way out, exceptions included; the guard stands before IndexRunTags for that
    // reason. FOnAfterValidate still runs with the index ready.
    ~TRunTagsGuard() { C.FRunTagsReady = false; }
  } RunTagsGuard{*this};
  IndexRunTags();
  try {
    CheckTags();
    CheckMandatoryFields();
    CheckDataTypes();
    ValidateFields();
    ValidateFormSpecific();
    for (int i = 0; i < FSchedules.Count(); ++i) {
      TScheduleValidation *Schedule = FSchedules.Items(i);
      Schedule->SetOnError(FOnError);
      Schedule->SetOnBeforeValidate(FOnBeforeValidate);
      Schedule->SetOnAfterValidate(FOnAfterValidate);
      if (!Schedule->Validate()) Valid = false;
      // Appended without asking Listed, so a text this section already reported can appear twice.
      // This comes before the stop test below, so the findings that stop the run are kept.
      Messages.insert(Messages.end(), Schedule->Messages.begin(), Schedule->Messages.end());
      if (!Valid && StopOnFirstError) break;
    }
  } catch (const EAbort &) {
    // An aborted run goes on to FOnAfterValidate and returns normally; any other exception skips
    // both.
    Valid = false;
  } catch (...) {
    Valid = false;  // the run did not end normally
    throw;
  }
  if (FOnAfterValidate) FOnAfterValidate(this);
  return Valid;
}

// A finding passes through in order: text, list, verdict, handler, stop. The handler is told even
// when the text is already listed, and before EAbort is thrown. Only codes beginning with "V"
// clear Valid; others are just reported.
void TValidationControl::AddError(const std::string &Code, const std::string &Message, const std::string &Tag) {
  std::string Text = Message.compare(0, Code.size(), Code) == 0 && Message.size() >= Code.size()
                         ? Message
                         : Code + " - " + Message;
  // Keeps eight characters, then cuts at the next " - " and closes the bracket: code "V210" with
  // message "(ABC - Name)" first becomes "V210 - (ABC - Name)", then "V210 - (ABC)".
  if (Code.compare(0, 4, "V210") == 0 && Code.size() >= 4) {
    const std::string Rest = Text.size() > 8 ? Text.substr(8) : std::string();
    const size_t Dash = Rest.find(" - ");
    if (Dash != std::string::npos) Text = Text.substr(0, 8) + Rest.substr(0, Dash) + ")";
  }
  if (!Listed(Text)) Messages.push_back(Text);
  if (!Code.empty() && Code[0] == 'V') Valid = false;
  if (FOnError) FOnError(Code, Text, Tag);
  if (StopOnFirstError && !Valid) throw EAbort();
}

// Whether Messages holds Text without regard to case; when not, Text is
// taken into the listed texts (the caller appends it). Texts that came into
// Messages otherwise (a schedule's findings, a caller's changes) are taken in
// first.
bool TValidationControl::Listed(const std::string &Text) {
  // Messages has shrunk since the last call, so the set may hold texts no longer there and is
  // rebuilt from the start.
  if (FListedCount > Messages.size()) {
    FListed.clear();
    FListedCount = 0;
  }
  for (; FListedCount < Messages.size(); ++FListedCount) FListed.insert(UpperCase(Messages[FListedCount]));
  if (!FListed.insert(UpperCase(Text)).second) return true;
  // FListedCount is now one ahead of Messages. If the caller did not append the text, the next
  // call would take the list for shortened and rebuild the set.
  ++FListedCount;  // the text the caller appends now
  return false;
}

void TValidationControl::SetTestReturn(bool Value) {
  TestReturn = Value;
  for (int i = 0; i < FSchedules.Count(); ++i) FSchedules.Items(i)->SetTestReturn(Value);
}

void TValidationControl::SetOnBeforeValidate(TNotifyEvent Handler) {
  // The schedules get their copies before the handler is moved into this object; the other order
  // would pass them a moved-from one.
  for (int i = 0; i < FSchedules.Count(); ++i) FSchedules.Items(i)->SetOnBeforeValidate(Handler);
  FOnBeforeValidate = std::move(Handler);
}

void TValidationControl::SetOnAfterValidate(TNotifyEvent Handler) {
  for (int i = 0; i < FSchedules.Count(); ++i) FSchedules.Items(i)->SetOnAfterValidate(Handler);
  FOnAfterValidate = std::move(Handler);
}

void TValidationControl::SetOnError(TValidationErrorEvent Handler) {
  for (int i = 0; i < FSchedules.Count(); ++i) FSchedules.Items(i)->SetOnError(Handler);
  FOnError = std::move(Handler);
}

// Gives the new schedule the handlers and test flag set so far; later changes reach it through the
// setters, which walk FSchedules.
int TValidationControl::AddSchedule(const std::string &Name) {
  if (IsSchedule()) throw Exception("Can not add a schedule to a schedule");
  std::unique_ptr<TScheduleValidation> Schedule = CreateScheduleValidation(Name);
  Schedule->FScheduleName = Name;
  Schedule->SetOnBeforeValidate(FOnBeforeValidate);
  Schedule->SetOnAfterValidate(FOnAfterValidate);
  Schedule->SetOnError(FOnError);
  Schedule->SetTestReturn(TestReturn);
  FSchedules.Add(std::move(Schedule));
  // Add appends, so the new schedule is the last one. LoadTagFile uses this index to send the
  // section's lines to it.
  return FSchedules.Count() - 1;
}

const std::vector<std::string> &TValidationControl::GetScheduleNames() {
  FScheduleNames.clear();
  if (IsSchedule()) throw Exception("GetScheduleNames may not be called from within a schedule");
  for (int i = 0; i < FSchedules.Count(); ++i) FScheduleNames.push_back(FSchedules.Items(i)->GetScheduleName());
  return FScheduleNames;
}

// Every call refills the same list, so a reference from an earlier call shows the new result. The
// schedules in it remain owned by FSchedules.
TScheduleValidationList &TValidationControl::GetSchedulesByName(std::string_view Name) {
  FSchedulesByName.Clear();
  for (int i = 0; i < FSchedules.Count(); ++i)
    if (FSchedules.Items(i)->GetScheduleName() == Name) FSchedulesByName.Add(FSchedules.Items(i));
  return FSchedulesByName;
}

void TValidationControl::GetExternalValue(const std::string &, std::string &Value) { Value.clear(); }

// The group is set aside in FSpareGroup instead of being freed, replacing a spare already there.
// FGroupNumber rises and the columns are dropped even when there was no group.
void TValidationControl::DiscardGroup() {
  if (FGroup) FSpareGroup = std::move(FGroup);  // answers nothing from now on
  ++FGroupNumber;
  FGroupColumns.clear();
}

}  // namespace zm
