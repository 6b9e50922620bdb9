/*
 * Draws page items with a QPainter in a space of 100 units per millimetre, which BeginPage maps
 * onto PaperRect whatever the device's resolution. BeginDocument must come first, since it stores
 * the paper size used in that mapping. BeginPage saves the painter's state and EndPage restores
 * it, so the two must pair up.
 */
#include "report/PainterRenderer.h"

#include <QFontDatabase>
#include <QPen>

#include <cmath>

#include "report/FontMetrics.h"

namespace zm::report {

namespace {

constexpr double Units = 100.0;  // painter units per millimetre

// The family of the report's face, taken from the very files the page
// model was measured with.
const QString &FaceFamily() {
  static const QString family = [] {
    QString name = "Liberation Sans";
    for (bool bold : {false, true}) {
      // Registering once is enough, hence the static. A file Qt cannot load yields no families,
      // and the name found so far stays.
      const int id = QFontDatabase::addApplicationFont(
          QString::fromStdString(TFontMetrics::Instance().FontFile(bold)));
      const QStringList families = QFontDatabase::applicationFontFamilies(id);
      if (!families.isEmpty()) name = families.first();
    }
    return name;
  }();
  return family;
}

QRectF Scaled(const TRectMM &r) { return {r.Left * Units, r.Top * Units, r.Width * Units, r.Height * Units}; }

}  // namespace

QFont TPainterRenderer::PainterFont(const TFontSpec &font) {
  QFont qfont(FaceFamily());
  // The pixel size is a whole number of painter units: 10 points is 352.8 units, rounded to 353,
  // so the fine unit keeps the rounding error small. Qt rejects sizes below 1.
  qfont.setPixelSize(std::max(1, int(std::lround(font.Size * 25.4 / 72.0 * Units))));
  qfont.setBold(font.Bold);
  // The widths in the model are sums of unkerned, unhinted advances, so drawing must add neither.
  qfont.setKerning(false);
  qfont.setHintingPreference(QFont::PreferNoHinting);
  qfont.setStyleStrategy(QFont::PreferOutline);
  return qfont;
}

TPainterRenderer::TPainterRenderer(QPainter &painter, const QRectF &paperRect)
    : Painter(painter), PaperRect(paperRect) {}

void TPainterRenderer::BeginDocument(const TReportDocument &document) {
  Paper = document.Paper;
  FirstPage = true;
}

void TPainterRenderer::BeginPage(const TPage &, int) {
  // The callback runs between pages only, before the state is saved, so the first page goes onto
  // the device as it stands.
  if (!FirstPage && OnNextPage) OnNextPage();
  FirstPage = false;
  Painter.save();
  if (FillPaper) Painter.fillRect(PaperRect, Qt::white);
  Painter.translate(PaperRect.topLeft());
  // A paper 210 mm wide is 21000 units, so a rectangle 2100 wide gives a scale of 0.1.
  Painter.scale(PaperRect.width() / (Paper.Width * Units), PaperRect.height() / (Paper.Height * Units));
  Painter.setRenderHint(QPainter::Antialiasing, true);
  Painter.setRenderHint(QPainter::TextAntialiasing, true);
  Painter.setBrush(Qt::NoBrush);
}

void TPainterRenderer::EndPage() { Painter.restore(); }

void TPainterRenderer::DrawText(const TTextItem &text) {
  // The small slack stops rounding in X from switching clipping on for a text that just fits.
  const bool clip = text.X < text.Frame.Left - 1e-6 || text.X + text.Width > text.Frame.Right() + 1e-6;
  if (clip) {
    Painter.save();
    Painter.setClipRect(Scaled(text.Frame), Qt::IntersectClip);
  }
  Painter.setFont(PainterFont(text.Font));
  // The colour has no alpha byte; fromRgb ignores alpha and makes it opaque.
  Painter.setPen(QColor::fromRgb(QRgb(text.Colour)));
  Painter.drawText(QPointF(text.X * Units, text.Baseline * Units), QString::fromLatin1(text.Text));
  if (clip) Painter.restore();
}

void TPainterRenderer::DrawLine(const TLineItem &line) {
  QPen pen(Qt::black, line.PenWidth * Units, Qt::SolidLine, Qt::FlatCap);
  Painter.setPen(pen);
  Painter.drawLine(QPointF(line.X1 * Units, line.Y1 * Units), QPointF(line.X2 * Units, line.Y2 * Units));
}

void TPainterRenderer::DrawBox(const TBoxItem &box) {
  QPen pen(Qt::black, box.PenWidth * Units, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  Painter.setPen(pen);
  Painter.setBrush(Qt::NoBrush);
  Painter.drawRect(Scaled(box.Rect));
}

void PaintPage(QPainter &painter, const QRectF &paperRect, const TReportDocument &document, int index) {
  // Without this check, an index of -1 would reach RenderDocument as "every page" and paint them
  // all onto one rectangle.
  if (index < 0 || index >= int(document.Pages.size())) return;
  TPainterRenderer renderer(painter, paperRect);
  renderer.FillPaper = true;
  RenderDocument(document, renderer, index, index);
}

}  // namespace zm::report
