// Text search over the pages' positioned texts.
#include <gtest/gtest.h>

#include "report/Band.h"
#include "report/FontMetrics.h"
#include "report/TextSearch.h"

namespace zm::report {
namespace {

// Each inner list becomes one page and each string one label, 8 units below the one before. The
// box goes in first and takes item 0, so a page's first text is item 1, which the expected hits
// rely on.
TReportDocument Pages(const std::vector<std::vector<std::string>> &texts) {
  TReportDocument document;
  for (const auto &page : texts) {
    TBand band;
    TBandWriter w(band);
    w.Box({0, 0, 100, 5});  // items that are not texts are passed over
    double y = 20;
    for (const std::string &text : page) {
      w.Label({20, y, 150, 6}, text, {10, false});
      y += 8;
    }
    document.Pages.push_back({band.Items});
  }
  return document;
}

TEST(TextSearch, FindsEveryOccurrenceWithoutRegardToCaseInPageOrder) {
  const TReportDocument document = Pages({{"Road Transport", "DSL - Diesel"},
                                          {"no match here"},
                                          {"ROADROAD road", "Entity's Declaration \xC9T\xC9"}});
  const struct {
    std::string Text;
    // A hit reads page, item, first character and length, the first three counted from 0: "diesel"
    // in "DSL - Diesel" is item 2 of page 0, from character 6, 6 long.
    std::vector<TTextHit> Hits;
  } cases[] = {
      {"road", {{0, 1, 0, 4}, {2, 1, 0, 4}, {2, 1, 4, 4}, {2, 1, 9, 4}}},
      {"diesel", {{0, 2, 6, 6}}},
      {"\xE9t\xE9", {{2, 2, 21, 3}}},  // Latin-1 capitals fold as well
      {"declaration \xC9", {{2, 2, 9, 13}}},
      {"aa", {}},
      {"Transport DSL", {}},  // not across two printed lines
      {"", {}},
  };
  for (const auto &c : cases) EXPECT_EQ(FindText(document, c.Text), c.Hits) << c.Text;
  // The search resumes after a whole match, so "aaaa" matches at 0 and 2 but not at 1.
  EXPECT_EQ(FindText(Pages({{"aaaa"}}), "aa").size(), 2u);  // occurrences do not overlap
}

TEST(TextSearch, TheHitsRectangleCoversTheCharactersFound) {
  const TReportDocument document = Pages({{"Fuel Type DSL"}});
  const TTextItem &text = std::get<TTextItem>(document.Pages[0].Items[1]);
  const TRectMM r = HitRect(document, FindText(document, "type").at(0));
  const TFontMetrics &m = TFontMetrics::Instance();
  EXPECT_DOUBLE_EQ(r.Left, text.X + m.TextWidth("Fuel ", text.Font));
  // The expected width is measured on "Type" as printed, not on the lower-case search text, whose
  // letters may differ in width.
  EXPECT_DOUBLE_EQ(r.Width, m.TextWidth("Type", text.Font));
  EXPECT_DOUBLE_EQ(r.Top, text.Baseline - m.Ascent(text.Font));
  EXPECT_DOUBLE_EQ(r.Bottom(), text.Baseline + m.Descent(text.Font));
}

}  // namespace
}  // namespace zm::report
