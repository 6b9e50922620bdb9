/*
 * Finds text in a page model and measures where each hit lies on the paper. FindText compares
 * folded copies, and HitRect measures the original text with the font it is drawn in.
 */
#include "report/TextSearch.h"

#include <algorithm>
#include <string>

#include "report/FontMetrics.h"

namespace zm::report {

namespace {

// Latin-1 folded to small letters: A-Z and the capitals from 0xC0 to 0xDE
// but the multiplication sign.
unsigned char Folded(unsigned char c) {
  // Capital and small letters lie 32 apart in both ranges: 0xC9 becomes 0xE9.
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<unsigned char>(c + 32);
  return c;
}

// Folding keeps the length, so positions found in the folded copy also hold in the original.
std::string FoldedText(std::string_view text) {
  std::string folded(text);
  for (char &c : folded) c = static_cast<char>(Folded(static_cast<unsigned char>(c)));
  return folded;
}

}  // namespace

std::vector<TTextHit> FindText(const TReportDocument &document, std::string_view text) {
  std::vector<TTextHit> hits;
  if (text.empty()) return hits;
  const std::string wanted = FoldedText(text);
  for (size_t p = 0; p < document.Pages.size(); ++p) {
    const std::vector<TPageItem> &items = document.Pages[p].Items;
    for (size_t i = 0; i < items.size(); ++i) {
      const auto *t = std::get_if<TTextItem>(&items[i]);
      if (!t) continue;
      const std::string folded = FoldedText(t->Text);
      // Continues after the whole hit: "aa" in "aaaa" is found at 0 and 2.
      for (size_t at = folded.find(wanted); at != std::string::npos; at = folded.find(wanted, at + wanted.size()))
        hits.push_back({int(p), i, at, wanted.size()});
    }
  }
  return hits;
}

TRectMM HitRect(const TReportDocument &document, const TTextHit &hit) {
  // The hit must come from this document, unchanged since; a stale index throws.
  const TTextItem &t = std::get<TTextItem>(document.Pages.at(size_t(hit.Page)).Items.at(hit.Item));
  const TFontMetrics &m = TFontMetrics::Instance();
  const std::string_view text(t.Text);
  const double left = t.X + m.TextWidth(text.substr(0, hit.Start), t.Font);
  const double width = m.TextWidth(text.substr(hit.Start, hit.Length), t.Font);
  const double top = t.Baseline - m.Ascent(t.Font);
  return {left, top, width, m.Ascent(t.Font) + m.Descent(t.Font)};
}

}  // namespace zm::report
