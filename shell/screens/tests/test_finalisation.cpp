// The Finalisation screen: its texts, the signed box stored in its field
// with a change report, the client summary, and, in the main window, the
// box's tick reaching field 17 and the validity indicator.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "returndata/DIFormFileObject.h"
#include "shell/style/ColourScheme.h"
#include "shell/screens/Finalisation.h"
#include "shell/screens/ScreenNavigator.h"
#include "shell/screens/tests/ScreensTestSupport.h"
#include "shell/tests/QtTestApp.h"

namespace zm {
namespace {

// The tests drive the screen at two levels. In the first, the fixture builds a bare screen and a
// form object, Bind joins them, ChildFormShow loads the box and the summary from the form, and a
// click on the box goes back into the form and out through OnChange. In the second, the screen
// comes from the navigator of an open main window, so the same click runs through the window's own
// wiring up to the error indicator.
class FinalisationTest : public ::testing::Test {
 protected:
  // Qt needs its application object before the first widget exists, so the screen is built here
  // after EnsureApp and not in a member initialiser.
  void SetUp() override {
    test::EnsureApp();
    Screen = std::make_unique<TfmFinalisation>();
  }

  // The screen bound as the main window binds it, counting its changes.
  void Bind(TfmFinalisation &screen) {
    screen.FormFile = Form.get();
    screen.SignedFieldNo = diSigned;
    screen.SummaryFieldNo = diEntityName;
    // The handler compares the sender with the fixture's Screen, so Bind suits that screen alone,
    // whatever is passed in.
    screen.OnChange = [this](TChildForm *sender) {
      EXPECT_EQ(sender, Screen.get());
      ++Changes;
    };
  }

  // The screen gets a plain pointer to this object, while ownership stays here. Members are
  // destroyed in reverse order, so declaring Form before Screen keeps it alive until the screen is
  // gone.
  std::unique_ptr<TDIFormFileObject> Form = TDIFormFileObject::Create();
  std::unique_ptr<TfmFinalisation> Screen;
  int Changes = 0;
};

TEST_F(FinalisationTest, TextsAndDesign) {
  TfmFinalisation &s = *Screen;
  EXPECT_EQ(s.lblTitle->text(), "Finalise Form");
  EXPECT_EQ(s.lblFinishingActions->text(), "Finishing Actions");
  EXPECT_EQ(s.chkbxSigned->text(), "User Has Signed The Form");
  EXPECT_EQ(s.chkbxSigned->layoutDirection(), Qt::RightToLeft);  // the caption left of the box
  EXPECT_EQ(s.lblBlankHeader->text(), "");
  EXPECT_EQ(s.btnPrev->text(), "&Prev");
  EXPECT_EQ(s.btnPrev->toolTip(), "Go to the previous screen in the series");
  EXPECT_EQ(s.btnPrev->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(s.btnNext->text(), "&Next");
  EXPECT_EQ(s.btnNext->toolTip(), "Go to the next screen in the series");
  EXPECT_EQ(s.btnClose->text(), "&Close");
  EXPECT_EQ(s.HelpContext, 12003);
  // -1 stands for no summary field; the summary test sets it again to empty the label.
  EXPECT_EQ(s.SummaryFieldNo, -1);
  EXPECT_EQ(ControlColour(s.lblTitle), ColourScheme.TitleColour);
  EXPECT_EQ(ControlFontColour(s.lblTitle), ColourScheme.TitleFontColour);
  EXPECT_EQ(ControlColour(s.lblFinishingActions), ColourScheme.HeaderColour);
  EXPECT_EQ(ControlColour(s.lblBlankHeader), ColourScheme.HeaderColour);
  EXPECT_EQ(ControlColour(s.grpbxFinishingActions), ColourScheme.PanelColour);
  EXPECT_EQ(ControlColour(s.grpbxBlank), ColourScheme.PanelColour);
  s.SetFormTitle("Energy Grants Credit Scheme");
  EXPECT_EQ(s.lblTaxZemra->text(), "Energy Grants Credit Scheme");
  s.ChildFormShow();  // not bound: shows nothing, stores nothing
  EXPECT_EQ(s.lblClientDetailSummary->text(), "");
  EXPECT_FALSE(s.chkbxSigned->isChecked());
}

// Nothing is clicked here, so the single change comes from ChildFormShow ticking a box that
// started unticked.
TEST_F(FinalisationTest, SignedReturnOpensTickedAndStoresItBackOnce) {
  Form->SetFieldValue(diSigned, "Y");
  Bind(*Screen);
  Screen->ChildFormShow();
  EXPECT_TRUE(Screen->chkbxSigned->isChecked());
  EXPECT_EQ(Form->GetFieldValue(diSigned), "Y");
  EXPECT_EQ(Changes, 1);
}

TEST_F(FinalisationTest, TickingStoresYClearingStoresNEachWithAChange) {
  Bind(*Screen);
  Screen->ChildFormShow();  // no field 17: unticked, nothing stored
  EXPECT_FALSE(Screen->chkbxSigned->isChecked());
  EXPECT_EQ(Changes, 0);
  Screen->chkbxSigned->click();
  EXPECT_EQ(Form->GetFieldValue(diSigned), "Y");
  EXPECT_EQ(Changes, 1);
  // Clearing writes "N" and does not remove the value, so a cleared box differs from a field that
  // was never set. Changes is a running total, hence 2.
  Screen->chkbxSigned->click();
  EXPECT_EQ(Form->GetFieldValue(diSigned), "N");
  EXPECT_EQ(Changes, 2);
}

TEST_F(FinalisationTest, SummaryIsCutAfterFiftyCharacters) {
  // Fifty is the longest name shown whole. With one more character, the first 50 stay and three
  // dots follow, giving 53 characters on screen.
  const std::string fifty(50, 'E');
  const struct {
    std::string Name, Shown;
  } cases[] = {{"", ""}, {"Kestrel Haulage", "Kestrel Haulage"}, {fifty, fifty}, {fifty + "X", fifty + "..."}};
  Bind(*Screen);
  for (const auto &c : cases) {
    Form->SetFieldValue(diEntityName, c.Name);
    Screen->ChildFormShow();
    EXPECT_EQ(Screen->lblClientDetailSummary->text().toStdString(), c.Shown);
  }
  // The label still holds the cut name from the last case and the form still has that name, so an
  // empty text proves that showing the screen clears the old summary.
  Screen->SummaryFieldNo = -1;
  Screen->ChildFormShow();
  EXPECT_EQ(Screen->lblClientDetailSummary->text(), "");
}

class FinalisationInMainWindowTest : public test::TScreensTest {};

TEST_F(FinalisationInMainWindowTest, TickingReachesField17AndTheIndicatorFollows) {
  Open();
  Nav().RequestScreen(2);
  // The cast gives null if index 2 holds another kind of screen, and the assertion then ends the
  // test before the pointer is used.
  auto *screen = dynamic_cast<TfmFinalisation *>(Nav().ChildForm());
  ASSERT_NE(screen, nullptr);
  // The bare screen has 12003; opened through the main window it carries 15002, and the navigator
  // reports the same number.
  EXPECT_EQ(screen->HelpContext, 15002);
  EXPECT_EQ(Nav().ShownHelpContext(), 15002);
  EXPECT_EQ(screen->lblTaxZemra->text(), "Energy Grants Credit Scheme");
  EXPECT_EQ(screen->lblClientDetailSummary->text(), "Kestrel Haulage Pty Ltd");
  EXPECT_EQ(QApplication::focusWidget(), screen->chkbxSigned);
  EXPECT_FALSE(screen->chkbxSigned->isChecked());
  EXPECT_EQ(Main->btnVErrors->text(), "No V-Errors");

  // The return breaks behind the screen's back; the tick's revalidation shows it.
  Main->FormFile->SetFieldValue(diTaxAgentNumber, "ABC");
  QTest::keyClick(screen->chkbxSigned, Qt::Key_Space);
  EXPECT_TRUE(screen->chkbxSigned->isChecked());
  EXPECT_EQ(Main->FormFile->GetFieldValue(diSigned), "Y");
  EXPECT_EQ(Main->btnVErrors->text(), "V-Errors");

  // The number must be put right before the click, because the click sets off the revalidation.
  // The box ends up cleared with no V-Errors, so an unsigned return does not count as an error
  // here.
  Main->FormFile->SetFieldValue(diTaxAgentNumber, "13000");
  QTest::mouseClick(screen->chkbxSigned, Qt::LeftButton);
  EXPECT_FALSE(screen->chkbxSigned->isChecked());
  EXPECT_EQ(Main->FormFile->GetFieldValue(diSigned), "N");
  EXPECT_EQ(Main->btnVErrors->text(), "No V-Errors");

  // Away and back: the box shows what the return holds.
  screen->chkbxSigned->click();
  Nav().RequestScreen(0);
  Nav().RequestScreen(2);
  // The screen was left in between, so the pointer is fetched again and the old one is not relied
  // on.
  screen = dynamic_cast<TfmFinalisation *>(Nav().ChildForm());
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->chkbxSigned->isChecked());

  // Its Next goes to the first screen, its Prev to the one before.
  QTest::mouseClick(screen->btnNext, Qt::LeftButton);
  // After a button click the test calls Settle before it reads ShownIndex; results of
  // RequestScreen are read directly.
  Settle();
  EXPECT_EQ(Nav().ShownIndex, 0);
  Nav().RequestScreen(2);
  QTest::mouseClick(dynamic_cast<TfmFinalisation *>(Nav().ChildForm())->btnPrev, Qt::LeftButton);
  Settle();
  EXPECT_EQ(Nav().ShownIndex, 1);
  // Even the spell with a bad agent number raised no message box; it showed only on the indicator.
  EXPECT_TRUE(Dialogs.Shown.empty());
}

}  // namespace
}  // namespace zm
