/*
 * Holds a case-insensitive search through a list of texts and a test for editing control
 * characters.
 */
#include "shell/common/ShellUtils.h"

#include "base/Text.h"

namespace zm {

namespace {
// Copy(s, from, count) with `from` counted from 1.
std::string_view Slice(const std::string &s, size_t from, size_t count) {
  // A start past the end gives an empty slice, where substr could throw.
  if (from < 1 || from > s.size()) return {};
  return std::string_view(s).substr(from - 1, count);
}
}  // namespace

int FindStringByPrefix(const std::vector<std::string> &list, const std::string &text, int position) {
  if (text.empty()) return -1;
  for (size_t i = 0; i < list.size(); ++i) {
    if (SameText(Slice(list[i], 1, text.size()), text)) return int(i);
    // Both places are tried before the next entry, so an earlier match at `position` wins over a
    // later prefix match.
    if (position > 1 && SameText(Slice(list[i], size_t(position), text.size()), text)) return int(i);
  }
  return -1;
}

bool IsEditingControlKey(char key) { return key == 3 || key == 8 || key == 22 || key == 24; }

}  // namespace zm
