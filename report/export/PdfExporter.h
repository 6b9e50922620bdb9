// The PDF exporter, through libharu: Liberation Sans embedded (regular and
// bold), every stream compressed with zlib, the texts as real text that can
// be selected and searched. One PDF page per report page, of the report's
// paper size.
#pragma once

#include "report/export/FileExporter.h"

namespace zm::report {

class TPdfExporter : public TFileExporter {
 public:
  std::string DefaultExtension() const override { return "pdf"; }
  std::string Render(const TReportDocument &document) const override;
};

}  // namespace zm::report
