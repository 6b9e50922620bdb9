#include "shell/screens/tests/ScreensTestSupport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QVBoxLayout>

#include "returndata/DIFormFileObject.h"
#include "shell/screens/Finalisation.h"
#include "shell/screens/ScreenNavigator.h"
#include "shell/screens/ScreensPart.h"
#include "shell/tests/ExampleReturn.h"

namespace zm::test {

namespace {

class TRecordingHelp : public THelpPart {
 public:
  explicit TRecordingHelp(TPartCalls &calls) : Calls(calls) {}
  void InitHelp(TfmMain &, const std::string &) override {}
  void ShowHelpContext(TfmMain &, int32_t) override {}
  void ShowHelpContents(TfmMain &) override { ++Calls.HelpContents; }
  void CloseHelp(TfmMain &) override {}
  // The counters belong to the fixture, so the window that owns this part must be freed before
  // them; TearDown sees to that.
  TPartCalls &Calls;
};

class TRecordingAbout : public TAboutPart {
 public:
  explicit TRecordingAbout(TPartCalls &calls) : Calls(calls) {}
  void ShowAbout(TfmMain &) override { ++Calls.About; }
  TPartCalls &Calls;
};

class TRecordingPrint : public TPrintPart {
 public:
  explicit TRecordingPrint(TPartCalls &calls) : Calls(calls) {}
  void PreparePreview(TfmMain &, const std::string &, int32_t) override {}
  void PrintForm(TfmMain &) override { ++Calls.Print; }
  TPartCalls &Calls;
};

template <class T>
T *Named(QWidget *parent, const char *name, const char *text) {
  auto *w = new T(parent);
  w->setObjectName(name);
  w->setText(text);
  return w;
}

}  // namespace

TStandInScreen::TStandInScreen(QWidget *owner) : TChildForm(owner) {
  auto *title = Named<QLabel>(this, "lblTitle", "Stand-in");
  auto *group = new QGroupBox(this);
  group->setObjectName("grpbxIdentifiers");
  edFirst = new QLineEdit(group);
  edFirst->setObjectName("edFirst");
  edSecond = new QLineEdit(group);
  auto *column = new QVBoxLayout(group);
  column->addWidget(edFirst);
  column->addWidget(edSecond);
  btnPrev = Named<QPushButton>(this, "btnPrev", "&Prev");
  btnPrev->setFocusPolicy(Qt::NoFocus);
  btnNext = Named<QPushButton>(this, "BTNNEXT", "&Next");  // names compare without case
  btnClose = Named<QPushButton>(this, "btnClose", "&Close");
  btnAbout = Named<QToolButton>(this, "btnAbout", "A");
  btnAbout->setToolTip("Designed hint");
  btnHelp = Named<QToolButton>(this, "btnHelp", "?");
  auto *page = new QVBoxLayout(this);
  page->addWidget(title);
  page->addWidget(group);
  auto *buttons = new QHBoxLayout;
  for (QWidget *b : {static_cast<QWidget *>(btnPrev), static_cast<QWidget *>(btnNext),
                     static_cast<QWidget *>(btnClose), static_cast<QWidget *>(btnAbout),
                     static_cast<QWidget *>(btnHelp)})
    buttons->addWidget(b);
  page->addLayout(buttons);
  // Qt sends this signal for the Return key as well as for lost focus, so both count as an exit.
  connect(edFirst, &QLineEdit::editingFinished, this, [this] {
    // Counted before the value is looked at, so a refused exit counts too.
    ++Exits;
    if (edFirst->text() == "BAD") {  // a value the control refuses: it keeps the focus
      edFirst->setFocus();
      return;
    }
    // Stored before DoChange, so whoever is told of the change already finds the new value in the
    // form file.
    if (FormFile) FormFile->SetFieldValue(diClientReference, edFirst->text().toStdString());
    DoChange();
  });
}

void TStandInScreen::ChildFormShow() {
  ++Shows;
  if (OnShow) OnShow(*this);
}

void TStandInScreen::closeEvent(QCloseEvent *event) {
  ++Closes;
  // A close event arrives accepted, so only a refusal needs a call; the close is counted in both
  // cases.
  if (RefuseClose) event->ignore();
}

void TStandInScreen::ResetRecord() {
  Shows = Closes = Exits = 0;
  RefuseClose = false;
  // The hook may refer to local variables of the test that set it, so it must not survive that
  // test.
  OnShow = nullptr;
  TStandInValidation::OwnNextClicks = 0;
}

TStandInValidation::TStandInValidation(QWidget *owner) : TStandInScreen(owner) {
  connect(btnNext, &QPushButton::clicked, this, [] { ++OwnNextClicks; });
}

TScreenClassList StandInScreenClasses() {
  // The stand-ins go first: a class of the same name that the program is
  // built with is not found behind them.
  TScreenClassList classes{ScreenClass<TStandInScreen>("TfmClientDetails"),
                           ScreenClass<TStandInValidation>("TfmValidation")};
  for (TScreenClass &c : BuiltScreenClasses()) classes.push_back(std::move(c));
  return classes;
}

void TScreensTest::SetUp() {
  TModuleTest::SetUp();
  TStandInScreen::ResetRecord();
}

void TScreensTest::TearDown() {
  Dialogs.Answer(TDialogButton::No);  // a close question left: do not save
  // The window goes before the counters are reset, so nothing it does on its way out carries over
  // into the next test, and while the base fixture is still set up.
  Main.reset();
  TStandInScreen::ResetRecord();
  TModuleTest::TearDown();
}


TfmMain &TScreensTest::Open(TScreenClassList classes, std::vector<std::string> args) {
  // Only a call without arguments gets the example return; a test that passes its own arguments
  // has to provide the files they name.
  if (args.empty()) {
    WriteExampleReturn(Home.DataDir() + "/123.FRM");
    args = {"RETURN=123", "DIR=" + Home.DataDir()};
  }
  TMainWindowParts parts;
  parts.Screens = MakeScreensPart(std::move(classes));
  parts.Help = std::make_unique<TRecordingHelp>(Calls);
  parts.About = std::make_unique<TRecordingAbout>(Calls);
  parts.Print = std::make_unique<TRecordingPrint>(Calls);
  Main = std::make_unique<TfmMain>(args, std::move(parts));
  Main->show();
  Main->activateWindow();
  // After a failed start no active window is expected; the wait is skipped, and the test can still
  // look at the returned window.
  if (!Main->StartupFailed) {
    EXPECT_TRUE(QTest::qWaitForWindowActive(Main.get()));
  }
  Settle();
  return *Main;
}

// Neither pointer is tested, so this may be called only after Open and once the screens are
// registered.
TScreenNavigator &TScreensTest::Nav() { return *ScreenNavigatorOf(*Main); }

void TScreensTest::Settle() {
  // Handling an event can post further events or leave more objects for deletion, hence several
  // rounds. processEvents alone may leave deferred deletions waiting, so they are sent explicitly.
  for (int i = 0; i < 3; ++i) {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

std::string TScreensTest::Status() const { return Main->sbStatusPanels[0]->text().toStdString(); }

std::vector<std::string> TScreensTest::DialogTexts() const {
  std::vector<std::string> texts;
  for (const auto &shown : Dialogs.Shown) texts.push_back(shown.Text);
  return texts;
}

}  // namespace zm::test
