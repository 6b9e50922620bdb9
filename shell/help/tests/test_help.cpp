// The help window on help files compiled here: topics by number, contents,
// F1, links, and the boxes for a missing, empty or damaged file.
#include <QApplication>
#include <QDir>
#include <QTextBlock>
#include <QToolButton>
#include <QTextDocument>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <filesystem>
#include <set>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/Dialogs.h"
#include "shell/help/ChmFile.h"
#include "shell/help/HTMLHelp.h"
#include "shell/common/HelpContext.h"
#include "shell/help/HelpPlacement.h"
#include "shell/help/HelpTopicMap.h"
#include "shell/help/HelpViewer.h"
#include "validation/EditCodeDispatch.h"
#include "validation/FindingCodes.h"
#include "validation/ValidationNavigationList.h"

namespace zm {
namespace {

void WriteText(const QString &path, const std::string &text) {
  std::ofstream(path.toStdString(), std::ios::binary) << text;
}

// What the help window shows of a page, as text.
QString ShownTextOf(const std::string &html) {
  QTextDocument Doc;
  Doc.setHtml(QString::fromLatin1(html));
  return Doc.toPlainText();
}

std::string Page(const std::string &title, const std::string &body) {
  return "<html><head><title>" + title + "</title></head><body><h1>" + title + "</h1>" + body +
         "</body></html>";
}

class HelpTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int Argc = 1;
    static char Name[] = "test_help";
    static char *Argv[] = {Name, nullptr};
    if (!qApp) new QApplication(Argc, Argv);
  }

  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    SetDialogService(&Dialogs);
    const QString Src = Dir.filePath("src");
    QDir().mkpath(Src + "/img");
    WriteText(Src + "/Front_page.htm",
              Page("Front", "<a href=\"V0003.htm\">V3</a> <a href=\"https://www.pellamzemra.example/\">web</a>"
                            " <img src=\"img/dot.png\">"));
    WriteText(Src + "/V0003.htm", Page("Code V3", "<a href=\"../Front_page.htm\">back</a>"));
    WriteText(Src + "/V0112A.htm", Page("Code V112A", ""));
    WriteText(Src + "/Unknown.htm", Page("Unknown topic", ""));
    QImage Dot(4, 4, QImage::Format_RGB32);
    Dot.fill(Qt::red);
    Dot.save(Src + "/img/dot.png");
    WriteText(Src + "/p.hhp",
              "[OPTIONS]\nCompiled file=small.chm\nDefault topic=Front_page.htm\n"
              "Display compile progress=No\nTitle=Small\n\n[FILES]\nFront_page.htm\nV0003.htm\n"
              "V0112A.htm\nUnknown.htm\nimg/dot.png\n");
    File = Compile(Src);
    ASSERT_TRUE(std::filesystem::exists(File));
  }

  static std::string Compile(const QString &src) {
    QProcess Chmcmd;
    Chmcmd.setWorkingDirectory(src);
    Chmcmd.start(ZM_CHMCMD, {"p.hhp"});
    Chmcmd.waitForFinished(30000);
    return src.toStdString() + "/small.chm";
  }

  void TearDown() override {
    CloseHelp();
    ForgetHelpFileName();
    SetDialogService(nullptr);
  }

  std::string Shown() {
    THelpSystem *System = CurrentHelpSystem();
    if (!System || !System->Viewer() || !System->Viewer()->isVisible()) return {};
    return System->Viewer()->ShownTopic();
  }
  QString ShownText() { return CurrentHelpSystem()->Viewer()->Browser()->toPlainText(); }

  QTemporaryDir Dir;
  TScriptedDialogService Dialogs;
  std::string File;
};

TEST_F(HelpTest, NumbersOpenTheirTopicsAndUnmappedOnesUnknown) {
  InitHelp(File);
  const std::pair<int32_t, const char *> Cases[] = {
      {99011201, "/V0112A.htm"}, {99000300, "/V0003.htm"}, {0, "/Front_page.htm"}, {97001200, "/Unknown.htm"},
      {-5, "/Unknown.htm"},
  };
  for (const auto &[Number, Topic] : Cases) {
    ShowHelpContext(Number);
    EXPECT_EQ(Shown(), Topic) << Number;
  }
  EXPECT_TRUE(ShownText().contains("Unknown topic"));
  EXPECT_EQ(HelpTopicURL(99011201), File + "::/V0112A.htm");
  EXPECT_EQ(HelpTopicURL(1), File + "::/Unknown.htm");
  EXPECT_TRUE(Dialogs.Shown.empty());

  ShowHelpContents();
  EXPECT_EQ(Shown(), "/Front_page.htm");
}

TEST_F(HelpTest, ATopicTheFileLacksGivesABoxWithItsAddress) {
  InitHelp(File);
  ShowHelpContext(116);  // Validation.htm is not in this file
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_NE(Dialogs.Shown[0].Text.find(File + "::/Validation.htm"), std::string::npos);
  EXPECT_EQ(Dialogs.Shown[0].Kind, TDialogKind::Error);
}

TEST_F(HelpTest, MissingEmptyOrDamagedFilesGiveABoxNeverACrash) {
  const std::string Missing = Dir.filePath("none.chm").toStdString();
  InitHelp(Missing);
  ShowHelpContext(0);
  ShowHelpContents();
  ASSERT_EQ(Dialogs.Shown.size(), 2u);
  EXPECT_EQ(Dialogs.Shown[0].Text, "The selected help file \"" + Missing + "\" does not exist.");

  // The file there again: the next request works.
  std::filesystem::copy_file(File, Missing);
  ShowHelpContext(0);
  EXPECT_EQ(Shown(), "/Front_page.htm");

  std::string Bytes;
  {
    std::ifstream In(File, std::ios::binary);
    Bytes.assign(std::istreambuf_iterator<char>(In), {});
  }
  struct {
    const char *Name;
    std::string Content;
  } Broken[] = {
      {"empty.chm", ""},
      {"half.chm", Bytes.substr(0, Bytes.size() / 2)},
      {"head.chm", Bytes.substr(0, 120)},
      {"garbage.chm", std::string(5000, '\xEE')},
  };
  for (const auto &B : Broken) {
    const QString Path = Dir.filePath(B.Name);
    WriteText(Path, B.Content);
    Dialogs.Shown.clear();
    InitHelp(Path.toStdString());
    ShowHelpContext(99000300);
    EXPECT_EQ(Dialogs.Shown.size(), 1u) << B.Name;
  }
}

TEST_F(HelpTest, TopicNamesCannotClimbOutOfTheFile) {
  EXPECT_EQ(TChmFile::NormalName("../x.htm"), "");
  EXPECT_EQ(TChmFile::NormalName("a/../../x.htm"), "");
  EXPECT_EQ(TChmFile::NormalName("a/./b/../x.htm"), "/a/x.htm");
  EXPECT_EQ(TChmFile::NormalName("\\img\\dot.png"), "/img/dot.png");
  THelpViewer Viewer;
  EXPECT_FALSE(Viewer.ShowAddress(File + "::/../Front_page.htm").empty());
  EXPECT_TRUE(Viewer.ShowAddress(File + "::/img/../Front_page.htm").empty());
}

TEST_F(HelpTest, F1ShowsTheTopicOfTheFocusedControlOrItsParents) {
  InitHelp(File);
  QWidget Window;
  auto *Layout = new QVBoxLayout(&Window);
  auto *Plain = new QLineEdit;
  auto *Inner = new QWidget;
  auto *InnerLayout = new QVBoxLayout(Inner);
  auto *Coded = new QLineEdit;
  InnerLayout->addWidget(Coded);
  Layout->addWidget(Plain);
  Layout->addWidget(Inner);
  SetHelpContext(Inner, 99011201);
  Window.show();
  QApplication::setActiveWindow(&Window);

  Coded->setFocus();
  QTest::keyClick(Coded, Qt::Key_F1);
  EXPECT_EQ(Shown(), "/V0112A.htm");

  Plain->setFocus();
  QTest::keyClick(Plain, Qt::Key_F1);
  EXPECT_EQ(Shown(), "/Front_page.htm");  // no context: 0
}

TEST_F(HelpTest, LinksStayInsideTheFileAndHistoryWorks) {
  InitHelp(File);
  ShowHelpContext(0);
  THelpViewer *Viewer = CurrentHelpSystem()->Viewer();
  // The picture comes from inside the help file.
  const QVariant Picture = Viewer->Browser()->loadResource(QTextDocument::ImageResource, QUrl("img/dot.png"));
  EXPECT_FALSE(Picture.value<QImage>().isNull());
  EXPECT_FALSE(Viewer->Browser()->loadResource(QTextDocument::ImageResource, QUrl("file:///etc/passwd")).isValid());

  emit Viewer->Browser()->anchorClicked(QUrl("V0003.htm"));
  EXPECT_EQ(Shown(), "/V0003.htm");
  emit Viewer->Browser()->anchorClicked(QUrl("../Front_page.htm"));
  EXPECT_EQ(Shown(), "/Front_page.htm");
  Viewer->Browser()->backward();
  EXPECT_EQ(Shown(), "/V0003.htm");
  emit Viewer->Browser()->anchorClicked(QUrl("file:///etc/passwd"));
  EXPECT_EQ(Shown(), "/V0003.htm");
}

TEST_F(HelpTest, InitTwiceKeepsOneSystemAndClosesTheWindows) {
  InitHelp(File);
  ShowHelpContext(0);
  ASSERT_FALSE(Shown().empty());
  InitHelp(File);
  EXPECT_EQ(CurrentHelpSystem()->Viewer(), nullptr);
  EXPECT_EQ(HelpFileName(), File);
  CloseHelp();
  EXPECT_EQ(CurrentHelpSystem(), nullptr);
}

// A damaged file repaired, and a good one replaced by another (copied over
// in place or renamed onto the path): the next topic comes from the new file.
TEST_F(HelpTest, AReplacedHelpFileIsReadAgain) {
  const QString Src2 = Dir.filePath("src2");
  QDir().mkpath(Src2);
  WriteText(Src2 + "/Front_page.htm", Page("Second front", ""));
  WriteText(Src2 + "/p.hhp",
            "[OPTIONS]\nCompiled file=small.chm\nDefault topic=Front_page.htm\n"
            "Display compile progress=No\nTitle=Second\n\n[FILES]\nFront_page.htm\n");
  const std::string Second = Compile(Src2);
  const std::string Path = Dir.filePath("help.chm").toStdString();
  std::string Good;
  {
    std::ifstream In(File, std::ios::binary);
    Good.assign(std::istreambuf_iterator<char>(In), {});
  }
  WriteText(QString::fromStdString(Path), Good.substr(0, Good.size() / 2));  // damaged
  InitHelp(Path);
  ShowHelpContext(0);
  EXPECT_EQ(Dialogs.Shown.size(), 1u);
  WriteText(QString::fromStdString(Path), Good);  // repaired in place
  ShowHelpContext(0);
  EXPECT_EQ(Shown(), "/Front_page.htm");
  EXPECT_TRUE(ShownText().contains("Front"));
  EXPECT_EQ(CurrentHelpSystem()->Viewer()->windowTitle(), "Small");  // the help file's title
  EXPECT_EQ(Dialogs.Shown.size(), 1u);

  const std::string Renamed = Path + ".new";
  std::filesystem::copy_file(Second, Renamed);
  std::filesystem::rename(Renamed, Path);
  ShowHelpContext(0);
  EXPECT_TRUE(ShownText().contains("Second front"));
  EXPECT_EQ(CurrentHelpSystem()->Viewer()->windowTitle(), "Second");
  ShowHelpContext(99000300);  // not in the second file
  EXPECT_EQ(Dialogs.Shown.size(), 2u);
}

// The file replaced while the help window is open: a link, Back and
// Forward (buttons and keys) read the new file, or give the box and leave
// the page shown when it cannot be read; a topic the new file lacks is said.
TEST_F(HelpTest, InsideTheWindowAReplacedHelpFileIsReadAgainOrReported) {
  const QString Src2 = Dir.filePath("src2");
  QDir().mkpath(Src2);
  WriteText(Src2 + "/Front_page.htm", Page("Second front", "<a href=\"V0003.htm\">V3</a>"));
  WriteText(Src2 + "/V0003.htm", Page("Second V3", ""));
  WriteText(Src2 + "/p.hhp",
            "[OPTIONS]\nCompiled file=small.chm\nDefault topic=Front_page.htm\n"
            "Display compile progress=No\nTitle=Second\n\n[FILES]\nFront_page.htm\nV0003.htm\n");
  auto Bytes = [](const std::string &From) {
    std::ifstream In(From, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
  };
  const std::string First = Bytes(File), Second = Bytes(Compile(Src2));
  const QString Path = Dir.filePath("help.chm");
  WriteText(Path, First);
  InitHelp(Path.toStdString());
  ShowHelpContext(0);
  THelpViewer *Viewer = CurrentHelpSystem()->Viewer();
  emit Viewer->Browser()->anchorClicked(QUrl("V0003.htm"));
  Viewer->BackButton()->click();
  ASSERT_EQ(Shown(), "/Front_page.htm");

  WriteText(Path, Second);  // copied over in place
  QTest::keyClick(Viewer->Browser(), Qt::Key_Right, Qt::AltModifier);  // forward
  EXPECT_EQ(Shown(), "/V0003.htm");
  EXPECT_TRUE(ShownText().contains("Second V3"));
  EXPECT_EQ(Viewer->windowTitle(), "Second");
  Viewer->BackButton()->click();
  EXPECT_TRUE(ShownText().contains("Second front"));
  EXPECT_TRUE(Dialogs.Shown.empty());

  WriteText(Path, First.substr(0, First.size() / 2));  // damaged
  emit Viewer->Browser()->anchorClicked(QUrl("V0003.htm"));
  QTest::keyClick(Viewer->Browser(), Qt::Key_Right, Qt::AltModifier);
  ASSERT_EQ(Dialogs.Shown.size(), 2u);
  for (const auto &Box : Dialogs.Shown)
    EXPECT_EQ(Box.Text, "The help file \"" + Path.toStdString() + "\" cannot be read.");
  EXPECT_EQ(Shown(), "/Front_page.htm");
  EXPECT_TRUE(ShownText().contains("Second front"));

  WriteText(Path, First);  // repaired
  emit Viewer->Browser()->anchorClicked(QUrl("V0112A.htm"));
  EXPECT_TRUE(ShownText().contains("Code V112A"));
  EXPECT_EQ(Dialogs.Shown.size(), 2u);

  WriteText(Path, Second);  // holds the front page that Back leads to, not the link's topic
  Viewer->BackButton()->click();
  EXPECT_TRUE(ShownText().contains("Second front"));
  emit Viewer->Browser()->anchorClicked(QUrl("V0112A.htm"));
  ASSERT_EQ(Dialogs.Shown.size(), 3u);
  EXPECT_EQ(Dialogs.Shown[2].Text,
            "The help topic \"" + Path.toStdString() + "::/V0112A.htm\" is not in the help file or cannot be read.");
  EXPECT_EQ(Shown(), "/Front_page.htm");
}

TEST_F(HelpTest, TheHelpWindowStandsBesideTheDialogWhereThereIsRoom) {
  const QRect Screen(0, 0, 1280, 1024);
  const QSize Wanted(760, 560);
  struct {
    QRect Dialog;
    QRect Expected;
    QRect Open{};  // the window's part without controls
  } Cases[] = {
      {{100, 200, 400, 300}, {508, 200, 760, 560}},   // right
      {{800, 200, 400, 300}, {32, 200, 760, 560}},    // left
      {{300, 100, 400, 300}, {708, 100, 572, 560}},   // right, narrower
      {{0, 0, 1280, 500}, {0, 508, 760, 516}},        // below, lower
      {{0, 0, 1280, 1024}, {520, 0, 760, 560}},       // no room, no open part: at the right edge
      // A window that fills the screen: over its open part (a preview's
      // page view below its toolbars), clear of its edges, smaller to fit.
      {{0, 0, 1280, 1024}, {497, 78, 760, 560}, {0, 70, 1265, 954}},
      {{0, 0, 1280, 1024}, {8, 608, 400, 300}, {0, 600, 416, 316}},
      {{0, 0, 1280, 1024}, {520, 0, 760, 560}, {0, 600, 1280, 200}},  // too low to hold it
  };
  for (const auto &C : Cases) {
    const QRect Place = HelpPlaceBeside(C.Dialog, Screen, Wanted, C.Open);
    EXPECT_EQ(Place, C.Expected) << C.Dialog.x() << "," << C.Dialog.y() << " " << C.Open.y();
    EXPECT_TRUE(Screen.contains(Place));
    if (C.Dialog != Screen) {
      EXPECT_FALSE(Place.intersects(C.Dialog));
    } else if (C.Open.height() > HelpMinimumHeight + 16) {
      EXPECT_TRUE(C.Open.contains(Place));
    }
  }
}

// Every code a DI return can raise, and every code the rule library answers,
// has its page in the program's help file under the topic its help context
// names; a DI code's page names its fields by their names on the screens.
TEST_F(HelpTest, EveryCodeFindsItsPageInTheProgramsHelpFile) {
  TChmFile Help(ZM_HELP_FILE);
  ASSERT_TRUE(Help.IsOpen());
  const std::vector<TFindingCode> DICodes = DIFindingCodes();
  // Among them the controller's own and the data-type codes.
  for (const char *Raised : {"V3", "V4", "V5", "V7", "V8", "V9", "V10B", "V17", "V44", "V55", "V76"})
    EXPECT_TRUE(std::any_of(DICodes.begin(), DICodes.end(), [&](const TFindingCode &C) { return C.Code == Raised; }))
        << Raised;
  for (const TFindingCode &Code : DICodes) {
    const std::string Topic = THelpTopicMap::GetTopic(ZM_HELP_FILE, HelpContextOfCode(Code.Code));
    ASSERT_FALSE(Topic.empty()) << Code.Code;
    const std::optional<std::string> Page = Help.Read(Topic);
    ASSERT_TRUE(Page.has_value()) << Code.Code;
    EXPECT_NE(Page->find("Edit code " + Code.Code + "<"), std::string::npos) << Code.Code;
    EXPECT_NE(Page->find("type=\"text/css\""), std::string::npos) << Code.Code;
  }
  std::vector<std::string> Others = VEditTable().Codes();
  for (const std::string &Code : MEditTable().Codes()) Others.push_back(Code);
  for (const std::string &Code : Others) {
    const std::string Topic = THelpTopicMap::GetTopic(ZM_HELP_FILE, HelpContextOfCode(Code));
    if (!Topic.empty()) {
      EXPECT_TRUE(Help.Read(Topic).has_value()) << Code;
    }
  }
  const std::string V17 = *Help.Read("V0017.htm");
  for (const char *Text : {"V17 - Mandatory field not present or complete", "Earliest Fuel Purchase Date",
                           "Date Declaration Signed", "Client Details", "Zemra Kestrom"})
    EXPECT_NE(V17.find(Text), std::string::npos) << Text;
  const std::string V1935 = *Help.Read("V1935.htm");
  EXPECT_NE(V1935.find("001 to 999"), std::string::npos);
  EXPECT_EQ(Help.Read("Validation.htm")->find("Use Find"), std::string::npos);  // the screen has no Find
  EXPECT_EQ(Help.Title(), "Tax Zemra 2008 DI Form Help");
}

// Qt's text browser applies a linked stylesheet only when it is marked
// text/css: the headings come out in the stylesheet's colour.
TEST_F(HelpTest, TheStylesheetApplies) {
  InitHelp(ZM_HELP_FILE);
  for (int32_t Context : {0, 99001700}) {
    ShowHelpContext(Context);
    QTextDocument *Doc = CurrentHelpSystem()->Viewer()->Browser()->document();
    const QTextBlock Heading = Doc->firstBlock();
    ASSERT_TRUE(Heading.isValid());
    EXPECT_EQ(Heading.charFormat().foreground().color(), QColor(0x00, 0x00, 0x80)) << Context;
  }
}

// No page shows its markup, or markup escaped into its text, as words.
TEST_F(HelpTest, NoPageOfTheProgramsHelpFileShowsMarkupAsText) {
  TChmFile Help(ZM_HELP_FILE);
  ASSERT_TRUE(Help.IsOpen());
  std::set<std::string> Pages = {"Front_page.htm",    "Validation.htm",          "PDF_options.htm",
                                 "Finalise_form.htm", "Completing_the_form.htm", "Unknown.htm"};
  std::vector<std::string> Codes = VEditTable().Codes();
  for (const std::string &Code : MEditTable().Codes()) Codes.push_back(Code);
  for (const TFindingCode &Code : DIFindingCodes()) Codes.push_back(Code.Code);
  for (const std::string &Code : Codes)
    if (const std::string Topic = THelpTopicMap::GetTopic(ZM_HELP_FILE, HelpContextOfCode(Code));
        !Topic.empty() && Help.Read(Topic))
      Pages.insert(Topic);
  EXPECT_GT(Pages.size(), 250u);
  const QRegularExpression Markup(R"(</?[A-Za-z][A-Za-z0-9]*( [^<>]*)?/?>|&[A-Za-z]+;|&#[0-9]+;)");
  for (const std::string &Name : Pages) {
    const QString Text = ShownTextOf(*Help.Read(Name));
    EXPECT_FALSE(Markup.match(Text).hasMatch()) << Name << ": " << Markup.match(Text).captured().toStdString();
  }
}

// The pages say what the module does: which values a field takes and what
// it does with the others, and where a value that no screen holds comes from.
TEST_F(HelpTest, ThePagesSayWhatTheModuleDoes) {
  TChmFile Help(ZM_HELP_FILE);
  ASSERT_TRUE(Help.IsOpen());
  const struct {
    const char *Topic;
    std::vector<const char *> Says, DoesNotSay;
  } Cases[] = {
      {"V1204.htm",
       {"For \"V1204 - Test returns cannot have production ABN's\": enter one of the tax office's test ABNs",
        "decided in Zemra Kestrom"},
       {"Enter the client's real ABN;"}},
      // 13000 is a valid tax agent number, read as 00013000; an incomplete
      // claim line is dropped, not reported.
      {"V0021.htm", {"13000 as 00013000", "13000 is checked as 00013000 and is valid"}, {"8 digits that pass"}},
      {"V0044.htm", {"13000 as 00013000"}, {"8 digits that pass"}},
      {"V0077.htm", {"13000 as 00013000"}, {"8 digits that pass"}},
      {"V1211.htm", {"13000 as 00013000", "00013000 is a test number, 13000 is not"}, {"8 digits that pass"}},
      {"V0003.htm",
       {"A finding about the tax agent number opens that screen too, but the number is not on it",
        "it comes from Zemra Kestrom"},
       {}},
      {"V0017.htm", {"13000 as 00013000", "drops a line that misses its Activity, its Fuel Type or its Quantity"},
       {"8 digits that pass", "every line needs an Activity"}},
      {"Completing_the_form.htm",
       {"nothing is stored until you correct the number", "but both dates are stored", "V1509",
        "but the date is stored", "V253", "a line that misses its Activity, its Fuel Type or its Quantity is "
        "dropped", "a point or a letter, is refused with a beep",
        "a key held down with Ctrl, Alt or the Windows key types nothing into the cell"},
       {"keeps the focus until it is corrected"}},
      // A date or time that fails keeps the focus until its own value passes.
      {"Completing_the_form.htm",
       {"The focus stays in the date you left until that date's own value passes",
        "Next, the navigator, the View menu and Save each bring the same message back",
        "Mend it from the date you are in", "or clear the field (an empty date lets the focus go)",
        "the focus stays in the field until you enter today's date or an earlier one",
        "the focus stays in the field until you enter the minutes taken"},
       {"the Validation screen lists the finding V1509 until you correct one of them",
        "the focus goes back to the date you left", "until you enter the minutes taken."}},
      // The indicator follows what is stored; a typed line missing a cell is only shown.
      {"Completing_the_form.htm",
       {"the V-Errors indicator follows what is stored in the return, which is what Save saves",
        "it is still shown in the grid until the Client Details screen opens again, but neither the indicator "
        "nor Save counts it"},
       {"always matches what you see"}},
      {"V1509.htm", {"keeps the focus until it is in order with the other date, or empty"}, {}},
      {"V0253.htm", {"keeps the focus in the field until you enter such a date"}, {}},
      // An incomplete line read from the data file stays, and V17 names its cell.
      {"Completing_the_form.htm",
       {"stays in the grid and is stored as it is",
        "\"V17 - Mandatory field not present or complete (Quantity)\", although the claim has lines"},
       {"is dropped from the return without a message; the complete lines are stored"}},
      {"V0017.htm",
       {"stays in the grid and is stored as it is",
        "\"V17 - Mandatory field not present or complete (Quantity)\", although the claim has lines"},
       {"For the claim lines it means that the claim has no line at all"}},
      // The whole message, with the field where the rule names it.
      {"V0137B.htm", {"V137B - field field cannot start with \"T/A\" and end with"}, {}},
      {"V0141.htm", {"V141 - field field contains suffix abbreviation"}, {}},
      {"V0210A.htm", {"V210A - Suburb/town contains numerics (field)"}, {}},
      {"V0210K.htm", {"V210K - Country cannot be Australia (field)"}, {"V210K - AUSTRALIA"}},
      {"V0238.htm", {"V238 - Business hours phone number is incomplete (field)"}, {}},
      {"W0501.htm", {"M501 - Name field contains repeated alphas (field)"}, {}},
      {"V1572D.htm", {"V1572D - Invalid characters in email address"}, {"V1572D - \"(),:;<>[]"}},
      {"V0342.htm", {"V342 - Business street address must be a physical location"}, {"V342 - LOCKED BAG"}},
      // Where a double-click leads when the screen does not hold the field.
      {"V0021.htm", {"opens the Client Details screen, but that screen does not hold the tax agent number"}, {}},
      {"V1211.htm", {"opens the Client Details screen, but that screen does not hold the tax agent number"}, {}},
      {"V0077.htm",
       {"opens the Client Details screen, but that screen does not hold the form type, the year of return or the "
        "tax agent number"},
       {}},
      {"V0145.htm",
       {"opens the Client Details screen, but that screen does not hold the form type or the year of return"}, {}},
      // The division part: three digits; a shorter value is taken and gives V35.
      {"Completing_the_form.htm",
       {"The tax office needs three digits, 001 to 999", "5 is stored as 5",
        "\"V35 - Invalid code provided (Australian Business Number - Division Part)\""},
       {"A value outside 1 to 999 is refused in the same way."}},
      {"V0035.htm", {"(005, not 5)"}, {}},
      // The dialog's own names of the file types, and the preview's Find.
      {"PDF_options.htm",
       {"\"Word document\" (a file ending in .rtf)", "\"Excel document\" (.xls)", "\"Adobe PDF document\" (.pdf)",
        "searches the text printed on the pages", "does not tell capital letters from small ones",
        "\"Not found\" appears", "A character the printed form cannot hold"},
       {"(PDF, RTF or Excel)"}},
  };
  for (const auto &C : Cases) {
    const std::optional<std::string> Html = Help.Read(C.Topic);
    ASSERT_TRUE(Html.has_value()) << C.Topic;
    const QString Text = ShownTextOf(*Html).simplified();
    for (const char *Said : C.Says) EXPECT_TRUE(Text.contains(QString::fromLatin1(Said))) << C.Topic << ": " << Said;
    for (const char *Not : C.DoesNotSay)
      EXPECT_FALSE(Text.contains(QString::fromLatin1(Not))) << C.Topic << ": " << Not;
  }
}

// Every code page quotes its finding as the Validation screen lists it: the
// code and the message after it, never the code alone; a code that no check
// of the module raises says so instead.
TEST_F(HelpTest, EveryCodePageQuotesMoreThanItsCode) {
  TChmFile Help(ZM_HELP_FILE);
  ASSERT_TRUE(Help.IsOpen());
  std::vector<std::string> Codes = VEditTable().Codes();
  for (const std::string &Code : MEditTable().Codes()) Codes.push_back(Code);
  for (const TFindingCode &Code : DIFindingCodes()) Codes.push_back(Code.Code);
  const QRegularExpression Quote(R"(<p class="message">(.*?)</p>)");
  std::set<std::string> Quoting, RaisingNothing;
  for (const std::string &Code : Codes) {
    const std::string Topic = THelpTopicMap::GetTopic(ZM_HELP_FILE, HelpContextOfCode(Code));
    const std::optional<std::string> Html = Topic.empty() ? std::nullopt : Help.Read(Topic);
    if (!Html) continue;
    auto Quotes = Quote.globalMatch(QString::fromLatin1(*Html));
    if (!Quotes.hasNext()) {
      EXPECT_TRUE(ShownTextOf(*Html).contains("No check of this module raises a finding with this edit code."))
          << Topic << " quotes no message";
      RaisingNothing.insert(Code);
    }
    while (Quotes.hasNext()) {
      const QString Text = ShownTextOf(Quotes.next().captured(1).toStdString()).simplified();
      const QString Head = QString::fromStdString(Code) + " -";
      EXPECT_TRUE(Text.startsWith(Head) && Text.mid(Head.size()).split(' ', Qt::SkipEmptyParts).size() >= 2)
          << Topic << ": " << Text.toStdString();
      Quoting.insert(Code);
    }
  }
  EXPECT_GT(Quoting.size(), 250u);
  EXPECT_LT(RaisingNothing.size(), 20u);
}

TEST_F(HelpTest, TheProgramsHelpFileHoldsEveryFixedTopicAndTheRulePages) {
  TChmFile Help(ZM_HELP_FILE);
  ASSERT_TRUE(Help.IsOpen());
  for (const char *Topic : {"Front_page.htm", "Validation.htm", "PDF_options.htm", "Completing_the_form.htm",
                            "Finalise_form.htm", "Unknown.htm", "V0020.htm", "V1934H.htm", "V1939.htm",
                            "W0501.htm"})
    EXPECT_TRUE(Help.Read(Topic).has_value()) << Topic;
  EXPECT_EQ(Help.DefaultTopic(), "Front_page.htm");
  EXPECT_NE(Help.Read("V0020.htm")->find("Invalid TFN"), std::string::npos);
}

}  // namespace
}  // namespace zm
