// The claim lines of the Client Details screen without the grid: how the
// return's flat list (activity code, fuel-type code, quantity per line)
// becomes grid rows and back, the quantity total, and the type-ahead of the
// choice cells.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zm {

class TCodeItemList;

// The pattern of a choice shown in the grid: code, " - ", description.
inline constexpr const char *kChoicePattern = "%s - %s";

// Every item of a choice list, formatted with kChoicePattern, in list order.
std::vector<std::string> ChoiceTexts(const TCodeItemList &list);

// One grid row as it was loaded from the return.
struct TLoadedLine {
  // The texts the row showed when it was loaded.
  std::array<std::string, 3> Shown;
  // The stored texts of the line: three, or fewer for an incomplete last line.
  std::vector<std::string> Stored;
};

// The rows of a claim list: the activity and fuel-type codes shown as their
// choice text, or as the bare code when the list does not hold it; the
// quantity as stored. An incomplete last line shows its missing cells empty.
std::vector<TLoadedLine> LoadClaimLines(const std::vector<std::string> &texts, const TCodeItemList &activities,
                                        const TCodeItemList &fuelTypes);

// What one grid row holds when the lines are stored: its three cells and
// the line it was loaded from (none for a row the user filled).
struct TGridLine {
  std::array<std::string, 3> Cells;
  const TLoadedLine *Loaded = nullptr;
};

// The claim list of the grid rows. A loaded row the user has not changed
// gives back exactly the texts it was loaded from (codes the lists do not
// hold, quantities that are no numbers and an incomplete last line
// included; that line goes last, so no cell is invented). Any other row is
// stored only when its activity and fuel-type cells are not empty and its
// quantity is not blank: the codes of the chosen texts (empty when a text
// matches no choice) and the quantity as typed.
std::vector<std::string> StoreClaimLines(const std::vector<TGridLine> &rows, const TCodeItemList &activities,
                                         const TCodeItemList &fuelTypes);

// A quantity read as a 64-bit integer: optional leading blanks, an optional
// sign and decimal digits only; nullopt for anything else.
std::optional<int64_t> ReadQuantity(const std::string &text);

// The sum of the quantities (a text that does not read counts 0); nullopt
// when the sum overflows.
std::optional<int64_t> QuantityTotal(const std::vector<std::string> &quantities);

// One printable key of the type-ahead of a choice cell: the key joins the
// prefix and the first item that begins with the prefix (ignoring case) is
// chosen; a key that extends no match starts again with the key alone. The
// prefix is emptied when even a single key finds nothing. Answers the index
// of the item to select, -1 for none.
int TypeAheadKey(const std::vector<std::string> &items, std::string &prefix, char key);

}  // namespace zm
