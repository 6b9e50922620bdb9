// The Excel exporter, our own BIFF8 writer inside an OLE2 compound file
// (an Excel 97 workbook). The pages go one below the other onto a worksheet
// "Report" whose rows and columns form the positional grid of the export
// settings: each text item lands in the cell under its anchor (its left
// end, its centre or its right end, by its alignment) and its vertical
// middle, and every text has a cell of its own: where that cell is taken,
// a text of the same printed line takes the next free column to its right,
// a text of another line the next row (the rest of the page moving down
// with it). A cell takes the font size, weight, colour and alignment of its
// text. A report with more rows than a worksheet holds, or wider than its
// columns, is refused.
#pragma once

#include "report/export/FileExporter.h"

namespace zm::report {

class TXlsExporter : public TFileExporter {
 public:
  std::string DefaultExtension() const override { return "xls"; }
  std::string Render(const TReportDocument &document) const override;
};

}  // namespace zm::report
