/*
 * Shows an RTF file read-only in a modal window and prints it. ShowDocument has BuildViewer make
 * the window and load the file into its document before anything is shown, then centres and runs
 * it. The Print button leads to PrintDocumentClick, which hands the document to the printer
 * function set with SetDocumentPrinter or, when that is empty, to PrintOnDefaultPrinter.
 */
#include "shell/about/AdvancedHelpCentre.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <utility>

#include "platform/Dialogs.h"
#include "base/Errors.h"
#include "shell/about/RtfReader.h"

namespace zm {

namespace {

constexpr int ViewerWidth = 600;
constexpr int ViewerHeight = 400;

// Created at first use and shared by the whole program, so a newly set printer serves viewers that
// are already open too.
TDocumentPrinter &DocumentPrinter() {
  static TDocumentPrinter printer;
  return printer;
}

}  // namespace

void SetDocumentPrinter(TDocumentPrinter printer) { DocumentPrinter() = std::move(printer); }

void PrintOnDefaultPrinter(const QTextDocument &document, const QString &jobName) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) throw Exception("There is no default printer currently selected");
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(jobName);
  // A printer may be listed and yet not be usable; that gives the same message.
  if (!printer.isValid()) throw Exception("There is no default printer currently selected");
  document.print(&printer);
}

TLicenceViewer::TLicenceViewer() {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(10);
  setFont(font);
  // The caption stays empty. A window given no title at all is titled by
  // the window system with the program's name, so it gets one blank.
  setWindowTitle(QStringLiteral(" "));

  reDocument = new QTextEdit(this);
  reDocument->setReadOnly(true);
  reDocument->setLineWrapMode(QTextEdit::WidgetWidth);
  reDocument->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  reDocument->document()->setDefaultFont(font);

  btnPrint = new QPushButton(QStringLiteral("Print"), this);
  btnClose = new QPushButton(QStringLiteral("Close"), this);
  // Otherwise Enter could press Print, which prints without asking.
  btnPrint->setAutoDefault(false);
  btnClose->setAutoDefault(false);
  connect(btnPrint, &QPushButton::clicked, this, [this] { PrintDocumentClick(btnPrint); });
  // Close is the cancel button: Esc closes as well (QDialog's own reject).
  connect(btnClose, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  resize(ViewerWidth, ViewerHeight);
  // A window not yet shown gets no resize event, so the layout is made here once.
  Arrange();
}

void TLicenceViewer::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  Arrange();
}

void TLicenceViewer::Arrange() {
  // The box fills the window but for the button row; the buttons keep to
  // the bottom right corner.
  const int w = width(), h = height();
  // At 600 by 400 the text box is 584 by 360 and ends at 368, four above the buttons at 372.
  reDocument->setGeometry(8, 8, w - 16, h - 40);
  btnPrint->setGeometry(w - 160, h - 28, 75, 25);
  btnClose->setGeometry(w - 80, h - 28, 75, 25);
}

void TLicenceViewer::PrintDocumentClick(QObject *sender) {
  if (sender != btnPrint && sender != btnClose) return;
  auto *window = static_cast<QWidget *>(sender)->window();
  QTextEdit *box = window->findChild<QTextEdit *>();
  if (!box) return;
  try {
    if (DocumentPrinter())
      DocumentPrinter()(*box->document(), QString::fromLatin1(LicencePrintJob));
    else
      PrintOnDefaultPrinter(*box->document(), QString::fromLatin1(LicencePrintJob));
  } catch (const std::exception &e) {
    // Caught here because an exception must not leave a slot into Qt's event loop; the viewer
    // stays open.
    Dialogs().ShowError(e.what());
  }
}

std::unique_ptr<TLicenceViewer> TAdvancedHelpCentre::BuildViewer() const {
  auto viewer = std::make_unique<TLicenceViewer>();
  LoadRtfFile(DocumentFileName, *viewer->reDocument->document());
  viewer->reDocument->moveCursor(QTextCursor::Start);  // shown from its beginning
  return viewer;
}

void TAdvancedHelpCentre::ShowDocument() const {
  std::unique_ptr<TLicenceViewer> viewer = BuildViewer();
  // Half the window's size is taken off the centre of the free screen area; without a screen the
  // window is not moved.
  if (QScreen *screen = viewer->screen())
    viewer->move(screen->availableGeometry().center() - viewer->rect().center());
  viewer->exec();
}

}  // namespace zm
