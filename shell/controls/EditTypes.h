// The value kinds and character rules of the validated edit controls, their
// presets, and the reading of a valid-character list.
#pragma once

#include "returndata/identifiers/TaxIdentifiers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zm {

enum class TNumericType : uint8_t {
  ntNone, ntCurrency, ntCurrencyCnt, ntPercentage, ntDate, ntSpecial, ntNumeric, ntPhone, ntCPI,
  ntTFN, ntABN, ntACN, ntSFN, ntDIN, ntEGN, ntPCode, ntDec2
};

enum class TATODataType : uint8_t {
  atAddressText, atDate, atDate8, atDollar, atDollarCents, atDollarNegative, atInteger, atNameText, atNone,
  atQuestion, atRestrictedNameText, atText, atFreeText, atEmailAddress, atWebAddress
};

enum class TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };

// The list of valid characters and ranges, at most 100 characters.
using TCharString = std::string;
inline constexpr size_t kMaxCharString = 100;

inline constexpr char kDecimalSeparator = '.';
inline constexpr char kDateSeparator = '/';

// What a preset sets; an empty member leaves the property as it is.
struct TEditPreset {
  std::optional<uint16_t> Decimals;
  std::optional<TAlignment> Alignment;
  std::optional<int> MaxLength;
  std::optional<std::string> ValidChars;
  std::optional<bool> CapitaliseWords;
};

TEditPreset NumericTypePreset(TNumericType Type);
TEditPreset ATODataTypePreset(TATODataType Type);

// The set of a valid-character list: items separated by commas, each one
// character or a range of four ("A..Z"); a comma right after a separating
// comma is the comma itself. Empty when an item has another length.
std::optional<TCharSet> ReadValidChars(std::string_view List);

// The identifier types (ntTFN .. ntEGN).
bool IsIdentifierType(TNumericType Type);

// The check, display mask and error text of an identifier type.
struct TIdentifierRule {
  TNumericType Type;
  bool (*IsValid)(std::string_view);
  std::string (*Format)(std::string_view);
  const char *Message;
};
// nullptr for a type that is no identifier.
const TIdentifierRule *IdentifierRule(TNumericType Type);

// The boxes of the edits.
inline constexpr const char *kMandatoryMessage = "This field is mandatory and MUST be completed";
inline constexpr const char *kInvalidCharsMessage = "Result contains invalid characters";
inline constexpr const char *kBadPasteMessage = "Cannot perform paste, text contains invalid characters";
// The types whose text is a number (read through NumValue, formatted on exit).
bool IsNumberType(TNumericType Type);

}  // namespace zm
