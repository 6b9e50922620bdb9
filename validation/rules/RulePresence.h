// Presence tests over a few tag values, for the rules that ask whether some,
// all or none of a set of tags were given.
#pragma once

#include <string_view>

#include "validation/rules/RuleLists.h"

namespace zm {

// True when at least one of the texts is not empty.
inline bool AnySet(TTextArray Texts) {
  for (std::string_view T : Texts)
    if (!T.empty()) return true;
  return false;
}

// True when at least one of the texts is empty.
inline bool AnyEmpty(TTextArray Texts) {
  for (std::string_view T : Texts)
    if (T.empty()) return true;
  return false;
}

}  // namespace zm
