/*
 * Holds the edit presets and the identifier checks as constant tables, and turns a valid-character
 * list into a set. A lookup scans its table for the type and hands back a copy of the preset or a
 * pointer to the rule, so a kind is changed by changing its row. The character lists in the rows
 * are plain text until ReadValidChars parses them, so they must keep to its comma rules. The code
 * that leaves a field uses the identifier rules and the number test to choose its checks.
 */
#include "shell/controls/EditTypes.h"

#include <utility>

namespace zm {

namespace {

using enum TNumericType;
using enum TATODataType;
using enum TAlignment;

// Objects in one source file are initialised in the order of their definition, so these strings
// must stay above the tables that copy them.
const std::string DS(1, kDecimalSeparator);
const std::string DT(1, kDateSeparator);

// The closing ",," is a separator followed by the comma itself, so this list admits commas; L2 has
// no such pair.
const std::string L1 = "A..Z,a..z,0..9,`,!,@,#,$,%,&,(,),_,-,=,{,},[,],|,\\,;,:,',\",.,?, ,/,,";
const std::string L2 = "A..Z,a..z,0..9,`,!,@,#,$,%,&,(,),_,-,=,{,},[,],\\,;,:,',\",.,?, ,/,|";
const std::string L3 = "A..Z,a..z,0..9,!,@,$,%,&,*,(,),-,=,[,],;,:,',\",,,.,?, ,/,#,`,{,},|,\\,+,<,>,_";
const std::string L4 = "A..Z,a..z,0..9,!,@,$,%,&,*,-,=,.,?, ,/,#,`,{,},|,+,_,|,'";
const std::string L5 = "A..Z,a..z,0..9,!,@,$,%,&,*,(,),-,=,[,],;,:,',\",,,.,?, ,/,#,`,{,},|,\\,+,<,>,_,|";

constexpr std::nullopt_t no = std::nullopt;

struct TNumericRow {
  TNumericType Type;
  TEditPreset Preset;
};

// An empty member and 0 differ: ntPhone keeps the decimals already set, ntTFN sets them to 0. The
// length 10 of ntDate fits dd/mm/yyyy, and the 6 of ntDec2 fits 999.99.
const TNumericRow NumericRows[] = {
    {ntNone, {0, taLeftJustify, no, L1, no}},
    {ntCurrency, {0, taRightJustify, no, "-,0..9", no}},
    {ntCurrencyCnt, {2, taRightJustify, no, "-,0..9," + DS, no}},
    {ntPercentage, {no, taRightJustify, no, "-,0..9," + DS + ",%", no}},
    {ntDate, {no, taLeftJustify, 10, "0..9," + DT, no}},
    {ntSpecial, {0, no, no, no, no}},
    {ntNumeric, {0, no, no, "0..9", no}},
    {ntPhone, {no, taLeftJustify, no, "0..9", no}},
    {ntCPI, {no, taRightJustify, no, "0..9," + DS, no}},
    {ntTFN, {0, taLeftJustify, no, "0..9", no}},
    {ntABN, {0, taLeftJustify, no, "0..9", no}},
    {ntACN, {0, taLeftJustify, no, "0..9", no}},
    {ntSFN, {0, taLeftJustify, no, "0..9", no}},
    {ntDIN, {0, taLeftJustify, no, "0..9", no}},
    {ntEGN, {0, taLeftJustify, no, "0..9", no}},
    {ntPCode, {0, taLeftJustify, no, "0..9", no}},
    {ntDec2, {2, taRightJustify, 6, "0..9," + DS, no}},
};

struct TATORow {
  TATODataType Type;
  TEditPreset Preset;
};

// atDate has room for eight bare digits; atDate8 admits the separators too and so needs ten
// characters.
const TATORow ATORows[] = {
    {atAddressText, {0, taLeftJustify, no, "A..Z,a..z,0..9,&,',/,-,(, ,)", true}},
    {atDate, {0, taLeftJustify, 8, "0..9", true}},
    {atDate8, {0, taLeftJustify, 10, "0..9," + DT, true}},
    {atDollar, {0, taRightJustify, no, "0..9", true}},
    {atDollarCents, {2, taRightJustify, no, ".,0..9", true}},
    {atDollarNegative, {0, taRightJustify, no, "-,0..9", true}},
    {atInteger, {0, taLeftJustify, no, "0..9", true}},
    {atNameText, {0, taLeftJustify, no, L2, true}},
    {atNone, {no, no, no, no, true}},
    {atQuestion, {0, taLeftJustify, 1, "Y, ,N", true}},
    {atRestrictedNameText, {0, taLeftJustify, no, "A..Z,a..z,0..9,-, ,'", true}},
    {atText, {0, taLeftJustify, no, "A..Z,a..z,0..9,!,@,$,%,&,*,(,),-,=,[,],;,:,',\",,,.,?, ,/", true}},
    {atFreeText, {0, taLeftJustify, no, L3, true}},
    {atEmailAddress, {0, taLeftJustify, no, L4, false}},
    {atWebAddress, {0, taLeftJustify, no, L5, false}},
};

constexpr TIdentifierRule IdentifierRules[] = {
    {ntTFN, IsValidTFN, FormatTFN, "Invalid Tax File Number (TFN)"},
    {ntABN, IsValidABN, FormatABN, "Invalid Australian Business Number (ABN)"},
    {ntACN, IsValidACN, FormatACN, "Invalid ACN/ARBN"},
    {ntSFN, IsValidSFN, FormatSFN, "Invalid SFN"},
    {ntDIN, IsValidDIN, FormatDIN, "Invalid Document Indentification Number (DIN)"},
    {ntEGN, IsValidEGN, FormatEGN, "Invalid Employer group number"},
};

}  // namespace

// CMExit takes nullptr to mean that the type has no identifier check and goes on to the other
// kinds. The pointer leads into a constant table, so nobody frees it.
const TIdentifierRule *IdentifierRule(TNumericType Type) {
  for (const auto &rule : IdentifierRules)
    if (rule.Type == Type) return &rule;
  return nullptr;
}

TEditPreset NumericTypePreset(TNumericType Type) {
  for (const auto &row : NumericRows)
    if (row.Type == Type) return row.Preset;
  return {};
}

TEditPreset ATODataTypePreset(TATODataType Type) {
  for (const auto &row : ATORows)
    if (row.Type == Type) return row.Preset;
  return {};
}

// Cuts one item off the front in each pass: "0..9,.,," gives the digits, the point and the comma.
// An empty list gives an empty set, not nullopt.
std::optional<TCharSet> ReadValidChars(std::string_view List) {
  TCharSet set;
  std::string_view rest = List;
  while (!rest.empty()) {
    std::string_view item;
    const size_t comma = rest.find(',');
    if (comma == 0) {
      // The comma itself, or a range that starts with it (",..x").
      item = rest.size() >= 3 && rest[1] == '.' && rest[2] == '.' ? rest.substr(0, 4) : rest.substr(0, 1);
      // Drops the item and the separator behind it; the bound covers a comma that ends the list
      // and has no separator after it.
      rest.remove_prefix(std::min(rest.size(), item.size() + 1));
    } else if (comma == std::string_view::npos) {
      item = rest;
      rest = {};
    } else {
      item = rest.substr(0, comma);
      rest.remove_prefix(comma + 1);
    }
    // A single item of another length, such as "10", rejects the whole list.
    if (item.size() == 1)
      set.Include(static_cast<unsigned char>(item[0]));
    else if (item.size() == 4)
      set = set + TCharSet::Range(static_cast<unsigned char>(item[0]), static_cast<unsigned char>(item[3]));
    else
      return std::nullopt;
  }
  return set;
}

// Relies on the declaration order of TNumericType: a type inserted between ntTFN and ntEGN becomes
// an identifier and then needs a row in IdentifierRules.
bool IsIdentifierType(TNumericType Type) { return Type >= ntTFN && Type <= ntEGN; }

bool IsNumberType(TNumericType Type) {
  return Type == ntCurrency || Type == ntCurrencyCnt || Type == ntPercentage || Type == ntNumeric ||
         Type == ntCPI || Type == ntDec2;
}

}  // namespace zm
