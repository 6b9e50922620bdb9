// What the host does to a screen's controls: the first control's focus,
// the colours of titles, headers, group boxes and calendars, and the
// wiring of the standard buttons by name.
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCharFormat>
#include <QToolButton>

#include <gtest/gtest.h>

#include "shell/style/ColourScheme.h"
#include "shell/frame/ScreenMessages.h"
#include "shell/screens/ChildControls.h"
#include "shell/tests/QtTestApp.h"

namespace zm {
namespace {

// Each test builds a small tree of Qt widgets, passes its root to one host function and reads the
// result back from the widgets themselves. The focus test needs a shown and active window, since
// QApplication::focusWidget() answers only for the active one, so SetUp makes a window and ends
// the test if it can't be activated. The colour and button tests use a local root that is never
// shown. There, TReceiver stands in for the main window and keeps the message numbers that the
// event loop delivers to it.
class ChildControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::EnsureApp();
    Window = std::make_unique<QWidget>();
    Window->resize(400, 300);
    Window->show();
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  }
  std::unique_ptr<QWidget> Window;
};

// Records the screen messages that reach it.
class TReceiver : public QObject {
 public:
  std::vector<uint32_t> Messages;
  bool event(QEvent *e) override {
    // The type has to be compared before the static_cast below, which checks nothing itself; other
    // events keep QObject's handling.
    if (e->type() != TScreenMessageEvent::Type()) return QObject::event(e);
    Messages.push_back(static_cast<TScreenMessageEvent *>(e)->Message.Msg);
    return true;
  }
};

TEST_F(ChildControlsTest, FirstControlOfTabOrderZeroTakesTheFocus) {
  struct Case {
    const char *What;
    std::function<QWidget *(QWidget *screen)> Build;  // answers the control that must get the focus
  };
  const Case cases[] = {
      {"inside the group box of tab order 0, past a label",
       [](QWidget *screen) {
         new QLabel("Title", screen);
         auto *group = new QGroupBox(screen);
         new QLabel("EIN", group);
         auto *ein = new QLineEdit(group);
         new QLineEdit(group);
         new QLineEdit(screen);
         return static_cast<QWidget *>(ein);
       }},
      {"tab order, not creation order",
       [](QWidget *screen) {
         auto *a = new QLineEdit(screen);
         auto *b = new QLineEdit(screen);
         // setTabOrder puts a after b, so b comes first although it was created second.
         QWidget::setTabOrder(b, a);
         return static_cast<QWidget *>(b);
       }},
      {"through a plain panel",
       [](QWidget *screen) {
         auto *panel = new QWidget(screen);
         auto *inner = new QFrame(panel);
         return static_cast<QWidget *>(new QPushButton("x", inner));
       }},
      {"a disabled first control: the focus stays",
       [](QWidget *screen) {
         // The enabled edit created after this one must not be taken instead: a null answer means
         // that the focus stays on the keeper.
         auto *a = new QLineEdit(screen);
         a->setEnabled(false);
         new QLineEdit(screen);
         return static_cast<QWidget *>(nullptr);
       }},
      {"a hidden group box of tab order 0: the focus stays",
       [](QWidget *screen) {
         auto *group = new QGroupBox(screen);
         new QLineEdit(group);
         group->hide();
         new QLineEdit(screen);
         return static_cast<QWidget *>(nullptr);
       }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    // The keeper has the focus beforehand, which tells "the focus was not moved" apart from
    // "nothing has the focus".
    auto *keeper = new QLineEdit(Window.get());
    keeper->show();
    keeper->setFocus();
    auto *screen = new QWidget(Window.get());
    QWidget *expected = c.Build(screen);
    // Children added to a window that is already visible stay hidden until shown. This shows the
    // screen with its children, except a group box that its case hid explicitly.
    screen->show();
    FocusFirstControl(screen);
    EXPECT_EQ(QApplication::focusWidget(), expected ? expected : keeper);
    delete screen;
    delete keeper;
  }
}

TEST_F(ChildControlsTest, TitlesHeadersGroupBoxesAndCalendarsTakeTheScheme) {
  QWidget screen;
  auto label = [&](const char *name) {
    auto *l = new QLabel(name, &screen);
    l->setObjectName(name);
    return l;
  };
  QLabel *title = label("LblTitle");
  QLabel *header = label("lblClientTypeHeader");
  // Together with the labels around it this pins the name rule: "lblClientTypeHeader" and
  // "lblHeader" end in Header and are coloured, while "lblHeaderText" only contains the word and
  // is not.
  QLabel *bareHeader = label("lblHeader");
  QLabel *notHeader = label("lblHeaderText");
  QLabel *other = label("lblNote");
  auto *group = new QGroupBox(&screen);
  auto *calendar = new QCalendarWidget(group);
  auto *dateEdit = new QDateEdit(&screen);
  // Without the popup, calendarWidget() would answer null and the loop below would have no second
  // calendar to read.
  dateEdit->setCalendarPopup(true);
  // Read before the styling, so that the untouched labels are compared with their real earlier
  // colour.
  const TColor plain = ControlColour(other);

  StyleChildControls(&screen);
  EXPECT_EQ(ControlColour(title), ColourScheme.TitleColour);
  EXPECT_EQ(ControlFontColour(title), ColourScheme.TitleFontColour);
  EXPECT_EQ(ControlColour(header), ColourScheme.HeaderColour);
  EXPECT_EQ(ControlFontColour(header), ColourScheme.HeaderFontColour);
  EXPECT_EQ(ControlColour(bareHeader), ColourScheme.HeaderColour);
  EXPECT_EQ(ControlColour(notHeader), plain);
  EXPECT_EQ(ControlColour(other), plain);
  EXPECT_EQ(ControlColour(group), ColourScheme.PanelColour);
  for (QCalendarWidget *c : {calendar, dateEdit->calendarWidget()}) {
    EXPECT_EQ(FromQColor(c->weekdayTextFormat(Qt::Monday).foreground().color()), ColourScheme.CalendarDaysColour);
    EXPECT_EQ(FromQColor(c->weekdayTextFormat(Qt::Sunday).foreground().color()),
              ColourScheme.CalendarWeekendColour);
  }
}

TEST_F(ChildControlsTest, StandardButtonsPostTheirMessagesUnlessTheyHaveAHandler) {
  QWidget screen;
  auto make = [&](auto *button, const char *name) {
    button->setObjectName(name);
    button->setParent(&screen);
    return button;
  };
  auto *close = make(new QPushButton, "BtnClose");
  auto *prev = make(new QPushButton, "btnPrev");
  auto *next = make(new QPushButton, "btnNext");
  auto *about = make(new QToolButton, "btnAbout");
  auto *help = make(new QToolButton, "btnhelp");
  auto *toolNext = make(new QToolButton, "btnNext2");
  auto *pushAbout = make(new QPushButton, "btnAbout");  // not a speed button: left alone
  int own = 0;
  // The handler must be connected before WireChildButtons runs, because an existing click handler
  // is what keeps the standard message off this button.
  QObject::connect(next, &QPushButton::clicked, [&] { ++own; });
  about->setToolTip("Designed");
  EXPECT_TRUE(HasClickHandler(next));
  EXPECT_FALSE(HasClickHandler(prev));

  TReceiver main;
  WireChildButtons(&screen, &main);
  EXPECT_EQ(about->toolTip(), "About Tax Zemra DI Form");
  EXPECT_EQ(pushAbout->toolTip(), "");
  for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{close, prev, next, about, help, toolNext, pushAbout})
    b->click();
  EXPECT_TRUE(main.Messages.empty()) << "posted, not sent";
  QApplication::processEvents();
  // Seven clicks give four messages, in click order: next runs its own handler, "btnNext2" is no
  // standard name, and the push button named btnAbout has the wrong class.
  EXPECT_EQ(main.Messages, (std::vector<uint32_t>{WM_CLOSE, WM_PREVSCREEN, WM_SHOWABOUT, WM_SHOWHELPCONTENTS}));
  EXPECT_EQ(own, 1);
}

}  // namespace
}  // namespace zm
