// The screen navigator in the main window: the tree and View menu, moving
// by tree, menu and buttons with wrap-around, the screens' posted requests,
// the switch's order of work (pending edit, refusal, freeing later, a
// second request queued), and the table's rows.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "returndata/DIFormFileObject.h"
#include "shell/frame/ScreenMessages.h"
#include "shell/screens/Finalisation.h"
#include "shell/screens/ScreenNavigator.h"
#include "shell/screens/ScreenTable.h"
#include "shell/screens/tests/ScreensTestSupport.h"

namespace zm {
namespace {

using test::TStandInScreen;
using test::TStandInValidation;

class ScreenNavigatorTest : public test::TScreensTest {
 protected:
  // Looks at the top level only; an index past the last node gives null.
  QTreeWidgetItem *Node(int i) const {
    QTreeWidget *tree = Main->tvSelection;
    return i < tree->topLevelItemCount() ? tree->topLevelItem(i) : nullptr;
  }
  // The node must exist at top level. The click goes to the viewport because visualItemRect
  // answers in the viewport's coordinates.
  void ClickNode(int i) {
    QTreeWidget *tree = Main->tvSelection;
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(Node(i)).center());
    Settle();
  }
  std::vector<std::string> MenuCaptions() const {
    std::vector<std::string> captions;
    for (QAction *a : Main->mnuView->actions()) captions.push_back(a->text().toStdString());
    return captions;
  }
  // Takes the same route as a screen's own request, through the window's event queue. lParam is
  // signed so that a test can send an index of -1.
  void Post(uint32_t msg, uint32_t wParam = 0, int32_t lParam = 0) {
    PostScreenMessage(Main.get(), {msg, wParam, lParam});
    Settle();
  }
  TChildForm *Shown() { return Nav().ChildForm(); }
  // Any screen that is neither of the two tested classes counts as ClientDetails, so a further
  // screen class needs its own test here.
  std::string ShownClass() {
    TChildForm *s = Shown();
    if (!s) return "none";
    if (dynamic_cast<TfmFinalisation *>(s)) return "Finalisation";
    if (dynamic_cast<TStandInValidation *>(s)) return "Validation";
    return "ClientDetails";
  }
  // Being current is not enough, the item must be selected too. A current item below the top level
  // also gives -1.
  int SelectedNode() const {
    QTreeWidgetItem *current = Main->tvSelection->currentItem();
    return current && current->isSelected() ? Main->tvSelection->indexOfTopLevelItem(current) : -1;
  }
  // The shown screen's standard button.
  QAbstractButton *Button(const char *name) {
    // A screen must be shown. The button belongs to that screen, so look it up again after a
    // switch instead of keeping the pointer.
    for (QAbstractButton *b : Shown()->findChildren<QAbstractButton *>())
      if (b->objectName().compare(name, Qt::CaseInsensitive) == 0) return b;
    return nullptr;
  }
};

TEST(ScreenTableTest, RowsTagsAndLimits) {
  TScreenTable table;
  EXPECT_EQ(table.Register(DIScreenRows, 4), "");
  ASSERT_EQ(table.RowCount(), 4);
  ASSERT_EQ(table.ClassCount(), 3);
  const char *const tags[] = {"0", "1", "2", "print"};
  const char *const captions[] = {"Client Details", "Validation", "Finalisation", "Print"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(table.Row(i).Tag, tags[i]);
    EXPECT_EQ(table.Row(i).Caption, captions[i]);
    EXPECT_TRUE(table.Row(i).Visible);
    EXPECT_EQ(table.Row(i).Level, 1);
  }
  EXPECT_EQ(table.ScreenClass(2), "TfmFinalisation");

  // A sixth row does not fit; a fourth class is a range error.
  EXPECT_EQ(table.AddScreen("Extra", "", "x", "", true, 1), "");
  // "Extra" took the fifth place, so this row is turned away with a text, not an exception, and
  // the count stays at 5.
  EXPECT_EQ(table.AddScreen("Sixth", "", "y", "", true, 1), "ScreenArray size mismatch");
  EXPECT_EQ(table.RowCount(), 5);
  // Clear has to give back the classes as well as the rows: with the three old ones still counted,
  // "A" would already be the fourth.
  table.Clear();
  for (const char *name : {"A", "B", "C"}) EXPECT_EQ(table.AddScreen(name, name, "", "", true, 1), "");
  // Only three of the five rows are in use here, so it is the class limit that throws.
  EXPECT_THROW(table.AddScreen("D", "D", "", "", true, 1), Exception);
}

TEST_F(ScreenNavigatorTest, TreeAndViewMenuComeFromTheTable) {
  Open();
  ASSERT_EQ(Main->tvSelection->topLevelItemCount(), 4);
  const char *const captions[] = {"Client Details", "Validation", "Finalisation", "Print"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Node(i)->text(0).toStdString(), captions[i]);
  // One entry fewer than the tree: Print, whose tag is not a number, gets a node but no menu
  // entry.
  EXPECT_EQ(MenuCaptions(), (std::vector<std::string>{"Client Details", "Validation", "Finalisation"}));
  EXPECT_TRUE(Main->mnuView->isEnabled());
  EXPECT_EQ(ShownClass(), "ClientDetails");
  // The number is 100 plus the index of the screen, here 100 + 0.
  EXPECT_EQ(Status(), "Screen = 100");
  EXPECT_EQ(SelectedNode(), 0);
  EXPECT_TRUE(Dialogs.Shown.empty());
}

TEST_F(ScreenNavigatorTest, LevelTwoRowsGoUnderTheLastNumberedTopLevelEntry) {
  Open();
  TScreenTable &table = Nav().Table;
  table.Clear();
  table.AddScreen("Details", "TfmClientDetails", "", "", true, 1);
  table.AddScreen("Hidden", "", "x", "", false, 1);
  table.AddScreen("Print", "", "print", "", true, 1);  // not numbered: no parent
  table.AddScreen("Sub", "", "2", "", true, 2);
  table.AddScreen("Other", "", "oops", "", true, 2);
  // Changing the table leaves the tree and menu as they were until this call, which replaces the
  // entries built by Open().
  Nav().BuildNavigator();
  QTreeWidget *tree = Main->tvSelection;
  // Details and Print. Hidden adds no node, and the two level 2 rows pass over Print and go under
  // Details.
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  QTreeWidgetItem *details = tree->topLevelItem(0);
  ASSERT_EQ(details->childCount(), 2);
  EXPECT_EQ(details->child(0)->text(0), "Sub");
  EXPECT_TRUE(details->isExpanded());
  ASSERT_EQ(Main->mnuView->actions().size(), 1);
  QMenu *sub = Main->mnuView->actions().at(0)->menu();
  ASSERT_NE(sub, nullptr);
  ASSERT_EQ(sub->actions().size(), 2);
  // The action carries the row's tag as a number: "2" gives 2, and "oops", which is no number,
  // gives -1.
  EXPECT_EQ(sub->actions().at(0)->data().toInt(), 2);
  EXPECT_EQ(sub->actions().at(1)->data().toInt(), -1);
}

TEST_F(ScreenNavigatorTest, MovesThroughEveryScreenByTreeMenuAndButtons) {
  Open();
  struct Step {
    std::function<void()> Act;
    const char *Screen;
    int Index;
  };
  auto menu = [this](int i) { return [this, i] { Main->mnuView->actions().at(i)->trigger(); Settle(); }; };
  auto tree = [this](int i) { return [this, i] { ClickNode(i); }; };
  // The button is looked up when the step runs, not when the table is built, because each step
  // frees the screen whose button was used before.
  auto button = [this](const char *name) {
    return [this, name] { QTest::mouseClick(Button(name), Qt::LeftButton); Settle(); };
  };
  // The steps form a chain, each starting from the screen the one before left. None presses Next
  // on Validation, which would not move, and the last must end there for the check after the loop.
  const Step steps[] = {
      {tree(2), "Finalisation", 2},          {tree(1), "Validation", 1},
      {tree(0), "ClientDetails", 0},         {menu(2), "Finalisation", 2},
      {menu(1), "Validation", 1},            {menu(0), "ClientDetails", 0},
      {button("btnNext"), "Validation", 1},
      {button("btnPrev"), "ClientDetails", 0},
      {button("btnPrev"), "Finalisation", 2},  // wraps below the first screen
      {button("btnNext"), "ClientDetails", 0},  // wraps after the last
      {button("btnNext"), "Validation", 1},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    // The QPointer turns null when the screen is deleted, so the check below never touches freed
    // memory.
    QPointer<TChildForm> before = Shown();
    steps[i].Act();
    EXPECT_EQ(ShownClass(), steps[i].Screen);
    EXPECT_EQ(Nav().ShownIndex, steps[i].Index);
    EXPECT_EQ(Status(), "Screen = " + std::to_string(100 + steps[i].Index));
    EXPECT_EQ(SelectedNode(), steps[i].Index);
    EXPECT_TRUE(before.isNull()) << "the screen left is freed";
  }
  // On the Validation stand-in, Next is its own: nothing moves.
  QTest::mouseClick(Button("btnNext"), Qt::LeftButton);
  Settle();
  EXPECT_EQ(TStandInValidation::OwnNextClicks, 1);
  EXPECT_EQ(ShownClass(), "Validation");
  EXPECT_TRUE(Dialogs.Shown.empty());
}

TEST_F(ScreenNavigatorTest, ChoosingTheShownScreenChangesOnlySelectionAndStatus) {
  Open();
  TChildForm *first = Shown();
  static_cast<TStandInScreen *>(first)->edSecond->setText("unfinished");
  // Overwrites the text, so that "Screen = 100" below can only come from the click.
  Main->WriteStatusBar(2);  // something else in the status bar
  ClickNode(0);
  EXPECT_EQ(Shown(), first);
  EXPECT_EQ(static_cast<TStandInScreen *>(first)->edSecond->text(), "unfinished");
  EXPECT_EQ(Status(), "Screen = 100");
  // The one show is from Open(); a screen closed and made again would count a second.
  EXPECT_EQ(TStandInScreen::Shows, 1);
  EXPECT_EQ(TStandInScreen::Closes, 0);
}

TEST_F(ScreenNavigatorTest, PostedRequests) {
  Open();
  // With wParam 1, lParam is the index to go to; with wParam 0 the request means the next screen
  // in order. The check before Settle() shows that posting alone moves nothing.
  Shown()->PostToMain(WM_NEXTSCREEN, 1, 2);  // as the Validation screen goes to a finding's screen
  EXPECT_EQ(ShownClass(), "ClientDetails");
  Settle();
  EXPECT_EQ(ShownClass(), "Finalisation");
  // From index 2 this wraps to 0; the two steps back then go to 2 and to 1.
  Post(WM_NEXTSCREEN);
  EXPECT_EQ(ShownClass(), "ClientDetails");
  Post(WM_PREVSCREEN);
  EXPECT_EQ(ShownClass(), "Finalisation");
  Post(WM_PREVSCREEN);
  EXPECT_EQ(ShownClass(), "Validation");

  // An index out of range: the box, and the shown screen stays.
  QPointer<TChildForm> standing = Shown();
  // The screens have the indexes 0 to 2, so 3 is the first one too high.
  Post(WM_NEXTSCREEN, 1, 3);
  Post(WM_NEXTSCREEN, 1, -1);
  EXPECT_EQ(DialogTexts(), (std::vector<std::string>{"Screen index (3) out of bounds", "Screen index (-1) out of bounds"}));
  EXPECT_EQ(Dialogs.Shown[0].Kind, TDialogKind::Error);
  ASSERT_FALSE(standing.isNull());
  EXPECT_EQ(Shown(), standing.data());
  EXPECT_TRUE(standing->isVisible());
  EXPECT_EQ(Status(), "Screen = 101");
  Post(WM_NEXTSCREEN);  // the next screen after the one still shown
  EXPECT_EQ(ShownClass(), "Finalisation");

  Post(WM_SHOWHELPCONTENTS);
  Post(WM_SHOWABOUT);
  EXPECT_EQ(Calls.HelpContents, 1);
  EXPECT_EQ(Calls.About, 1);

  // The answer is set before the request, because the question is asked while Post() is still
  // settling.
  Dialogs.Answer(TDialogButton::Cancel);
  Post(WM_CLOSE);  // the close question comes; Cancel keeps the window
  EXPECT_TRUE(Main->isVisible());
  Dialogs.Answer(TDialogButton::No);
  Post(WM_CLOSE);
  EXPECT_FALSE(Main->isVisible());
  EXPECT_EQ(DialogTexts().back(), "Save changes?");
}

TEST_F(ScreenNavigatorTest, ScreenButtonsPostTheirRequests) {
  Open();
  // The pointer stays good through the test, since none of these requests switches screens.
  auto *screen = static_cast<TStandInScreen *>(Shown());
  EXPECT_EQ(screen->btnAbout->toolTip(), "About Tax Zemra DI Form");
  screen->btnAbout->click();
  screen->btnHelp->click();
  EXPECT_EQ(Calls.About + Calls.HelpContents, 0) << "posted, not called";
  Settle();
  EXPECT_EQ(Calls.About, 1);
  EXPECT_EQ(Calls.HelpContents, 1);
  Dialogs.Answer(TDialogButton::No);
  screen->btnClose->click();
  Settle();
  EXPECT_FALSE(Main->isVisible());
}

TEST_F(ScreenNavigatorTest, PrintEntryPrintsAndSelectsTheShownScreenAgain) {
  Open();
  ClickNode(2);
  // Node 3 stands for an action, not a screen. The click selects it in the tree, so the navigator
  // has to put the selection back on node 2.
  ClickNode(3);
  EXPECT_EQ(Calls.Print, 1);
  EXPECT_EQ(ShownClass(), "Finalisation");
  EXPECT_EQ(SelectedNode(), 2);
}

TEST_F(ScreenNavigatorTest, PendingEditIsStoredBeforeTheSwitchWhicheverWayItComes) {
  Open();
  // The first three ways lead to Finalisation and the errors button to Validation, so the loop
  // only checks that Client Details was left.
  const std::function<void()> ways[] = {
      [this] { ClickNode(2); },
      [this] { Main->mnuView->actions().at(2)->trigger(); Settle(); },
      [this] { Post(WM_NEXTSCREEN, 1, 2); },
      [this] { Main->btnVErrors->click(); Settle(); },
  };
  int expectedExits = 0;
  for (size_t i = 0; i < std::size(ways); ++i) {
    SCOPED_TRACE("way " + std::to_string(i));
    ClickNode(0);
    // Fetched after the click, as every pass but the first gets a newly made screen.
    auto *screen = static_cast<TStandInScreen *>(Shown());
    ASSERT_EQ(QApplication::focusWidget(), screen->edFirst)
        << "the first control of the group of tab order 0; got "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none") << " "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
    // The text differs on each pass, REF0 to REF3, so a value stored by an earlier pass cannot
    // satisfy the check.
    QTest::keyClicks(screen->edFirst, "REF" + QString::number(i));
    ways[i]();
    // Exactly one more exit per switch: none would lose the edit, and two would run the handler
    // twice.
    EXPECT_EQ(TStandInScreen::Exits, ++expectedExits);
    EXPECT_EQ(Main->FormFile->GetFieldValue(diClientReference), "REF" + std::to_string(i));
    EXPECT_NE(ShownClass(), "ClientDetails");
  }
}

TEST_F(ScreenNavigatorTest, AScreenThatRefusesToCloseOrAFieldThatRefusesItsValueStays) {
  Open();
  auto *first = static_cast<TStandInScreen *>(Shown());
  // The first refusal comes from the screen's close, the second from the field's value. The
  // field's comes last because its "BAD" text stays in the edit for the checks after the loop.
  const std::function<void()> refusals[] = {
      [] { TStandInScreen::RefuseClose = true; },
      [first] { QTest::keyClicks(first->edFirst, "BAD"); },
  };
  for (const auto &refuse : refusals) {
    refuse();
    ClickNode(2);
    EXPECT_EQ(Shown(), first);
    EXPECT_TRUE(first->isVisible());
    // The request is taken back as well, so the index, the status and the tree selection all name
    // the screen that stayed.
    EXPECT_EQ(Nav().RequestedIndex, 0);
    EXPECT_EQ(Status(), "Screen = 100");
    EXPECT_EQ(SelectedNode(), 0);
    EXPECT_FALSE(Nav().Busy);
    TStandInScreen::RefuseClose = false;
  }
  // The focus is back in the field that refused, ready for the correction.
  EXPECT_EQ(QApplication::focusWidget(), first->edFirst);
  first->edFirst->setText("GOOD");
  ClickNode(2);
  EXPECT_EQ(ShownClass(), "Finalisation");
  EXPECT_EQ(Main->FormFile->GetFieldValue(diClientReference), "GOOD");
}

TEST_F(ScreenNavigatorTest, ScreenLeftIsFreedAfterTheRunningHandlerAndRunsNoExitOnDestruction) {
  Open();
  QPointer<TChildForm> first = Shown();
  // Called without Settle(): the old screen is already hidden when this returns, but its deletion
  // waits for the event loop.
  Nav().RequestScreen(2);
  EXPECT_FALSE(first.isNull()) << "freed later, not under the running handler";
  EXPECT_FALSE(first->isVisible());
  Settle();
  EXPECT_TRUE(first.isNull());

  // The window goes while a screen's control holds the focus with an edit.
  Nav().RequestScreen(0);
  auto *screen = static_cast<TStandInScreen *>(Shown());
  QTest::keyClicks(screen->edFirst, "LOST");
  // Taken after typing and just before the window goes, so that only an exit run by the
  // destruction could change the count.
  const int exits = TStandInScreen::Exits;
  Main.reset();
  EXPECT_EQ(TStandInScreen::Exits, exits);
}

TEST_F(ScreenNavigatorTest, ASecondRequestDuringASwitchIsQueuedNotReentered) {
  Open();
  int depth = 0, maxDepth = 0;
  // Showing the Validation stand-in asks for the Finalisation screen.
  TStandInScreen::OnShow = [&](TStandInScreen &screen) {
    ++depth;
    maxDepth = std::max(maxDepth, depth);
    if (dynamic_cast<TStandInValidation *>(&screen)) Nav().RequestScreen(2);
    --depth;
  };
  Nav().RequestScreen(1);
  EXPECT_EQ(ShownClass(), "Validation");
  // The status already names the queued screen, 100 + 2, while Validation is still the one shown.
  EXPECT_EQ(Status(), "Screen = 102");
  Settle();
  EXPECT_EQ(ShownClass(), "Finalisation");
  EXPECT_EQ(Nav().ShownIndex, 2);
  EXPECT_EQ(maxDepth, 1);
  EXPECT_FALSE(Nav().Busy);
}

TEST_F(ScreenNavigatorTest, UnbuiltScreenShowsUnknownChildForm) {
  const TScreenClassList built = BuiltScreenClasses();
  // The class must be in the built list, since the result is dereferenced unchecked.
  const TScreenClassList onlyFinalisation = {*FindScreenClass(built, "TfmFinalisation")};
  Open(onlyFinalisation);
  // The first screen cannot be made: the start-up failure box names it.
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Text,
            "Tax Zemra has failed to load correctly.\rThe startup action being performed was: Loading first "
            "screen.\rThe error raised is: Unknown child form TfmClientDetails");
  EXPECT_EQ(Shown(), nullptr);
  // Works with no screen to leave, so a failed start does not block later requests.
  ClickNode(2);
  EXPECT_EQ(ShownClass(), "Finalisation");
  Dialogs.Shown.clear();
  ClickNode(1);
  EXPECT_EQ(DialogTexts(), std::vector<std::string>{"Unknown child form TfmValidation"});
  // Finalisation was left before the new screen failed, so nothing is shown. An index out of
  // range, by contrast, keeps the old screen.
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_FALSE(Nav().Busy);
}

TEST_F(ScreenNavigatorTest, WithoutAReturnNumberRequestsAreIgnored) {
  Open(test::StandInScreenClasses(), {"DIR=" + Home.DataDir()});
  // Drops whatever the start-up showed, so that the check at the end covers the requests alone.
  Dialogs.Shown.clear();
  EXPECT_EQ(Main->tvSelection->topLevelItemCount(), 0);
  EXPECT_TRUE(Main->mnuView->actions().isEmpty());
  // The window may already have closed itself; the requests still come.
  PostScreenMessage(Main.get(), {WM_NEXTSCREEN, 0, 0});
  PostScreenMessage(Main.get(), {WM_PREVSCREEN, 0, 0});
  PostScreenMessage(Main.get(), {WM_NEXTSCREEN, 1, 2});
  // Calls the handler itself, so the request comes even if the window can no longer take a click.
  Main->btnVErrorsClick();
  Settle();
  EXPECT_TRUE(Dialogs.Shown.empty());
  EXPECT_EQ(Nav().ChildForm(), nullptr);
  EXPECT_EQ(Status(), "");
}

}  // namespace
}  // namespace zm
