/*
 * Turns a document type, a file name and a destination into one target path, and closes on OK only
 * after checking the choices. The caller sets the job and client folders before the first show,
 * when FormShow takes its starting choices from them. Radio clicks then keep the name box in step:
 * a type click rewrites the extension, a destination click adds or removes a folder prefix.
 * SelectedFolder is the state shared by those clicks, the browse buttons and the name box's focus
 * handling. After acceptance the caller reads the exporter and the target path.
 */
#include "shell/print/PrintToFile.h"

#include <QButtonGroup>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/AtomicFile.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/SpecialFolders.h"
#include "report/export/FileExporter.h"
#include "base/Errors.h"
#include "platform/system/SystemFolders.h"
#include "shell/docman/DocumentManager.h"

namespace zm {

namespace {

constexpr const char *SettingsSection = "Directories";
constexpr const char *SettingsKey = "PrintToFileDefault";

// Empty stays empty, so a missing folder can still be recognised and does not become the root "/".
// "/a" becomes "/a/", and "/a/" is left as it is.
QString WithDelimiter(const QString &folder) {
  if (folder.isEmpty() || folder.endsWith('/') || folder.endsWith('\\')) return folder;
  return folder + '/';
}

// The folder part of a path, with its trailing delimiter; empty for a bare
// name.
QString FolderPart(const QString &path) { return path.left(path.lastIndexOf('/') + 1); }

// Every character up to code 32 counts as blank, so tabs and control characters at the end go too.
// Leading blanks stay.
QString WithoutTrailingBlanks(QString text) {
  while (!text.isEmpty() && text.back().unicode() <= 32) text.chop(1);
  return text;
}

void ShowCheckFailure(const char *message) { Dialogs().Show(TDialogKind::Error, message, {TDialogButton::OK}); }

}  // namespace

TfmPrintToFile::TfmPrintToFile(QWidget *parent) : QDialog(parent) {
  setWindowTitle("Print to File");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setObjectName("fmPrintToFile");
  setMinimumWidth(364);

  auto *layout = new QVBoxLayout(this);

  grpbxDocumentType = new QGroupBox("Document Type", this);
  auto *types = new QVBoxLayout(grpbxDocumentType);
  lblSaveAs = new QLabel("Save as a...", grpbxDocumentType);
  types->addWidget(lblSaveAs);
  DocumentTypes = new QButtonGroup(this);
  // The member is filled through the reference first, because the connection copies the pointer as
  // it stands. The signal is clicked, which setChecked does not raise, so code that checks a
  // button must call the handler itself.
  auto addType = [&](QRadioButton *&radio, const char *name, const char *text) {
    radio = new QRadioButton(text, grpbxDocumentType);
    radio->setObjectName(name);
    types->addWidget(radio);
    DocumentTypes->addButton(radio);
    connect(radio, &QRadioButton::clicked, this, [this, radio] { DocumentTypeChanged(radio); });
  };
  addType(rbtnWordDocument, "rbtnWordDocument", "Word document");
  addType(rbtnExcelDocument, "rbtnExcelDocument", "Excel document");
  addType(rbtnPDFDocument, "rbtnPDFDocument", "Adobe PDF document");
  layout->addWidget(grpbxDocumentType);

  grpbxDocumentFilename = new QGroupBox("Document Filename", this);
  auto *names = new QVBoxLayout(grpbxDocumentFilename);
  lblFilename = new QLabel("Filename", grpbxDocumentFilename);
  names->addWidget(lblFilename);
  auto *fileRow = new QHBoxLayout;
  ebFileName = new QLineEdit(grpbxDocumentFilename);
  ebFileName->setObjectName("ebFileName");
  lblFilename->setBuddy(ebFileName);
  btnFileName = new QToolButton(grpbxDocumentFilename);
  btnFileName->setObjectName("btnFileName");
  btnFileName->setText("...");
  btnFileName->setToolTip("Choose the file");
  fileRow->addWidget(ebFileName, 1);
  fileRow->addWidget(btnFileName);
  names->addLayout(fileRow);
  lblSaveIn = new QLabel("Save in...", grpbxDocumentFilename);
  names->addWidget(lblSaveIn);
  Destinations = new QButtonGroup(this);
  auto addDestination = [&](QRadioButton *&radio, const char *name, const char *text) {
    radio = new QRadioButton(text, grpbxDocumentFilename);
    radio->setObjectName(name);
    names->addWidget(radio);
    Destinations->addButton(radio);
    connect(radio, &QRadioButton::clicked, this, [this, radio] { DestinationRadioClick(radio); });
  };
  addDestination(rbtnPracticeDocumentManagerFolder, "rbtnPracticeDocumentManagerFolder",
                 "The practice's Document Manager folder");
  addDestination(rbtnJobDocumentManagerFolder, "rbtnJobDocumentManagerFolder", "This job's Document Manager folder");
  addDestination(rbtnClientDocumentManagerFolder, "rbtnClientDocumentManagerFolder",
                 "This client's Document Manager folder");
  addDestination(rbtnSelectedFolder, "rbtnSelectedFolder", "The directory I have chosen");
  addDestination(rbtnFollowingFolder, "rbtnFollowingFolder", "The following directory");
  auto *folderRow = new QHBoxLayout;
  folderRow->addSpacing(20);
  ebDestinationFolder = new QLineEdit(grpbxDocumentFilename);
  ebDestinationFolder->setObjectName("ebDestinationFolder");
  btnDestinationFolder = new QToolButton(grpbxDocumentFilename);
  btnDestinationFolder->setObjectName("btnDestinationFolder");
  btnDestinationFolder->setText("...");
  btnDestinationFolder->setToolTip("Select a folder");
  folderRow->addWidget(ebDestinationFolder, 1);
  folderRow->addWidget(btnDestinationFolder);
  names->addLayout(folderRow);
  layout->addWidget(grpbxDocumentFilename);

  auto *buttons = new QHBoxLayout;
  btnHelp = new QPushButton("Help", this);
  btnOK = new QPushButton("Print to File", this);
  btnCancel = new QPushButton("Cancel", this);
  btnOK->setDefault(true);
  buttons->addWidget(btnHelp);
  buttons->addStretch(1);
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);

  connect(btnFileName, &QToolButton::clicked, this, [this] { ebFileNameBtnClick(); });
  connect(btnDestinationFolder, &QToolButton::clicked, this, [this] { ebDestinationFolderBtnClick(); });
  connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
  // OK and Cancel both end in done, where the checks run for OK.
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  auto *f1 = new QShortcut(QKeySequence::HelpContents, this);
  connect(f1, &QShortcut::activated, this, [this] { btnHelpClick(); });
  ebFileName->installEventFilter(this);

  // An empty answer means the user cancelled. The default suffix is asked for at each run, so it
  // follows the type chosen at that moment.
  RunSaveDialog = [this](const QString &folder, const QString &fileName, const QString &filter) {
    QFileDialog dlgSave(this, "Save As", folder, filter);
    dlgSave.setAcceptMode(QFileDialog::AcceptSave);
    dlgSave.setFileMode(QFileDialog::AnyFile);
    dlgSave.setOption(QFileDialog::ReadOnly, false);
    dlgSave.setDefaultSuffix(QString::fromStdString(SelectedExtension()));
    dlgSave.selectFile(fileName);
    if (dlgSave.exec() != QDialog::Accepted || dlgSave.selectedFiles().isEmpty()) return QString();
    return dlgSave.selectedFiles().first();
  };
  RunFolderDialog = [this](const QString &folder) {
    QFileDialog dlgFolder(this, "Select a folder", folder);
    dlgFolder.setFileMode(QFileDialog::Directory);
    dlgFolder.setOption(QFileDialog::ShowDirsOnly, true);
    // The prompt below needs Qt's own dialog, since a native one has no Qt grid to add a row to.
    dlgFolder.setOption(QFileDialog::DontUseNativeDialog, true);
    if (auto *grid = qobject_cast<QGridLayout *>(dlgFolder.layout())) {
      auto *prompt = new QLabel("Please select the folder to which the file is copied to.", &dlgFolder);
      // The row index equals the current row count, so the prompt goes under the existing rows and
      // spans all columns.
      grid->addWidget(prompt, grid->rowCount(), 0, 1, grid->columnCount());
    }
    if (dlgFolder.exec() != QDialog::Accepted || dlgFolder.selectedFiles().isEmpty()) return QString();
    return dlgFolder.selectedFiles().first();
  };

  // Comes last because it writes into the destination box, which has to exist.
  LoadDefaultFolder();
}

TfmPrintToFile::~TfmPrintToFile() = default;

// The trailing delimiter lets the folder be compared directly with what FolderPart returns. An
// empty folder stays empty, which FormShow takes as no client folder to offer.
void TfmPrintToFile::SetClientFolder(const std::string &folder) {
  ClientDocumentManagerFolder = WithDelimiter(QFile::decodeName(folder.c_str()));
}

void TfmPrintToFile::SetJobFolder(const std::string &folder) {
  JobDocumentManagerFolder = WithDelimiter(QFile::decodeName(folder.c_str()));
}

// An empty folder is ignored, so the text already in the box stays.
void TfmPrintToFile::SetDestinationFolder(const QString &folder) {
  if (!folder.isEmpty()) ebDestinationFolder->setText(WithDelimiter(folder));
}

void TfmPrintToFile::LoadDefaultFolder() {
  try {
    const std::string folder = TIniFile(GetHubUserIniPath()).ReadString(SettingsSection, SettingsKey, "");
    SetDestinationFolder(QFile::decodeName(folder.c_str()));
  } catch (const std::exception &) {
    // No settings folder: nothing remembered.
  }
}

// An emptied box leaves the remembered folder as it was. A failed write is shown but does not stop
// the dialog from closing.
void TfmPrintToFile::SaveDefaultFolder() {
  const QString folder = ebDestinationFolder->text();
  if (folder.isEmpty()) return;
  try {
    TIniFile(GetHubUserIniPath()).WriteString(SettingsSection, SettingsKey, QFile::encodeName(folder).toStdString());
  } catch (const std::exception &e) {
    Dialogs().ShowError(e.what());
  }
}

// Tries the documents folder, then the home folder, and answers an empty string when neither can
// be found, so opening the dialog does not fail over it.
QString TfmPrintToFile::GetMyDocumentsFolder() {
  try {
    return WithDelimiter(QFile::decodeName(SpecialFolderPath(TSpecialFolder::Documents).c_str()));
  } catch (const std::exception &) {
    try {
      return WithDelimiter(QFile::decodeName(HomeFolder().c_str()));
    } catch (const std::exception &) {
      return QString();
    }
  }
}

// The answer is both the file's extension and the key for finding the exporter, so the two must
// agree. The Word choice gives "rtf".
std::string TfmPrintToFile::SelectedExtension() const {
  if (rbtnWordDocument->isChecked()) return "rtf";
  if (rbtnExcelDocument->isChecked()) return "xls";
  if (rbtnPDFDocument->isChecked()) return "pdf";
  throw Exception("No document type selected");
}

const report::TFileExporter *TfmPrintToFile::SelectedDeviceClass() const {
  // Tested first because SelectedExtension raises when no type is checked, while callers of this
  // method expect null.
  if (!DocumentTypes->checkedButton()) return nullptr;
  return report::FileExporters().Find(SelectedExtension());
}

QString TfmPrintToFile::FileNameText() const { return WithoutTrailingBlanks(ebFileName->text()); }

// The cast holds because only radio buttons are added to this group. The answer is null when none
// is checked.
QRadioButton *TfmPrintToFile::SelectedDestination() const {
  return static_cast<QRadioButton *>(Destinations->checkedButton());
}

// Joins folder and name by destination: with the job folder "/jobs/12/" and the name "Default.rtf"
// it gives "/jobs/12/Default.rtf". The overwrite check and the export both use this path.
QString TfmPrintToFile::TargetFileName() const {
  const QRadioButton *destination = SelectedDestination();
  const QString name = FileNameText();
  if (destination == rbtnJobDocumentManagerFolder) return WithDelimiter(JobDocumentManagerFolder) + name;
  if (destination == rbtnClientDocumentManagerFolder) return WithDelimiter(ClientDocumentManagerFolder) + name;
  // A name without a folder belongs in the chosen folder, never in the
  // program's current folder.
  if (destination == rbtnSelectedFolder)
    return QFileInfo(name).isAbsolute() ? name : WithDelimiter(SelectedFolder) + name;
  if (destination == rbtnFollowingFolder) return WithDelimiter(ebDestinationFolder->text()) + name;
  // Reached when nothing is checked, and for the practice folder, which FormShow hides or
  // disables.
  throw Exception("Destination folder not selected");
}

// The filter is set before the empty name returns, so the save dialog has it either way. Only a
// dot after the last slash counts as an extension: with rtf, "/a.b/Report" becomes
// "/a.b/Report.rtf", and "Default.def" becomes "Default.rtf".
void TfmPrintToFile::DocumentTypeChanged(QRadioButton *sender) {
  const QString ext = QString::fromStdString(SelectedExtension());
  SaveFilter = QString("%1 (*.%2)").arg(sender->text(), ext);
  QString name = ebFileName->text();
  if (name.isEmpty()) return;
  const int nameStart = name.lastIndexOf('/') + 1;
  const int dot = name.lastIndexOf('.');
  if (dot >= nameStart) name.truncate(dot);
  ebFileName->setText(name + '.' + ext);
}

// The old prefix goes before the new one is added. With SelectedFolder "/home/u/", leaving the
// chosen directory turns "/home/u/a.rtf" into "a.rtf", and coming back restores it. A second click
// on the same button removes and adds the prefix, so it is not doubled.
void TfmPrintToFile::DestinationRadioClick(QRadioButton *sender) {
  if (LastDestination == rbtnSelectedFolder) {
    // Only a folder prefix that is really there goes.
    const QString prefix = WithDelimiter(SelectedFolder);
    if (!prefix.isEmpty() && ebFileName->text().startsWith(prefix))
      ebFileName->setText(ebFileName->text().mid(prefix.size()));
  }
  // Must follow the test above, which needs the destination that was active before this click.
  LastDestination = sender;
  if (sender == rbtnSelectedFolder) ebFileName->setText(WithDelimiter(SelectedFolder) + ebFileName->text());
  const bool following = rbtnFollowingFolder->isChecked();
  ebDestinationFolder->setEnabled(following);
  btnDestinationFolder->setEnabled(following);
}

void TfmPrintToFile::ebFileNameBtnClick() {
  if (!RunSaveDialog) return;
  const QString chosen =
      RunSaveDialog(SelectedFolder, ebFileName->text().mid(ebFileName->text().lastIndexOf('/') + 1), SaveFilter);
  if (chosen.isEmpty()) return;
  // Remembered even when another destination is active, so a later switch to the chosen directory
  // uses it. Its length also cuts the folder off the name below.
  SelectedFolder = FolderPart(chosen);
  const QRadioButton *destination = SelectedDestination();
  // These destinations supply their own folder, so the box keeps the bare name; otherwise it shows
  // the full path.
  if (destination == rbtnJobDocumentManagerFolder || destination == rbtnClientDocumentManagerFolder ||
      destination == rbtnPracticeDocumentManagerFolder || destination == rbtnFollowingFolder)
    ebFileName->setText(chosen.mid(SelectedFolder.size()));
  else
    ebFileName->setText(chosen);
}

// Takes over a folder typed into the name box, so the next destination click removes or adds the
// prefix that is really there. A bare name changes nothing.
void TfmPrintToFile::ebFileNameExit() {
  // Linux file names are case-sensitive: the folders compare exactly.
  const QString folder = FolderPart(ebFileName->text());
  if (!folder.isEmpty() && folder != ClientDocumentManagerFolder && folder != ebDestinationFolder->text())
    SelectedFolder = folder;
}

void TfmPrintToFile::ebDestinationFolderBtnClick() {
  if (!RunFolderDialog) return;
  // Starts from the folder in the box, or from SelectedFolder when the box is empty.
  const QString current = ebDestinationFolder->text().isEmpty() ? SelectedFolder : ebDestinationFolder->text();
  const QString chosen = RunFolderDialog(current);
  if (!chosen.isEmpty()) SetDestinationFolder(chosen);
}

void TfmPrintToFile::btnHelpClick() {
  if (ShowHelpContext) ShowHelpContext(HelpContext);
}

bool TfmPrintToFile::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ebFileName && event->type() == QEvent::FocusOut) ebFileNameExit();
  // The event is passed on, because the box still needs its own focus handling.
  return QDialog::eventFilter(watched, event);
}

void TfmPrintToFile::showEvent(QShowEvent *event) {
  // The starting choices are set on the first show only; a later show keeps what the user entered.
  if (!Shown) {
    Shown = true;
    FormShow();
  }
  QDialog::showEvent(event);
}

void TfmPrintToFile::FormShow() {
  // Set before any destination handler runs, because the chosen directory's handler puts this
  // folder in front of the name.
  SelectedFolder = GetMyDocumentsFolder();
  ebFileName->setText("Default.def");
  rbtnWordDocument->setChecked(true);
  // Called directly, since setChecked raises no click; it sets the filter and turns the starting
  // name into "Default.rtf".
  DocumentTypeChanged(rbtnWordDocument);
  if (!JobDocumentManagerFolder.isEmpty()) {
    rbtnJobDocumentManagerFolder->setChecked(true);
    DestinationRadioClick(rbtnJobDocumentManagerFolder);
    rbtnPracticeDocumentManagerFolder->hide();
    // A job without a client folder (the shared product's) offers none.
    rbtnClientDocumentManagerFolder->setVisible(!ClientDocumentManagerFolder.isEmpty());
  } else {
    // Without a job folder only the chosen and the following directory can be picked. With
    // "/home/u/Documents/" as the documents folder the box then shows
    // "/home/u/Documents/Default.rtf".
    rbtnJobDocumentManagerFolder->hide();
    rbtnClientDocumentManagerFolder->hide();
    rbtnPracticeDocumentManagerFolder->setEnabled(false);
    rbtnSelectedFolder->setChecked(true);
    DestinationRadioClick(rbtnSelectedFolder);
  }
  // Runs after the choices are hidden, so the size hint counts only what is visible. The dialog is
  // then fixed at that size, at least 364 wide.
  layout()->activate();
  setFixedSize(sizeHint().expandedTo(QSize(364, 0)));
  rbtnWordDocument->setFocus(Qt::OtherFocusReason);
}

// Answers whether OK may close the dialog. The plain input checks come first, then the folders,
// and the overwrite question last, so the user is asked only when the rest has passed. An
// exception is shown and counts as a refusal.
bool TfmPrintToFile::FormCloseQuery() {
  try {
    // The comma operator shows the message and then returns false.
    if (!SelectedDeviceClass()) return ShowCheckFailure("Please select a file type."), false;
    if (ebFileName->text().trimmed().isEmpty()) return ShowCheckFailure("Please enter a file name."), false;
    const QRadioButton *destination = SelectedDestination();
    // The folders are made, and the target is looked for, the way the export
    // reaches them: component by component (so a path of any length), and
    // through links only where the export follows them. A link the export
    // refuses raises its refusal, shown below.
    if (destination == rbtnClientDocumentManagerFolder &&
        (ClientDocumentManagerFolder.isEmpty() ||
         !TdmDocumentManager::ForceFolder(QFile::encodeName(ClientDocumentManagerFolder).toStdString())))
      return ShowCheckFailure("Client's Document Manager folder cannot be accessed."), false;
    // The empty test comes first, so ForceFolder is not called with an empty path.
    if (destination == rbtnJobDocumentManagerFolder &&
        (JobDocumentManagerFolder.isEmpty() ||
         !TdmDocumentManager::ForceFolder(QFile::encodeName(JobDocumentManagerFolder).toStdString())))
      return ShowCheckFailure("Job's Document Manager folder cannot be accessed."), false;
    // Unlike the job and client folders, a typed directory is not made here; it has to exist
    // already.
    if (destination == rbtnFollowingFolder) {
      if (ebDestinationFolder->text().trimmed().isEmpty())
        return ShowCheckFailure("Please enter a destination folder."), false;
      const std::string folder = QFile::encodeName(ebDestinationFolder->text()).toStdString();
      int error = 0;
      std::string link;
      if (!SaveFindsFolder(folder, &error, &link)) {
        if (error < 0) throw SaveError(error, folder, link, false);  // a link the export refuses
        return ShowCheckFailure("Please enter a destination folder that exists."), false;
      }
    }
    // Looks for the full target path, while the question below shows the text as typed in the box.
    if (SaveFindsFile(QFile::encodeName(TargetFileName()).toStdString())) {
      const std::string text = "The file \"" + QFile::encodeName(ebFileName->text().trimmed()).toStdString() +
                               "\" already exists at the selected destination.\r\rOverwrite?";
      if (Dialogs().Show(TDialogKind::Confirmation, text, {TDialogButton::Yes, TDialogButton::No}) !=
          TDialogButton::Yes)
        return false;
    }
    return true;
  } catch (const std::exception &e) {
    Dialogs().ShowError(e.what());
    return false;
  }
}

// Cancelling skips the checks. The destination folder is saved in every case, also after Cancel or
// a refused OK. When the checks refuse, the base method is not called, so the dialog stays open
// with its entries.
void TfmPrintToFile::done(int result) {
  const bool close = result != QDialog::Accepted || FormCloseQuery();
  SaveDefaultFolder();
  if (close) QDialog::done(result);
}

}  // namespace zm
