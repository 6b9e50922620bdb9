/*
 * Draws the preview's toolbar pictures in code and carries a click on the Print to file button
 * through to an exported file. Registration stores a factory, so a preview window gets an instance
 * with its own copy of the services, and CreateToolbarItems then remembers that window as the
 * dialog's parent and the source of the pages. A click gives the dialog the job's folders, runs
 * it, and hands the chosen exporter and path to PrintToDevice. The job number is read from the
 * shared preview job at the click, not when the window is built.
 */
#include "shell/print/PDFPreview.h"

#include <QAction>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>

#include "platform/Dialogs.h"
#include "report/export/FileExporter.h"
#include "shell/docman/DocumentManager.h"
#include "shell/common/HelpContext.h"
#include "shell/print/PrintToFile.h"
#include "shell/print/ReportPreview.h"

namespace zm {

namespace {

constexpr const char *PlugInName = "PDFPreview";

// A sheet of paper with a folded corner.
void DrawSheet(QPainter &p, const QRectF &r) {
  // The cut corner takes 35% of the width: a sheet 10 wide from (1.5, 0.5) has a fold of 3.5, so
  // the cut runs from (8, 0.5) to (11.5, 4).
  const double fold = r.width() * 0.35;
  QPolygonF sheet;
  sheet << r.topLeft() << QPointF(r.right() - fold, r.top()) << QPointF(r.right(), r.top() + fold) << r.bottomRight()
        << r.bottomLeft();
  // The outline uses the caller's pen, but the white brush stays set on the painter afterwards.
  p.setBrush(Qt::white);
  p.drawPolygon(sheet);
  p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
  p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

// The toolbar's pictures, drawn at 16 by 16 (the Print and zoom pictures
// 16 by 17).
QIcon Glyph(const QString &name) {
  const bool tall = name != "PrintToFile";
  QPixmap pixmap(16, tall ? 17 : 16);
  // A new pixmap's contents are undefined, so it is cleared before anything is drawn.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
  if (name == "PrintToFile") {
    DrawSheet(p, QRectF(1.5, 0.5, 10, 13));
    p.setPen(QPen(QColor(0xC0, 0x10, 0x10), 1.2));
    for (int y : {5, 7, 9}) p.drawLine(QPointF(3.5, y + 0.5), QPointF(8.5, y + 0.5));
    p.setPen(QPen(QColor(0x10, 0x50, 0xB0), 2));
    p.drawLine(QPointF(8, 12.5), QPointF(14, 12.5));
    p.drawLine(QPointF(12, 10), QPointF(14.5, 12.5));
    p.drawLine(QPointF(12, 15), QPointF(14.5, 12.5));
  } else if (name == "print") {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(QColor(0xB0, 0xB0, 0xB0));
    p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 10.5, 7, 5));
    p.setPen(QColor(0x20, 0xA0, 0x20));
    p.drawPoint(QPointF(12.5, 8.5));
  } else if (name == "windowwidth") {  // the whole page
    p.drawRect(QRectF(0.5, 0.5, 15, 16));
    DrawSheet(p, QRectF(4.5, 2.5, 7, 12));
  } else if (name == "fullpage") {  // the page's width
    DrawSheet(p, QRectF(2.5, 0.5, 11, 16));
    p.setPen(QPen(QColor(0x10, 0x50, 0xB0), 1.4));
    p.drawLine(QPointF(0.5, 8.5), QPointF(15.5, 8.5));
    p.drawLine(QPointF(0.5, 8.5), QPointF(3, 6));
    p.drawLine(QPointF(0.5, 8.5), QPointF(3, 11));
    p.drawLine(QPointF(15.5, 8.5), QPointF(13, 6));
    p.drawLine(QPointF(15.5, 8.5), QPointF(13, 11));
  } else {  // "Onehundredpercent"
    // This branch takes every name not matched above, so a misspelt name gets the 1:1 picture
    // instead of failing.
    DrawSheet(p, QRectF(1.5, 0.5, 13, 16));
    QFont font = p.font();
    font.setPixelSize(7);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(1.5, 4, 13, 10), Qt::AlignCenter, "1:1");
  }
  return QIcon(pixmap);
}

}  // namespace

void TPDFPreview::CreateToolbarItems(TfmPreview &preview) {
  Preview = &preview;
  btnPrintToFile = new QAction(Glyph("PrintToFile"), QString(), preview.Toolbar());
  btnPrintToFile->setObjectName("btnPrintToFile");
  btnPrintToFile->setToolTip("Print to file");
  btnPrintToFile->setStatusTip("Print to file");
  // Inserted before the separator, so the button joins the group in front of it instead of landing
  // at the toolbar's end.
  preview.Toolbar()->insertAction(preview.sepPrint, btnPrintToFile);
  // The toolbar is the connection's context object, so the connection ends with it and the
  // captured pointer is not used after that.
  QObject::connect(btnPrintToFile, &QAction::triggered, preview.Toolbar(), [this] { PrintToFileClick(); });
  preview.actPrint->setIcon(Glyph("print"));
  preview.actWholePage->setIcon(Glyph("windowwidth"));
  preview.actPageWidth->setIcon(Glyph("fullpage"));
  preview.actHundredPercent->setIcon(Glyph("Onehundredpercent"));
  SetHelpContext(&preview, PreviewJob().PrintToFileHelpContext);  // F1 in the preview
}

// Two try blocks frame the dialog: a failed folder lookup is shown and no dialog opens, while a
// failed export is shown after the dialog has closed.
void TPDFPreview::PrintToFileClick() {
  TfmPrintToFile dialog(Preview);
  dialog.HelpContext = PreviewJob().PrintToFileHelpContext;
  dialog.ShowHelpContext = PreviewJob().ShowHelpContext;
  SetHelpContext(&dialog, dialog.HelpContext);  // F1 in the dialog
  try {
    // An unset callback counts as no provider. For a provider both folders stay empty, and the
    // dialog then hides its job and client choices.
    if (!(Services.IsSoftwareProviderSet && Services.IsSoftwareProviderSet())) {
      TdmDocumentManager dmDocumentManager;
      dmDocumentManager.SetDataDir(Services.GetClientDataDir ? Services.GetClientDataDir() : std::string());
      const auto folders = dmDocumentManager.GetJobFolders(PreviewJob().JobNumber);
      dialog.SetClientFolder(folders.ClientFolder);
      dialog.SetJobFolder(folders.JobFolder);
    }
  } catch (const std::exception &e) {
    Dialogs().ShowError(e.what());
    return;
  }
  // The folders must be set by now, because the dialog picks its first destination from them when
  // it is shown.
  const int result = Services.RunDialog ? Services.RunDialog(dialog) : dialog.exec();
  if (result != QDialog::Accepted) return;
  try {
    const report::TFileExporter *device = dialog.SelectedDeviceClass();
    if (!device) return;
    PrintToDevice(*device, dialog.TargetFileName());
  } catch (const std::exception &e) {
    Dialogs().ShowError(e.what());
  }
}

void TPDFPreview::PrintToDevice(const report::TFileExporter &device, const QString &fileName) {
  if (Preview) device.ExportToFile(Preview->Document(), QFile::encodeName(fileName).toStdString());
}

void RegisterPDFPreview(TPrintToFileServices services) {
  RegisterPreviewPlugIn(PlugInName, [services] { return std::make_unique<TPDFPreview>(services); });
}

// Open previews keep their button; only windows created later lack it. The job is copied, changed
// and set again, so its help context and help callback survive and only the number is emptied.
void UnregisterPDFPreview() {
  UnregisterPreviewPlugIn(PlugInName);
  TPreviewJob job = PreviewJob();
  job.JobNumber.clear();
  SetPreviewJob(job);
}

}  // namespace zm
