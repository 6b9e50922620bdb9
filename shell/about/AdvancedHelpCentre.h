// The licence viewer: shows a rich-text file read-only in a window of its
// own, with Print (straight to the default printer, as the job "Zemra
// Licence") and Close (also Esc).
#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

class QPushButton;
class QTextDocument;
class QTextEdit;

namespace zm {

inline constexpr const char *LicencePrintJob = "Zemra Licence";

// Prints a document as the named job without asking anything. The program
// prints on the default printer; tests put a recorder in its place.
using TDocumentPrinter = std::function<void(const QTextDocument &document, const QString &jobName)>;
void SetDocumentPrinter(TDocumentPrinter printer);  // empty: the default printer
// Prints on the default printer; raises "There is no default printer
// currently selected" when there is none.
void PrintOnDefaultPrinter(const QTextDocument &document, const QString &jobName);

class TLicenceViewer : public QDialog {
 public:
  TLicenceViewer();
  // The viewer's buttons print the text of the first rich-text box of
  // their window; any other sender prints nothing.
  void PrintDocumentClick(QObject *sender);

  QTextEdit *reDocument = nullptr;
  QPushButton *btnPrint = nullptr;
  QPushButton *btnClose = nullptr;

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void Arrange();
};

class TAdvancedHelpCentre {
 public:
  std::string DocumentFileName;

  // The viewer filled with the document; raises when the file cannot be
  // read (nothing is shown then).
  std::unique_ptr<TLicenceViewer> BuildViewer() const;
  // Builds the viewer and shows it modally.
  void ShowDocument() const;
};

}  // namespace zm
