// The string list of a return's field store: an ordered list of texts in
// which an entry may carry a multi-value list of its own (the entry's text
// then stays empty). The store's fields, its worksheet pages and the
// multi-value lists themselves are all of this kind. The list owns the
// attached lists; indexes are checked ("List index out of bounds (%d)").
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zm {

class TFieldList;

// One entry: a text and, for a multi-value field, an attached list.
struct TFieldEntry {
  TFieldEntry() = default;
  explicit TFieldEntry(std::string_view T) : Text(T) {}
  TFieldEntry(std::string T, std::unique_ptr<TFieldList> V) : Text(std::move(T)), Values(std::move(V)) {}

  std::string Text;
  std::unique_ptr<TFieldList> Values;
};

class TFieldList {
 public:
  TFieldList() = default;
  ~TFieldList();
  TFieldList(const TFieldList &) = delete;
  TFieldList &operator=(const TFieldList &) = delete;

  int Count() const { return static_cast<int>(Items.size()); }
  bool Empty() const { return Items.empty(); }

  // The text of entry Index.
  const std::string &operator[](int Index) const;
  const std::string &Strings(int Index) const { return (*this)[Index]; }
  // Replaces the text of entry Index; an attached list stays attached.
  void Put(int Index, std::string Text);

  // Appends (or inserts before Index) an entry with Text; returns its index.
  int Add(std::string Text);
  void AddText(std::string_view Text) { Items.emplace_back(Text); }
  void Insert(int Index, std::string Text);
  // Removes entry Index with its attached list.
  void Delete(int Index);
  // Removes every entry with its attached lists.
  void Clear();

  // The texts of all entries, in order.
  std::vector<std::string> Texts() const;
  // Replaces the whole contents with Texts (no attached lists).
  void Assign(const std::vector<std::string> &Texts);

  // The list attached to entry Index, or nullptr.
  TFieldList *Values(int Index) const;

  // The entries in order, for the data file's walks.
  std::vector<TFieldEntry>::const_iterator begin() const { return Items.begin(); }
  std::vector<TFieldEntry>::const_iterator end() const { return Items.end(); }

  // Whole-entry access for the store and the data file.
  TFieldEntry &Entry(int Index);
  const TFieldEntry &Entry(int Index) const;
  // Appends an entry with an empty text and List attached.
  int AddValues(std::unique_ptr<TFieldList> List);
  // The most entries a list of the data file can hold.
  static constexpr int MaxEntries = 65535;
  // Makes room for Count entries.
  void Reserve(int Count) { Items.reserve(static_cast<size_t>(Count < 0 ? 0 : Count)); }
  // Appends empty entries until entry Index exists. An index below 0 or at
  // MaxEntries or beyond is refused with the list's index error.
  void GrowTo(int Index);

 private:
  void Check(int Index) const;
  std::vector<TFieldEntry> Items;
};

}  // namespace zm
