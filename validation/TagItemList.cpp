#include "validation/TagItemList.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "validation/TagKey.h"

namespace zm {

namespace {

// Tags are a few characters long: a plain loop beats a call of memcmp.
bool SameTag(const std::string &A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (size_t i = 0; i < B.size(); ++i)
    if (A[i] != B[i]) return false;
  return true;
}

// The same without regard to the case of ASCII letters.
bool SameTagText(const std::string &A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (size_t i = 0; i < B.size(); ++i) {
    char a = A[i], b = B[i];
    if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
    if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 'a' + 'A');
    if (a != b) return false;
  }
  return true;
}

// The memory of freed items, per thread, up to a bound.
constexpr size_t KeptItemBlocks = 4096;
thread_local bool ItemBlocksGone = false;  // set once the thread's store is gone
struct TItemBlocks {
  std::vector<void *> Free;
  ~TItemBlocks() {
    for (void *Block : Free) ::operator delete(Block);
    ItemBlocksGone = true;
  }
};
thread_local TItemBlocks ItemBlocks;

}  // namespace

void *TTagItemDetail::operator new(std::size_t Size) {
  if (Size == sizeof(TTagItemDetail) && !ItemBlocksGone && !ItemBlocks.Free.empty()) {
    void *Block = ItemBlocks.Free.back();
    ItemBlocks.Free.pop_back();
    return Block;
  }
  return ::operator new(Size);
}

void TTagItemDetail::operator delete(void *Block, std::size_t Size) noexcept {
  if (Size == sizeof(TTagItemDetail) && !ItemBlocksGone && ItemBlocks.Free.size() < KeptItemBlocks) {
    try {
      ItemBlocks.Free.push_back(Block);
      return;
    } catch (...) {  // no room to keep it: give it back
    }
  }
  ::operator delete(Block);
}

void TTagItemDetail::Clear() {
  Description.clear();
  Tag.clear();
  Value.clear();
}

namespace {

// Puts Entry in place Count of a list whose places from Count on hold
// entries kept aside for reuse (the one kept in that place moves to the
// end), and counts it.
template <class T>
T *PlaceAtCount(std::vector<std::unique_ptr<T>> &Entries, size_t &Count, std::unique_ptr<T> Entry) {
  if (Count < Entries.size()) {
    Entries.push_back(std::move(Entries[Count]));
    Entries[Count] = std::move(Entry);
  } else {
    Entries.push_back(std::move(Entry));
  }
  return Entries[Count++].get();
}

}  // namespace

TTagItemDetail *TTagItemDetail::NextItem() const { return Owner ? Owner->NextAfter(this) : nullptr; }

TTagItemDetail *TTagItemList::Add(std::unique_ptr<TTagItemDetail> Item) {
  if (FItems.capacity() == 0) FItems.reserve(8);  // room for a group row or a short section at once
  Item->Owner = this;
  return PlaceAtCount(FItems, FCount, std::move(Item));
}

TTagItemDetail *TTagItemList::New() {
  TTagItemDetail *Item = NewToFill();
  Item->Clear();  // the texts keep their storage
  return Item;
}

void TTagItemList::Clear() {
  for (size_t i = 0; i < FCount; ++i) FItems[i]->Owner = nullptr;
  FCount = 0;
}

void TTagItemList::RaiseIndexError(int Index) { throw EListError::IndexError(Index); }

int TTagItemList::IndexOfTag(std::string_view Tag) const {
  for (size_t i = 0; i < FCount; ++i)
    if (SameTag(FItems[i]->Tag, Tag)) return static_cast<int>(i);
  return -1;
}

TTagItemDetail *TTagItemList::FindTag(std::string_view Tag) const {
  const int i = IndexOfTag(Tag);
  return i < 0 ? nullptr : FItems[static_cast<size_t>(i)].get();
}

TTagItemDetail *TTagItemList::NextAfter(const TTagItemDetail *Item) const {
  for (size_t i = 0; i < FCount; ++i)
    if (FItems[i].get() == Item) return i + 1 < FCount ? FItems[i + 1].get() : nullptr;
  return nullptr;
}

TTagItemList *TAssociatedGroupList::AddRow(std::unique_ptr<TTagItemList> Row) {
  return PlaceAtCount(FRows, FRowCount, std::move(Row));
}

void TAssociatedGroupList::RaiseIndexError(int Index) { throw EListError::IndexError(Index); }

void TAssociatedGroupList::AddToRow(const TTagItemDetail &Item, int RowNumber) {
  if (RowNumber < 0) throw EListError::IndexError(RowNumber);
  while (RowNumber >= RowCount()) NewRow();
  FRows[static_cast<size_t>(RowNumber)]->NewToFill()->Assign(Item);
}

void TAssociatedGroupList::ClearRows() {
  // The rows stay in their places, emptied: each row's items come back to
  // its place.
  for (size_t r = 0; r < FRowCount; ++r) FRows[r]->Clear();
  FRowCount = 0;
}

int TAssociatedGroupList::IndexOfTagName(std::string_view Tag) const {
  if (Tag.size() == 3) {  // the usual tag: compared as one number
    const uint32_t Key = PackUpperTag(Tag);
    for (size_t i = 0; i < TagNames.size(); ++i)
      if (TagNames[i].size() == 3 && PackUpperTag(TagNames[i]) == Key) return static_cast<int>(i);
    return -1;
  }
  for (size_t i = 0; i < TagNames.size(); ++i)
    if (SameTagText(TagNames[i], Tag)) return static_cast<int>(i);
  return -1;
}

const std::vector<std::string> &TAssociatedGroupList::TagValues(std::string_view Tag) {
  if (FValueLists.size() != TagNames.size()) {
    FValueLists.clear();
    FValueLists.resize(TagNames.size());
  }
  const int Pos = IndexOfTagName(Tag);
  if (Pos < 0) throw Exception("Unknown or invalid tag found in TagValues function");
  // The texts of the last column of the tag are set anew, keeping their storage.
  std::vector<std::string> &Column = FValueLists[static_cast<size_t>(Pos)];
  Column.resize(FRowCount);
  // The usual tag compared as one number.
  const bool Packed = Tag.size() == 3;
  const uint32_t Key = Packed ? PackTag(Tag) : 0;
  for (size_t r = 0; r < FRowCount; ++r) {
    const TTagItemList &Row = *FRows[r];
    const TTagItemDetail *Item = nullptr;
    if (!Packed) {
      Item = Row.FindTag(Tag);
    } else {
      for (int i = 0; i < Row.Count() && !Item; ++i) {
        const TTagItemDetail *Candidate = Row.Items(i);
        if (Candidate->Tag.size() == 3 && PackTag(Candidate->Tag) == Key) Item = Candidate;
      }
    }
    if (Item)
      TTagItemDetail::SetText(Column[r], Item->Value);
    else
      Column[r].clear();
  }
  return Column;
}

}  // namespace zm
