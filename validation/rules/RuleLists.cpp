#include "validation/rules/RuleLists.h"

#include <algorithm>

#include "returndata/Text.h"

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

bool AllValuesBlank(const TRuleList *List) {
  if (List == nullptr) return true;
  return std::all_of(List->begin(), List->end(), [](const std::string &s) { return Trim(s).empty(); });
}

bool AnyValueBlank(const TRuleList *List) {
  if (List == nullptr || List->empty()) return true;
  return std::any_of(List->begin(), List->end(), [](const std::string &s) { return Trim(s).empty(); });
}

}  // namespace zm
