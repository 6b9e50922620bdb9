/*
 * Converts claim lines between a flat list of texts, three to a line (activity code, fuel type
 * code, quantity), and the rows shown to the user, and reads and adds up quantities. Loading keeps
 * the stored texts beside the shown ones, so that storing can return an untouched line exactly as
 * it came. The code lists translate both ways with one shared pattern.
 */
#include "shell/screens/ClaimLines.h"

#include <limits>

#include "returndata/codelists/CodeItemList.h"
#include "base/Text.h"
#include "shell/common/ShellUtils.h"

namespace zm {

std::vector<std::string> ChoiceTexts(const TCodeItemList &list) {
  std::vector<std::string> texts;
  texts.reserve(size_t(list.Count()));
  for (int32_t i = 0; i < list.Count(); ++i) texts.push_back(list.FormatCode(list.Items(i).Code, kChoicePattern));
  return texts;
}

namespace {

// A code for which the list gives no text is shown bare.
std::string ShownChoice(const TCodeItemList &list, const std::string &code) {
  std::string text = list.FormatCode(code, kChoicePattern);
  return text.empty() ? code : text;
}

}  // namespace

std::vector<TLoadedLine> LoadClaimLines(const std::vector<std::string> &texts, const TCodeItemList &activities,
                                        const TCodeItemList &fuelTypes) {
  std::vector<TLoadedLine> lines;
  lines.reserve(texts.size() / 3 + 1);
  for (size_t at = 0; at < texts.size(); at += 3) {
    TLoadedLine line;
    // Seven texts give groups of 3, 3 and 1; the loop condition guarantees at least one, so
    // Stored[0] exists.
    const size_t count = std::min<size_t>(3, texts.size() - at);
    line.Stored.assign(texts.begin() + std::ptrdiff_t(at), texts.begin() + std::ptrdiff_t(at + count));
    line.Shown[0] = ShownChoice(activities, line.Stored[0]);
    if (count > 1) line.Shown[1] = ShownChoice(fuelTypes, line.Stored[1]);
    if (count > 2) line.Shown[2] = line.Stored[2];
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> StoreClaimLines(const std::vector<TGridLine> &rows, const TCodeItemList &activities,
                                         const TCodeItemList &fuelTypes) {
  std::vector<std::string> texts;
  const TLoadedLine *incomplete = nullptr;
  for (const TGridLine &row : rows) {
    if (row.Loaded && row.Cells == row.Loaded->Shown) {
      if (row.Loaded->Stored.size() < 3)
        incomplete = row.Loaded;
      else
        texts.insert(texts.end(), row.Loaded->Stored.begin(), row.Loaded->Stored.end());
      continue;
    }
    // A quantity of blanks alone counts as missing, yet a kept quantity is stored untrimmed.
    if (row.Cells[0].empty() || row.Cells[1].empty() || Trim(row.Cells[2]).empty()) continue;
    texts.push_back(activities.CodeFromText(row.Cells[0], kChoicePattern));
    texts.push_back(fuelTypes.CodeFromText(row.Cells[1], kChoicePattern));
    texts.push_back(row.Cells[2]);
  }
  // A short group anywhere but at the end would shift the later groups of three on the next load,
  // so it is held back until the full lines are written.
  if (incomplete) texts.insert(texts.end(), incomplete->Stored.begin(), incomplete->Stored.end());
  return texts;
}

std::optional<int64_t> ReadQuantity(const std::string &text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return std::nullopt;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    // Accumulated negatively so that the lowest 64-bit value reads too.
    if (__builtin_mul_overflow(value, 10, &value) || __builtin_sub_overflow(value, c - '0', &value))
      return std::nullopt;
  }
  if (negative) return value;
  // The minimum has no positive counterpart, so 9223372036854775808 is refused while the same
  // digits after a minus are read.
  if (value == std::numeric_limits<int64_t>::min()) return std::nullopt;
  return -value;
}

std::optional<int64_t> QuantityTotal(const std::vector<std::string> &quantities) {
  int64_t total = 0;
  // An unreadable quantity adds zero; only overflow of the sum leaves the total without a value.
  for (const std::string &q : quantities)
    if (__builtin_add_overflow(total, ReadQuantity(q).value_or(0), &total)) return std::nullopt;
  return total;
}

// With Coal and Diesel as items, C then D makes the prefix CD, which matches nothing, so the
// search restarts with D alone. A first key without a match leaves the prefix empty.
int TypeAheadKey(const std::vector<std::string> &items, std::string &prefix, char key) {
  prefix += key;
  int found = FindStringByPrefix(items, prefix, 1);
  if (found >= 0 || prefix.size() == 1) {
    if (found < 0) prefix.clear();
    return found;
  }
  prefix.assign(1, key);
  return FindStringByPrefix(items, prefix, 1);
}

}  // namespace zm
