// Small routines the module's windows share.
#pragma once

#include <string>
#include <vector>

namespace zm {

// The index of the first text that starts with `text` (ignoring case), or,
// when `position` (counted from 1) is above 1, holds it from that position
// on; -1 when none does or `text` is empty.
int FindStringByPrefix(const std::vector<std::string> &list, const std::string &text, int position);

// Copy, backspace, paste and cut (codes 3, 8, 22 and 24).
bool IsEditingControlKey(char key);

}  // namespace zm
