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

TEST(Paginator, KeepsATitleWithTheBandAfterItAndCutsABandHigherThanAPage) {
  TPaper paper;
  const TBand header = Band("head", 20), footer = Band("foot", 14.3);
  std::vector<TBand> details = {Band("a", 200), Band("title", 10, true), Band("row", 45)};
  std::vector<TBandPlacement> placed;
  std::vector<TPage> pages = Paginate(paper, header, footer, details, &placed);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(placed[1].Page, 1);  // the title would fit, but not with its row
  EXPECT_EQ(placed[2].Page, 1);

  TBand tall{"tall", 400, false, {}};
  TBandWriter w(tall);
  w.Label({0, 10, 20, 5}, "seen", {10, false});
  w.Label({0, 300, 20, 5}, "lost", {10, false});
  pages = Paginate(paper, header, footer, {Band("a", 10), tall, Band("b", 10)}, nullptr);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(PageTexts(pages[1]), (std::vector<std::string>{"head", "seen", "foot"}));
  EXPECT_EQ(PageTexts(pages[2]), (std::vector<std::string>{"head", "b", "foot"}));
}

}  // namespace
}  // namespace zm::report
