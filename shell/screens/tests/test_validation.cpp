// The Validation screen: the findings with their lights and the status
// line, the help context that follows the selected finding, going to a
// finding's screen, the handler that comes off the controller with the
// screen, and, in the main window, from a finding to its screen and to its
// help topic.
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "returndata/DIFormFileObject.h"
#include "base/Errors.h"
#include "shell/style/ColourScheme.h"
#include "shell/frame/ScreenMessages.h"
#include "shell/screens/HeaderListBox.h"
#include "shell/screens/ScreenNavigator.h"
#include "shell/screens/Validation.h"
#include "shell/screens/tests/ScreensTestSupport.h"
#include "shell/tests/ExampleReturn.h"
#include "shell/tests/QtTestApp.h"
#include "validation/DIFormValidation.h"
#include "validation/DIValidationNavigation.h"

namespace zm {
namespace {

// Stands for the main window: records what the screen posts.
class TRequestRecorder : public QWidget {
 public:
  bool event(QEvent *e) override {
    if (e->type() != TScreenMessageEvent::Type()) return QWidget::event(e);
    Requests.push_back(static_cast<TScreenMessageEvent *>(e)->Message);
    return true;
  }
  // Delivers what was posted and answers it as (msg, wParam, lParam) rows.
  std::vector<std::vector<int64_t>> Take() {
    QCoreApplication::sendPostedEvents(this);
    std::vector<std::vector<int64_t>> rows;
    for (const auto &m : Requests) rows.push_back({m.Msg, m.WParam, m.LParam});
    Requests.clear();
    return rows;
  }
  std::vector<TWindowMessage> Requests;
};

class ValidationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::EnsureApp();
    SetDialogService(&Dialogs);
    test::WriteExampleReturn(Dir.filePath("1.FRM").toStdString());
    Form->FileName = Dir.filePath("1.FRM").toStdString();
    Form->LoadFromFile();
    Screen = std::make_unique<TfmValidation>();
    Bind(*Screen);
  }
  void TearDown() override { SetDialogService(nullptr); }

  // As the main window binds the screen.
  void Bind(TfmValidation &screen) {
    screen.FormFile = Form.get();
    screen.Validation = &Controller;
    screen.MainWindow = &Main;
    screen.NavigationClass = &TDIValidationNavigation::Create;
    screen.resize(800, 500);
  }

  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int i = 0; i < Screen->ErrorList.Count(); ++i)
      rows.push_back(Screen->ErrorList.Items(i).Code + " [" + Screen->ErrorList.Items(i).Tag + "] " +
                     Screen->ErrorList.Items(i).Message);
    return rows;
  }

  void Select(int row) { Screen->lstbxErrors->setCurrentRow(row); }

  // The application comes before the widgets below.
  struct TApp {
    TApp() { test::EnsureApp(); }
  } App;
  QTemporaryDir Dir;
  TScriptedDialogService Dialogs;
  std::unique_ptr<TDIFormFileObject> Form = TDIFormFileObject::Create();
  TDIFormValidation Controller;
  TRequestRecorder Main;
  std::unique_ptr<TfmValidation> Screen;
};

TEST_F(ValidationTest, TextsAndDesign) {
  TfmValidation &s = *Screen;
  EXPECT_EQ(s.HelpContext, 116);
  EXPECT_EQ(s.lblTitle->text(), "Validation Errors");
  EXPECT_TRUE(s.lblTitle->font().bold());
  EXPECT_EQ(s.lblTaxZemra->text(), "Tax Zemra 2008 DI");
  s.SetFormTitle("Energy Grants Credit Scheme");
  EXPECT_EQ(s.lblTaxZemra->text(), "Energy Grants Credit Scheme");
  EXPECT_EQ(s.Label1->text(), "The following errors and/or warnings have been found on this form");
  EXPECT_EQ(s.Label2->text(), "red lights signify ATO V Edits that MUST be corrected before lodgement.");
  EXPECT_EQ(s.Label3->text(),
            "green lights signify warnings and informational messages that do not affect lodgement.");
  EXPECT_EQ(s.btnVEditHelp->text(), "V &Edit Help");
  EXPECT_EQ(s.Label4->text(), "View details about this error.");
  EXPECT_EQ(s.btnGoToError->text(), "&Go To Error");
  EXPECT_EQ(s.Label5->text(), "Navigate to the source of the error.");
  EXPECT_EQ(s.btnViewELS->text(), "View ELS File");
  EXPECT_EQ(s.btnPrev->toolTip(), "Go to the previous screen in the series");
  EXPECT_EQ(s.btnNext->toolTip(), "Go to the next screen in the series");
  EXPECT_EQ(s.btnClose->text(), "&Close");
  EXPECT_FALSE(s.memoELS->isVisibleTo(&s));
  EXPECT_FALSE(s.btnViewELS->isVisibleTo(&s));
  ASSERT_EQ(s.lstbxErrors->SectionCount(), 2);
  QAbstractItemModel *sections = s.lstbxErrors->Header()->model();
  EXPECT_EQ(sections->headerData(0, Qt::Horizontal).toString(), "Error No");
  EXPECT_EQ(sections->headerData(1, Qt::Horizontal).toString(), "Description");
  EXPECT_EQ(s.lstbxErrors->SectionWidth(0), 90);
  EXPECT_FALSE(s.lstbxErrors->Header()->sectionsClickable());
  EXPECT_EQ(s.lstbxErrors->selectionMode(), QAbstractItemView::SingleSelection);
  EXPECT_EQ(ControlColour(s.lblTitle), ColourScheme.TitleColour);
  EXPECT_EQ(ControlColour(s.lblValidationHeader), ColourScheme.HeaderColour);
  EXPECT_EQ(ControlColour(s.grpbxValidation), ColourScheme.PanelColour);
}

TEST_F(ValidationTest, InvalidReturnListsEveryFindingAndSelectsTheFirst) {
  Form->SetFieldValue(diTaxAgentNumber, "ABC");
  Form->SetFieldValue(diEntityName, std::string(51, 'E'));
  Screen->ChildFormShow();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"V44 [AAE] V44 - Invalid integer field (Tax agent number)\r",
                                              "V21 [AAE] V21 - Invalid tax agent number"}));
  ASSERT_EQ(Screen->lstbxErrors->count(), 2);
  EXPECT_EQ(Screen->lstbxErrors->item(1)->text(), "V21 - Invalid tax agent number");
  EXPECT_EQ(Screen->lblValidateStatus->text(), "Errors exist - this form cannot be lodged");
  EXPECT_EQ(ControlFontColour(Screen->lblValidateStatus), 0x0000FFu);
  EXPECT_TRUE(Screen->btnVEditHelp->isEnabled());
  EXPECT_TRUE(Screen->btnGoToError->isEnabled());
  EXPECT_EQ(Screen->lstbxErrors->currentRow(), 0);
  EXPECT_EQ(Screen->HelpContext, 99'004'400);  // V44's topic
  EXPECT_EQ(Screen->lblClientDetailSummary->text().toStdString(), std::string(50, 'E') + "...");
  // The hidden ELS view holds the tag lines the run read.
  EXPECT_TRUE(Screen->memoELS->toPlainText().contains("^AAEABC\n"));
  EXPECT_EQ(Screen->memoELS->document()->blockCount(), static_cast<int>(Form->ELSLines.size()));
  // The run collected every finding, not only the first.
  EXPECT_FALSE(Controller.StopOnFirstError);

  // Shown again after a repair: the old findings are gone.
  Form->SetFieldValue(diTaxAgentNumber, "13000");
  Form->SetFieldValue(diEntityName, std::string(50, 'E'));
  Screen->ChildFormShow();
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(Screen->lblClientDetailSummary->text().toStdString(), std::string(50, 'E'));
}

TEST_F(ValidationTest, ValidReturnWithNotesShowsNoStatusAndNextGoesOn) {
  // A run that finds only notes: the return stays valid.
  Controller.SetOnBeforeValidate([](TValidationControl *c) { c->AddError("M501", "M501 - A note", "GLW"); });
  Screen->ChildFormShow();
  EXPECT_EQ(Rows(), std::vector<std::string>{"M501 [GLW] M501 - A note"});
  EXPECT_EQ(Screen->lblValidateStatus->text(), "");
  EXPECT_EQ(ControlFontColour(Screen->lblValidateStatus), 0x008000u);
  EXPECT_FALSE(Screen->btnVEditHelp->isEnabled());
  EXPECT_FALSE(Screen->btnGoToError->isEnabled());
  EXPECT_EQ(Screen->lstbxErrors->currentRow(), -1);
  EXPECT_EQ(Screen->HelpContext, 116);

  Screen->btnNext->click();  // nothing selected: the next screen
  EXPECT_EQ(Main.Take(), (std::vector<std::vector<int64_t>>{{WM_NEXTSCREEN, 0, 0}}));
  Select(0);  // a note has no navigation entry: Next does nothing
  EXPECT_EQ(Screen->HelpContext, 98'050'100);
  Screen->btnNext->click();
  EXPECT_TRUE(Main.Take().empty());
}

TEST_F(ValidationTest, AFindingTextIsListedOnceWithItsFirstTag) {
  Screen->AddScreenError("V5", "V5 - Same text", "AAA");
  Screen->AddScreenError("V5", "V5 - Same text", "BBB");
  Screen->AddScreenError("V5", "V5 - SAME TEXT", "CCC");  // compared with case
  EXPECT_EQ(Rows(), (std::vector<std::string>{"V5 [AAA] V5 - Same text", "V5 [CCC] V5 - SAME TEXT"}));
  EXPECT_EQ(Screen->lstbxErrors->count(), 2);
}

// Each finding: the help context it sets and where Go To Error leads.
TEST_F(ValidationTest, TheSelectedFindingSetsTheHelpAndLeadsToItsScreen) {
  Screen->NavigationList = TDIValidationNavigation::Create();  // as a show makes it
  const struct {
    const char *Code, *Tag;
    int32_t Help;
    bool Leads;
  } cases[] = {
      {"V3", "XYZ", 99'000'300, true},     // a general entry: any tag
      {"V21", "AAE", 99'002'100, true},    // the entry of its field
      {"V35", "FCT", 99'003'500, true},    //
      {"V35", "EBN", 99'003'500, false},   // V35 has entries for named fields only
      {"V1934H", "GLU", 99'193'408, true},  //
      {"V999", "AAE", 99'099'900, false},  // no entry: its own code's topic
      {"M501", "GLW", 98'050'100, false},  //
      {"", "ABC", 116, false},             // no code: the screen's topic
  };
  for (const auto &c : cases) Screen->AddScreenError(c.Code, std::string(c.Code) + " - finding on " + c.Tag, c.Tag);
  ASSERT_EQ(Screen->lstbxErrors->count(), static_cast<int>(std::size(cases)));
  for (int row = 0; row < static_cast<int>(std::size(cases)); ++row) {
    SCOPED_TRACE(cases[row].Code + std::string(" ") + cases[row].Tag);
    Select(0);  // a finding with a topic was selected before
    Select(row);
    EXPECT_EQ(Screen->HelpContext, cases[row].Help);
    const std::vector<std::vector<int64_t>> leads =
        cases[row].Leads ? std::vector<std::vector<int64_t>>{{WM_NEXTSCREEN, 1, 0}} : std::vector<std::vector<int64_t>>{};
    Screen->btnGoToError->click();
    EXPECT_EQ(Main.Take(), leads);
    Screen->lstbxErrorsDblClick();
    EXPECT_EQ(Main.Take(), leads);
    Screen->btnNext->click();
    EXPECT_EQ(Main.Take(), leads);
  }
  // Nothing selected: Go To Error does nothing, Next goes on.
  Screen->lstbxErrors->clearSelection();
  Screen->btnGoToError->click();
  EXPECT_TRUE(Main.Take().empty());
  Screen->btnNext->click();
  EXPECT_EQ(Main.Take(), (std::vector<std::vector<int64_t>>{{WM_NEXTSCREEN, 0, 0}}));
}

// The colour at the middle of a row's light.
QColor LightColour(TfmValidation &screen, int row) {
  const QRect rect(0, 0, 600, screen.lstbxErrorsMeasureItem(row));
  QImage image(rect.size(), QImage::Format_ARGB32);
  QPainter painter(&image);
  screen.lstbxErrorsDrawItem(painter, row, rect, false);
  painter.end();
  return image.pixelColor(3 + 6, 2 + 6);
}

TEST_F(ValidationTest, VEditsHaveARedLightEverythingElseAGreenOne) {
  Screen->AddScreenError("V17", "V17 - Mandatory", "GLU");
  Screen->AddScreenError("M501", "M501 - A note", "GLW");
  Screen->AddScreenError("", "A free text finding", "ABC");
  Screen->AddScreenError("v17", "v17 - written in lower case", "GLU");
  const bool red[] = {true, false, false, false};
  for (int row = 0; row < 4; ++row) {
    const QColor c = LightColour(*Screen, row);
    SCOPED_TRACE(row);
    EXPECT_EQ(c.red() > 2 * c.green(), red[row]);
    EXPECT_EQ(c.green() > 2 * c.red(), !red[row]);
  }
}

TEST_F(ValidationTest, ARowIsAsHighAsItsWrappedText) {
  Screen->show();
  Screen->AddScreenError("V1", "V1 - short", "AAA");
  Screen->AddScreenError("V2", "V2 - " + std::string(60, 'x') + " " + std::string(60, 'y') + " " + std::string(60, 'z'),
                         "AAA");
  Screen->AddScreenError("V7", "V7 - ends with a line break\r", "AAA");
  const int line = Screen->lstbxErrors->fontMetrics().height();
  Screen->lstbxErrors->SetSectionWidth(1, 516);
  EXPECT_EQ(Screen->lstbxErrorsMeasureItem(0), line + 3);
  EXPECT_EQ(Screen->lstbxErrorsMeasureItem(2), line + 3);
  const int wide = Screen->lstbxErrorsMeasureItem(1);
  EXPECT_GT(wide, line + 3);
  Screen->lstbxErrors->SetSectionWidth(1, 200);
  EXPECT_GT(Screen->lstbxErrorsMeasureItem(1), wide);
  // The description takes the rest of the list's width.
  Screen->resize(900, 500);
  QApplication::processEvents();
  EXPECT_EQ(Screen->lstbxErrors->SectionWidth(1), Screen->lstbxErrors->viewport()->width() - 90);
}

TEST_F(ValidationTest, TheHandlerComesOffTheControllerWithTheScreen) {
  Form->SetFieldValue(diTaxAgentNumber, "ABC");
  Screen->ChildFormShow();
  ASSERT_TRUE(static_cast<bool>(Controller.OnError()));
  Screen.reset();
  EXPECT_FALSE(static_cast<bool>(Controller.OnError()));
  // The controller goes on without the screen.
  Controller.StopOnFirstError = true;
  EXPECT_FALSE(Controller.Validate());

  // A handler that another set meanwhile stays.
  Screen = std::make_unique<TfmValidation>();
  Bind(*Screen);
  Screen->ChildFormShow();
  int calls = 0;
  Controller.SetOnError([&calls](const std::string &, const std::string &, const std::string &) { ++calls; });
  Screen.reset();
  Controller.StopOnFirstError = true;
  EXPECT_FALSE(Controller.Validate());
  EXPECT_EQ(calls, 1);

  // Closing the screen, as the main window does before it frees it, is enough.
  Screen = std::make_unique<TfmValidation>();
  Bind(*Screen);
  Screen->ChildFormShow();
  ASSERT_TRUE(static_cast<bool>(Controller.OnError()));
  Screen->close();
  EXPECT_FALSE(static_cast<bool>(Controller.OnError()));
}

TEST_F(ValidationTest, AFailingRunKeepsTheFindingsListedSoFar) {
  Controller.SetOnBeforeValidate([](TValidationControl *c) {
    c->AddError("M501", "M501 - A note", "GLW");
    throw Exception("Specification group end tag missing");
  });
  EXPECT_THROW(Screen->ChildFormShow(), Exception);
  EXPECT_EQ(Rows(), std::vector<std::string>{"M501 [GLW] M501 - A note"});
  EXPECT_EQ(Screen->lstbxErrors->count(), 1);
}

TEST_F(ValidationTest, ViewELSButtonSwapsTheViews) {
  EXPECT_EQ(Screen->btnViewELS->text(), "View ELS File");
  auto zOrder = [this] {
    const QObjectList &children = Screen->memoELS->parentWidget()->children();
    return children.indexOf(Screen->memoELS) > children.indexOf(Screen->lstbxErrors);
  };
  EXPECT_FALSE(zOrder());
  Screen->btnViewELS->click();
  EXPECT_EQ(Screen->btnViewELS->text(), "View Validation");
  EXPECT_TRUE(zOrder());
  Screen->btnViewELS->click();
  EXPECT_EQ(Screen->btnViewELS->text(), "View ELS File");
  EXPECT_FALSE(zOrder());
}

// The search through the keys of the ELS view.
TEST_F(ValidationTest, KeysOfTheELSViewSearch) {
  Screen->ChildFormShow();
  QPlainTextEdit *memo = Screen->memoELS;
  std::vector<std::string> asked;
  Screen->Finder.InputBox = [&asked](const std::string &caption, const std::string &prompt, const std::string &def) {
    asked.push_back(caption + "|" + prompt + "|" + def);
    return std::string("^gl");
  };
  QTest::keyClick(memo, Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(asked, std::vector<std::string>{"Find Text|Enter Text To Find|"});
  EXPECT_EQ(memo->textCursor().selectedText(), "^GL");
  const int first = memo->textCursor().selectionStart();
  QTest::keyClick(memo, Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_GT(memo->textCursor().selectionStart(), first);
  EXPECT_EQ(memo->textCursor().selectedText(), "^GL");
  QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(memo->textCursor().selectedText().size(), memo->toPlainText().size());
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_TRUE(Dialogs.Shown.empty());
}

class ValidationInMainWindowTest : public test::TScreensTest {
 protected:
  TfmValidation *Shown() { return dynamic_cast<TfmValidation *>(Nav().ChildForm()); }
};

TEST_F(ValidationInMainWindowTest, FromAFindingToItsScreenAndItsHelp) {
  Open(test::BuiltScreenClassesWithStandInClientDetails());
  Main->FormFile->SetFieldValue(diTaxAgentNumber, "ABC");
  Main->btnVErrorsClick();
  Settle();
  TfmValidation *screen = Shown();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Status(), "Screen = 101");
  EXPECT_EQ(screen->lblTaxZemra->text(), "Energy Grants Credit Scheme");
  EXPECT_EQ(screen->lblClientDetailSummary->text(), "Kestrel Haulage Pty Ltd");
  EXPECT_EQ(screen->lblValidateStatus->text(), "Errors exist - this form cannot be lodged");
  ASSERT_EQ(screen->lstbxErrors->count(), 2);
  EXPECT_EQ(QApplication::focusWidget(), screen->lstbxErrors);
  EXPECT_EQ(screen->lstbxErrors->currentRow(), 0);

  // The finding's topic, from the screen's button and the main window's.
  QTest::keyClick(screen->lstbxErrors, Qt::Key_Down);
  EXPECT_EQ(screen->lstbxErrors->currentRow(), 1);  // V21 on AAE
  screen->btnVEditHelp->click();
  Main->btnSpecificHelp->click();
  EXPECT_EQ(Calls.HelpContexts, (std::vector<int32_t>{99'002'100, 99'002'100}));

  // A double click leads to the screen of the tax agent number.
  const QRect row = screen->lstbxErrors->visualItemRect(screen->lstbxErrors->item(1));
  QTest::mouseClick(screen->lstbxErrors->viewport(), Qt::LeftButton, {}, row.center());  // the first click
  QTest::mouseDClick(screen->lstbxErrors->viewport(), Qt::LeftButton, {}, row.center());
  Settle();
  EXPECT_EQ(Nav().ShownIndex, 0);
  EXPECT_EQ(Status(), "Screen = 100");
  EXPECT_EQ(Main->tvSelection->currentItem()->text(0), "Client Details");
  // The screen is gone, and so is its handler.
  EXPECT_FALSE(static_cast<bool>(Main->Validation->OnError()));

  // Its Close, Prev, About and Help buttons are the main window's; Next is its own.
  Nav().RequestScreen(1);
  screen = Shown();
  ASSERT_NE(screen, nullptr);
  screen->lstbxErrors->clearSelection();
  screen->btnHelp->click();
  screen->btnAbout->click();
  Settle();
  EXPECT_EQ(Calls.HelpContents, 1);
  EXPECT_EQ(Calls.About, 1);
  EXPECT_EQ(screen->btnAbout->toolTip(), "About Tax Zemra DI Form");
  screen->btnNext->click();
  Settle();
  EXPECT_EQ(Nav().ShownIndex, 2);
  Nav().RequestScreen(1);
  Shown()->btnPrev->click();
  Settle();
  EXPECT_EQ(Nav().ShownIndex, 0);
}

}  // namespace
}  // namespace zm
