/*
 * Turns a report into a file in two steps: the exporter renders the whole content in memory, then
 * a writer puts it on disk. The registry built on first use hands out exporters by extension and
 * keeps owning them.
 */
#include "report/export/FileExporter.h"

#include <cstring>

#include "platform/AtomicFile.h"
#include "report/export/PdfExporter.h"
#include "report/export/RtfExporter.h"
#include "report/export/XlsExporter.h"

namespace zm::report {

namespace {

// Folds ASCII letters only, so the result does not depend on the locale.
std::string Lower(std::string text) {
  for (char &c : text)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return text;
}

detail::TFileWriter gWriter = nullptr;

}  // namespace

namespace detail {
void SetFileWriter(TFileWriter writer) { gWriter = writer; }
}  // namespace detail

void TFileExporter::ExportToFile(const TReportDocument &document, const std::string &fileName) const {
  // Rendering comes first: if it throws, the writer has not been called and the target is
  // untouched.
  const std::string content = Render(document);
  int error = 0;
  std::string link;
  const bool written =
      gWriter ? gWriter(fileName, content, &error) : SaveWritableFileAtomically(fileName, content, &error, &link);
  if (written) return;
  // The refusal text takes precedence, then the system's message for a positive error, then a
  // general one. A replaced writer leaves link empty.
  std::string reason = SaveRefusalText(error, fileName, link);
  if (reason.empty()) reason = error > 0 ? std::strerror(error) : "Write error";
  throw EExportError("Cannot create file \"" + fileName + "\". " + reason);
}

void TFileExporterRegistry::Register(std::unique_ptr<TFileExporter> exporter) {
  if (exporter) Exporters_.push_back(std::move(exporter));
}

const TFileExporter *TFileExporterRegistry::Find(const std::string &ext) const {
  const std::string wanted = Lower(ext);
  for (const auto &exporter : Exporters_)
    if (Lower(exporter->DefaultExtension()) == wanted) return exporter.get();
  return nullptr;
}

TFileExporterRegistry &FileExporters() {
  static TFileExporterRegistry registry = [] {
    TFileExporterRegistry r;
    r.Register(std::make_unique<TPdfExporter>());
    r.Register(std::make_unique<TRtfExporter>());
    r.Register(std::make_unique<TXlsExporter>());
    return r;
  }();
  return registry;
}

}  // namespace zm::report
