/*
 * Checks how a child form behaves as a hosted screen, and how the colour routines map and apply
 * colours. The form starts hidden and frameless, and takes the size of its host panel once it is
 * shown there. The colour checks go through the stored control colours and through the formats of
 * the calendar widgets.
 */
#include "shell/frame/ChildForm.h"
#include "shell/style/ColourScheme.h"
#include "shell/controls/EsDateEdit.h"
#include "shell/tests/QtTestApp.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QMainWindow>
#include <QTest>
#include <QTextCharFormat>

#include <gtest/gtest.h>

namespace zm {
namespace {

class ChildFormTest : public ::testing::Test {
 protected:
  // Qt needs the application object before the first widget is made, and every test here makes
  // one.
  void SetUp() override { test::EnsureApp(); }
};

TEST_F(ChildFormTest, HiddenBorderlessUntilShownThenFillsTheHostPanel) {
  QMainWindow main;
  auto *panel = new QWidget;
  main.setCentralWidget(panel);
  main.resize(900, 600);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

  auto *screen = new TChildForm(&main);  // owned by the main window first
  screen->resize(300, 200);                // its designed size
  EXPECT_FALSE(screen->isVisible());
  EXPECT_FALSE(screen->isWindow());
  EXPECT_TRUE(screen->ValidateIfModified);
  EXPECT_TRUE(screen->TransparentStyle);

  // Qt hides a widget when its parent changes, so show must follow setParent.
  screen->setParent(panel);
  screen->show();
  EXPECT_TRUE(screen->isVisible());
  // The designed 300 by 200 has given way to the panel's size.
  EXPECT_EQ(screen->geometry(), panel->contentsRect());

  main.resize(1000, 700);
  // Lets the layout pass the new window size on to the panel before it is compared.
  QCoreApplication::processEvents();
  EXPECT_EQ(screen->geometry(), panel->contentsRect());
}

TEST_F(ChildFormTest, NoFrameEvenWithoutAParent) {
  TChildForm screen;
  screen.setWindowTitle("Designed caption");
  EXPECT_FALSE(screen.isVisible());
  EXPECT_TRUE(screen.windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(ChildFormTest, RemoveRolloverItemCallsTheHandlerWhenSet) {
  TChildForm screen;
  screen.DoRemoveRolloverItem();  // no handler: nothing happens
  screen.ReturnItem = "R1";
  screen.Description = "Desc";
  std::string got;
  screen.OnRemoveRolloverItem = [&](TChildForm *sender, const std::string &item, const std::string &desc) {
    EXPECT_EQ(sender, &screen);
    got = item + "|" + desc;
  };
  screen.DoRemoveRolloverItem();
  EXPECT_EQ(got, "R1|Desc");
}

TEST_F(ChildFormTest, ColourSchemeRoutines) {
  // Colour numbers hold blue, green, red from the high byte down: 0x9D7865 is red 0x65 (101),
  // green 0x78 (120) and blue 0x9D (157).
  EXPECT_EQ(ToQColor(0x9D7865), QColor(101, 120, 157));
  EXPECT_EQ(FromQColor(QColor(51, 102, 153)), 0x996633u);

  QLabel title, header, panel;
  ApplyTitleColours(&title);
  ApplyHeaderColours(&header);
  ApplyPanelColour(&panel);
  EXPECT_EQ(ControlColour(&title), 0x9D7865u);
  EXPECT_EQ(ControlFontColour(&title), 0xFFFFFFu);
  EXPECT_EQ(ControlColour(&header), 0x996633u);
  EXPECT_EQ(ControlFontColour(&header), 0xFFFFFFu);
  EXPECT_EQ(ControlColour(&panel), 0xFFFFFFu);
  EXPECT_TRUE(title.autoFillBackground());

  QCalendarWidget calendar;
  ApplyCalendarColours(&calendar);
  // Wednesday stands for the working days and Sunday for the weekend, which get different colours.
  EXPECT_EQ(calendar.weekdayTextFormat(Qt::Wednesday).foreground().color(), QColor(0, 0, 0x80));
  EXPECT_EQ(calendar.weekdayTextFormat(Qt::Sunday).foreground().color(), QColor(0, 0x80, 0x80));

  TEsDateEdit edit;
  ApplyCalendarColours(&edit);
  EXPECT_EQ(edit.PopupCalColors().DayColor, QColor(0, 0, 0x80));
  EXPECT_EQ(edit.PopupCalColors().WeekendColor, QColor(0, 0x80, 0x80));
}

}  // namespace
}  // namespace zm
