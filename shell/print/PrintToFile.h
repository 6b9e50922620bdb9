// The Print to File dialog: the document type (Word, Excel or PDF), the
// file name and the destination, either a document-manager folder of the
// return's job or client, or a folder of the user's own ("The directory I
// have chosen", "The following directory"). The folder of "The following
// directory" is read from the hub's per-user settings file when the dialog
// is created and written back whenever it closes.
#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <string>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace zm {

namespace report {
class TFileExporter;
}

class TfmPrintToFile : public QDialog {
  Q_OBJECT

 public:
  explicit TfmPrintToFile(QWidget *parent = nullptr);
  ~TfmPrintToFile() override;

  // The document-manager folders (file-system names, as the job tables
  // give them); empty when there is none. Called before the dialog shows.
  void SetClientFolder(const std::string &folder);
  void SetJobFolder(const std::string &folder);
  // Puts the folder, with a trailing delimiter, into ebDestinationFolder;
  // an empty folder changes nothing.
  void SetDestinationFolder(const QString &folder);

  // "rtf", "xls" or "pdf" by the document type; raises zm::Exception
  // "No document type selected" with none selected.
  std::string SelectedExtension() const;
  // The exporter of the selected type; nullptr when there is none.
  const report::TFileExporter *SelectedDeviceClass() const;
  // The full name of the file to write, by the destination; raises
  // zm::Exception "Destination folder not selected" with none selected.
  QString TargetFileName() const;

  void LoadDefaultFolder();
  void SaveDefaultFolder();
  static QString GetMyDocumentsFolder();

  // The help context of the dialog and the way to show help.
  int32_t HelpContext = 0;
  std::function<void(int32_t)> ShowHelpContext;
  // The file chooser and the folder chooser; tests put their own here.
  // RunSaveDialog gets the folder, the file name and the filter, and answers
  // the chosen path (empty: cancelled); RunFolderDialog gets the current
  // folder and answers the chosen one.
  std::function<QString(const QString &folder, const QString &fileName, const QString &filter)> RunSaveDialog;
  std::function<QString(const QString &folder)> RunFolderDialog;

  // Run-time values.
  QString ClientDocumentManagerFolder;
  QString JobDocumentManagerFolder;
  QString SelectedFolder;
  QRadioButton *LastDestination = nullptr;
  QString SaveFilter;

  // Handlers.
  void DocumentTypeChanged(QRadioButton *sender);
  void DestinationRadioClick(QRadioButton *sender);
  void ebFileNameBtnClick();
  void ebFileNameExit();
  void ebDestinationFolderBtnClick();
  void btnHelpClick();

  // Controls (owned by the dialog).
  QGroupBox *grpbxDocumentType = nullptr;
  QLabel *lblSaveAs = nullptr;
  QRadioButton *rbtnWordDocument = nullptr;
  QRadioButton *rbtnExcelDocument = nullptr;
  QRadioButton *rbtnPDFDocument = nullptr;
  QGroupBox *grpbxDocumentFilename = nullptr;
  QLabel *lblFilename = nullptr;
  QLineEdit *ebFileName = nullptr;
  QToolButton *btnFileName = nullptr;
  QLabel *lblSaveIn = nullptr;
  QRadioButton *rbtnPracticeDocumentManagerFolder = nullptr;
  QRadioButton *rbtnJobDocumentManagerFolder = nullptr;
  QRadioButton *rbtnClientDocumentManagerFolder = nullptr;
  QRadioButton *rbtnSelectedFolder = nullptr;
  QRadioButton *rbtnFollowingFolder = nullptr;
  QLineEdit *ebDestinationFolder = nullptr;
  QToolButton *btnDestinationFolder = nullptr;
  QPushButton *btnHelp = nullptr;
  QPushButton *btnOK = nullptr;
  QPushButton *btnCancel = nullptr;

  void done(int result) override;

 protected:
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void FormShow();
  // The checks of closing with OK; false (after the message) keeps the
  // dialog open.
  bool FormCloseQuery();
  QString FileNameText() const;  // ebFileName without trailing blanks
  QRadioButton *SelectedDestination() const;

  QButtonGroup *DocumentTypes = nullptr;
  QButtonGroup *Destinations = nullptr;
  bool Shown = false;
};

}  // namespace zm
