// The marked-up label: runs, tags, sections, hot spots and painting.
#include "shell/controls/TextLbl.h"
#include "shell/controls/tests/ControlsTest.h"

#include <QFontMetrics>
#include <QImage>

#include <cmath>

namespace zm {
namespace {

// Fixture for one label on the test form. Positions are compared with font metrics taken from the
// label itself, so the expectations hold for whatever font the machine has.
class TextLblTest : public test::TControlsTest {
 protected:
  TTextLbl *Label = nullptr;

  // The form is the label's parent and so owns it. The size is set by hand and the layout
  // disabled, because an active layout could resize the label and shift every position the tests
  // expect.
  void Make(const QStringList &text, QSize size = QSize(300, 120)) {
    Label = new TTextLbl(Form.get());
    Label->setObjectName("TextLbl1");
    Label->setGeometry(QRect(QPoint(0, 0), size));
    Layout->setEnabled(false);
    Label->SetText(text);
    ShowForm();
  }
  // Rendering runs the layout at once, so the tests call this before they read JumpSpots, even
  // where the image is not needed.
  QImage Painted() { return Label->grab().toImage(); }
  // A default-constructed font stands for the label's own, so callers can leave the argument out.
  int LineHeight(QFont font = QFont()) const {
    if (font == QFont()) font = Label->font();
    return QFontMetrics(font, Label).height();
  }
  static int CountColour(const QImage &image, QColor colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour.rgb();
    return n;
  }
  // Pixels whose one channel clearly leads (0 red, 1 green, 2 blue): text
  // drawn in that colour, smoothed edges included.
  static int CountTinted(const QImage &image, int channel) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        const int v[3] = {c.red(), c.green(), c.blue()};
        // The channel must lead both others by more than 60. A pale red of 255, 128, 128 counts,
        // since 255 is above 188; 200, 150, 100 does not, since 200 is below 210. Greys never
        // count.
        n += v[channel] > v[(channel + 1) % 3] + 60 && v[channel] > v[(channel + 2) % 3] + 60;
      }
    return n;
  }
  std::vector<int> JumpIds() const {
    std::vector<int> ids;
    for (const auto &s : Label->JumpSpots()) ids.push_back(s.ID);
    return ids;
  }
};

// T1 makes the second run bold and the dot resets it. Each run starts where the one before ends,
// and its width must come from the metrics of its own weight.
TEST_F(TextLblTest, RunsAndStylesOnOneLine) {
  Make({"<J1>Total: <T1;J2>bold<.;J3> plain"});
  Painted();
  const auto &spots = Label->JumpSpots();
  ASSERT_EQ(spots.size(), 3u);
  QFont bold = Label->font();
  bold.setBold(true);
  const QFontMetrics plain(Label->font(), Label), heavy(bold, Label);
  EXPECT_EQ(spots[0].Left, 0);
  EXPECT_EQ(spots[0].Right, plain.horizontalAdvance("Total: "));
  EXPECT_EQ(spots[1].Left, spots[0].Right);
  EXPECT_EQ(spots[1].Right - spots[1].Left, heavy.horizontalAdvance("bold"));
  EXPECT_EQ(spots[2].Right - spots[2].Left, plain.horizontalAdvance(" plain"));
  for (const auto &s : spots) EXPECT_EQ(s.Top, 0);  // one line
  // The reset ends the jump: only tags after it set the next id.
  EXPECT_EQ(JumpIds(), (std::vector<int>{1, 2, 3}));
}

TEST_F(TextLblTest, ColoursAndBadItems) {
  Make({"<C10>red", "<C19>x", "<Cq;C12>blue"});
  // Showing the form may already have painted and beeped, so the count starts again just before
  // the measured painting.
  Dialogs.Beeps = 0;
  const QImage image = Painted();
  EXPECT_GT(CountTinted(image, 0), 0);
  // The blue shows that C12 still applies after the unreadable item in the same tag.
  EXPECT_GT(CountTinted(image, 2), 0);
  EXPECT_EQ(Dialogs.Beeps, 4);  // colour 19 and an unreadable number, in both layout passes
}

// X100 with AR puts the right end of the text at 100, so its left is 100 less its width. Y-0
// counts from the bottom edge, placing the last line one line height above it.
TEST_F(TextLblTest, CommentsSectionsAndPositions) {
  Make({";anything", "<J1>first", "<X100;AR;J2>right", "<Y-0;J3>Last line"});
  Painted();
  const QFontMetrics fm(Label->font(), Label);
  const auto &s = Label->JumpSpots();
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].Top, 0);  // the comment takes no line
  EXPECT_EQ(s[0].Left, 0);  // each painting starts left-aligned, whatever the last line set
  EXPECT_EQ(s[1].Top, LineHeight());
  EXPECT_EQ(s[1].Right, 100);
  EXPECT_EQ(s[1].Left, 100 - fm.horizontalAdvance("right"));
  EXPECT_EQ(s[2].Top, Label->height() - LineHeight());

  // With section 2 current, the lines of s1 vanish and those of s2 and s999 remain. They close up,
  // so "three" takes the top line.
  Label->SetCurrentSection(2);
  Label->SetText({"<s1><J1>one", "<J2>two", "<s2><J3>three", "<s999><J4>all"});
  Painted();
  EXPECT_EQ(JumpIds(), (std::vector<int>{3, 4}));
  EXPECT_EQ(Label->JumpSpots()[0].Top, 0);
  EXPECT_EQ(Label->JumpSpots()[1].Top, LineHeight());
}

TEST_F(TextLblTest, HotSpotsFollowTheMouse) {
  Make({"before <J5>click here<.> after", "<G7>screen"});
  std::vector<int> jumps, screens;
  Label->OnJumpClick = [&](TTextLbl *, int id) { jumps.push_back(id); };
  Label->OnScreenClick = [&](TTextLbl *, int id) { screens.push_back(id); };
  const QFontMetrics fm(Label->font(), Label);
  // Three pixels inside the start of "click here", on the first line; the next point lies likewise
  // inside the second line.
  const QPoint onJump(fm.horizontalAdvance("before ") + 3, 3);
  const QPoint onScreen(3, LineHeight() + 3);

  QTest::mouseMove(Label, QPoint(2, 3));
  EXPECT_NE(Label->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseClick(Label, Qt::LeftButton, {}, QPoint(2, 3));
  EXPECT_TRUE(jumps.empty());

  QTest::mouseMove(Label, onJump);
  EXPECT_EQ(Label->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(Label->JumpID(), 5);
  QTest::mouseClick(Label, Qt::LeftButton, {}, onJump);
  EXPECT_EQ(jumps, std::vector<int>{5});

  QTest::mouseMove(Label, onScreen);
  EXPECT_EQ(Label->ScreenID(), 7);
  // Moving off the jump clears its id, so the following click reaches only the screen handler.
  EXPECT_EQ(Label->JumpID(), 0);
  QTest::mouseClick(Label, Qt::LeftButton, {}, onScreen);
  EXPECT_EQ(screens, std::vector<int>{7});
  EXPECT_EQ(jumps.size(), 1u);
}

// Three tags ask the owner while painting: V2 for text to insert, v3 whether its line shows, c4
// for a colour. Inserted text may hold tags itself, which is how J2 gets its spot.
TEST_F(TextLblTest, OwnerEventsInsertTextHideLinesAndColour) {
  Make({"<V2>", "<v3;J3>optional text", "<c4;J4>tinted"});
  Label->OnScreenTag = [](TTextLbl *, int id, QString &tag) {
    if (id == 2) tag = "<J2>inserted";
  };
  Painted();
  EXPECT_EQ(JumpIds(), (std::vector<int>{2, 3, 4}));  // without a check handler the line shows

  bool pass = false;
  Label->OnCheckTag = [&](TTextLbl *, int id, bool &p) {
    if (id == 3) p = pass;
  };
  Label->OnColorTag = [](TTextLbl *, int id, QColor &c) {
    if (id == 4) c = QColor(0, 128, 0);
  };
  const QImage image = Painted();
  EXPECT_EQ(JumpIds(), (std::vector<int>{2, 4}));
  // Index 1 is now the tinted line: it moves up from the third line to the second.
  EXPECT_EQ(Label->JumpSpots()[1].Top, LineHeight());  // the hidden line takes no room
  EXPECT_GT(CountTinted(image, 1), 0);
}

// No closing bracket follows the second "<", so it is drawn as written, and the single spot spans
// all of "a < b".
TEST_F(TextLblTest, UnterminatedTagIsText) {
  Make({"<J1>a < b"});
  Painted();
  ASSERT_EQ(Label->JumpSpots().size(), 1u);
  const auto &s = Label->JumpSpots()[0];
  EXPECT_EQ(s.Right - s.Left, QFontMetrics(Label->font(), Label).horizontalAdvance("a < b"));
}

TEST_F(TextLblTest, HeightFromTheTextAndBevels) {
  Make({"Australian Business ", "Number (ABN)"});
  // Layouts size it to the laid-out text.
  EXPECT_EQ(Label->sizeHint(),
            QSize(QFontMetrics(Label->font(), Label).horizontalAdvance("Australian Business "), 2 * LineHeight()));
  Label->SetCalculateHeight(true);
  Painted();
  EXPECT_EQ(Label->height(), 3 + 2 * LineHeight());
  Label->SetBevelOuter(TBevelCut::bvLowered);
  // The outer bevel of width 2 adds 2 to the height once, not once for each edge.
  Label->SetBevelWidth(2);
  Painted();
  EXPECT_EQ(Label->height(), 3 + 2 + 2 * LineHeight());
  Label->SetLineSpacing(15);
  Painted();
  // A spacing of 15 means one and a half lines, rounded for each line before adding up. Halves go
  // to the even number: a line height of 15 gives 22.5, then 22, so two lines take 44 and not 45.
  EXPECT_EQ(Label->height(), 3 + 2 + 2 * int(std::nearbyint(LineHeight() * 1.5)));
}

// The last pixel of a 60 by 30 label is 59, 29. The inner bevel sits one pixel further in, and 50,
// 20 lies clear of both bevels and of the text.
TEST_F(TextLblTest, BevelsAndBackground) {
  Make({"x"}, QSize(60, 30));
  Label->SetColor(QColor(255, 255, 0));
  Label->SetBevelOuter(TBevelCut::bvLowered);
  Label->SetBevelInner(TBevelCut::bvRaised);
  const QImage image = Painted();
  const QColor dark = Label->palette().color(QPalette::Dark), light = Label->palette().color(QPalette::Light);
  EXPECT_EQ(image.pixel(0, 0), dark.rgb());          // outer, lowered: shadow at the top left
  EXPECT_EQ(image.pixel(59, 29), light.rgb());       // and light at the bottom right
  EXPECT_EQ(image.pixel(1, 1), light.rgb());         // inner, raised: the other way round
  EXPECT_EQ(image.pixel(58, 28), dark.rgb());
  EXPECT_EQ(image.pixel(50, 20), qRgb(255, 255, 0));
}

TEST_F(TextLblTest, EmptyTextShowsTheName) {
  Make({});
  Label->SetColor(Qt::white);
  const QImage image = Painted();
  // With no lines set, some pixels must still differ from the white background: the object name
  // given in Make is drawn instead.
  EXPECT_LT(CountColour(image, Qt::white), image.width() * image.height());
}

}  // namespace
}  // namespace zm
