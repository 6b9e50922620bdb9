// The module's main window: owner of the return and its validation
// controller while the module runs. Its creation runs the start-up as named
// steps; it revalidates after each change, saves, and tells the hub of the
// start, each save and the close.
#pragma once

#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/WindowMessages.h"
#include "shell/frame/MainWindowParts.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QToolBox;
class QToolButton;
class QTreeWidget;

namespace zm {

class TDIFormFileObject;
class TDIFormValidation;
class TGradientStrip;
class TQtMessageNotifier;

// "Tax Zemra 2008 (DI)".
std::string ApplicationTitle();

// The return's data file: the data folder (the current folder when empty)
// with a delimiter, the return number and ".FRM".
std::string ReturnFilePath(const std::string &dataDir, const std::string &returnNo);

// The return number as a 32-bit integer; raises zm::Exception
// "'<text>' is not a valid integer value" when it is none.
int32_t ReturnNumberValue(const std::string &returnNo);

class TfmMain : public QMainWindow {
  Q_OBJECT

 public:
  // args: the program's command-line parameters, as bytes, without the
  // program name. Creation runs the start-up steps.
  explicit TfmMain(std::vector<std::string> args, TMainWindowParts parts = {});
  ~TfmMain() override;

  // The setup dialog of a start without parameters under a debugger; false
  // when it was cancelled.
  static bool RunIDESetup();

  // The change handler the screens call; also run once at start-up.
  void Revalidate(QObject *sender = nullptr);
  // Moves the focus of the window to the help button and back, so the
  // focused control's exit handling stores a pending edit, also while the
  // window is not active.
  void CommitActiveEdit();
  // Stores the pending edit of the window's focused control, whatever window
  // is active: the focus moves to the help button and, with comeBack, back
  // to the control. False when the control refused its value: it showed its
  // box, keeps the focus and reported no change (a value stored with a
  // warning, such as a date check, counts as stored).
  bool StorePendingEdit(bool comeBack = false);
  void PrintForm();
  // Shows the help topic of the context number (through the help part).
  void ShowHelpContext(int32_t context);
  // "Screen = " and "Client = " panels for the requested screen.
  void WriteStatusBar(int32_t requestedIndex);

  // Hub message link.
  void InitHubMessaging();
  void PostToHub(const TWindowMessage &message);
  void NotifyHubClosing();
  int32_t WndProc(const TWindowMessage &message);
  HWND Handle() const;

  // Handlers.
  void mnuFileSaveClick();
  void mnuFilePrintClick();
  void mnuExitClick();
  void mnuHelpGeneralClick();
  void btnSpecificHelpClick();
  void mnuHelpAboutClick();
  void btnVErrorsClick();
  void btnDocManagerClick();

  // State.
  std::unique_ptr<TDIFormFileObject> FormFile;
  std::unique_ptr<TDIFormValidation> Validation;
  bool FormIsValid = false;
  bool StartupFailed = false;
  bool SavedThisRun = false;
  std::string HubMessageName;
  std::string StartMessageName;
  uint16_t HubMessageId = 0;
  uint16_t StartMessageId = 0;
  TMainWindowParts Parts;

  // Controls (owned by the window).
  QWidget *pnlClient = nullptr;
  QWidget *pnlNavigator = nullptr;
  QLabel *lblNavigatorTop = nullptr;
  TGradientStrip *esgNavigator = nullptr;
  QToolBox *obNavigator = nullptr;
  QTreeWidget *tvSelection = nullptr;
  QPushButton *btnSpecificHelp = nullptr;
  QPushButton *btnVErrors = nullptr;
  QToolButton *btnSave = nullptr;
  QToolButton *btnDocManager = nullptr;
  QLabel *sbStatusPanels[3] = {nullptr, nullptr, nullptr};
  QMenu *mnuView = nullptr;
  QAction *mnuFileSave = nullptr;
  QAction *mnuFilePrint = nullptr;
  QAction *mnuExit = nullptr;
  QAction *mnuHelpGeneral = nullptr;
  QAction *mnuHelpSpecific = nullptr;
  QAction *mnuHelpAbout = nullptr;

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

 private:
  void CreateControls();
  void FormCreate();
  void FormShow();
  bool FormCloseQuery();
  void FormClose();
  void FormDestroy();
  void ApplyColours();
  void ReadStartupParameters();
  void ShowStartupFailure(const std::string &step, const std::string &error);
  void SaveReturn();
  template <class F>
  void Guarded(F &&handler);

  std::vector<std::string> Args;
  std::unique_ptr<TWindowEndpoint> Endpoint;
  std::unique_ptr<TQtMessageNotifier> EndpointNotifier;  // goes before the endpoint
  bool Shown = false;
  int ChangesReported = 0;  // revalidations so far: a change a screen reported
};

}  // namespace zm
