/*
 * Builds the main window, runs the start-up and takes the return through edits, saves, printing
 * and the close. The constructor creates the controls before the start-up steps, because those
 * steps colour, enable and label them; the first show then opens the first screen, or closes the
 * window if the start failed. Screens report changes through Revalidate, which rebuilds the
 * validation data and updates the V-Errors button. Save, Print and a close answered with Yes first
 * store the focused control's pending edit, which is not yet in the return. The members of Parts
 * are optional and are tested for null before use.
 */
#include "shell/frame/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/Dialogs.h"
#include "platform/qt/QtMessageNotifier.h"
#include "returndata/DIFormFileObject.h"
#include "base/Text.h"
#include "shell/style/ColourScheme.h"
#include "shell/style/GradientStrip.h"
#include "shell/settings/Settings.h"
#include "shell/settings/StartupParameters.h"
#include "shell/settings/WindowPlacement.h"
#include "shell/common/HelpContext.h"
#include "shell/controls/PendingEdit.h"
#include "validation/DIFormValidation.h"

namespace zm {

namespace {

constexpr const char *FormType = "DI";
constexpr int32_t PrintToFileHelpContext = 1049;
constexpr TColor ValidFontColour = 0xC7FECC;    // light green
// The low byte is red: 0x00FFFF has red 255, green 255 and blue 0, which is yellow, not the cyan
// of an RGB reading.
constexpr TColor InvalidFontColour = 0x00FFFF;  // yellow

// Ends with a delimiter, so a file name can be appended directly. Qt needs the application object
// to exist before it can give this path.
std::string ProgramFolder() {
  return IncludeTrailingDelimiter(QCoreApplication::applicationDirPath().toStdString());
}

}  // namespace

std::string ApplicationTitle() {
  return "Tax Zemra " + IntToStr(DIFormYear) + " (" + FormType + ")";
}

std::string ReturnFilePath(const std::string &dataDir, const std::string &returnNo) {
  return IncludeTrailingDelimiter(dataDir) + returnNo + ".FRM";
}

int32_t ReturnNumberValue(const std::string &returnNo) {
  int32_t value = 0;
  if (!TryStrToInt(returnNo, value)) throw Exception("'" + returnNo + "' is not a valid integer value");
  return value;
}

// FormCreate catches standard exceptions itself, so a failed start still leaves a constructed
// window with StartupFailed set.
TfmMain::TfmMain(std::vector<std::string> args, TMainWindowParts parts)
    : Parts(std::move(parts)), Args(std::move(args)) {
  CreateControls();
  FormCreate();
}

// The placement is saved here, while the window and its members still exist.
TfmMain::~TfmMain() { FormDestroy(); }

// Widgets made without a parent get one when their layout is installed or they are added to a
// container, and the window then frees them.
void TfmMain::CreateControls() {
  setMinimumSize(790, 480);
  resize(800, 560);

  auto *central = new QWidget;
  auto *row = new QHBoxLayout(central);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);

  // With no margins or spacing, the 119 pixels split into 111 for the stack of controls and 8 for
  // the gradient strip.
  pnlNavigator = new QWidget;
  pnlNavigator->setFixedWidth(119);
  auto *column = new QHBoxLayout(pnlNavigator);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto *stack = new QVBoxLayout;
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(2);
  lblNavigatorTop = new QLabel;
  lblNavigatorTop->setFixedHeight(26);
  obNavigator = new QToolBox;
  tvSelection = new QTreeWidget;
  tvSelection->setHeaderHidden(true);
  tvSelection->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The tree, Save and Docs take no focus, so clicking them leaves the edited control focused. Its
  // exit handling does not run by itself, which is why the save handler commits the edit
  // explicitly.
  tvSelection->setFocusPolicy(Qt::NoFocus);
  obNavigator->addItem(tvSelection, "Navigator");

  auto *buttons = new QHBoxLayout;
  btnSave = new QToolButton;
  btnSave->setText("Save");
  btnSave->setToolTip("Save the tax return");
  btnSave->setFocusPolicy(Qt::NoFocus);
  btnDocManager = new QToolButton;
  btnDocManager->setText("Docs");
  btnDocManager->setToolTip("Document Manager");
  btnDocManager->setFocusPolicy(Qt::NoFocus);
  buttons->addWidget(btnSave);
  buttons->addWidget(btnDocManager);
  buttons->addStretch();

  btnVErrors = new QPushButton;
  btnVErrors->setFlat(true);
  // A flat button normally paints no background, so the navigator and validity colours rely on
  // this fill.
  btnVErrors->setAutoFillBackground(true);
  btnSpecificHelp = new QPushButton("Help");

  stack->addWidget(lblNavigatorTop);
  stack->addWidget(obNavigator, 1);
  stack->addLayout(buttons);
  stack->addWidget(btnVErrors);
  stack->addWidget(btnSpecificHelp);
  column->addLayout(stack, 1);
  esgNavigator = new TGradientStrip;
  esgNavigator->setFixedWidth(8);
  column->addWidget(esgNavigator);

  pnlClient = new QWidget;
  row->addWidget(pnlNavigator);
  row->addWidget(pnlClient, 1);
  setCentralWidget(central);

  // The loop variable is a reference, so the new labels are stored in the member array.
  for (auto &panel : sbStatusPanels) {
    panel = new QLabel;
    statusBar()->addWidget(panel);
  }

  QMenu *file = menuBar()->addMenu("&File");
  mnuFileSave = file->addAction("Save");
  mnuFilePrint = file->addAction("Print");
  file->addSeparator();
  mnuExit = file->addAction("Exit");
  mnuView = menuBar()->addMenu("&View");
  QMenu *help = menuBar()->addMenu("&Help");
  mnuHelpGeneral = help->addAction("General Help");
  mnuHelpSpecific = help->addAction("Help On This Screen");
  help->addSeparator();
  mnuHelpAbout = help->addAction("About");

  connect(mnuFileSave, &QAction::triggered, this, [this] { mnuFileSaveClick(); });
  connect(btnSave, &QToolButton::clicked, this, [this] { mnuFileSaveClick(); });
  connect(mnuFilePrint, &QAction::triggered, this, [this] { mnuFilePrintClick(); });
  connect(mnuExit, &QAction::triggered, this, [this] { mnuExitClick(); });
  connect(mnuHelpGeneral, &QAction::triggered, this, [this] { mnuHelpGeneralClick(); });
  connect(mnuHelpSpecific, &QAction::triggered, this, [this] { btnSpecificHelpClick(); });
  connect(btnSpecificHelp, &QPushButton::clicked, this, [this] { btnSpecificHelpClick(); });
  connect(mnuHelpAbout, &QAction::triggered, this, [this] { mnuHelpAboutClick(); });
  connect(btnVErrors, &QPushButton::clicked, this, [this] { btnVErrorsClick(); });
  connect(btnDocManager, &QToolButton::clicked, this, [this] { btnDocManagerClick(); });

  // Help stands clear of the menu bar and the navigator.
  SetHelpKeepClear(menuBar());
  SetHelpKeepClear(pnlNavigator);

  // F1 on a navigator button: the help of the shown screen (at the time).
  for (QWidget *button : {static_cast<QWidget *>(btnSpecificHelp), static_cast<QWidget *>(btnVErrors),
                          static_cast<QWidget *>(btnSave), static_cast<QWidget *>(btnDocManager)})
    SetHelpContextResolver(button, [this] { return Parts.Screens ? Parts.Screens->ShownHelpContext(*this) : 0; });

  // Entries whose part is not built into the program stay disabled.
  mnuFilePrint->setEnabled(Parts.Print != nullptr);
  mnuHelpGeneral->setEnabled(Parts.Help != nullptr);
  mnuHelpSpecific->setEnabled(Parts.Help != nullptr);
  // StorePendingEdit moves the focus to this button, and a disabled widget cannot take it. Without
  // a help part a click simply shows nothing.
  btnSpecificHelp->setEnabled(true);  // also where a pending edit is committed
  mnuHelpAbout->setEnabled(Parts.About != nullptr);
  btnVErrors->setEnabled(Parts.Screens != nullptr);
  mnuView->setEnabled(Parts.Screens != nullptr);
  // FormShow decides whether the button appears, once it has asked the part if a document manager
  // is installed.
  btnDocManager->setVisible(false);
}

// Runs a command handler and shows a standard exception as an error box, because exceptions must
// not pass through Qt's event loop.
template <class F>
void TfmMain::Guarded(F &&handler) {
  try {
    handler();
  } catch (const std::exception &e) {
    Dialogs().ShowError(e.what());
  }
}

// Each step stores its name before it starts, so the catch can say which one raised. Problems
// found without an exception go into errorText instead; the later steps then still run, and the
// text is shown at the end.
void TfmMain::FormCreate() {
  std::string step;
  std::string errorText;
  try {
    step = "Initialising help.";
    QApplication::setApplicationName(QString::fromLatin1(ApplicationTitle()));
    // For the year 2008 the help file is tax2008DI.chm in the program folder.
    if (Parts.Help) Parts.Help->InitHelp(*this, ProgramFolder() + "tax" + IntToStr(DIFormYear) + FormType + ".chm");
    // Dates are always written and read as dd/mm/yyyy explicitly; there is no
    // process-wide date format to set.

    step = "Setting colours.";
    ApplyColours();

    step = "Reading startup parameters.";
    ReadStartupParameters();

    step = "Reading messaging parameters from registry.";
    InitHubMessaging();
    SavedThisRun = false;

    step = "Setting window state and position.";
    LoadWindowPlacement(this, "");

    const TStartupParameters params = GetStartupParameters();
    if (!params.ReturnNo.empty()) {
      step = "Loading data from tax file.";
      FormFile = TDIFormFileObject::Create();
      FormFile->FileName = ReturnFilePath(params.DataDir, params.ReturnNo);
      // A load that returns false is turned into an exception, so it is reported with the step
      // name like other failures.
      if (!FormFile->LoadFromFile()) throw Exception(FormFile->ErrorText);

      step = "Creating validation controller.";
      Validation = std::make_unique<TDIFormValidation>();

      step = "Initialising screens.";
      // Screens are registered once the return and the controller exist, as both are reached
      // through this window. An empty result means success.
      if (Parts.Screens) errorText = Parts.Screens->RegisterScreens(*this);

      step = "Creating and validating ELS file.";
      // This first run gives the V-Errors button its text and colour before a screen is shown.
      Revalidate(this);
    } else {
      errorText = "This application must be run from Zemra Kestrom";
    }

    step = "Initialising screen navigator.";
    // After an error the navigator is not built, but ResetScreens below still runs.
    if (errorText.empty() && Parts.Screens) Parts.Screens->BuildNavigator(*this);

    step = "Initialising system variables.";
    StartupFailed = !errorText.empty();
    if (Parts.Screens) Parts.Screens->ResetScreens(*this);
    if (StartupFailed) Dialogs().ShowError(errorText);
  } catch (const std::exception &e) {
    ShowStartupFailure(step, e.what());
  }
}

void TfmMain::ShowStartupFailure(const std::string &step, const std::string &error) {
  // The flag makes the close skip the save question and the destructor keep the old placement. Set
  // during creation, it also makes the first show close the window.
  StartupFailed = true;
  Dialogs().ShowError("Tax Zemra has failed to load correctly.\rThe startup action being performed was: " + step +
                      "\rThe error raised is: " + error);
}

void TfmMain::ApplyColours() {
  // The casts give the list a single pointer type, which the range-for needs to deduce it.
  for (QWidget *w : {pnlNavigator, static_cast<QWidget *>(lblNavigatorTop), static_cast<QWidget *>(obNavigator),
                     static_cast<QWidget *>(tvSelection), static_cast<QWidget *>(btnVErrors)})
    SetControlColour(w, ColourScheme.NavigatorColour);
  esgNavigator->StartColor = ColourScheme.NavigatorColour;
  SetControlFontColour(tvSelection, ColourScheme.NavigatorFontColour);
  SetControlColour(pnlClient, ColourScheme.PanelColour);
  SetControlColour(statusBar(), ColourScheme.PanelColour);
}

void TfmMain::ReadStartupParameters() {
  // Without arguments, the parameters already stored stay in force.
  if (!Args.empty()) SetStartupParameters(ParseStartupParameters(Args));
  const TStartupParameters params = GetStartupParameters();
  const std::string title = ApplicationTitle();
  QApplication::setApplicationName(QString::fromLatin1(title));
  setWindowTitle(QString::fromLatin1(title + " - " + ReturnFilePath(params.DataDir, params.ReturnNo)));
  btnSave->setEnabled(!params.ReadOnly);
  mnuFileSave->setEnabled(!params.ReadOnly);
}

void TfmMain::showEvent(QShowEvent *event) {
  QMainWindow::showEvent(event);
  // Qt sends a show event each time the window appears. The flag is set before FormShow, so a show
  // event raised during that call cannot start it again.
  if (!Shown) {
    Shown = true;
    FormShow();
  }
}

void TfmMain::FormShow() {
  btnDocManager->setVisible(Parts.DocManager && Parts.DocManager->IsDocManagerInstalled());
  if (StartupFailed) {
    // The close is queued so that it runs after the current show event has finished.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return;
  }
  try {
    if (Parts.Screens)
      Parts.Screens->ShowScreen(*this, 0);
    else
      WriteStatusBar(0);
    if (Parts.Print) Parts.Print->PreparePreview(*this, GetStartupParameters().ReturnNo, PrintToFileHelpContext);
  } catch (const std::exception &e) {
    ShowStartupFailure("Loading first screen.", e.what());
  }
}

void TfmMain::Revalidate(QObject *) {
  // Counted even when there is nothing to validate, because StorePendingEdit compares this number
  // to learn whether a control reported a change.
  ++ChangesReported;
  if (!FormFile || !Validation) return;
  // The order matters: the lines are built from the current return, loaded into the controller and
  // only then validated. Validating without the rebuild would judge the state before the change.
  FormFile->BuildELSData();
  Validation->LoadTagFile(FormFile->ELSLines);
  Validation->SetTestReturn(FormFile->GetTestReturn());
  // Only the valid or invalid result is used here, so the first error can end the run, and the
  // callbacks are cleared so that none fires.
  Validation->StopOnFirstError = true;
  Validation->SetOnBeforeValidate(nullptr);
  Validation->SetOnAfterValidate(nullptr);
  Validation->SetOnError(nullptr);
  FormIsValid = Validation->Validate();
  btnVErrors->setText(FormIsValid ? "No V-Errors" : "V-Errors");
  SetControlFontColour(btnVErrors, FormIsValid ? ValidFontColour : InvalidFontColour);
}

void TfmMain::CommitActiveEdit() { StorePendingEdit(true); }

bool TfmMain::StorePendingEdit(bool comeBack) {
  const int changes = ChangesReported;
  // The prefix selects the free function; without it the member would call itself. A control may
  // keep the focus and still have stored its value: if the count went from 4 to 5, the edit counts
  // as stored, and if it stayed at 4, it was refused.
  return zm::StorePendingEdit(btnSpecificHelp, comeBack) || ChangesReported != changes;
}

// Writes the data file; raises when the save fails. The return counts as
// saved in this run only once a save has gone through.
void TfmMain::SaveReturn() {
  if (!FormFile->SaveToFile()) throw Exception(FormFile->ErrorText);
  SavedThisRun = true;
}

void TfmMain::mnuFileSaveClick() {
  // Checked again here, although the read-only start also disables the button and the menu entry.
  if (!FormFile || GetStartupParameters().ReadOnly) return;
  Guarded([this] {
    // The edit must be in the return before the file is written. SaveReturn raises on failure, so
    // the hub hears only of saves that went through.
    CommitActiveEdit();
    SaveReturn();
    PostToHub({HubMessageId, 0x00010004, ReturnNumberValue(GetStartupParameters().ReturnNo)});
  });
}

void TfmMain::closeEvent(QCloseEvent *event) {
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

// Returns whether the window may close. A read-only return or a failed start skips the question.
// The hub is told only on the path that really closes, so a cancelled, refused or failed save
// sends no closing notice.
bool TfmMain::FormCloseQuery() {
  const TStartupParameters params = GetStartupParameters();
  if (!params.ReadOnly && !StartupFailed) {
    const TDialogButton answer = Dialogs().Show(TDialogKind::Confirmation, "Save changes?",
                                                {TDialogButton::Yes, TDialogButton::No, TDialogButton::Cancel});
    if (answer == TDialogButton::Yes) {
      // The window may not be active again yet after the box: the pending
      // edit is stored explicitly. A refused value keeps the window open.
      if (!StorePendingEdit()) return false;
      // Caught here rather than by Guarded, because a failed save must also return false and keep
      // the window open with its data.
      try {
        SaveReturn();
      } catch (const std::exception &e) {
        Dialogs().ShowError(e.what());
        return false;
      }
    } else if (answer != TDialogButton::No) {
      return false;
    }
  }
  NotifyHubClosing();
  return true;
}

void TfmMain::FormClose() {
  if (Parts.Help) Parts.Help->CloseHelp(*this);
}

void TfmMain::FormDestroy() {
  // A window whose start failed was never the user's to place (it may not
  // even have been placed yet): the remembered placement stays as it was.
  if (StartupFailed) return;
  // This runs from the destructor, where an escaping exception would terminate the process.
  try {
    SaveWindowPlacement(this, "");
  } catch (const std::exception &) {
    // The placement is a convenience; a settings folder that cannot be
    // written must not stop the module from ending.
  }
}

void TfmMain::mnuExitClick() { close(); }

void TfmMain::mnuFilePrintClick() {
  Guarded([this] {
    CommitActiveEdit();
    PrintForm();
  });
}

void TfmMain::PrintForm() {
  if (!Parts.Print || !FormFile) return;
  // The destructor reselects the screen on a normal return and also when printing raises. It runs
  // during unwinding, so ReselectRequested must not let an exception out.
  struct Reselect {
    TfmMain &main;
    ~Reselect() {
      if (main.Parts.Screens) main.Parts.Screens->ReselectRequested(main);
    }
  } reselect{*this};
  Parts.Print->PrintForm(*this);
}

void TfmMain::ShowHelpContext(int32_t context) {
  if (Parts.Help) Guarded([&] { Parts.Help->ShowHelpContext(*this, context); });
}

void TfmMain::mnuHelpGeneralClick() { ShowHelpContext(0); }

void TfmMain::btnSpecificHelpClick() {
  // Without screens the context is 0, the same as General Help.
  ShowHelpContext(Parts.Screens ? Parts.Screens->ShownHelpContext(*this) : 0);
}

void TfmMain::mnuHelpAboutClick() {
  if (Parts.About) Guarded([this] { Parts.About->ShowAbout(*this); });
}

void TfmMain::btnVErrorsClick() {
  if (Parts.Screens) Guarded([this] { Parts.Screens->ShowScreen(*this, 1); });
}

void TfmMain::btnDocManagerClick() {
  if (!Parts.DocManager) return;
  Guarded([this] {
    // The launcher's own failures return as text and get a message box; an exception raised during
    // the launch goes to Guarded's error box.
    const std::string error = Parts.DocManager->LaunchDocumentManagerForJob(GetStartupParameters().ReturnNo);
    if (!error.empty()) Dialogs().ShowMessage(error);
  });
}

void TfmMain::WriteStatusBar(int32_t requestedIndex) {
  // Index 0 shows as "Screen = 100". The sum is made in 64 bits, so an index near the 32-bit limit
  // cannot overflow.
  const std::string texts[2] = {"Screen = " + IntToStr(int64_t(requestedIndex) + 100),
                                "Client = " + (FormFile ? FormFile->GetFieldValue(diClientReference) : std::string())};
  for (int i = 0; i < 2; ++i) {
    QLabel *panel = sbStatusPanels[i];
    panel->setText(QString::fromLatin1(texts[i]));
    // The width is measured anew for each text, with 10 pixels to spare, so a longer client
    // reference is not cut off.
    panel->setFixedWidth(panel->fontMetrics().horizontalAdvance(panel->text()) + 10);
  }
}

}  // namespace zm
