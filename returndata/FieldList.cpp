/*
 * Keeps an ordered list of entries, each a text with an optional owned list, and frees nested
 * lists without deep recursion. Access by index goes through Check, while Insert and GrowTo have
 * ranges of their own. Removal by Delete, Clear or the destructor first detaches lists that may
 * nest deeply and hands them to FreeLists, which works through them on a heap-held stack.
 */
#include "returndata/FieldList.h"

#include <algorithm>
#include <utility>

#include "base/Errors.h"

namespace zm {

namespace {

// Frees lists without recursing through their nested lists, so that a list
// nested to any depth (as a data file may hold) is freed safely.
void FreeLists(std::vector<std::unique_ptr<TFieldList>> pending) {
  // Each list gives up its nested lists to the stack before it is destroyed at the end of the
  // round. Its own destructor then finds nothing nested, so the call depth stays constant.
  while (!pending.empty()) {
    std::unique_ptr<TFieldList> list = std::move(pending.back());
    pending.pop_back();
    for (int i = 0; i < list->Count(); ++i) {
      TFieldEntry &e = list->Entry(i);
      if (e.Values) pending.push_back(std::move(e.Values));
    }
  }
}

// The entries stay behind with null lists; Clear drops them afterwards.
void TakeLists(std::vector<TFieldEntry> &items, std::vector<std::unique_ptr<TFieldList>> &into) {
  for (TFieldEntry &e : items)
    if (e.Values) into.push_back(std::move(e.Values));
}

bool CarriesLists(const std::vector<TFieldEntry> &items) {
  return std::any_of(items.begin(), items.end(), [](const TFieldEntry &e) { return e.Values != nullptr; });
}

}  // namespace

// Without Clear, destroying Items would recurse once per level of nesting.
TFieldList::~TFieldList() { Clear(); }

void TFieldList::Check(int Index) const {
  if (Index < 0 || Index >= Count()) throw EListError::IndexError(Index);
}

const std::string &TFieldList::operator[](int Index) const {
  Check(Index);
  return Items[Index].Text;
}

void TFieldList::Put(int Index, std::string Text) {
  Check(Index);
  Items[Index].Text = std::move(Text);
}

int TFieldList::Add(std::string Text) {
  Items.push_back(TFieldEntry{std::move(Text), nullptr});
  return Count() - 1;
}

void TFieldList::Insert(int Index, std::string Text) {
  // Unlike Check, this allows Index equal to Count, which appends.
  if (Index < 0 || Index > Count()) throw EListError::IndexError(Index);
  Items.insert(Items.begin() + Index, TFieldEntry{std::move(Text), nullptr});
}

void TFieldList::Delete(int Index) {
  Check(Index);
  // Detached before the erase, which would otherwise destroy the nested lists recursively.
  std::unique_ptr<TFieldList> values = std::move(Items[Index].Values);
  Items.erase(Items.begin() + Index);
  if (values) {
    std::vector<std::unique_ptr<TFieldList>> pending;
    pending.push_back(std::move(values));
    FreeLists(std::move(pending));
  }
}

void TFieldList::Clear() {
  // Lists nested one deep (as a return's claim lines) are freed with their
  // entries at once: freeing them goes no deeper. Deeper nesting is freed
  // without recursion.
  const bool deep = std::any_of(Items.begin(), Items.end(),
                                [](const TFieldEntry &e) { return e.Values && CarriesLists(e.Values->Items); });
  if (!deep) {
    Items.clear();
    return;
  }
  std::vector<std::unique_ptr<TFieldList>> pending;
  TakeLists(Items, pending);
  Items.clear();
  FreeLists(std::move(pending));
}

std::vector<std::string> TFieldList::Texts() const {
  std::vector<std::string> texts;
  texts.reserve(Items.size());
  // An entry with a list still adds its text, so positions match the entries' indexes.
  for (const TFieldEntry &e : Items) texts.push_back(e.Text);
  return texts;
}

void TFieldList::Assign(const std::vector<std::string> &Texts) {
  Clear();
  Items.reserve(Texts.size());
  for (const std::string &t : Texts) Items.push_back(TFieldEntry{t, nullptr});
}

TFieldList *TFieldList::Values(int Index) const {
  Check(Index);
  return Items[Index].Values.get();
}

// The reference lasts only until the list grows or loses entries, since either may move them.
TFieldEntry &TFieldList::Entry(int Index) {
  Check(Index);
  return Items[Index];
}

const TFieldEntry &TFieldList::Entry(int Index) const {
  Check(Index);
  return Items[Index];
}

int TFieldList::AddValues(std::unique_ptr<TFieldList> List) {
  Items.push_back(TFieldEntry{std::string(), std::move(List)});
  return Count() - 1;
}

void TFieldList::GrowTo(int Index) {
  if (Index < 0 || Index >= MaxEntries) throw EListError::IndexError(Index);
  // With 3 entries, GrowTo(5) resizes to 6, adding entries 3 to 5; an index that exists changes
  // nothing.
  if (Index >= Count()) Items.resize(static_cast<size_t>(Index) + 1);
}

}  // namespace zm
