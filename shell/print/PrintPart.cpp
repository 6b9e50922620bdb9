#include "shell/print/PrintPart.h"

#include "report/PrintDI.h"
#include "returndata/DIFormFileObject.h"
#include "shell/MainWindow.h"
#include "shell/print/PreviewPlugIn.h"
#include "shell/print/ReportPreview.h"

namespace zm {

void TDIPrintPart::PreparePreview(TfmMain &, const std::string &jobNumber, int32_t printToFileHelpContext) {
  SetPreviewJob({jobNumber, printToFileHelpContext});
}

void TDIPrintPart::PrintForm(TfmMain &main) {
  report::TdmPrintDI dmPrintDI;
  dmPrintDI.FormFile = main.FormFile.get();
  dmPrintDI.FormValid = main.FormIsValid;
  dmPrintDI.Clock = Clock;
  TfmPreview preview(dmPrintDI.Print(), &main);
  preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
  if (OnPreview) OnPreview(preview);
  preview.exec();
}

}  // namespace zm
