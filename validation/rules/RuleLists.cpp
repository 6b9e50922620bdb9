/*
 * Small queries over lists of values and fixed sets of texts, shared by the rules. Matching is
 * exact and case-sensitive, and the lists are only read. "Empty" means no characters, while
 * "blank" also covers texts of spaces and control characters, so a list holding " " fails AllEmpty
 * but passes AllValuesBlank.
 */
#include "validation/rules/RuleLists.h"

#include <algorithm>


namespace zm {

std::string ValueAt(const TRuleList &List, std::size_t Index) {
  return Index < List.size() ? List[Index] : std::string();
}

int CountOf(const TRuleList &List, std::string_view Text) {
  return static_cast<int>(std::count(List.begin(), List.end(), Text));
}

bool ListContains(const TRuleList &List, std::string_view Text) {
  return std::find(List.begin(), List.end(), Text) != List.end();
}

int CountNonEmpty(const TRuleList &List) {
  return static_cast<int>(std::count_if(List.begin(), List.end(), [](const std::string &s) { return !s.empty(); }));
}

bool AllEmpty(const TRuleList &List) { return CountNonEmpty(List) == 0; }

bool IsOneOf(std::string_view Text, TTextArray Texts) {
  return std::find(Texts.begin(), Texts.end(), Text) != Texts.end();
}

bool IsNoneOf(std::string_view Text, TTextArray Texts) { return !IsOneOf(Text, Texts); }

bool AnyIsOneOf(const TRuleList &List, TTextArray Texts) {
  return std::any_of(List.begin(), List.end(), [&](const std::string &s) { return IsOneOf(s, Texts); });
}

namespace {

// Whether the text is empty once trimmed: only characters with codes 0 to 32.
bool IsBlank(std::string_view s) {
  // Without the cast, bytes above 127 would be negative where char is signed and would count as
  // blank.
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

}  // namespace

bool AllValuesBlank(const TRuleList *List) {
  if (List == nullptr) return true;
  return std::all_of(List->begin(), List->end(), [](const std::string &s) { return IsBlank(s); });
}

bool AnyValueBlank(const TRuleList *List) {
  // An empty list needs its own test, since any_of finds nothing in it and would answer false.
  if (List == nullptr || List->empty()) return true;
  return std::any_of(List->begin(), List->end(), [](const std::string &s) { return IsBlank(s); });
}

}  // namespace zm
