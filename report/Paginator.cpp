#include "report/Paginator.h"

#include <algorithm>

#include "report/FontMetrics.h"

namespace zm::report {

namespace {

constexpr double Eps = 1e-9;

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
    if (top + BottomOf(item) <= limit + Eps) page.Items.push_back(Moved(item, left, top));
}

// The ink of one line of text, from the top of its letters to the bottom.
struct TLineSpan {
  double Top, Bottom;
};
TLineSpan SpanOf(const TTextItem &t) {
  const TFontMetrics &m = TFontMetrics::Instance();
  return {t.Baseline - m.Ascent(t.Font), t.Baseline + m.Descent(t.Font)};
}

// Where a band higher than a page is cut: as far down as `limit`, but above
// any line of text the cut would go through, so every line prints whole on
// one page. At or below `from` when nothing fits between the two.
double CutAt(const TBand &band, double from, double limit) {
  double cut = limit;
  for (bool moved = true; moved;) {
    moved = false;
    for (const TPageItem &item : band.Items)
      if (const auto *t = std::get_if<TTextItem>(&item)) {
        const TLineSpan s = SpanOf(*t);
        if (s.Top < cut - Eps && s.Bottom > cut + Eps && s.Top > from - Eps) {
          cut = s.Top;
          moved = true;
        }
      }
  }
  return cut;
}

// Puts the strip [from, to) of the band on the page, its top at (left, top):
// the texts whose lines start in the strip, the lines in it, and the part of
// every box within it. The frames of the texts shrink to the strip, so that
// nothing of a text is clipped away by a frame reaching past the page.
void PlaceStrip(TPage &page, const TBand &band, double from, double to, bool last, double left, double top) {
  auto inStrip = [&](double y) { return y >= from - Eps && (y < to - Eps || last); };
  for (const TPageItem &item : band.Items) {
    if (const auto *t = std::get_if<TTextItem>(&item)) {
      if (!inStrip(SpanOf(*t).Top)) continue;
      TTextItem piece = *t;
      const double frameTop = std::max(piece.Frame.Top, from), frameBottom = std::min(piece.Frame.Bottom(), to);
      piece.Frame.Top = frameTop;
      piece.Frame.Height = std::max(0.0, frameBottom - frameTop);
      page.Items.push_back(Moved(piece, left, top - from));
    } else if (const auto *l = std::get_if<TLineItem>(&item)) {
      if (inStrip(std::min(l->Y1, l->Y2))) page.Items.push_back(Moved(*l, left, top - from));
    } else if (const auto *b = std::get_if<TBoxItem>(&item)) {
      const double boxTop = std::max(b->Rect.Top, from), boxBottom = std::min(b->Rect.Bottom(), to);
      if (boxBottom < boxTop + Eps && !(last && b->Rect.Top >= from - Eps)) continue;
      TBoxItem piece = *b;
      piece.Rect.Top = boxTop;
      piece.Rect.Height = std::max(0.0, boxBottom - boxTop);
      page.Items.push_back(Moved(piece, left, top - from));
    }
  }
}

// The least room on a page that a band needs to start there: all of it,
// or, for a band higher than a page body, its first line of text.
double LeadOf(const TBand &band, double bodyHeight) {
  if (band.Height <= bodyHeight + Eps) return band.Height;
  double lead = band.Height;
  for (const TPageItem &item : band.Items)
    if (const auto *t = std::get_if<TTextItem>(&item)) lead = std::min(lead, SpanOf(*t).Bottom);
  return lead;
}

}  // namespace

std::vector<TPage> Paginate(const TPaper &paper, const TBand &header, const TBand &footer,
                            const std::vector<TBand> &details, std::vector<TBandPlacement> *placements) {
  const double left = paper.Margin;
  const double bodyTop = paper.Margin + header.Height;
  const double footerTop = paper.Height - paper.Margin - footer.Height;
  const double bodyHeight = footerTop - bodyTop;
  std::vector<TPage> pages;
  double y = bodyTop;
  auto newPage = [&] {
    pages.emplace_back();
    Place(pages.back(), header, left, paper.Margin, bodyTop);
    y = bodyTop;
  };
  newPage();
  for (size_t i = 0; i < details.size(); ++i) {
    const TBand &band = details[i];
    double needed = LeadOf(band, bodyHeight);
    for (size_t j = i; j + 1 < details.size() && details[j].KeepWithNext && details[j].Height <= bodyHeight; ++j)
      needed += LeadOf(details[j + 1], bodyHeight);
    if (y + needed > footerTop + Eps && y > bodyTop) newPage();
    if (band.Height <= bodyHeight + Eps) {
      if (placements) placements->push_back({band.Name, int(pages.size()) - 1, y});
      Place(pages.back(), band, left, y, footerTop);
      y += band.Height;
      continue;
    }
    // Higher than a page: it runs on over as many pages as it needs.
    for (double from = 0;;) {
      double to = CutAt(band, from, from + (footerTop - y));
      if (to <= from + Eps) {
        if (y > bodyTop) {
          newPage();
          continue;
        }
        to = from + bodyHeight;  // a line higher than a page: cut through it
      }
      const bool last = to >= band.Height - Eps;
      if (placements && from == 0) placements->push_back({band.Name, int(pages.size()) - 1, y});
      PlaceStrip(pages.back(), band, from, last ? band.Height : to, last, left, y);
      if (last) {
        y += band.Height - from;
        break;
      }
      from = to;
      newPage();
    }
  }
  for (TPage &page : pages) Place(page, footer, left, footerTop, paper.Height - paper.Margin);
  return pages;
}

}  // namespace zm::report
