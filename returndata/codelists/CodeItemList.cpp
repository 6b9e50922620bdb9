/*
 * Keeps the choice codes of one tag and turns them into display text and back; both directions use
 * the same pattern step, so a text made by FormatCode can be looked up again by CodeFromText under
 * that pattern. The check fills the list through the derived class's Populate, takes a copy of the
 * tag's valid values and strikes off each plain value that a code matches. Codes that fall into a
 * range are collected instead and afterwards counted through from bound to bound. Differences
 * leave as exceptions, so a list whose constructor runs the check is not created.
 */
#include "returndata/codelists/CodeItemList.h"

#include <algorithm>
#include <map>

#include "base/Errors.h"
#include "base/Text.h"
#include "returndata/codelists/F05ValidValuesList.h"

namespace zm {

namespace {

// Pattern with Code for the first "%s" and Description for the second; a
// further "%s" gives nothing, "%%" gives "%", everything else stays.
std::string ApplyPattern(std::string_view Pattern, const TCodeItem &Item) {
  std::string out;
  int arg = 0;
  for (size_t i = 0; i < Pattern.size(); ++i) {
    // A "%" in last place, or before another character, is copied as it stands. "%s (%s)" with DSL
    // and Diesel gives "DSL (Diesel)", while "%%s" gives a literal "%s" because the pair is
    // consumed before the "s" is looked at.
    if (Pattern[i] == '%' && i + 1 < Pattern.size()) {
      if (Pattern[i + 1] == 's') {
        if (arg == 0) out += Item.Code;
        else if (arg == 1) out += Item.Description;
        ++arg;
        ++i;
        continue;
      }
      if (Pattern[i + 1] == '%') {
        out += '%';
        ++i;
        continue;
      }
    }
    out += Pattern[i];
  }
  return out;
}

// Codes are read as numbers with decimal digits only, so that a code such as
// "$A" or "0x1" never falls into a numeric range.
bool ReadNumber(std::string_view Text, int32_t &Value) { return TryStrToDecimalInt(Text, Value); }

std::string ChoiceError(const std::string &Tag, const std::string &Detail) {
  return "Error in initializing choices for " + Tag + ", " + Detail;
}

}  // namespace

TCodeItemList::TCodeItemList() = default;
TCodeItemList::~TCodeItemList() = default;

void TCodeItemList::AddCode(std::string_view Code, std::string_view Description) {
  // Trimming serves the test only: the texts are stored as given, with their outer blanks.
  if (Trim(Code).empty() || Trim(Description).empty())
    throw Exception("Cannot add code item when either item or value is empty");
  Items_.push_back(std::make_unique<TCodeItem>(Code, Description));
}

void TCodeItemList::Fill(std::span<const TCodeRow> Rows) {
  // Emptied first so that Populate can run again without doubling the codes, which the check would
  // report as duplicates.
  Items_.clear();
  for (const TCodeRow &row : Rows) AddCode(row.Code, row.Description);
}

const TCodeItem &TCodeItemList::Items(int32_t Index) const {
  if (Index < 0 || Index >= Count()) throw EListError::IndexError(Index);
  return *Items_[static_cast<size_t>(Index)];
}

std::string TCodeItemList::FormatCode(std::string_view Code, std::string_view Pattern) const {
  for (const auto &item : Items_)
    if (SameText(item->Code, Code)) return ApplyPattern(Pattern, *item);
  return {};
}

std::string TCodeItemList::CodeFromText(std::string_view Text, std::string_view Pattern) const {
  for (const auto &item : Items_)
    if (SameText(ApplyPattern(Pattern, *item), Text)) return item->Code;
  return {};
}

std::pair<int32_t, int32_t> TCodeItemList::ParseRange(std::string_view Text) {
  // "1..12" gives 1 and 12. The bounds are not compared with each other, so "9..1" comes back as 9
  // and 1.
  size_t dots = Text.find("..");
  int32_t lo = 0, hi = 0;
  if (dots == std::string_view::npos || !ReadNumber(Text.substr(0, dots), lo) ||
      !ReadNumber(Text.substr(dots + 2), hi))
    throw Exception("Could not extract min and max from " + std::string(Text));
  return {lo, hi};
}

void TCodeItemList::CheckAgainstValidValues() { CheckAgainstValidValues(TF05ValidValuesList::Shared()); }

void TCodeItemList::CheckAgainstValidValues(const TItemDetailList &ValidValues) {
  Populate();
  if (Trim(Tag_).empty()) throw Exception("Tag has not been set");

  std::vector<std::string> remaining;
  // GetValues fills a copy, so the erasing below leaves the valid-values list itself unchanged.
  if (!ValidValues.GetValues(Tag_, remaining))
    throw Exception("Values for " + Tag_ + " could not be found in validation data");

  // Codes that fell into each range element, keyed by the element's text.
  std::map<std::string, std::vector<std::string>> inRange;

  for (const auto &item : Items_) {
    bool found = false;
    for (auto element = remaining.begin(); element != remaining.end(); ++element) {
      // The first range reached settles the code: it either fits or stops the check. Plain values
      // therefore have to stand before a range to be matched.
      if (element->find("..") != std::string::npos) {
        auto [lo, hi] = ParseRange(*element);
        int32_t code = 0;
        if (!ReadNumber(item->Code, code) || code < lo || code > hi)
          throw Exception(ChoiceError(Tag_, "code " + item->Code + " is out of range (" + *element + ")"));
        inRange[*element].push_back(item->Code);
        found = true;
        break;
      }
      if (SameText(*element, item->Code)) {
        // Each plain value can be used up once, so a repeated code finds nothing left to match.
        // The erase invalidates the iterator, hence the break straight after it.
        remaining.erase(element);
        found = true;
        break;
      }
    }
    if (!found)
      throw Exception(ChoiceError(
          Tag_, "could not find code " + item->Code + " in validation data (may be duplicate)"));
  }

  // What remains must be ranges that the items fill from the lower bound to
  // the upper one without a gap or a repeat.
  for (const std::string &element : remaining) {
    // A plain value that no code used up has no "..", so ParseRange raises here and names it.
    auto [lo, hi] = ParseRange(element);
    auto noted = inRange.find(element);
    if (noted == inRange.end())
      throw Exception(ChoiceError(Tag_, "code " + element + " not found in list"));
    std::vector<std::string> codes = noted->second;
    std::sort(codes.begin(), codes.end(),
              [](const std::string &a, const std::string &b) { return CompareText(a, b) < 0; });
    // For "1..3" the codes 1, 2, 3 leave expected at 4, and 4 - 1 is the upper bound. With 1, 3
    // the second code meets expected 2 and raises; with 1, 1 it does too. The 64-bit type keeps
    // the last increment from overflowing when the upper bound is the largest int32_t.
    int64_t expected = lo;
    for (const std::string &code : codes) {
      int32_t value = 0;
      // The result needs no test: a code enters inRange only after it was read as a number.
      ReadNumber(code, value);
      if (value != expected)
        throw Exception(ChoiceError(Tag_, IntToStr(expected) + " is missing from range " + element +
                                              " (there may be a duplicate)"));
      ++expected;
    }
    // The last code must be the upper bound itself.
    if (expected - 1 != hi)
      throw Exception(ChoiceError(Tag_, "range " + element + " is not complete"));
  }
}

}  // namespace zm
