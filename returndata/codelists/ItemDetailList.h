// ATO reference code lists: rows that pair a code with a comma-separated list
// of values and ranges ("01..12"), with the lookups the ELS rules use.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

// One row of a fixed table: code and value text.
struct TItemRow {
  std::string_view Code;
  std::string_view Values;
};

// One row of a code list.
class TItemDetail {
 public:
  TItemDetail();
  virtual ~TItemDetail();
  TItemDetail(const TItemDetail &) = delete;
  TItemDetail &operator=(const TItemDetail &) = delete;

  // Empties Code and Values and drops the element list.
  virtual void Clear();

  // Stores both texts unchanged; the element list follows the new text.
  void Set(std::string_view Code, std::string_view Values);

  const std::string &Code() const { return Code_; }
  const std::string &Values() const { return Values_; }

  // The elements of Values: split at commas; blanks and control characters
  // around an element are dropped and a blank inside one ends it. Built on
  // first use and kept.
  const std::vector<std::string> &ValueList() const;

  // True when an element accepts Value: a plain element equal to it exactly,
  // or a range "lo..hi" that holds it (zero-padded to lo's width when lo has a
  // leading "0" and more than one character).
  bool IsValidValue(std::string_view Value) const;

 private:
  std::string Code_;
  std::string Values_;
  mutable std::optional<std::vector<std::string>> ValueList_;
};

// The common list of a code table; subclasses fill it in Populate.
class TItemDetailList {
 public:
  virtual ~TItemDetailList();
  TItemDetailList(const TItemDetailList &) = delete;
  TItemDetailList &operator=(const TItemDetailList &) = delete;

  // Empties the list and adds the table's rows in order.
  virtual void Populate() = 0;

  // Frees every row and empties the list.
  void Clear();
  // Creates a row, appends it and returns it.
  TItemDetail &NewItem();
  // Appends a row the caller created; the list takes ownership.
  void Add(std::unique_ptr<TItemDetail> Row);

  int32_t Count() const { return static_cast<int32_t>(Items_.size()); }
  // The row at Index; an index out of range raises EListError.
  TItemDetail &Items(int32_t Index);
  const TItemDetail &Items(int32_t Index) const;

  // The first row whose code equals Code exactly (case-sensitive) asked with
  // its IsValidValue; false when there is no such row.
  bool IsValidValue(std::string_view Code, std::string_view Value) const;
  // The first row whose code equals Code ignoring ASCII case: List receives a
  // copy of its element list and the result is true. Otherwise List is left
  // untouched and the result is false.
  bool GetValues(std::string_view Code, std::vector<std::string> &List) const;
  // Position of the first row whose code equals Code ignoring ASCII case, or -1.
  int32_t IndexOf(std::string_view Code) const;

 protected:
  TItemDetailList();
  // Builds the element list of every row now rather than on its first use.
  void PrepareValueLists() const;
  // Clear, then one row per table entry, in table order.
  void Fill(std::span<const TItemRow> Rows);

 private:
  std::vector<std::unique_ptr<TItemDetail>> Items_;
};

}  // namespace zm
