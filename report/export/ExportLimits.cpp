/*
 * Validates a report before export: it tests the page list and the paper, then each page item in
 * order, and throws EExportError at the first fault. A visitor bound to the paper sorts an item
 * into one kind of fault, and the caller turns that into a message with the page number. The paper
 * is tested first because the items' limits are measured against it.
 */
#include "report/export/ExportLimits.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <variant>

#include "report/export/FileExporter.h"

namespace zm::report {

namespace {

// Positions on the edge of the paper stay on it, with room for rounding.
constexpr double Tolerance = 1e-3;

enum class TFault { None, NotFinite, OffPaper, BadSize };

class TItemCheck {
 public:
  explicit TItemCheck(const TPaper &paper) : Paper(paper) {}

  TFault operator()(const TTextItem &text) const {
    // Finiteness is tested before the ranges, so a NaN or an infinity is reported as such and not
    // as a bad size or position.
    if (!Finite({text.X, text.Baseline, text.Width, text.Font.Size}) || !Finite(text.Frame)) return TFault::NotFinite;
    // A width of zero passes but a font size of zero does not; a size of 409 passes and 409.5 is
    // refused.
    if (!(text.Font.Size > 0 && text.Font.Size <= MaxFontSize) || !(text.Width >= 0 && text.Width <= MaxTextWidth))
      return TFault::BadSize;
    // The start of the baseline and the frame must be on the paper; the text's right end is not
    // tested here.
    if (!OnPaper(text.X, text.Baseline) || !OnPaper(text.Frame)) return TFault::OffPaper;
    return TFault::None;
  }

  TFault operator()(const TLineItem &line) const {
    if (!Finite({line.X1, line.Y1, line.X2, line.Y2, line.PenWidth})) return TFault::NotFinite;
    if (!PenFits(line.PenWidth)) return TFault::BadSize;
    if (!OnPaper(line.X1, line.Y1) || !OnPaper(line.X2, line.Y2)) return TFault::OffPaper;
    return TFault::None;
  }

  TFault operator()(const TBoxItem &box) const {
    if (!Finite(box.Rect) || !Finite({box.PenWidth})) return TFault::NotFinite;
    if (!PenFits(box.PenWidth)) return TFault::BadSize;
    if (!OnPaper(box.Rect)) return TFault::OffPaper;
    return TFault::None;
  }

 private:
  static bool Finite(std::initializer_list<double> values) {
    for (double v : values)
      if (!std::isfinite(v)) return false;
    return true;
  }
  static bool Finite(const TRectMM &r) { return Finite({r.Left, r.Top, r.Width, r.Height}); }

  bool OnPaper(double x, double y) const {
    // On paper 210 mm wide an x of 210.0005 passes and 210.002 is refused.
    return x >= -Tolerance && x <= Paper.Width + Tolerance && y >= -Tolerance && y <= Paper.Height + Tolerance;
  }
  bool OnPaper(const TRectMM &r) const {
    // Negative sides are refused separately, since both corners could lie on the paper even then.
    return r.Width >= 0 && r.Height >= 0 && OnPaper(r.Left, r.Top) && OnPaper(r.Right(), r.Bottom());
  }
  bool PenFits(double pen) const { return pen >= 0 && pen <= std::min(Paper.Width, Paper.Height); }

  const TPaper &Paper;
};

bool PaperFits(const TPaper &paper) {
  auto side = [](double mm) { return std::isfinite(mm) && mm >= MinPaperSide && mm <= MaxPaperSide; };
  // The two margins must leave some space on the shorter side: with 210 mm a margin of 104 passes
  // and 105 is refused.
  return side(paper.Width) && side(paper.Height) && std::isfinite(paper.Margin) && paper.Margin >= 0 &&
         2 * paper.Margin < std::min(paper.Width, paper.Height);
}

}  // namespace

void CheckExportable(const TReportDocument &document) {
  if (document.Pages.empty()) throw EExportError("The report has no pages.");
  if (!PaperFits(document.Paper)) throw EExportError("The report's paper size is out of range.");
  const TItemCheck check(document.Paper);
  for (size_t p = 0; p < document.Pages.size(); ++p)
    for (const TPageItem &item : document.Pages[p].Items) {
      const TFault fault = std::visit(check, item);
      if (fault == TFault::None) continue;
      const std::string page = "Page " + std::to_string(p + 1) + " of the report holds ";
      if (fault == TFault::NotFinite) throw EExportError(page + "a position or size that is not a number.");
      if (fault == TFault::OffPaper) throw EExportError(page + "an item that lies off the paper.");
      throw EExportError(page + "a font size, pen width or size out of range.");
    }
}

}  // namespace zm::report
