/*
 * Asks for the job number, data folder and read-only flag that a start without parameters lacks.
 * The constructor builds the controls and fills them with the values of the last run. OK validates
 * the entries, hands them to the shared start-up parameters, tries to save them for next time and
 * closes the dialog. RunIDESetup shows the dialog and tells the caller whether to go on; the
 * values themselves travel through SetStartupParameters.
 */
#include "shell/startup/IDESetup.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/system/SystemFolders.h"
#include "shell/frame/MainWindow.h"
#include "shell/settings/StartupParameters.h"

namespace zm {

TOK_IDEsetup::TOK_IDEsetup(QWidget *parent) : QDialog(parent) {
  setWindowTitle("Command line parameters");
  ebJobNo = new QLineEdit;
  ebDataDir = new QLineEdit;
  btnBrowseData = new QPushButton("Browse");
  chkbxReadOnly = new QCheckBox("Read only");
  btnOK = new QPushButton("OK");
  btnCancel = new QPushButton("Cancel");
  // Enter in either text field now acts as a click on OK.
  btnOK->setDefault(true);

  auto *form = new QFormLayout;
  form->addRow("Job No", ebJobNo);
  auto *dirRow = new QHBoxLayout;
  dirRow->addWidget(ebDataDir, 1);
  dirRow->addWidget(btnBrowseData);
  form->addRow("Data Dir", dirRow);
  form->addRow(QString(), chkbxReadOnly);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Key presses for the job number reach eventFilter before the field itself sees them.
  ebJobNo->installEventFilter(this);
  connect(btnBrowseData, &QPushButton::clicked, this, [this] { btnBrowseDataClick(); });
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // Must come after the controls are created, because it writes straight into them.
  LoadSettings();
}

std::string TOK_IDEsetup::SettingsFileName() {
  // The name is appended without a separator, so the folder has to arrive with its trailing
  // delimiter.
  return GetSpecialFolder(CSIDL_WINDOWS) + "TaxUnderIDE.INI";
}

void TOK_IDEsetup::LoadSettings() {
  const TIniFile ini(SettingsFileName());
  // A missing key falls back to an empty field, or to an unticked box for ReadOnly, as on a first
  // run.
  ebJobNo->setText(QString::fromLatin1(ini.ReadString(SectionName(), "JobNo", "")));
  ebDataDir->setText(QString::fromLatin1(ini.ReadString(SectionName(), "DataDir", "")));
  chkbxReadOnly->setChecked(ini.ReadBool(SectionName(), "ReadOnly", false));
}

void TOK_IDEsetup::SaveSettings() {
  TIniFile ini(SettingsFileName());
  ini.WriteString(SectionName(), "JobNo", ebJobNo->text().toLatin1().toStdString());
  ini.WriteString(SectionName(), "DataDir", ebDataDir->text().toLatin1().toStdString());
  ini.WriteBool(SectionName(), "ReadOnly", chkbxReadOnly->isChecked());
}

std::string TOK_IDEsetup::ValidateEntries() const {
  // The job number is checked first, so with both fields empty this is the message shown.
  if (ebJobNo->text().isEmpty()) return "Please set the job number\ror press Cancel to exit";
  const QString dir = ebDataDir->text();
  if (dir.isEmpty() || !QFileInfo(dir).isDir()) return "Please set a valid data directory\ror press Cancel to exit";
  return {};
}

void TOK_IDEsetup::FillStartupParameters() {
  TStartupParameters params;
  params.ReturnNo = ebJobNo->text().toLatin1().toStdString();
  params.DataDir = ebDataDir->text().toLatin1().toStdString();
  params.ReadOnly = chkbxReadOnly->isChecked();
  SetStartupParameters(params);
}

// Job No takes digits and the editing keys only; every other character
// typed is discarded (keys that type nothing, Enter and Esc pass).
bool TOK_IDEsetup::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ebJobNo && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    const QString text = key->text();
    if (text.size() == 1) {
      const QChar c = text.at(0);
      const bool digit = c >= QChar('0') && c <= QChar('9');
      // Codes below 32 and 127 are control characters: Backspace (8) and Delete (127) pass, while
      // "a" (97) is typed text and no digit, so it is dropped.
      const bool typed = c.unicode() >= 32 && c.unicode() != 127;
      // Returning true ends the event here, so the field never receives the key.
      if (typed && !digit) return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TOK_IDEsetup::btnBrowseDataClick() {
  const QString dir = QFileDialog::getExistingDirectory(this, "Select Data Dir");
  // Cancelling the folder dialog returns an empty string; the folder already entered is then kept.
  if (!dir.isEmpty()) ebDataDir->setText(dir);
}

void TOK_IDEsetup::btnOKClick() {
  const std::string problem = ValidateEntries();
  if (!problem.empty()) {
    Dialogs().ShowInformation(problem);
    // The dialog stays open, and neither the parameters nor the settings file have been touched.
    return;
  }
  // Comes before saving, so an exception from SaveSettings cannot leave the run without its
  // parameters.
  FillStartupParameters();
  try {
    SaveSettings();
  } catch (const std::exception &e) {
    // The entries still hold for this run; only remembering them failed.
    Dialogs().ShowError(e.what());
  }
  accept();
}

bool TfmMain::RunIDESetup() {
  TOK_IDEsetup dialog;
  // Cancel and Esc both end in Rejected, and RunModule then stops before creating the main window.
  return dialog.exec() != QDialog::Rejected;
}

}  // namespace zm
