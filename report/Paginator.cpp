#include "report/Paginator.h"

#include <algorithm>

namespace zm::report {

namespace {

double BottomOf(const TPageItem &item) {
  struct {
    double operator()(const TTextItem &t) const { return t.Frame.Bottom(); }
    double operator()(const TLineItem &l) const { return std::max(l.Y1, l.Y2); }
    double operator()(const TBoxItem &b) const { return b.Rect.Bottom(); }
  } bottom;
  return std::visit(bottom, item);
}

TPageItem Moved(TPageItem item, double dx, double dy) {
  struct {
    double dx, dy;
    void operator()(TTextItem &t) const {
      t.X += dx;
      t.Baseline += dy;
      t.Frame.Left += dx;
      t.Frame.Top += dy;
    }
    void operator()(TLineItem &l) const {
      l.X1 += dx;
      l.X2 += dx;
      l.Y1 += dy;
      l.Y2 += dy;
    }
    void operator()(TBoxItem &b) const {
      b.Rect.Left += dx;
      b.Rect.Top += dy;
    }
  } move{dx, dy};
  std::visit(move, item);
  return item;
}

// Puts the band's items on the page with its top left corner at (left, top),
// leaving out whatever would run below limit.
void Place(TPage &page, const TBand &band, double left, double top, double limit) {
  for (const TPageItem &item : band.Items)
    if (top + BottomOf(item) <= limit + 1e-9) page.Items.push_back(Moved(item, left, top));
}

}  // namespace

std::vector<TPage> Paginate(const TPaper &paper, const TBand &header, const TBand &footer,
                            const std::vector<TBand> &details, std::vector<TBandPlacement> *placements) {
  const double left = paper.Margin;
  const double bodyTop = paper.Margin + header.Height;
  const double footerTop = paper.Height - paper.Margin - footer.Height;
  std::vector<TPage> pages;
  double y = bodyTop;
  auto newPage = [&] {
    pages.emplace_back();
    Place(pages.back(), header, left, paper.Margin, bodyTop);
    y = bodyTop;
  };
  newPage();
  for (size_t i = 0; i < details.size(); ++i) {
    double needed = details[i].Height;
    for (size_t j = i; j + 1 < details.size() && details[j].KeepWithNext; ++j) needed += details[j + 1].Height;
    if (y + needed > footerTop + 1e-9 && y > bodyTop) newPage();
    Place(pages.back(), details[i], left, y, footerTop);
    if (placements) placements->push_back({details[i].Name, int(pages.size()) - 1, y});
    y += details[i].Height;
  }
  for (TPage &page : pages) Place(page, footer, left, footerTop, paper.Height - paper.Margin);
  return pages;
}

}  // namespace zm::report
