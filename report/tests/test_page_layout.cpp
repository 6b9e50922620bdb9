// Font metrics, bands and the band paginator.
#include <gtest/gtest.h>

#include "report/Band.h"
#include "report/FontMetrics.h"
#include "report/Paginator.h"

namespace zm::report {
namespace {

TEST(FontMetrics, MeasuresLiberationSansRegularAndBold) {
  const TFontMetrics &m = TFontMetrics::Instance();
  EXPECT_NE(m.FontFile(false).find("LiberationSans-Regular"), std::string::npos);
  EXPECT_NE(m.FontFile(true).find("LiberationSans-Bold"), std::string::npos);
  // Arial's advance of "0" is 1139/2048 em: 10 pt gives 1.962 mm.
  EXPECT_NEAR(m.TextWidth("0", {10, false}), 1139.0 / 2048 * 10 * 25.4 / 72, 1e-9);
  EXPECT_NEAR(m.TextWidth("0000", {20, false}), 8 * m.TextWidth("0", {10, false}), 1e-9);
  EXPECT_GT(m.TextWidth("Road", {10, true}), m.TextWidth("Road", {10, false}));
  EXPECT_GT(m.LineHeight({10, false}), m.Ascent({10, false}) + m.Descent({10, false}) - 1e-9);
}

TEST(FontMetrics, WrapsAtBlanksAndInsideWordsTooLongForALine) {
  const TFontMetrics &m = TFontMetrics::Instance();
  const TFontSpec f{10, false};
  const double word = m.TextWidth("Road", f);
  EXPECT_EQ(m.WrapText("Road Road Road", f, 2.5 * word + m.TextWidth(" ", f)),
            (std::vector<std::string>{"Road Road", "Road"}));
  EXPECT_EQ(m.WrapText("", f, 10), std::vector<std::string>{""});
  const std::vector<std::string> split = m.WrapText("ABCDEFGHIJKLMNOPQRSTUVWXYZ", f, 10);
  ASSERT_GT(split.size(), 1u);
  std::string joined;
  for (const std::string &line : split) {
    EXPECT_LE(m.TextWidth(line, f), 10.0);
    joined += line;
  }
  EXPECT_EQ(joined, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  // Even a width too small for one character gives progress.
  EXPECT_EQ(m.WrapText("AB", f, 0.1), (std::vector<std::string>{"A", "B"}));
}

TEST(BandWriter, AlignsLabelsInTheirFramesAndBoxesKeepTheirPadding) {
  TBand band;
  TBandWriter w(band);
  const TFontSpec f{10, false};
  w.Label({10, 0, 50, 6}, "Left", f, TAlign::Left, true);
  w.Label({10, 6, 50, 6}, "Right", f, TAlign::Right);
  w.Label({10, 12, 50, 6}, "Centre", f, TAlign::Centre);
  EXPECT_EQ(w.Label({10, 18, 50, 6}, "", f), -1);
  EXPECT_EQ(std::get<TTextItem>(band.Items[w.Label({10, 24, 50, 6}, "Pty\r\nLtd", f)]).Text, "Pty  Ltd");
  band.Items.pop_back();
  ASSERT_EQ(band.Items.size(), 4u);  // a box and three texts
  const auto &left = std::get<TTextItem>(band.Items[1]);
  const auto &right = std::get<TTextItem>(band.Items[2]);
  const auto &centre = std::get<TTextItem>(band.Items[3]);
  EXPECT_DOUBLE_EQ(left.X, 10 + TBandWriter::BoxPadding);
  EXPECT_DOUBLE_EQ(right.X + right.Width, 60);
  EXPECT_DOUBLE_EQ(centre.X - 10, 60 - centre.X - centre.Width);
  EXPECT_DOUBLE_EQ(band.Height, 30);
}

TBand Band(const std::string &name, double height, bool keepWithNext = false) {
  TBand band{name, height, keepWithNext, {}};
  TBandWriter(band).Label({0, 0, 20, height}, name, {10, false});
  return band;
}

TEST(Paginator, RepeatsHeaderAndFooterAndBreaksBeforeABandThatDoesNotFit) {
  TPaper paper;  // body 284.3 mm
  const TBand header = Band("head", 20), footer = Band("foot", 14.3);
  // 250 mm of body per page.
  std::vector<TBand> details = {Band("a", 100), Band("b", 100), Band("c", 60), Band("d", 40)};
  std::vector<TBandPlacement> placed;
  const std::vector<TPage> pages = Paginate(paper, header, footer, details, &placed);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(PageTexts(pages[0]), (std::vector<std::string>{"head", "a", "b", "foot"}));
  EXPECT_EQ(PageTexts(pages[1]), (std::vector<std::string>{"head", "c", "d", "foot"}));
  EXPECT_DOUBLE_EQ(placed[2].Top, paper.Margin + 20);  // c starts the second page's body
  const auto &foot = std::get<TTextItem>(pages[1].Items.back());
  EXPECT_DOUBLE_EQ(foot.Frame.Top, paper.Height - paper.Margin - 14.3);
}

TEST(Paginator, KeepsATitleWithTheBandAfterIt) {
  TPaper paper;
  const TBand header = Band("head", 20), footer = Band("foot", 14.3);
  std::vector<TBand> details = {Band("a", 200), Band("title", 10, true), Band("row", 45)};
  std::vector<TBandPlacement> placed;
  std::vector<TPage> pages = Paginate(paper, header, footer, details, &placed);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(placed[1].Page, 1);  // the title would fit, but not with its row
  EXPECT_EQ(placed[2].Page, 1);
}

// Where each text of the pages went: page, and the top and bottom of its
// letters on the paper.
struct TTextAt {
  std::string Text;
  int Page;
  double Top, Bottom;
};
std::vector<TTextAt> TextsAt(const std::vector<TPage> &pages) {
  const TFontMetrics &m = TFontMetrics::Instance();
  std::vector<TTextAt> texts;
  for (size_t p = 0; p < pages.size(); ++p)
    for (const TPageItem &item : pages[p].Items)
      if (const auto *t = std::get_if<TTextItem>(&item))
        texts.push_back({t->Text, int(p), t->Baseline - m.Ascent(t->Font), t->Baseline + m.Descent(t->Font)});
  return texts;
}

TEST(Paginator, RunsABandHigherThanAPageOnOverThePagesAfterItLosingNothing) {
  TPaper paper;  // body 250 mm between header and footer
  const TBand header = Band("head", 20), footer = Band("foot", 14.3);
  const double bodyTop = paper.Margin + 20, footerTop = paper.Height - paper.Margin - 14.3;
  for (double tallHeight : {400.0, 700.0}) {
    // A boxed column of lines every 4.5 mm down the band, one of them across
    // where the first page ends, and a title kept with the band.
    TBand tall{"tall", tallHeight, false, {}};
    TBandWriter w(tall);
    w.Box({0, 0, 30, tallHeight});
    std::vector<std::string> lines;
    for (double y = 1; y + 4.5 <= tallHeight; y += 4.5) {
      lines.push_back("line " + std::to_string(lines.size()));
      w.Label({1, y, 28, 4.5}, lines.back(), {10, false});
    }
    std::vector<TBandPlacement> placed;
    const std::vector<TPage> pages =
        Paginate(paper, header, footer, {Band("a", 10), Band("title", 8, true), tall, Band("b", 10)}, &placed);
    // It starts below the title, on the first page, and runs on; the band
    // after it follows its end.
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_EQ(placed[2].Page, 0);
    EXPECT_DOUBLE_EQ(placed[2].Top, bodyTop + 18);
    const int expectedPages = tallHeight == 400 ? 2 : 3;
    ASSERT_EQ(int(pages.size()), expectedPages) << tallHeight;
    EXPECT_EQ(placed[3].Page, expectedPages - 1);
    // Every line once, in order, whole within a page's body; each page
    // keeps its header and footer.
    std::vector<std::string> seen;
    for (const TTextAt &t : TextsAt(pages)) {
      if (t.Text == "head" || t.Text == "foot" || t.Text == "a" || t.Text == "title" || t.Text == "b") continue;
      seen.push_back(t.Text);
      EXPECT_GE(t.Top, bodyTop - 1e-9) << t.Text;
      EXPECT_LE(t.Bottom, footerTop + 1e-9) << t.Text;
    }
    EXPECT_EQ(seen, lines);
    for (const TPage &page : pages) {
      EXPECT_EQ(PageTexts(page).front(), "head");
      EXPECT_EQ(PageTexts(page).back(), "foot");
      // The box shows its part on every page, within the body.
      int boxes = 0;
      for (const TPageItem &item : page.Items)
        if (const auto *b = std::get_if<TBoxItem>(&item)) {
          ++boxes;
          EXPECT_GE(b->Rect.Top, bodyTop - 1e-9);
          EXPECT_LE(b->Rect.Bottom(), footerTop + 1e-9);
        }
      EXPECT_EQ(boxes, 1);
    }
  }
}

}  // namespace
}  // namespace zm::report
