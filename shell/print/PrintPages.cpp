#include "shell/print/PrintPages.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

#include "report/PainterRenderer.h"
#include "base/Errors.h"

namespace zm {

void PreparePrinter(QPrinter &printer, const report::TReportDocument &document) {
  printer.setDocName(QString::fromLatin1(document.JobName));
  printer.setPageLayout(QPageLayout(
      QPageSize(QSizeF(document.Paper.Width, document.Paper.Height), QPageSize::Millimeter, QString(),
                QPageSize::FuzzyOrientationMatch),
      QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
  printer.setFullPage(true);
  printer.setFromTo(0, 0);
}

void PrintDocument(const report::TReportDocument &document, QPrinter &printer) {
  int first = 0, last = int(document.Pages.size()) - 1;
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    first = printer.fromPage() - 1;
    last = std::min(last, printer.toPage() - 1);
  }
  if (first > last) return;
  QPainter painter;
  if (!painter.begin(&printer)) throw Exception("Printing failed");
  // The paper's corner on the device (its origin is the corner of the
  // printable area unless the printer prints the full page); a paper of
  // another size than the document's takes the pages at their own shape.
  const QRectF paperRect = printer.paperRect(QPrinter::DevicePixel);
  const QRectF pageRect = printer.pageRect(QPrinter::DevicePixel);
  const double scale = std::min(paperRect.width() / document.Paper.Width, paperRect.height() / document.Paper.Height);
  const QRectF paper(paperRect.topLeft() - pageRect.topLeft(),
                     QSizeF(document.Paper.Width * scale, document.Paper.Height * scale));
  report::TPainterRenderer renderer(painter, paper);
  renderer.OnNextPage = [&printer] { printer.newPage(); };
  report::RenderDocument(document, renderer, first, last);
  painter.end();
}

}  // namespace zm
