// Help from the module's windows: F1 on the navigator's buttons, and help
// asked for while modal dialogs are open (the Print to File dialog over the
// preview), on the program's own help file.
#include <QApplication>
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
#include "shell/frame/MainWindow.h"
#include "shell/help/HTMLHelp.h"
#include "shell/help/HelpViewer.h"
#include "shell/print/PrintToFile.h"
#include "shell/print/ReportPreview.h"
#include "shell/tests/ExampleReturn.h"
#include "shell/tests/ModuleTest.h"

namespace zm {
namespace {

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
};

TEST_F(HelpWindowsTest, F1OnEveryNavigatorButtonShowsTheShownScreensTopic) {
  test::WriteExampleReturn(Home.DataDir() + "/123.FRM");
  test::THubStandIn hub(Home);
  TfmMain fm({"RETURN=123", "DIR=" + Home.DataDir()}, MakeMainWindowParts());
  InitHelp(ZM_HELP_FILE);
  fm.show();
  Settle();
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
  ShowHelpContext(0);
  EXPECT_EQ(Shown(), "/Front_page.htm");
}

// F1 in a preview that fills the screen: the help window stands over the
// page, clear of the preview's toolbars and scroll bars.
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
  QTimer::singleShot(0, &Preview, [&] {
    Settle();
    Preview.SetZoom(TfmPreview::TZoom::PageWidth);  // with a vertical scroll bar
    Settle();
    QApplication::setActiveWindow(&Preview);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &Preview, Qt::Key_F1);
    Settle();
    if (THelpViewer *V = Viewer()) {
      Topic = Shown();
      Host = V->Host();
      for (QWidget *Control : Preview.findChildren<QWidget *>()) {
        const bool IsControl = qobject_cast<QToolBar *>(Control) || qobject_cast<QScrollBar *>(Control);
        if (IsControl && Control->isVisible() &&
            V->frameGeometry().intersects(QRect(Control->mapToGlobal(QPoint(0, 0)), Control->size())))
          Covered.push_back(Control->objectName().toStdString() + " " + Control->metaObject()->className());
      }
    }
    Preview.reject();
  });
  Preview.exec();

  EXPECT_EQ(Topic, "/PDF_options.htm");
  EXPECT_EQ(Host, &Preview);
  EXPECT_TRUE(Covered.empty()) << Covered.front();
}

}  // namespace
}  // namespace zm
