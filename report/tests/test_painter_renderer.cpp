// The painter renderer draws the page model's pages into images.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "report/PainterRenderer.h"
#include "report/PrintDI.h"
#include "report/tests/DIReturn.h"

namespace zm::report {
namespace {

// Paints printed returns into images and judges them by counting pixels, then checks the order of
// RenderDocument's calls by recording them as a string. A page goes from TdmPrintDI through
// PaintPage onto a green sheet. App has to run before text is painted, because Qt's fonts need a
// QGuiApplication; the first call creates it and later calls return the same one.
QGuiApplication &App() {
  // QGuiApplication keeps using argc and argv as long as it lives, so they are static too.
  static int argc = 1;
  static char name[] = "test_report_painter";
  static char *argv[] = {name, nullptr};
  static QGuiApplication *app = new QGuiApplication(argc, argv);
  return *app;
}

// Pixels of exactly the colour.
int Count(const QImage &image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
  return n;
}

int Dark(const QImage &image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += qGray(image.pixel(x, y)) < 128;
  return n;
}

// A4 at this resolution: 210 / 25.4 * 100 is about 827 pixels and 297 / 25.4 * 100 about 1169.
QImage Render(const TReportDocument &document, int page) {
  const int width = 827, height = 1169;  // 100 dots per inch
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor(0, 255, 0));
  QPainter painter(&image);
  PaintPage(painter, QRectF(0, 0, width, height), document, page);
  return image;
}

TEST(PainterRenderer, PaintsEveryPageOfTheFormOnWhitePaper) {
  App();
  for (bool valid : {true, false}) {
    auto form = test::MakeDIReturn(45);
    TdmPrintDI print;
    print.FormFile = form.get();
    print.FormValid = valid;
    const TReportDocument document = print.Print();
    for (int p = 0; p < int(document.Pages.size()); ++p) {
      const QImage image = Render(document, p);
      EXPECT_EQ(Count(image, qRgb(0, 255, 0)), 0);  // the paper covers the whole rectangle
      EXPECT_GT(Dark(image), 5000) << p;                 // texts, lines and boxes
      int red = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          const QRgb c = image.pixel(x, y);
          // White fails on green and blue, black fails on red, so only strongly red pixels count.
          red += qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
        }
      if (valid)
        EXPECT_EQ(red, 0) << p;
      else
        EXPECT_GT(red, 100) << p;  // the invalid mark of every page's footer
    }
  }
}

// A renderer that records the calls it gets.
class TRecorder : public TPageRenderer {
 public:
  std::string Calls;
  void BeginDocument(const TReportDocument &) override { Calls += "["; }
  void EndDocument() override { Calls += "]"; }
  void BeginPage(const TPage &, int index) override { Calls += "(" + std::to_string(index); }
  void EndPage() override { Calls += ")"; }
  void DrawText(const TTextItem &) override { Calls += "t"; }
  void DrawLine(const TLineItem &) override { Calls += "l"; }
  void DrawBox(const TBoxItem &) override { Calls += "b"; }
};

TEST(PageRenderer, DrawsTheChosenPagesInOrder) {
  TReportDocument document;
  document.Pages.resize(3);
  document.Pages[0].Items = {TTextItem{}, TLineItem{}};
  // The third page stays empty and must still be begun and ended, hence "(2)".
  document.Pages[1].Items = {TBoxItem{}};
  TRecorder all, some;
  RenderDocument(document, all);
  EXPECT_EQ(all.Calls, "[(0tl)(1b)(2)]");
  // Page numbers count from 0 and a last page past the end stops at the last one there is. The
  // renderer is given the page's index in the document, so the first call is "(1", not "(0".
  RenderDocument(document, some, 1, 7);
  EXPECT_EQ(some.Calls, "[(1b)(2)]");
}

}  // namespace
}  // namespace zm::report
