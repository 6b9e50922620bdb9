// The search of the ELS view: positions with two characters per line
// break, hits after the caret (overlapping ones too), wrapping to the start
// of the text, a hit at the very first character, "not found." once, and
// the Ctrl+F input box.
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include "platform/Dialogs.h"
#include "shell/screens/ELSFind.h"
#include "shell/tests/QtTestApp.h"

namespace zm {
namespace {

TEST(FindInLines, PositionsAndCaret) {
  const std::vector<std::string> lines = {"^AAE13000", "^GLUroad", "^GLVDSL", "aaaa"};
  // Line starts: 0, 11, 21, 30.
  const struct {
    const char *Text;
    int64_t Caret;
    bool AtCaret;
    int64_t Hit;
  } cases[] = {
      {"^AAE", 0, true, 0},    // the first character
      {"^AAE", 0, false, -1},  // only after the caret
      {"^gl", 0, false, 11},   // letters without case, two characters per line break
      {"^GL", 11, false, 21},  // the next hit after the current one
      {"^GL", 11, true, 11},   //
      {"dsl", 21, false, 25},  // a later hit in the caret's line
      {"aa", 30, false, 31},   // overlapping hits count
      {"aa", 31, false, 32},   //
      {"aa", 32, false, -1},   //
      {"AAE", 1, true, 1},     //
      {"xyz", 0, true, -1},    //
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.Text) + " from " + std::to_string(c.Caret));
    EXPECT_EQ(FindInLines(lines, c.Text, c.Caret, c.AtCaret), c.Hit);
  }
}

class ELSFindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::EnsureApp();
    SetDialogService(&Dialogs);
    Memo.setPlainText("^ABC1\n^GLUROAD\n^GLUAGRI ^GLU\n^ZZZ");
    Finder.InputBox = [this](const std::string &, const std::string &, const std::string &def) {
      Defaults.push_back(def);
      return Answers.empty() ? def : Answers.front();
    };
  }
  void TearDown() override { SetDialogService(nullptr); }

  void Key(int key, Qt::KeyboardModifiers shift = Qt::NoModifier) {
    Finder.KeyDown(&Memo, key, shift);
    if (!Answers.empty()) Answers.erase(Answers.begin());
  }
  // The selection as (memo position, text).
  std::pair<int, std::string> Selection() const {
    return {Memo.textCursor().selectionStart(), Memo.textCursor().selectedText().toStdString()};
  }

  // The application comes before the widgets below.
  struct TApp {
    TApp() { test::EnsureApp(); }
  } App;
  TScriptedDialogService Dialogs;
  QPlainTextEdit Memo;
  TELSFind Finder;
  std::vector<std::string> Answers;   // what the user types, box by box (none: Cancel)
  std::vector<std::string> Defaults;  // the default each box offered
};

TEST_F(ELSFindTest, F3GoesFromHitToHitAndWrapsToTheFirstCharacter) {
  Answers = {"^glu"};
  Key(Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(Finder.Memo, &Memo);
  EXPECT_EQ(Finder.SearchText, "^glu");
  EXPECT_EQ(Selection(), (std::pair<int, std::string>{6, "^GLU"}));
  Key(Qt::Key_F3);
  EXPECT_EQ(Selection(), (std::pair<int, std::string>{15, "^GLU"}));
  Key(Qt::Key_F3, Qt::ShiftModifier);  // a later hit in the same line
  EXPECT_EQ(Selection(), (std::pair<int, std::string>{24, "^GLU"}));
  Key(Qt::Key_F3);  // wraps
  EXPECT_EQ(Selection(), (std::pair<int, std::string>{6, "^GLU"}));
  EXPECT_TRUE(Dialogs.Shown.empty());

  // A hit at the first character is found after wrapping too.
  Answers = {"^abc"};
  Key(Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(Selection(), (std::pair<int, std::string>{0, "^ABC"}));
  Key(Qt::Key_F3);  // the only hit: found again
  EXPECT_EQ(Selection(), (std::pair<int, std::string>{0, "^ABC"}));
  EXPECT_TRUE(Dialogs.Shown.empty());
  Key(Qt::Key_X);  // other keys do nothing
  EXPECT_EQ(Selection(), (std::pair<int, std::string>{0, "^ABC"}));
}

TEST_F(ELSFindTest, ATextThatDoesNotOccurIsReportedOnce) {
  Answers = {"^XYZ"};
  Key(Qt::Key_F, Qt::ControlModifier);
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Text, "^XYZ not found.");
  EXPECT_EQ(Memo.textCursor().position(), 0);
  EXPECT_FALSE(Memo.textCursor().hasSelection());
}

TEST_F(ELSFindTest, CancelSearchesForThePreviousText) {
  Key(Qt::Key_F, Qt::ControlModifier);  // Cancel with no previous text: nothing
  Key(Qt::Key_F3);
  EXPECT_EQ(Finder.SearchText, "");
  EXPECT_FALSE(Memo.textCursor().hasSelection());
  EXPECT_TRUE(Dialogs.Shown.empty());

  Answers = {"road"};
  Key(Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(Selection(), (std::pair<int, std::string>{10, "ROAD"}));
  Memo.moveCursor(QTextCursor::Start);
  Key(Qt::Key_F, Qt::ControlModifier);  // Cancel: the same text again
  EXPECT_EQ(Defaults, (std::vector<std::string>{"", "", "road"}));
  EXPECT_EQ(Finder.SearchText, "road");
  EXPECT_EQ(Selection(), (std::pair<int, std::string>{10, "ROAD"}));
}

}  // namespace
}  // namespace zm
