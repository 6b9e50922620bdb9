// Small routines over string lists and arrays of texts. Comparisons are
// exact, with regard to case, unless a routine says otherwise.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "validation/rules/RuleMessages.h"

namespace zm {

using TTextArray = std::initializer_list<std::string_view>;

// The entry at the zero-based Index, or the empty text past the end.
std::string ValueAt(const TRuleList &List, std::size_t Index);
// The number of entries equal to Text.
int CountOf(const TRuleList &List, std::string_view Text);
bool ListContains(const TRuleList &List, std::string_view Text);
int CountNonEmpty(const TRuleList &List);
// True when the list has no entries or every entry is empty.
bool AllEmpty(const TRuleList &List);
bool IsOneOf(std::string_view Text, TTextArray Texts);
bool IsNoneOf(std::string_view Text, TTextArray Texts);
// True when some entry of List equals one of Texts.
bool AnyIsOneOf(const TRuleList &List, TTextArray Texts);

// Blank tests over trimmed entries; a null List stands for an absent list.
// AllValuesBlank: no list, or every entry blank after trimming (no entries
// included). AnyValueBlank: no list, no entries, or some entry blank.
bool AllValuesBlank(const TRuleList *List);
bool AnyValueBlank(const TRuleList *List);

}  // namespace zm
