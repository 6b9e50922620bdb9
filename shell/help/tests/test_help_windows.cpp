// Help from the module's windows: F1 on the navigator's buttons, and help
// asked for while modal dialogs are open (the Print to File dialog over the
// preview), on the program's own help file; where the help window stands.
// The offscreen screens are 1280x1024 and, to its right, 1920x1080.
#include <QApplication>
#include <QCalendarWidget>
#include <QMenuBar>
#include <QScreen>
#include <QDialog>
#include <QWindow>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include "report/PrintDI.h"
#include "report/tests/DIReturn.h"
#include "shell/common/HelpContext.h"
#include "shell/controls/EsDateEdit.h"
#include "shell/frame/MainWindow.h"
#include "shell/help/HTMLHelp.h"
#include "shell/help/HelpPlacement.h"
#include "shell/help/HelpViewer.h"
#include "shell/print/PrintToFile.h"
#include "shell/print/ReportPreview.h"
#include "shell/screens/ClientDetails.h"
#include "shell/tests/ExampleReturn.h"
#include "shell/tests/ModuleTest.h"

namespace zm {
namespace {

QRect OnScreen(const QWidget *widget) { return {widget->mapToGlobal(QPoint(0, 0)), widget->size()}; }

// Where no side of the main window has room, the help window stands on the
// screen clear of the menu bar, the navigator and the focused field, at
// least at its smallest; beside the window where a side has room.
TEST(HelpPlacementTest, BesideTheMainWindowOrClearOfItsMenuNavigatorAndField) {
  const QSize Wanted(762, 585);
  const QRect Wide(0, 0, 1920, 1080), Tall(0, 0, 1280, 1024), Small(0, 0, 1024, 768);
  struct {
    const char *Name;
    QRect Area, Window, Field;
    bool Beside;
  } Cases[] = {
      {"centred, field at the top", Tall, {240, 222, 800, 580}, {511, 340, 90, 22}, false},
      {"centred, field at the bottom", Tall, {240, 222, 800, 580}, {556, 720, 90, 22}, false},
      {"centred, field at the right", Tall, {240, 222, 800, 580}, {950, 300, 80, 22}, false},
      {"centred, a calendar below its field", Tall, {240, 222, 800, 580}, {870, 690, 230, 200}, false},
      {"filling the screen", Tall, Tall, {400, 100, 100, 22}, false},
      {"filling a small screen", Small, Small, {500, 400, 100, 22}, false},
      {"centred on a wide screen", Wide, {560, 250, 800, 580}, {700, 300, 90, 22}, true},
      {"at the left", Tall, {0, 100, 800, 580}, {300, 300, 90, 22}, true},
  };
  for (const auto &C : Cases) {
    const QRect Menu(C.Window.left(), C.Window.top() + 20, C.Window.width(), 21);
    const QRect Navigator(C.Window.left(), Menu.bottom() + 1, 119, C.Window.bottom() - Menu.bottom() - 20);
    const QRect Place = HelpPlaceClear(C.Window, C.Area, Wanted, {Menu, Navigator}, C.Field);
    EXPECT_TRUE(C.Area.contains(Place)) << C.Name;
    EXPECT_GE(Place.width(), HelpMinimumWidth) << C.Name;
    EXPECT_GE(Place.height(), HelpMinimumHeight) << C.Name;
    for (const QRect &Kept : {Menu, Navigator, C.Field}) EXPECT_FALSE(Place.intersects(Kept)) << C.Name;
    if (C.Beside) {
      EXPECT_FALSE(Place.intersects(C.Window)) << C.Name;
    }
  }
}

class HelpWindowsTest : public test::TModuleTest {
 protected:
  void TearDown() override {
    CloseHelp();
    ForgetHelpFileName();
    TModuleTest::TearDown();
  }
  static void Settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }
  static THelpViewer *Viewer() { return CurrentHelpSystem() ? CurrentHelpSystem()->Viewer() : nullptr; }
  static std::string Shown() {
    THelpViewer *V = Viewer();
    return V && V->isVisible() ? V->ShownTopic() : std::string();
  }
  // The main window on an example return, shown, with the program's help.
  std::unique_ptr<TfmMain> OpenMainWindow() {
    test::WriteExampleReturn(Home.DataDir() + "/123.FRM");
    Hub = std::make_unique<test::THubStandIn>(Home);
    auto Main = std::make_unique<TfmMain>(std::vector<std::string>{"RETURN=123", "DIR=" + Home.DataDir()},
                                          MakeMainWindowParts());
    InitHelp(ZM_HELP_FILE);
    Main->show();
    Settle();
    return Main;
  }
  std::unique_ptr<test::THubStandIn> Hub;
};

TEST_F(HelpWindowsTest, F1OnEveryNavigatorButtonShowsTheShownScreensTopic) {
  const std::unique_ptr<TfmMain> Main = OpenMainWindow();
  TfmMain &fm = *Main;
  ASSERT_FALSE(fm.StartupFailed);
  fm.btnDocManager->show();
  QWidget *Buttons[] = {fm.btnSpecificHelp, fm.btnVErrors, fm.btnSave, fm.btnDocManager};
  const std::pair<int32_t, const char *> Screens[] = {
      {0, "/Completing_the_form.htm"}, {2, "/Finalise_form.htm"}, {1, "/Validation.htm"}};
  for (const auto &[Index, Topic] : Screens) {
    fm.Parts.Screens->ShowScreen(fm, Index);
    Settle();
    for (QWidget *Button : Buttons) {
      ShowHelpContext(0);
      ASSERT_EQ(Shown(), "/Front_page.htm");
      QApplication::setActiveWindow(&fm);
      if (QApplication::focusWidget()) QApplication::focusWidget()->clearFocus();
      Button->setFocus();
      QTest::keyClick(Button, Qt::Key_F1);
      EXPECT_EQ(Shown(), Topic) << Button->metaObject()->className() << " " << Index;
    }
  }

  // Save with nothing focused leaves the focus on Help, whose F1 still
  // answers for the shown screen.
  fm.Parts.Screens->ShowScreen(fm, 0);
  Settle();
  QApplication::setActiveWindow(&fm);
  if (QApplication::focusWidget()) QApplication::focusWidget()->clearFocus();
  fm.btnSave->click();
  ASSERT_EQ(QApplication::focusWidget(), fm.btnSpecificHelp);
  ShowHelpContext(0);
  QTest::keyClick(fm.btnSpecificHelp, Qt::Key_F1);
  EXPECT_EQ(Shown(), "/Completing_the_form.htm");
  EXPECT_TRUE(Dialogs.Shown.empty());
  Dialogs.Answer(TDialogButton::No);
  fm.close();
}

// F1 in fields of the main window at several places on two screens, and in
// a date edit's calendar: the help window stands beside the main window
// where the screen has room, else clear of its menu bar, its navigator and
// the field (and the calendar). Without a window manager no window may be
// active: F1 goes to the window under the pointer, with no field focused.
// Once the user moved the help window, it stays there.
TEST_F(HelpWindowsTest, F1FromTheMainWindowLeavesItsMenuNavigatorAndFieldInSight) {
  const std::unique_ptr<TfmMain> Main = OpenMainWindow();
  TfmMain &fm = *Main;
  ASSERT_FALSE(fm.StartupFailed);
  fm.Parts.Screens->ShowScreen(fm, 0);
  Settle();
  auto *Client = fm.findChild<TfmClientDetails *>();
  ASSERT_NE(Client, nullptr);
  ASSERT_EQ(QApplication::screens().size(), 2);
  const QRect Second = QApplication::screens()[1]->geometry();

  struct {
    const char *Name;
    QRect Window;
    QWidget *Field;
    bool Calendar, Beside;
  } Cases[] = {
      {"no window active", {240, 232, 800, 560}, nullptr, false, false},
      {"centred, at the top", {240, 232, 800, 560}, Client->ebEIN, false, false},
      {"centred, at the bottom", {240, 232, 800, 560}, Client->ebLatestPurchaseDate, false, false},
      {"centred, in the calendar", {240, 232, 800, 560}, Client->ebDeclarationDate, true, false},
      {"filling the screen", {0, 0, 1280, 1024}, Client->ebTimeTakenToComplete, false, false},
      {"at the left", {0, 100, 800, 560}, Client->ebEIN, false, true},
      {"centred on the wide screen", {Second.left() + 560, 260, 800, 560}, Client->ebABN, false, true},
  };
  for (const auto &C : Cases) {
    fm.setGeometry(C.Window);
    Settle();
    QApplication::setActiveWindow(C.Field ? &fm : nullptr);
    QWidget *Target = C.Field ? C.Field : &fm;
    Target->setFocus();
    QRect Calendar;
    if (C.Calendar) {
      QTest::keyClick(C.Field, Qt::Key_Down, Qt::AltModifier);
      auto *Popup = static_cast<TEsDateEdit *>(C.Field)->Calendar();
      ASSERT_TRUE(Popup && Popup->isVisible()) << C.Name;
      Calendar = Popup->frameGeometry();
      Target = QApplication::focusWidget();
    }
    QTest::keyClick(Target, Qt::Key_F1);
    Settle();
    THelpViewer *V = Viewer();
    ASSERT_TRUE(V && V->isVisible()) << C.Name;
    const QRect Help = V->frameGeometry();
    EXPECT_TRUE(fm.screen()->availableGeometry().contains(Help)) << C.Name;
    const std::pair<const char *, QRect> Kept[] = {{"menu bar", OnScreen(fm.menuBar())},
                                                  {"navigator", OnScreen(fm.pnlNavigator)},
                                                  {"field", C.Field ? OnScreen(C.Field) : QRect()},
                                                  {"calendar", Calendar}};
    for (const auto &[What, Rect] : Kept) EXPECT_FALSE(Help.intersects(Rect)) << C.Name << ": " << What;
    if (C.Beside) {
      EXPECT_FALSE(Help.intersects(fm.frameGeometry())) << C.Name;
    }
    if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
  }

  // A window manager that maps the help window again (after it left a
  // modal window) may put its inside where its frame was: F1 still places
  // it, here back on the first screen.
  THelpViewer *V = Viewer();
  V->windowHandle()->setPosition(V->pos());
  Settle();
  fm.setGeometry(Cases[1].Window);
  Settle();
  QApplication::setActiveWindow(&fm);
  Client->ebEIN->setFocus();
  QTest::keyClick(Client->ebEIN, Qt::Key_F1);
  Settle();
  EXPECT_TRUE(fm.screen()->availableGeometry().contains(V->frameGeometry()));

  // Moved and resized as the window system does it for the user: F1 from
  // another field leaves it there.
  V->windowHandle()->setFramePosition(QPoint(Second.left() + 20, 30));
  V->windowHandle()->resize(500, 400);
  Settle();
  const QRect Put = V->frameGeometry();
  QApplication::setActiveWindow(&fm);
  Client->ebEIN->setFocus();
  QTest::keyClick(Client->ebEIN, Qt::Key_F1);
  Settle();
  EXPECT_EQ(V->frameGeometry(), Put);
  Dialogs.Answer(TDialogButton::No);
  fm.close();
}

// The preview stands in as the outer modal window, the Print to File dialog
// over it as the inner one.
TEST_F(HelpWindowsTest, HelpFromAModalDialogTakesClicksClosesAndStandsBesideIt) {
  InitHelp(ZM_HELP_FILE);
  QDialog Preview;
  Preview.setGeometry(0, 0, 1000, 700);
  TfmPrintToFile Dialog(&Preview);
  Dialog.HelpContext = 1049;
  Dialog.ShowHelpContext = [](int32_t Context) { ShowHelpContext(Context); };

  struct {
    QWidget *Host = nullptr, *HostAfterDialog = nullptr;
    std::string Topic, AfterBack, AfterReopen;
    bool Covers = true, ClosedWhileModal = false;
    QRect BesidePreview;
  } Seen;
  QTimer::singleShot(0, &Preview, [&] {
    QTimer::singleShot(0, &Dialog, [&] {
      QTest::mouseClick(Dialog.btnHelp, Qt::LeftButton);
      THelpViewer *V = Viewer();
      if (!V) return Dialog.reject();
      Settle();
      Seen.Host = V->Host();
      Seen.Topic = Shown();
      Seen.Covers = V->frameGeometry().intersects(Dialog.frameGeometry());
      // A click on the help window, as the window system gives it, goes
      // through while the dialog is open: a window the modality blocks drops
      // it (and its close button's request alike).
      emit V->Browser()->anchorClicked(QUrl("Front_page.htm"));
      QTest::mouseClick(V->windowHandle(), Qt::LeftButton, {},
                        V->BackButton()->mapTo(V, V->BackButton()->rect().center()));
      Seen.AfterBack = Shown();
      Seen.ClosedWhileModal = V->close() && !V->isVisible();
      QApplication::setActiveWindow(&Dialog);
      Dialog.ebFileName->setFocus();
      QTest::keyClick(Dialog.ebFileName, Qt::Key_F1);  // F1 in the dialog opens it again
      Seen.AfterReopen = Shown();
      Dialog.reject();
    });
    Dialog.exec();
    Seen.HostAfterDialog = Viewer() ? Viewer()->Host() : nullptr;
    if (Viewer()) Seen.BesidePreview = Viewer()->frameGeometry();
    Preview.reject();
  });
  Preview.exec();

  EXPECT_EQ(Seen.Host, &Dialog);
  EXPECT_EQ(Seen.Topic, "/PDF_options.htm");
  EXPECT_FALSE(Seen.Covers);
  EXPECT_EQ(Seen.AfterBack, "/PDF_options.htm");
  EXPECT_TRUE(Seen.ClosedWhileModal);
  EXPECT_EQ(Seen.AfterReopen, "/PDF_options.htm");
  EXPECT_EQ(Seen.HostAfterDialog, &Preview);  // the next modal window
  ASSERT_NE(Viewer(), nullptr);  // neither dialog took the help window along
  EXPECT_EQ(Viewer()->Host(), nullptr);
  EXPECT_TRUE(Viewer()->isVisible());
  // It never stood alone before: it stays where it stood, not at the
  // screen's corner.
  EXPECT_EQ(Viewer()->frameGeometry(), Seen.BesidePreview);
  ShowHelpContext(0);
  EXPECT_EQ(Shown(), "/Front_page.htm");
}

// F1 in a preview that fills the screen: the help window stands over the
// page, clear of the preview's toolbars and scroll bars; F1 again after the
// preview was made smaller (no room beside it) places it again.
TEST_F(HelpWindowsTest, HelpFromAPreviewThatFillsTheScreenCoversNoneOfItsControls) {
  InitHelp(ZM_HELP_FILE);
  auto Form = report::test::MakeDIReturn(30);
  report::TdmPrintDI Print;
  Print.FormFile = Form.get();
  TfmPreview Preview(Print.Print());
  SetHelpContext(&Preview, 1049);
  Preview.setWindowState(Qt::WindowMaximized);

  std::string Topic;
  QWidget *Host = nullptr;
  std::vector<std::string> Covered;
  auto F1 = [&](const char *State) {
    Settle();
    QApplication::setActiveWindow(&Preview);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &Preview, Qt::Key_F1);
    Settle();
    if (THelpViewer *V = Viewer()) {
      Topic = Shown();
      Host = V->Host();
      for (QWidget *Control : Preview.findChildren<QWidget *>()) {
        const bool IsControl = qobject_cast<QToolBar *>(Control) || qobject_cast<QScrollBar *>(Control);
        if (IsControl && Control->isVisible() && V->frameGeometry().intersects(OnScreen(Control)))
          Covered.push_back(std::string(State) + ": " + Control->objectName().toStdString() + " " +
                            Control->metaObject()->className());
      }
    }
  };
  QTimer::singleShot(0, &Preview, [&] {
    Settle();
    Preview.SetZoom(TfmPreview::TZoom::PageWidth);  // with a vertical scroll bar
    F1("filling the screen");
    Preview.setWindowState(Qt::WindowNoState);
    Preview.setGeometry(190, 132, 900, 760);
    F1("made smaller");
    Preview.reject();
  });
  Preview.exec();

  EXPECT_EQ(Topic, "/PDF_options.htm");
  EXPECT_EQ(Host, &Preview);
  EXPECT_TRUE(Covered.empty()) << Covered.front();
}

}  // namespace
}  // namespace zm
