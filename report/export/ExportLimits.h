// The page models every exporter accepts: at least one page, a paper size
// a PDF page can take, every position and size a finite number, every
// position on the paper, font sizes up to Excel's largest, no text wider
// than the limit below. Anything else is
// refused before a byte is written, so no exporter converts a value out of
// range or writes a damaged file.
#pragma once

#include "report/PageModel.h"

namespace zm::report {

// The largest paper side (200 inches, the largest PDF page) and the
// smallest (3 points), in millimetres; the largest font size in points;
// the widest text in millimetres (its frame in twips stays a 32-bit RTF
// number).
inline constexpr double MaxPaperSide = 5080.0;
inline constexpr double MinPaperSide = 3 * 25.4 / 72;
inline constexpr double MaxFontSize = 409.0;
inline constexpr double MaxTextWidth = 30000.0;

// Raises EExportError with the reason when the document is not one every
// exporter can write.
void CheckExportable(const TReportDocument &document);

}  // namespace zm::report
