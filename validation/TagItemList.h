// The parsed ELS tag items of one section, and the rows of an associated
// (repeating) group built from them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

class TTagItemList;

// Whether the first and the last sizeof(W) of the n characters at a and b
// (n at least sizeof(W), the two overlapping) are the same.
template <class W>
inline bool SameEnds(const char *a, const char *b, size_t n) {
  W x, y, u, v;
  std::memcpy(&x, a, sizeof x);
  std::memcpy(&y, b, sizeof y);
  std::memcpy(&u, a + n - sizeof u, sizeof u);
  std::memcpy(&v, b + n - sizeof v, sizeof v);
  return x == y && u == v;
}

// Whether A and B hold the same characters. The texts of tag items are a few
// characters long: compared eight (or four) at a time in place, without a
// call of memcmp.
inline bool SameShortText(std::string_view A, std::string_view B) {
  const size_t n = A.size();
  if (n != B.size()) return false;
  const char *a = A.data(), *b = B.data();
  if (n >= 8) {
    uint64_t x, y;
    for (size_t i = 0; i + 8 < n; i += 8) {
      std::memcpy(&x, a + i, 8);
      std::memcpy(&y, b + i, 8);
      if (x != y) return false;
    }
    // The last eight characters, overlapping those compared.
    std::memcpy(&x, a + n - 8, 8);
    std::memcpy(&y, b + n - 8, 8);
    return x == y;
  }
  if (n >= 4) return SameEnds<uint32_t>(a, b, n);
  if (n >= 2) return SameEnds<uint16_t>(a, b, n);
  return n == 0 || a[0] == b[0];
}

// One parsed tag: "^" + three-character tag + value.
class TTagItemDetail {
 public:
  std::string Description;  // from the controller's specification
  std::string Tag;          // exactly as read: case kept, nothing trimmed
  std::string Value;        // continuation lines joined, not trimmed
  TTagItemList *Owner = nullptr;

  // Copies Description, Tag and Value (not Owner).
  void Assign(const TTagItemDetail &Source) {
    SetText(Description, Source.Description);
    SetText(Tag, Source.Tag);
    SetText(Value, Source.Value);
  }
  // Sets Text to Source, copying only where they differ.
  static void SetText(std::string &Text, std::string_view Source) {
    if (!SameShortText(Text, Source)) Text.assign(Source);
  }
  void Clear();
  // The item after this one in its Owner; none when last or without owner.
  TTagItemDetail *NextItem() const;

  // Items are made and freed by the hundred in every run: each thread keeps
  // the memory of freed items for the next ones.
  static void *operator new(std::size_t Size);
  static void operator delete(void *Block, std::size_t Size) noexcept;
};

// Owned list of tag items in file order.
class TTagItemList {
 public:
  TTagItemList() = default;
  virtual ~TTagItemList() = default;
  TTagItemList(const TTagItemList &) = delete;
  TTagItemList &operator=(const TTagItemList &) = delete;

  // Takes ownership, sets the item's Owner and appends it.
  TTagItemDetail *Add(std::unique_ptr<TTagItemDetail> Item);
  // Creates an empty item, adds and returns it.
  TTagItemDetail *New();
  // Adds and returns an item whose three texts the caller sets at once: the
  // item that stood at this position before the last Clear where there is
  // one, its texts as they were (setting a text to what it holds costs a
  // comparison only).
  TTagItemDetail *NewToFill() {
    if (FCount == FItems.size()) return Add(std::make_unique<TTagItemDetail>());
    TTagItemDetail *Item = FItems[FCount++].get();
    Item->Owner = this;
    return Item;
  }
  // Empties the list. The items are kept aside, in their order, for New and
  // NewToFill to hand out again: a list that is filled run after run
  // allocates once.
  void Clear();
  int Count() const { return static_cast<int>(FCount); }
  // Raises EListError for an index out of range.
  TTagItemDetail *Items(int Index) const {
    if (Index < 0 || Index >= Count()) RaiseIndexError(Index);
    return FItems[static_cast<size_t>(Index)].get();
  }

  // First item whose Tag equals Tag exactly (case-sensitive); -1 / none.
  int IndexOfTag(std::string_view Tag) const;
  TTagItemDetail *FindTag(std::string_view Tag) const;
  // The item after Item in this list; none when Item is last or not here.
  TTagItemDetail *NextAfter(const TTagItemDetail *Item) const;

 private:
  // The items: the first FCount are the list's, the rest are kept aside
  // for New and NewToFill, in the places they had.
  std::vector<std::unique_ptr<TTagItemDetail>> FItems;
  size_t FCount = 0;
  [[noreturn]] static void RaiseIndexError(int Index);
};

// The rows of one associated group (tags such as "GLU-GLW" that repeat
// together). Rows hold copies of the parsed items, never the items themselves.
class TAssociatedGroupList {
 public:
  TAssociatedGroupList() = default;
  virtual ~TAssociatedGroupList() = default;
  TAssociatedGroupList(const TAssociatedGroupList &) = delete;
  TAssociatedGroupList &operator=(const TAssociatedGroupList &) = delete;

  // The group's tags in specification order; looked up without regard to case.
  std::vector<std::string> TagNames;
  // The row that tag look-ups use while a group field is validated; -1 = none.
  int CurrentRow = -1;

  TTagItemList *AddRow(std::unique_ptr<TTagItemList> Row);
  // An empty row appended: a row kept aside by ClearRows where there is one.
  TTagItemList *NewRow() {
    if (FRowCount == FRows.size()) return AddRow(std::make_unique<TTagItemList>());
    return FRows[FRowCount++].get();
  }
  int RowCount() const { return static_cast<int>(FRowCount); }
  TTagItemList *Rows(int Index) const {  // EListError out of range
    if (Index < 0 || Index >= RowCount()) RaiseIndexError(Index);
    return FRows[static_cast<size_t>(Index)].get();
  }
  // Appends a copy of Item to row RowNumber, adding empty rows up to it.
  void AddToRow(const TTagItemDetail &Item, int RowNumber);
  // Removes the rows; TagNames, CurrentRow and the value lists stay. The
  // rows are kept aside, emptied, for the next rows.
  void ClearRows();

  // Position of Tag in TagNames without regard to case, -1 when absent.
  int IndexOfTagName(std::string_view Tag) const;

  // The column of Tag: for each row the value of its first item with exactly
  // that tag, or an empty text. Owned by the group; overwritten by the next
  // call for the same tag. Raises for a tag outside the group.
  const std::vector<std::string> &TagValues(std::string_view Tag);

 private:
  // The rows: the first FRowCount are the group's, the rest are kept aside,
  // emptied, for NewRow, in the places they had.
  std::vector<std::unique_ptr<TTagItemList>> FRows;
  size_t FRowCount = 0;
  std::vector<std::vector<std::string>> FValueLists;
  [[noreturn]] static void RaiseIndexError(int Index);
};

}  // namespace zm
