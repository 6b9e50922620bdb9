/*
 * Parses the text rows of a form's specification into typed entries and looks them up by position
 * or tag. Fill empties the list, then appends one entry per row and lets Set convert its ten
 * texts. The list owns its entries, and lookups hand out plain pointers that end with them.
 */
#include "returndata/ELSFormSpecList.h"

#include <array>
#include <utility>

#include "base/Errors.h"
#include "base/Text.h"

namespace zm {

namespace {

// The specifications' text of each data type, in the order of TELSDataType.
constexpr std::array<std::string_view, 16> DataTypeTexts = {
    "INTEGER", "NAME TEXT", "ADDRESS TEXT", "RSTD NAME TEXT", "TEXT", "QUESTION",
    "DATE8",   "FREE TEXT", "$",            "$/L",            "$C",   "TIME4",
    "DEC2",    "DEC3",      "DEC4",         "DEC5",
};

constexpr int32_t ManyOccurrences = 10000;

// An empty or unreadable number becomes 0, which the entry's fields take as none given.
int32_t DecimalOrZero(std::string_view text) {
  int32_t value;
  return TryStrToDecimalInt(text, value) ? value : 0;
}

// Codes separated by runs of blanks or control characters.
std::vector<std::string> SplitCodes(std::string_view text) {
  std::vector<std::string> codes;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= 32) ++i;
    // Blanks are skipped first, so a code starts here; "V35  V1929" gives two codes. The unsigned
    // casts keep characters above 127 from counting as blanks where char is signed.
    size_t start = i;
    while (i < text.size() && static_cast<unsigned char>(text[i]) > 32) ++i;
    // Trailing blanks leave i equal to start, and no empty code is added.
    if (i > start) codes.emplace_back(text.substr(start, i - start));
  }
  return codes;
}

}  // namespace

void TELSFormSpecDetail::Clear() {
  Mandatory = false;
  MaxOccurs = 0;
  MaxLength = 0;
  Description.clear();
  GroupRange.clear();
  Spare.clear();
  Tag.clear();
  DataType = edtInteger;
  VRules.clear();
  NRules.clear();
}

TELSDataType TELSFormSpecDetail::DataTypeFromText(std::string_view Text) {
  std::string upper = UpperCase(Text);
  // The position found is cast straight to the enum, so the texts and TELSDataType must keep the
  // same order.
  for (size_t i = 0; i < DataTypeTexts.size(); ++i)
    if (DataTypeTexts[i] == upper) return static_cast<TELSDataType>(i);
  throw Exception("Unknown ATO data type " + upper);
}

void TELSFormSpecDetail::Set(std::string_view Tag, std::string_view Mandatory,
                             std::string_view DataType, std::string_view MaxOccurs,
                             std::string_view GroupRange, std::string_view Description,
                             std::string_view Spare, std::string_view MaxLength,
                             std::string_view VRules, std::string_view NRules) {
  // The parameters hide the fields of the same names, hence this-> throughout.
  this->Tag = std::string(Tag);
  this->Mandatory = UpperCase(Mandatory) == "Y";
  this->DataType = DataTypeFromText(DataType);
  // "20" gives 20, "M" in either case 10000, and an empty text 0.
  this->MaxOccurs = UpperCase(MaxOccurs) == "M" ? ManyOccurrences : DecimalOrZero(MaxOccurs);
  this->GroupRange = std::string(GroupRange);
  this->Description = std::string(Description);
  this->Spare = std::string(Spare);
  this->MaxLength = DecimalOrZero(MaxLength);
  this->VRules = SplitCodes(VRules);
  this->NRules = SplitCodes(NRules);
}

std::string TELSFormSpecDetail::GroupEndTag() const {
  size_t dash = GroupRange.find('-');
  if (dash == std::string::npos) return std::string();
  // For "GLU-GLW" the dash is at 3 and the result is "GLW".
  return GroupRange.substr(dash + 1);
}

TELSFormSpecList::~TELSFormSpecList() { Items_.clear(); }

void TELSFormSpecList::Clear() { Items_.clear(); }

void TELSFormSpecList::Fill(std::span<const TELSSpecRow> Rows) {
  Clear();
  for (const TELSSpecRow &R : Rows)
    NewDetail()->Set(R.Tag, R.Mandatory, R.DataType, R.MaxOccurs, R.GroupRange, R.Description, R.Spare,
                     R.MaxLength, R.VRules, R.NRules);
}

TELSFormSpecDetail *TELSFormSpecList::NewDetail() {
  Items_.push_back(std::make_unique<TELSFormSpecDetail>());
  // The entry has its own allocation, so this pointer stays valid while the list grows, until
  // Clear or the list's end.
  return Items_.back().get();
}

void TELSFormSpecList::Add(std::unique_ptr<TELSFormSpecDetail> Detail) {
  Items_.push_back(std::move(Detail));
}

TELSFormSpecDetail *TELSFormSpecList::Items(int Index) const {
  if (Index < 0 || Index >= Count()) throw EListError::IndexError(Index);
  return Items_[Index].get();
}

int TELSFormSpecList::IndexOfTag(std::string_view Tag) const {
  // The comparison is case-sensitive, and the first of several equal tags wins.
  for (size_t i = 0; i < Items_.size(); ++i)
    if (Items_[i]->Tag == Tag) return static_cast<int>(i);
  return -1;
}

TELSFormSpecDetail *TELSFormSpecList::FindTag(std::string_view Tag) const {
  int index = IndexOfTag(Tag);
  return index < 0 ? nullptr : Items_[index].get();
}

}  // namespace zm
