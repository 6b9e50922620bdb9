/*
 * Connects the main window to the report preview: one method leaves the job and a help callback
 * for later previews, the other lays out the return and runs the preview on it.
 */
#include "shell/print/PrintPart.h"

#include <QPointer>

#include "platform/Dialogs.h"
#include "report/PrintDI.h"
#include "returndata/DIFormFileObject.h"
#include "shell/frame/MainWindow.h"
#include "shell/print/PreviewPlugIn.h"
#include "shell/print/ReportPreview.h"

namespace zm {

void TDIPrintPart::PreparePreview(TfmMain &main, const std::string &jobNumber, int32_t printToFileHelpContext) {
  // Help goes through the main window's help part, while that window lives.
  QPointer<TfmMain> window(&main);
  // The job can outlive the main window, so the callback tests the window at each call. Errors are
  // shown here and do not reach the caller.
  SetPreviewJob({jobNumber, printToFileHelpContext, [window](int32_t context) {
                   if (!window || !window->Parts.Help) return;
                   try {
                     window->Parts.Help->ShowHelpContext(*window, context);
                   } catch (const std::exception &e) {
                     Dialogs().ShowError(e.what());
                   }
                 }});
}

void TDIPrintPart::PrintForm(TfmMain &main) {
  report::TdmPrintDI dmPrintDI;
  dmPrintDI.FormFile = main.FormFile.get();
  dmPrintDI.FormValid = main.FormIsValid;
  dmPrintDI.Clock = Clock;
  TfmPreview preview(dmPrintDI.Print(), &main);
  preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
  if (OnPreview) OnPreview(preview);
  // Blocks until the preview closes, so the local objects above outlive its use.
  preview.exec();
}

}  // namespace zm
