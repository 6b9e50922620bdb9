// The steps of a run that belong to no single edit code: the tag structure
// (V3, V4, V76, V8), mandatory fields (V17), length and data type (V7 and the
// data-type codes), and the walk over the specification that runs each
// field's codes on the right item, with repeats (V55) and the rows of an
// associated group (V55, V5). Also the look-ups the edit codes use and the
// codes the controller answers itself.
#include <algorithm>
#include <cstring>

#include "returndata/ELSFormSpecList.h"
#include "base/Text.h"
#include "returndata/codelists/F05ValidValuesList.h"
#include "validation/ControllerCodes.h"
#include "validation/TagKey.h"
#include "validation/ValidationControl.h"
#include "validation/rules/DataTypeRule.h"
#include "validation/rules/DataTypeRules.h"
#include "validation/rules/ReturnRules.h"
#include "validation/rules/RuleLists.h"

namespace zm {

namespace {

const std::string EmptyText;

// Exact comparison of short texts such as tags, without a call of memcmp.
bool SameChars(const std::string &A, const std::string &B) {
  if (A.size() != B.size()) return false;
  for (size_t i = 0; i < A.size(); ++i)
    if (A[i] != B[i]) return false;
  return true;
}

// The ATO's valid values with their rows by tag: built once for the program
// from the shared table, then only read.
class TValidValueIndex {
 public:
  TValidValueIndex() : FList(TF05ValidValuesList::Shared()) {
    FRows.reserve(static_cast<size_t>(FList.Count()));
    for (int32_t i = 0; i < FList.Count(); ++i) {
      const TItemDetail &Row = FList.Items(i);
      bool Plain = true;  // no range among the elements
      bool Short = true;  // every element of at most eight characters
      for (const std::string &Element : Row.ValueList()) {
        Plain = Plain && Element.find("..") == std::string::npos;
        Short = Short && Element.size() <= 8;
      }
      TRow R{&Row, Plain, Short && Plain, {}, {}};
      if (R.Short)
        for (const std::string &Element : Row.ValueList()) R.Packed.push_back({Packed(Element), Element.size()});
      if (!Plain)
        for (const std::string &Element : Row.ValueList()) AddPlainRange(Element, R.Ranges);
      FRows.push_back(std::move(R));
    }
    FByTag.Reset(FRows.size());
    for (const TRow &R : FRows)
      if (R.Row->Code().size() == 3) FByTag.AddFirst(PackTag(R.Row->Code()), &R);  // the first row of a code wins
  }

  // The answer of the list's IsValidValue.
  bool IsValidValue(const std::string &Tag, std::string_view Value) const {
    if (Tag.size() != 3) return FList.IsValidValue(Tag, Value);
    const TRow *R = FByTag.Find(PackTag(Tag));
    if (!R) return false;
    if (!R->Plain) return InPlainRange(*R, Value) || R->Row->IsValidValue(Value);
    if (R->Short) {  // compared as numbers
      if (Value.size() > 8) return false;
      const uint64_t Key = Packed(Value);
      for (const auto &[Element, Size] : R->Packed)
        if (Element == Key && Size == Value.size()) return true;
      return false;
    }
    const std::vector<std::string> &Elements = R->Row->ValueList();
    return std::find(Elements.begin(), Elements.end(), Value) != Elements.end();
  }

 private:
  struct TRow {
    const TItemDetail *Row;
    bool Plain;
    bool Short;  // plain, and every element held in Packed
    std::vector<std::pair<uint64_t, size_t>> Packed;  // each element's characters and size
    // The ranges "lo..hi" of plain numbers (digits only); a lo of more than
    // one digit that begins with "0" sets the width a value is written with.
    struct TRange {
      int32_t Lo, Hi;
      size_t Width;  // 0: none
    };
    std::vector<TRange> Ranges;
  };
  static bool Digits(std::string_view Text) {
    for (const char C : Text)
      if (C < '0' || C > '9') return false;
    return !Text.empty();
  }
  static void AddPlainRange(std::string_view Element, std::vector<TRow::TRange> &Ranges) {
    const size_t Dots = Element.find("..");
    if (Dots == std::string_view::npos) return;
    const std::string_view Lo = Element.substr(0, Dots), Hi = Element.substr(Dots + 2);
    int32_t L, H;
    if (Digits(Lo) && Digits(Hi) && TryStrToDecimalInt(Lo, L) && TryStrToDecimalInt(Hi, H))
      Ranges.push_back({L, H, Lo.size() > 1 && Lo[0] == '0' ? Lo.size() : 0});
  }
  // Whether a value of up to nine digits lies in one of the row's plain
  // ranges, which the row's own test accepts as well; other values go to
  // that test. Where the range sets a width, the value is the number written
  // with zeros in front up to that width (and none more).
  static bool InPlainRange(const TRow &R, std::string_view Value) {
    if (R.Ranges.empty() || Value.size() > 9 || !Digits(Value)) return false;
    int32_t V = 0;
    for (const char C : Value) V = V * 10 + (C - '0');
    size_t Written = 1;  // the digits of V without zeros in front
    for (int32_t Rest = V / 10; Rest > 0; Rest /= 10) ++Written;
    for (const TRow::TRange &Range : R.Ranges)
      if (V >= Range.Lo && V <= Range.Hi && (Range.Width == 0 || Value.size() == std::max(Range.Width, Written)))
        return true;
    return false;
  }
  // Up to eight characters as one number, the same for texts of one size
  // only when their characters are the same: from four characters on the
  // first four and the last four (overlapping), else each character.
  static uint64_t Packed(std::string_view Text) {
    const size_t n = Text.size();
    if (n >= 4) {
      uint32_t First, Last;
      std::memcpy(&First, Text.data(), 4);
      std::memcpy(&Last, Text.data() + n - 4, 4);
      return uint64_t{First} | uint64_t{Last} << 32;
    }
    uint64_t Key = 0;
    for (size_t i = 0; i < n; ++i) Key |= uint64_t{static_cast<unsigned char>(Text[i])} << (8 * i);
    return Key;
  }
  const TF05ValidValuesList &FList;
  std::vector<TRow> FRows;
  TTagTable<const TRow> FByTag;
};

const TValidValueIndex &ValidValues() {
  static const TValidValueIndex Index;
  return Index;
}

// "<head><text>)" for the findings that name a tag or a description.
std::string Enclosed(std::string_view Head, std::string_view Text) {
  std::string S(Head);
  S += Text;
  S += ')';
  return S;
}

std::string CodeText(std::string_view Code) { return std::string(Code); }

}  // namespace

// ---- Tag structure -------------------------------------------------------------

void TValidationControl::CheckTags() {
  CheckRefusedValues();
  CheckInvalidTags();
  CheckEndTag();
  CheckDuplicateTags();
}

// A value the tag-line builder refused never reached the lines; the finding
// names its tag, so the user learns which field to mend.
void TValidationControl::CheckRefusedValues() {
  for (const std::string &Tag : RefusedTags)
    AddError(CodeText(ControllerCode::InvalidTag),
             Enclosed("Invalid character in the value of tag (", Tag) +
                 ": \"^\", carriage return and line feed are not allowed",
             Tag);
}

void TValidationControl::CheckInvalidTags() {
  for (int i = 0; i < Items.Count(); ++i) {
    if (RunEntry(i)) continue;
    const TTagItemDetail *Item = Items.Items(i);
    if (Item->Tag != "ZZZ")
      AddError(CodeText(ControllerCode::InvalidTag), Enclosed("Invalid tag (", Item->Tag), Item->Tag);
  }
}

void TValidationControl::CheckEndTag() {
  if (IsSchedule()) return;
  // The first item of exactly "ZZZ" must be the last item.
  const TTagItemDetail *End = FRunTagsReady ? FRunTags.Find(PackTag("ZZZ")) : Items.FindTag("ZZZ");
  if (!End)
    AddError(CodeText(ControllerCode::MissingEndTag), "Missing tag ZZZ", "ZZZ");
  else if (End != Items.Items(Items.Count() - 1))
    AddError(CodeText(ControllerCode::DataAfterEndTag), "No data should appear after tag ZZZ", "ZZZ");
}

void TValidationControl::CheckDuplicateTags() {
  // The tags seen, compared without regard to case: three-character ones
  // packed upper-cased, others as upper-cased texts.
  std::vector<uint32_t> SeenPacked;
  std::vector<std::string> Seen;
  std::string Upper;
  for (int i = 0; i < Items.Count(); ++i) {
    // While a run lasts the first item of each tag is known at once.
    if (FRunTagsReady && FRunFirst[static_cast<size_t>(i)]) continue;
    const std::string &Tag = Items.Items(i)->Tag;
    if (Tag.size() == 3) {
      if (!FRunTagsReady) {
        const uint32_t Key = RunKey(i);
        if (std::find(SeenPacked.begin(), SeenPacked.end(), Key) == SeenPacked.end()) {
          SeenPacked.push_back(Key);
          continue;
        }
      }
    } else {
      Upper = Tag;
      for (char &C : Upper)
        if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
      if (std::none_of(Seen.begin(), Seen.end(), [&](const std::string &S) { return SameChars(S, Upper); })) {
        Seen.push_back(Upper);
        continue;
      }
    }
    const TELSFormSpecDetail *Entry = RunEntry(i);
    if (Entry && Entry->MaxOccurs == 0)
      AddError(CodeText(ControllerCode::DuplicateTag), Enclosed("Duplicate tag (", Tag), Tag);
  }
}

// ---- Mandatory fields, length and data type ------------------------------------

// What AnyValueBlank answers false for MultiValues(Tag): Tag has at least one
// value and none is blank; read from the items without filling the cache.
bool TValidationControl::EveryValueFilled(std::string_view Tag) {
  if (Tag.size() != 3) return !AnyValueBlank(&MultiValues(Tag));
  const uint32_t Key = PackUpperTag(Tag);
  bool Any = false;
  const uint32_t *Keys = FRunTagsReady ? FRunKeys.data() : nullptr;
  for (int i = 0; i < Items.Count(); ++i) {
    if ((Keys ? Keys[i] : RunKey(i)) != Key) continue;
    const std::string &Value = Items.Items(i)->Value;
    // A value that begins with a character above the blank is not blank.
    if ((Value.empty() || static_cast<unsigned char>(Value[0]) <= ' ') && TrimView(Value).empty()) return false;
    Any = true;
  }
  return Any;
}

void TValidationControl::FindFilledTags() {
  FFilledTags.clear();
  if (!FRunTagsReady) return;
  for (const TELSFormSpecDetail *Entry : FSpecTables->Entries)
    if (Entry->Mandatory && !Entry->GroupRange.empty() && Entry->Tag.size() == 3)
      FFilledTags.push_back({PackUpperTag(Entry->Tag), false, false});
  const uint32_t *Keys = FRunKeys.data();
  const size_t Count = FRunKeys.size();
  for (TFilledTag &F : FFilledTags)
    for (size_t i = 0; i < Count; ++i) {
      if (Keys[i] != F.Key) continue;
      const std::string &Value = Items.Items(static_cast<int>(i))->Value;
      // A value that begins with a character above the blank is not blank.
      if ((Value.empty() || static_cast<unsigned char>(Value[0]) <= ' ') && TrimView(Value).empty())
        F.Blank = true;
      else
        F.Filled = true;
    }
}

void TValidationControl::CheckMandatoryFields() {
  FindFilledTags();
  size_t NextFilled = 0;
  for (const TELSFormSpecDetail *Entry : FSpecTables->Entries) {
    if (!Entry->Mandatory) continue;
    bool Complete;
    if (Entry->GroupRange.empty()) {
      Complete = TagPresent(Entry->Tag) && !TagValue(Entry->Tag).empty();
    } else if (FRunTagsReady && Entry->Tag.size() == 3) {
      // As EveryValueFilled: a value, and none blank.
      const TFilledTag &F = FFilledTags[NextFilled++];
      Complete = F.Filled && !F.Blank;
    } else {
      Complete = EveryValueFilled(Entry->Tag);
    }
    if (!Complete)
      AddError(CodeText(ControllerCode::Mandatory),
               Enclosed("Mandatory field not present or complete (",
                        Entry->Description.empty() ? Entry->Tag : Entry->Description),
               Entry->Tag);
  }
}

void TValidationControl::CheckDataTypes() {
  for (int i = 0; i < Items.Count(); ++i) {
    const TTagItemDetail *Item = Items.Items(i);
    const TELSFormSpecDetail *Entry = RunEntry(i);
    if (!Entry || Item->Value.empty()) continue;
    // RuleV7 reports only a value longer than the limit.
    if (Entry->MaxLength > 0 && Item->Value.size() > static_cast<size_t>(Entry->MaxLength)) {
      std::string Message;
      RuleV7(Item->Description, Item->Value, Entry->MaxLength, Message, true);
      if (!Message.empty()) AddError(CodeText(ControllerCode::TooLong), Message, Item->Tag);
    }
    if (DataTypeSurelyValid(Entry->DataType, Item->Value)) continue;
    const char *Code = nullptr;
    std::string Message;
    DataTypeRule(Item->Description, Item->Value, Entry->DataType, Code, Message);
    if (!Message.empty()) AddError(Code, Message, Item->Tag);
  }
}

// ---- The walk over the specification ------------------------------------------

void TValidationControl::ValidateFields() {
  int i = 0;
  while (i < FSpec->Count()) {
    const TELSFormSpecDetail *Entry = FSpecTables->Entries[static_cast<size_t>(i)];
    if (Entry->GroupRange.empty()) {
      DiscardGroup();
      ValidateField(i);
      ++i;
      continue;
    }
    if (!FGroup) FGroup = FSpareGroup ? std::move(FSpareGroup) : std::make_unique<TAssociatedGroupList>();
    BuildGroup(i);
    CheckGroup(i);
    const int n = static_cast<int>(FGroup->TagNames.size());
    for (int k = i; k < i + n; ++k) {
      if (!HasWorkToDo(k)) continue;  // as ValidateField on every row
      if (FGroup->RowCount() > 0) {
        for (int r = 0; r < FGroup->RowCount(); ++r) {
          FGroup->CurrentRow = r;
          ValidateField(k);
        }
      } else {
        ValidateField(k);
      }
    }
    i += n;
  }
}

void TValidationControl::ValidateField(int SpecIndex) {
  const TELSFormSpecDetail *Entry = FSpecTables->Entries[static_cast<size_t>(SpecIndex)];
  const bool Repeats = Entry->MaxOccurs > 0 && Entry->GroupRange.empty();
  if (!HasWorkToDo(SpecIndex)) return;
  const uint32_t Key = FSpecTables->EntryKeys[static_cast<size_t>(SpecIndex)];
  if (const TTagItemDetail *Item = Key != NoRunKey ? FindTagByKey(Entry->Tag, Key) : FindTag(Entry->Tag)) {
    RunEntryCodes(*Item, SpecIndex);
    if (Repeats) CheckRepeats(SpecIndex, *Item);
  } else {
    // The substitute lives while the entry's codes run; its texts keep their
    // storage for the next one.
    FSubstitute.Tag.assign(Entry->Tag);
    FSubstitute.Description.assign(Entry->Description);
    FSubstitute.Value.clear();
    RunEntryCodes(FSubstitute, SpecIndex);
  }
}

void TValidationControl::CheckRepeats(int SpecIndex, const TTagItemDetail &First) {
  const TELSFormSpecDetail *Entry = FSpec->Items(SpecIndex);
  int Count = 1;
  for (const TTagItemDetail *Next = First.NextItem(); Next && Next->Tag == First.Tag; Next = Next->NextItem()) {
    RunEntryCodes(*Next, SpecIndex);
    ++Count;
  }
  if (Entry->MaxOccurs < Count)
    AddError(CodeText(ControllerCode::TooManyRepeats),
             Enclosed("Number of occurrences for this field exceeded (", Entry->Description), Entry->Tag);
}

void TValidationControl::BuildGroup(int SpecIndex) {
  TAssociatedGroupList &G = *FGroup;
  ++FGroupNumber;
  FGroupColumns.clear();
  G.ClearRows();
  G.TagNames.clear();
  G.CurrentRow = -1;

  const std::string EndTag = FSpec->Items(SpecIndex)->GroupEndTag();
  for (int k = SpecIndex;; ++k) {
    if (k >= FSpec->Count())
      throw Exception("End tag \"" + EndTag + "\" in multivalue group in ELS spec not found");
    G.TagNames.push_back(FSpec->Items(k)->Tag);
    if (FSpec->Items(k)->Tag == EndTag) break;
  }
  FGroupKeys.clear();
  FGroupKeysFor = nullptr;
  bool Packable = true;
  for (const std::string &Name : G.TagNames) Packable = Packable && Name.size() == 3;
  if (Packable) {
    for (const std::string &Name : G.TagNames) FGroupKeys.push_back(PackUpperTag(Name));
    FGroupKeysFor = &G.TagNames;
  }

  int Start = -1;
  for (const std::string &Tag : G.TagNames) {
    Start = Items.IndexOfTag(Tag);
    if (Start >= 0) break;
  }
  if (Start < 0) return;

  // The position of item j's tag among the group's tags (without regard to
  // case).
  auto Position = [&](int j) {
    const uint32_t Key = RunKey(j);
    if (FGroupKeysFor != &G.TagNames || Key == NoRunKey) return G.IndexOfTagName(Items.Items(j)->Tag);
    for (size_t c = 0; c < FGroupKeys.size(); ++c)
      if (FGroupKeys[c] == Key) return static_cast<int>(c);
    return -1;
  };
  // Items after the last item of a group tag are left out.
  int Last = Start;
  for (int j = Items.Count() - 1; j > Start; --j)
    if (Position(j) >= 0) {
      Last = j;
      break;
    }
  int Row = 0;
  int Next = 0;
  TTagItemList *Target = nullptr;  // the list of row TargetRow
  int TargetRow = -1;
  for (int j = Start; j <= Last; ++j) {
    const TTagItemDetail *Item = Items.Items(j);
    const int c = Position(j);
    if (c >= 0) {
      if (c < Next) ++Row;
      Next = c + 1;
    }
    // As G.AddToRow(*Item, Row), the row found once for its items.
    if (Row != TargetRow) {
      while (Row >= G.RowCount()) G.NewRow();
      Target = G.Rows(Row);
      TargetRow = Row;
    }
    Target->NewToFill()->Assign(*Item);
  }
}

void TValidationControl::CheckGroup(int SpecIndex) {
  const TELSFormSpecDetail *Entry = FSpec->Items(SpecIndex);
  const TAssociatedGroupList &G = *FGroup;
  const int MaxRows = Entry->MaxOccurs < 1 ? 1 : Entry->MaxOccurs;
  if (G.RowCount() > MaxRows)
    AddError(CodeText(ControllerCode::TooManyRepeats),
             Enclosed("Number of occurrences for this field exceeded (", Entry->GroupRange), Entry->Tag);
  const int n = static_cast<int>(G.TagNames.size());
  for (int r = 0; r < G.RowCount(); ++r) {
    const TTagItemList *Row = G.Rows(r);
    bool Faulty = Row->Count() != n;
    for (int p = 0; !Faulty && p < n; ++p)
      Faulty = !SameShortText(Row->Items(p)->Tag, G.TagNames[static_cast<size_t>(p)]);
    if (Faulty) {
      AddError(CodeText(ControllerCode::GroupSequence),
               Enclosed("Tag missing or out of sequence in associated group (", Entry->GroupRange),
               Entry->Tag);
      break;
    }
  }
}

// ---- Look-ups ------------------------------------------------------------------

// Whether Tag is among the current group's tags (without regard to case); the
// group's three-character tags are compared as packed numbers, kept while the
// group stands.
bool TValidationControl::GroupHasTag(std::string_view Tag) const {
  const std::vector<std::string> &Names = FGroup->TagNames;
  if (Tag.size() != 3 || FGroupKeysFor != &Names || FGroupKeys.size() != Names.size())
    return FGroup->IndexOfTagName(Tag) >= 0;
  const uint32_t Key = PackUpperTag(Tag);
  for (uint32_t K : FGroupKeys)
    if (K == Key) return true;
  return false;
}

const std::vector<std::string> &TValidationControl::GroupColumn(std::string_view Tag) {
  for (const auto &[T, Column] : FGroupColumns)
    if (SameShortText(T, Tag)) return *Column;
  // The group keeps the column until it is rebuilt or discarded, which also
  // empties this list.
  const std::vector<std::string> &Column = FGroup->TagValues(Tag);  // raises for a tag outside the group
  FGroupColumns.emplace_back(std::string(Tag), &Column);
  return Column;
}

TTagItemDetail *TValidationControl::FindTag(std::string_view Tag) const {
  return Tag.size() == 3 ? FindTagByKey(Tag, PackUpperTag(Tag)) : FindTagOtherwise(Tag);
}

TTagItemDetail *TValidationControl::FindTagByKey(std::string_view Tag, uint32_t Key) const {
  // The usual tag while a run lasts: compared as a packed number.
  if (FRunTagsReady &&
      (!FGroup || (FGroupKeysFor == &FGroup->TagNames && FGroupKeys.size() == FGroup->TagNames.size()))) {
    if (FGroup && std::find(FGroupKeys.begin(), FGroupKeys.end(), Key) != FGroupKeys.end()) {
      if (FGroup->CurrentRow < 0 || FGroup->CurrentRow >= FGroup->RowCount()) return nullptr;
      const TTagItemList &Row = *FGroup->Rows(FGroup->CurrentRow);
      for (int i = 0; i < Row.Count(); ++i) {
        TTagItemDetail *Item = Row.Items(i);
        if (Item->Tag.size() == 3 && PackTag(Item->Tag) == Key) return Item;
      }
      return nullptr;
    }
    return FRunTags.Find(Key);
  }
  return FindTagOtherwise(Tag);
}

TTagItemDetail *TValidationControl::FindTagOtherwise(std::string_view Tag) const {
  // Tags are short: upper-cased in place on the stack, a long one in a text.
  char Short[8];
  std::string Long;
  char *Buffer = Short;
  if (Tag.size() > sizeof Short) {
    Long.resize(Tag.size());
    Buffer = Long.data();
  }
  for (size_t i = 0; i < Tag.size(); ++i) {
    char C = Tag[i];
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
    Buffer[i] = C;
  }
  const std::string_view Upper(Buffer, Tag.size());
  if (FGroup && GroupHasTag(Upper)) {
    if (FGroup->CurrentRow < 0 || FGroup->CurrentRow >= FGroup->RowCount()) return nullptr;
    return FGroup->Rows(FGroup->CurrentRow)->FindTag(Upper);
  }
  if (FRunTagsReady && Upper.size() == 3) return FRunTags.Find(PackTag(Upper));
  return Items.FindTag(Upper);
}

const std::string &TValidationControl::TagValue(std::string_view Tag) const {
  const TTagItemDetail *Item = FindTag(Tag);
  return Item ? Item->Value : EmptyText;
}

const std::vector<std::string> &TValidationControl::MultiValues(std::string_view Tag) {
  if (std::vector<std::string> *Cached = FMultiValueCache.ValuesOf(Tag)) return *Cached;
  TTagMultiValueDetail *Entry = FMultiValueCache.New();
  Entry->Tag.assign(Tag);
  if (Tag.size() == 3) {
    const uint32_t Key = PackUpperTag(Tag);
    for (int i = 0; i < Items.Count(); ++i)
      if (RunKey(i) == Key) Entry->Values.push_back(Items.Items(i)->Value);
  } else {
    for (int i = 0; i < Items.Count(); ++i)
      if (SameText(Items.Items(i)->Tag, Tag)) Entry->Values.push_back(Items.Items(i)->Value);
  }
  return Entry->Values;
}

// ---- Codes answered by the controller -----------------------------------------------

namespace {

// The finding of V35, apart from the usual way through CheckValidValue.
[[gnu::cold]] void AddInvalidCode(const TTagItemDetail &Item, std::string &Message) {
  Message += Enclosed("V35 - Invalid code provided (", Item.Description);
}

}  // namespace

void TValidationControl::CheckValidValue(const TTagItemDetail &Item, std::string &Message) {
  if (Item.Value.empty() || ValidValues().IsValidValue(Item.Tag, Item.Value)) return;
  AddInvalidCode(Item, Message);
}

void TValidationControl::CheckTagSequence(const std::string &Code, std::string &Message) {
  std::string Tags[3];
  if (Items.Count() >= 3)
    for (int i = 0; i < 3; ++i) Tags[i] = Items.Items(i)->Tag;
  if (Code == "V451")
    RuleV451(Tags[0], Tags[1], Tags[2], Message, false);
  else
    RuleV77(Tags[0], Tags[1], Tags[2], Message, false);
}

}  // namespace zm
