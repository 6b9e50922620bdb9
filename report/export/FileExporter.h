// File exporters: each writes the pages of a report into a file of one
// format. They are found by their default extension ("pdf", "rtf", "xls")
// in the registry of exporters, which holds the three built-in ones in that
// order. Every export goes through the atomic file writer: a failed export
// leaves no partial file, and an existing file of that name as it was.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "report/PageModel.h"
#include "base/Errors.h"

namespace zm::report {

// The export settings every exporter applies.
struct TExportSettings {
  // The PDF's encryption level in bits; the PDF is encrypted only when
  // PdfEncrypted is set (it is not by default).
  int PdfEncryptionLevel = 40;
  bool PdfEncrypted = false;
  // The Excel positional grid, in thousandths of a millimetre: the height of
  // a row and the width of a column.
  int ExcelGridHeight = 4234;
  int ExcelGridWidth = 16934;
};

// An export that could not be written, with the reason.
class EExportError : public Exception {
 public:
  explicit EExportError(const std::string &message) : Exception(message) {}
};

class TFileExporter {
 public:
  virtual ~TFileExporter() = default;
  // The extension the exporter is found by, in small letters, without a dot.
  virtual std::string DefaultExtension() const = 0;
  // The whole file of the document in the exporter's format.
  virtual std::string Render(const TReportDocument &document) const = 0;

  // Writes the document to the file atomically; raises EExportError
  // ("Cannot create file "<name>". <reason>") when it cannot be written. An
  // existing file that the process may not write is refused (the reason
  // "Permission denied") and left as it was; so is a name that leads to a
  // FIFO, a socket or a device (the reason "<name> is not a regular file"),
  // a link that another user put in a shared sticky folder (the reason
  // "<link> is a link that another user put in a shared folder; it is not
  // followed") and a file whose user attributes the process may not read
  // (the reason "<name> has user attributes that this user may not read;
  // saving it would drop them"). What the file keeps of an old one: see
  // SaveWritableFileAtomically.
  void ExportToFile(const TReportDocument &document, const std::string &fileName) const;

  TExportSettings Settings;
};

class TFileExporterRegistry {
 public:
  // Adds an exporter after those already registered.
  void Register(std::unique_ptr<TFileExporter> exporter);
  // The first registered exporter whose default extension equals ext
  // without regard to case; nullptr when none does.
  const TFileExporter *Find(const std::string &ext) const;
  const std::vector<std::unique_ptr<TFileExporter>> &Exporters() const { return Exporters_; }

 private:
  std::vector<std::unique_ptr<TFileExporter>> Exporters_;
};

// The program's exporters: PDF, RTF and XLS, registered at the first call.
TFileExporterRegistry &FileExporters();

namespace detail {
// The writer every export goes through: the atomic file writer, or one a
// test puts in its place (to refuse with a chosen errno, as a full disk or
// a read-only file system would); nullptr puts the atomic writer back.
using TFileWriter = bool (*)(const std::string &fileName, std::string_view content, int *error);
void SetFileWriter(TFileWriter writer);
}  // namespace detail

}  // namespace zm::report
