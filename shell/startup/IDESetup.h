// "Command line parameters": the setup dialog of a start without parameters
// under a debugger. Its values are kept in "TaxUnderIDE.INI" between runs.
#pragma once

#include <QDialog>

#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace zm {

class TOK_IDEsetup : public QDialog {
  Q_OBJECT

 public:
  explicit TOK_IDEsetup(QWidget *parent = nullptr);

  static std::string SectionName() { return "PROJECT_DI"; }
  // "TaxUnderIDE.INI" in the folder profile files given by a bare name live in.
  static std::string SettingsFileName();

  void LoadSettings();
  void SaveSettings();
  // The first failing check's message, or empty when both entries pass.
  std::string ValidateEntries() const;
  // Clears the start-up parameters and fills them from the three controls.
  void FillStartupParameters();

  QLineEdit *ebJobNo = nullptr;
  QLineEdit *ebDataDir = nullptr;
  QPushButton *btnBrowseData = nullptr;
  QCheckBox *chkbxReadOnly = nullptr;
  QPushButton *btnOK = nullptr;
  QPushButton *btnCancel = nullptr;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void btnBrowseDataClick();
  void btnOKClick();
};

}  // namespace zm
