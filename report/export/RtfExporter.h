// The RTF exporter, our own writer: every text item of a page becomes one
// paragraph in a frame positioned on the page (Arial, the item's size,
// weight and colour), lines and boxes become drawing objects, and each page
// but the last ends with a page break. Characters outside printable ASCII
// are written as escapes.
#pragma once

#include "report/export/FileExporter.h"

namespace zm::report {

class TRtfExporter : public TFileExporter {
 public:
  std::string DefaultExtension() const override { return "rtf"; }
  std::string Render(const TReportDocument &document) const override;
};

// The text as RTF writes it: "\", "{" and "}" escaped with a backslash,
// every character outside 32..126 as \'hh.
std::string RtfEscape(const std::string &text);

}  // namespace zm::report
