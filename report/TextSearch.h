// Text search over the pages of a report: every place where a text occurs
// in the page model's positioned texts, page by page in drawing order,
// without regard to case (Latin-1 letters included). A search text is found
// within one printed line; it does not run on from one line to the next.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "report/PageModel.h"

namespace zm::report {

struct TTextHit {
  int Page = 0;       // from 0
  size_t Item = 0;    // the text item's index among the page's items
  size_t Start = 0;   // the first character of the hit in the item's text
  size_t Length = 0;  // characters
  bool operator==(const TTextHit &) const = default;
};

// Every occurrence of the text; none for an empty text. Occurrences within
// one item do not overlap.
std::vector<TTextHit> FindText(const TReportDocument &document, std::string_view text);

// The rectangle, in millimetres on the paper, that the hit covers: from the
// top of its letters to their bottom, across the characters found.
TRectMM HitRect(const TReportDocument &document, const TTextHit &hit);

}  // namespace zm::report
