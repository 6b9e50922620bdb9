#include "validation/rules/DataTypeRule.h"

#include <cstdint>
#include <cstring>

#include "validation/rules/DataTypeRules.h"
#include "validation/rules/FormatChecks.h"
#include "validation/rules/ShortTextWord.h"

namespace zm {

namespace {

using TTypeRule = bool (*)(std::string_view Value, std::string_view Description, std::string &Messages,
                           bool AddLineBreak);

bool V71(std::string_view Value, std::string_view, std::string &Messages, bool AddLineBreak) {
  return RuleV71(Value, Messages, AddLineBreak);
}

// Quick tests of the usual values: true only where the type's rule finds
// nothing. Up to 18 digits make an integer (as IsInvalidInteger sees first).
bool PlainDigits(std::string_view Value) {
  if (Value.empty() || Value.size() > 18) return false;
  for (const char C : Value)
    if (C < '0' || C > '9') return false;
  return true;
}
// Whether a value of one to eight characters holds capital letters only,
// all eight bytes tested at once (from four characters on the first four and
// the last four, overlapping; a shorter value filled up with "A").
bool CapitalsOnly(std::string_view Value) {
  const std::size_t n = Value.size();
  if (n == 0 || n > 8) return false;
  const std::uint64_t W = ShortTextWord(Value, 0x4141414141414141ull);  // "AAAAAAAA" beyond a short value
  constexpr std::uint64_t Highs = 0x8080808080808080ull;
  const std::uint64_t Low7 = W & ~Highs;
  const std::uint64_t FromA = Low7 + 0x3F3F3F3F3F3F3F3Full;  // 0x80 set where the byte is "A" or above
  const std::uint64_t PastZ = Low7 + 0x2525252525252525ull;  // 0x80 set where the byte is above "Z"
  return (FromA & ~PastZ & ~W & Highs) == Highs;
}
// Capital letters are text characters; other values go to the text test.
bool PlainText(std::string_view Value) { return CapitalsOnly(Value) || !IsInvalidText(Value); }

// One row per ELS data type, in the order of TELSDataType.
struct TDataTypeDispatchRow {
  TELSDataType DataType;
  const char *Code;
  TTypeRule Rule;  // null for FREE TEXT
  bool (*SurelyValid)(std::string_view Value) = nullptr;  // a quick test, where there is one
};

constexpr TDataTypeDispatchRow kDispatch[] = {
    {edtInteger, "V44", RuleV44, PlainDigits},
    {edtNameText, "V42", RuleV42},
    {edtAddressText, "V71", V71},
    {edtRstdNameText, "V15", RuleV15},
    {edtText, "V9", RuleV9, PlainText},
    {edtQuestion, "V43", RuleV43},
    {edtDate8, "V11", RuleV11},
    {edtFreeText, "", nullptr},
    {edtDollar, "V23", RuleV23},
    {edtDollarL, "V40", RuleV40},
    {edtDollarC, "V38", RuleV38},
    {edtTime4, "V12", RuleV12},
    {edtDec2, "V13", RuleV13},
    {edtDec3, "V14", RuleV14},
    {edtDec4, "V37", RuleV37},
    {edtDec5, "V31", RuleV31},
};

constexpr bool InTypeOrder() {
  for (std::size_t i = 0; i < std::size(kDispatch); ++i)
    if (static_cast<std::size_t>(kDispatch[i].DataType) != i) return false;
  return std::size(kDispatch) == 16;
}
static_assert(InTypeOrder(), "one dispatch row per data type, in the type's order");

const TDataTypeDispatchRow &RowOf(TELSDataType DataType) {
  const auto index = static_cast<std::size_t>(DataType);
  if (index >= std::size(kDispatch)) throw EUnknownATODataType();
  return kDispatch[index];
}

}  // namespace

std::string DataTypeCode(TELSDataType DataType) { return RowOf(DataType).Code; }

bool DataTypeSurelyValid(TELSDataType DataType, std::string_view Value) {
  const auto index = static_cast<std::size_t>(DataType);
  if (index >= std::size(kDispatch)) return false;
  const TDataTypeDispatchRow &row = kDispatch[index];
  return row.SurelyValid != nullptr && row.SurelyValid(Value);
}

bool DataTypeRule(std::string_view Description, std::string_view Value, TELSDataType DataType, std::string &Code,
                  std::string &Messages) {
  if (Value.empty()) return false;
  const char *code = nullptr;
  const bool failed = DataTypeRule(Description, Value, DataType, code, Messages);
  Code = code;
  return failed;
}

bool DataTypeRule(std::string_view Description, std::string_view Value, TELSDataType DataType, const char *&Code,
                  std::string &Messages) {
  if (Value.empty()) return false;
  const TDataTypeDispatchRow &row = RowOf(DataType);
  Code = row.Code;
  if (row.Rule != nullptr) return row.Rule(Value, Description, Messages, true);
  if (!IsInvalidFreeText(Value)) return false;
  Messages = "Free text cannot contain the characters ^ and ~";
  return true;
}

}  // namespace zm
