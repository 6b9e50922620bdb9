// The preview extension that puts the "Print to file" button on every
// report preview: the button opens the Print to File dialog, offering the
// document-manager folders of the previewed job, and exports the previewed
// pages to the chosen file in the chosen format. It also gives the
// preview's standard Print and zoom buttons their pictures.
#pragma once

#include <QString>

#include <functional>
#include <string>

#include "shell/print/PreviewPlugIn.h"

class QAction;

namespace zm {

namespace report {
class TFileExporter;
}

class TfmPrintToFile;

// What the extension asks of the program.
struct TPrintToFileServices {
  // The installation is a software provider's: no document-manager folders.
  std::function<bool()> IsSoftwareProviderSet;
  // The hub's client data folder, where the job tables lie.
  std::function<std::string()> GetClientDataDir;
  // Shows the dialog modally and answers its result (tests answer it
  // themselves); exec() when not set.
  std::function<int(TfmPrintToFile &)> RunDialog;
};

class TPDFPreview : public TPreviewPlugIn {
 public:
  explicit TPDFPreview(TPrintToFileServices services) : Services(std::move(services)) {}

  void CreateToolbarItems(TfmPreview &preview) override;
  void PrintToFileClick();
  // Exports the previewed pages to the file; raises the export's error.
  void PrintToDevice(const report::TFileExporter &device, const QString &fileName);

  QAction *btnPrintToFile = nullptr;

 private:
  TPrintToFileServices Services;
  TfmPreview *Preview = nullptr;
};

// Registers the extension with the preview windows (under the name
// "PDFPreview"), or takes it away again and forgets the job.
void RegisterPDFPreview(TPrintToFileServices services);
void UnregisterPDFPreview();

}  // namespace zm
