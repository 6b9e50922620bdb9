/*
 * Runs the Qt message notifier and dialog service against a live QApplication, and checks the
 * scripted dialog service that stands in for real boxes. The notifier tests post to a window first
 * and then run a local event loop, so delivery depends on the loop and not on a direct call. The
 * box tests queue their click before showing the box, because showing it blocks until a button is
 * pressed. The Qt tests get the application from App() before they create other Qt objects.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/Dialogs.h"
#include "base/Errors.h"
#include "platform/WindowMessages.h"
#include "platform/qt/QtDialogService.h"
#include "platform/qt/QtMessageNotifier.h"
#include "platform/tests/TestEnvironment.h"

namespace zm {
namespace {

// Qt allows one application object per process and keeps references to argc and argv, so all of
// them are static and live as long as the application does.
QApplication &App() {
  static int argc = 1;
  static char name[] = "test_platform_qt";
  static char *argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

TEST(QtMessageNotifier, DeliversOnTheEventLoop) {
  App();
  testing::TIsolatedUser user;
  TWindowEndpoint window("TfmMain", "DI");
  QEventLoop loop;
  std::vector<TWindowMessage> got;
  window.SetWindowProc([&](const TWindowMessage &m) {
    got.push_back(m);
    // Quitting on the second message ends the loop as soon as both posts have arrived, well before
    // the ten-second timer.
    if (got.size() == 2) loop.quit();
    return 0;
  });
  TQtMessageNotifier notifier(window);
  ASSERT_TRUE(PostMessage(window.Handle(), 0xC000, 3, 1));
  ASSERT_TRUE(PostMessage(window.Handle(), 0xC000, 4, 2));
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);  // guard only
  loop.exec();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].LParam, 2);
}

TEST(QtMessageNotifier, AFailingWindowProcedureIsReportedInABox) {
  App();
  testing::TIsolatedUser user;
  TScriptedDialogService dialogs;
  SetDialogService(&dialogs);
  TWindowEndpoint window("TfmMain", "DI");
  QEventLoop loop;
  // The return type is spelled out because the body has no return statement, and a deduced type
  // would be void. The loop is told to quit before the throw, since nothing after the throw runs.
  window.SetWindowProc([&](const TWindowMessage &) -> int32_t {
    loop.quit();
    throw Exception("Broken");
  });
  TQtMessageNotifier notifier(window);
  ASSERT_TRUE(PostMessage(window.Handle(), 0xC000, 3, 1));
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);
  loop.exec();
  // The service is a local object, so it is unregistered before the first ASSERT that could leave
  // the test early.
  SetDialogService(nullptr);
  ASSERT_EQ(dialogs.Shown.size(), 1u);
  EXPECT_EQ(dialogs.Shown[0].Kind, TDialogKind::Error);
  EXPECT_EQ(dialogs.Shown[0].Text, "Broken");
}

// Answers the next box by its button text, and keeps what it showed.
struct TBoxAnswer {
  QString Text, Title;
  QStringList Buttons;
  Qt::TextFormat Format = Qt::AutoText;
  // Call this before the box is shown: the zero timer fires inside the box's own event loop, when
  // the box is the active modal widget. The object must still exist at that time, as the timer
  // captures it.
  void Click(const QString &button) {
    QTimer::singleShot(0, [this, button] {
      auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      if (!box) return;
      Text = box->text();
      Title = box->windowTitle();
      Format = box->textFormat();
      // Button texts may carry a mnemonic mark, so "&No" is kept and compared as "No".
      for (QAbstractButton *b : box->buttons()) Buttons << b->text().remove('&');
      // Clicking closes the box, so it comes after everything has been copied out.
      for (QAbstractButton *b : box->buttons())
        if (b->text().remove('&') == button) b->click();
    });
  }
};

TEST(QtDialogService, ShowsTheBoxAndAnswersTheButton) {
  App();
  TQtDialogService dialogs;
  TBoxAnswer answer;
  answer.Click("No");
  TDialogButton chosen = dialogs.Show(TDialogKind::Error,
                                      "This application cannot be run standalone.\rIt must be launched from "
                                      "Zemra Kestrom.\r\rDo you want to launch Zemra Kestrom now?",
                                      {TDialogButton::Yes, TDialogButton::No});
  EXPECT_EQ(chosen, TDialogButton::No);
  EXPECT_EQ(answer.Text,
            "This application cannot be run standalone.\nIt must be launched from Zemra Kestrom.\n\nDo you "
            "want to launch Zemra Kestrom now?");
  // No title was passed, so the box takes one from its kind; the fourth argument below replaces it
  // with "DI".
  EXPECT_EQ(answer.Title, "Error");
  EXPECT_EQ(answer.Buttons.size(), 2);

  TBoxAnswer second;
  second.Click("Cancel");
  EXPECT_EQ(dialogs.Show(TDialogKind::Confirmation, "Save changes?",
                         {TDialogButton::Yes, TDialogButton::No, TDialogButton::Cancel}, "DI"),
            TDialogButton::Cancel);
  EXPECT_EQ(second.Title, "DI");

  // A file name that looks like markup is shown as it is.
  TBoxAnswer third;
  third.Click("OK");
  dialogs.ShowInformation("The specified file \"/tmp/<b>x</b>.pdf\" was not found.");
  EXPECT_EQ(third.Text, "The specified file \"/tmp/<b>x</b>.pdf\" was not found.");
  EXPECT_EQ(third.Format, Qt::PlainText);
}

// One answer is scripted for two boxes: the first takes No, the second finds the script empty.
// Both are recorded in Shown, while a beep is counted apart from them.
TEST(ScriptedDialogService, RecordsAndAnswersFromItsScript) {
  TScriptedDialogService dialogs;
  dialogs.Answer(TDialogButton::No);
  EXPECT_EQ(dialogs.Show(TDialogKind::Confirmation, "Save changes?",
                         {TDialogButton::Yes, TDialogButton::No, TDialogButton::Cancel}),
            TDialogButton::No);
  dialogs.ShowInformation("Done");  // the script is used up: the default button
  dialogs.Beep();
  ASSERT_EQ(dialogs.Shown.size(), 2u);
  EXPECT_EQ(dialogs.Shown[1].Kind, TDialogKind::Information);
  EXPECT_EQ(dialogs.Shown[1].Text, "Done");
  EXPECT_EQ(dialogs.Beeps, 1);
}

}  // namespace
}  // namespace zm
