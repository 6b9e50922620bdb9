// The band paginator: puts the header band at the top and the footer band
// at the bottom of every page's printable area, and the detail bands in
// order between them, starting a new page when the next band (with the
// bands it is kept with) does not fit in what is left of the page.
#pragma once

#include <string>
#include <vector>

#include "report/Band.h"
#include "report/PageModel.h"

namespace zm::report {

struct TBandPlacement {
  std::string Band;
  int Page = 0;
  double Top = 0;  // on the paper
};

// Lays the bands out on pages of the paper. A band higher than a whole page
// body starts where the page has room for its first line of text and runs
// on over the pages after it, cut between its lines of text; each page
// shows the part of its boxes that lies on it. Nothing of it is lost.
// Placements, when given, receive where each detail band went.
std::vector<TPage> Paginate(const TPaper &paper, const TBand &header, const TBand &footer,
                            const std::vector<TBand> &details, std::vector<TBandPlacement> *placements = nullptr);

}  // namespace zm::report
