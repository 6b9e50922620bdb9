// The page renderer over a QPainter: draws pages on the screen, into
// images and onto a printer. Each page's paper is drawn into PaperRect of
// the painter's device; texts use Liberation Sans unhinted and without
// kerning, so they take the widths the page model measured.
#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>

#include <functional>

#include "report/PageRenderer.h"

namespace zm::report {

class TPainterRenderer : public TPageRenderer {
 public:
  TPainterRenderer(QPainter &painter, const QRectF &paperRect);

  // Runs before every page but the first drawn (a printer's new page).
  std::function<void()> OnNextPage;
  // Fills the paper white before drawing a page (screen and images).
  bool FillPaper = false;

  void BeginDocument(const TReportDocument &document) override;
  void EndDocument() override {}
  void BeginPage(const TPage &page, int index) override;
  void EndPage() override;
  void DrawText(const TTextItem &text) override;
  void DrawLine(const TLineItem &line) override;
  void DrawBox(const TBoxItem &box) override;

  // The QFont that draws a report font with the painter scaled to
  // hundredths of a millimetre.
  static QFont PainterFont(const TFontSpec &font);

 private:
  QPainter &Painter;
  QRectF PaperRect;
  TPaper Paper;
  bool FirstPage = true;
};

// Draws one page of the document into the rectangle of the painter's device.
void PaintPage(QPainter &painter, const QRectF &paperRect, const TReportDocument &document, int index);

}  // namespace zm::report
