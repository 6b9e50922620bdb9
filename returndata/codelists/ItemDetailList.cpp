/*
 * Stores rows of a code and a comma-separated value text, and answers whether a value is allowed
 * for a code. A row splits its text into elements on first use and keeps the result until the text
 * changes. Each element is either a plain value, compared exactly, or a range such as "1..12",
 * compared as numbers.
 */
#include "returndata/codelists/ItemDetailList.h"

#include "base/Errors.h"
#include "base/Text.h"

namespace zm {

namespace {

// The cast keeps bytes above 127 from turning negative, and so counting as blanks, where char is
// signed.
bool IsSeparatorBlank(char C) { return static_cast<unsigned char>(C) <= 32; }

// Blanks separate elements as well as commas: "NOR, WAY" and "NOR WAY" both give NOR and WAY.
// "A,,B" keeps an empty element in the middle, and a blank text gives an empty list.
std::vector<std::string> SplitValues(std::string_view Values) {
  std::vector<std::string> list;
  size_t i = 0, n = Values.size();
  auto skipBlanks = [&] {
    while (i < n && IsSeparatorBlank(Values[i])) ++i;
  };
  skipBlanks();
  while (i < n) {
    size_t start = i;
    while (i < n && Values[i] != ',' && !IsSeparatorBlank(Values[i])) ++i;
    list.emplace_back(Values.substr(start, i - start));
    skipBlanks();
    if (i < n && Values[i] == ',') {
      ++i;
      skipBlanks();
      if (i >= n) list.emplace_back();  // a trailing comma leaves an empty element
    }
  }
  return list;
}

// Value formatted with at least Width digit places, zero-padded after the sign.
std::string ZeroPadded(int32_t Value, size_t Width) {
  // Widened first, because the smallest int32_t has no positive counterpart in 32 bits.
  int64_t v = Value;
  std::string digits = IntToStr(v < 0 ? -v : v);
  if (digits.size() < Width) digits.insert(0, Width - digits.size(), '0');
  return v < 0 ? "-" + digits : digits;
}

bool RangeAccepts(std::string_view Element, size_t Dots, std::string_view Value) {
  std::string_view lo = Element.substr(0, Dots);
  std::string_view hi = Element.substr(Dots + 2);
  int32_t v, l, h;
  // Decimal digits only: a code such as "$A" or "0x1" is no number here.
  if (!TryStrToDecimalInt(Value, v) || !TryStrToDecimalInt(lo, l) || !TryStrToDecimalInt(hi, h))
    return false;
  if (v < l || v > h) return false;
  // A lower bound with a leading zero fixes the written width: "01..12" accepts "07" but refuses
  // "7", as 7 padded to two places is "07". A lone "0" sets no width.
  if (lo.size() > 1 && lo[0] == '0') return Value == ZeroPadded(v, lo.size());
  return true;
}

}  // namespace

TItemDetail::TItemDetail() { TItemDetail::Clear(); }
TItemDetail::~TItemDetail() = default;

void TItemDetail::Clear() {
  Code_.clear();
  Values_.clear();
  ValueList_.reset();
}

void TItemDetail::Set(std::string_view Code, std::string_view Values) {
  Code_ = Code;
  Values_ = Values;
  ValueList_.reset();  // built again from the new text on its next use
}

const std::vector<std::string> &TItemDetail::ValueList() const {
  // The first call writes the cache although the method is const, so a row shared between threads
  // needs this call made beforehand. The reference returned holds until Set or Clear.
  if (!ValueList_) ValueList_ = SplitValues(Values_);
  return *ValueList_;
}

bool TItemDetail::IsValidValue(std::string_view Value) const {
  for (const std::string &element : ValueList()) {
    size_t dots = element.find("..");
    if (dots == std::string::npos) {
      // An empty element, as left by a trailing comma, makes the empty value valid.
      if (element == Value) return true;
    } else if (RangeAccepts(element, dots, Value)) {
      return true;
    }
  }
  return false;
}

TItemDetailList::TItemDetailList() = default;
TItemDetailList::~TItemDetailList() = default;

void TItemDetailList::Clear() { Items_.clear(); }

TItemDetail &TItemDetailList::NewItem() {
  Items_.push_back(std::make_unique<TItemDetail>());
  return *Items_.back();
}

void TItemDetailList::Add(std::unique_ptr<TItemDetail> Row) {
  // A null row is dropped, so the loops over the rows can dereference them unchecked.
  if (Row) Items_.push_back(std::move(Row));
}

TItemDetail &TItemDetailList::Items(int32_t Index) {
  if (Index < 0 || Index >= Count()) throw EListError::IndexError(Index);
  return *Items_[static_cast<size_t>(Index)];
}

const TItemDetail &TItemDetailList::Items(int32_t Index) const {
  return const_cast<TItemDetailList *>(this)->Items(Index);
}

bool TItemDetailList::IsValidValue(std::string_view Code, std::string_view Value) const {
  // The first row with this code decides, even if a later one repeats it. Case counts here,
  // whereas GetValues searches through IndexOf, which ignores it.
  for (const auto &row : Items_)
    if (row->Code() == Code) return row->IsValidValue(Value);
  return false;
}

bool TItemDetailList::GetValues(std::string_view Code, std::vector<std::string> &List) const {
  int32_t i = IndexOf(Code);
  // List keeps its former content when the code is not found.
  if (i < 0) return false;
  List = Items_[static_cast<size_t>(i)]->ValueList();
  return true;
}

int32_t TItemDetailList::IndexOf(std::string_view Code) const {
  for (size_t i = 0; i < Items_.size(); ++i)
    if (SameText(Items_[i]->Code(), Code)) return static_cast<int32_t>(i);
  return -1;
}

void TItemDetailList::PrepareValueLists() const {
  for (const auto &row : Items_) row->ValueList();
}

void TItemDetailList::Fill(std::span<const TItemRow> Rows) {
  Clear();
  for (const TItemRow &row : Rows) NewItem().Set(row.Code, row.Values);
}

}  // namespace zm
