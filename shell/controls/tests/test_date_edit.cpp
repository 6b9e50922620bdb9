// The date edit: typed dates, the date keys, the calendar popup and the
// button.
#include "shell/controls/ControlErrors.h"
#include "shell/controls/EsDateEdit.h"
#include "shell/controls/tests/ControlsTest.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

namespace zm {
namespace {

// A calendar day of the tables below, encoded when a test runs (the tables
// are built before the date routines are ready).
struct TDay {
  int Day = 0, Month = 0, Year = 0;
  // Year 0 marks a row without a date. It gives 0, the value the edit answers when its text is
  // empty, and keeps EncodeDate from seeing a zero year.
  TDate Value() const { return Year != 0 ? EncodeDate(Year, Month, Day) : 0; }
};
// The order is day, month, year as in the shown texts, the reverse of what EncodeDate takes.
constexpr TDay D(int day, int month, int year) { return TDay{day, month, year}; }

class DateEditTest : public test::TControlsTest {
 protected:
  // The form is the parent and owns the edit, so this pointer is stale after TearDown until Make
  // runs again.
  TEsDateEdit *Edit = nullptr;
  int Exits = 0;
  int SetDates = 0;

  // Call once after each SetUp. The counters are reset here because the table tests run many rows
  // in one fixture object. The window is shown last, when the limits and handlers are already in
  // place.
  void Make(TRequiredFields required = rfAll, int epoch = 1935) {
    Exits = SetDates = 0;
    Edit = Add<TEsDateEdit>();
    // The attached label builds its caption from this name, so AttachedLabelFollowsTheEdit depends
    // on it.
    Edit->setObjectName("ebDate");
    Edit->SetRequiredFields(required);
    Edit->SetEpoch(epoch);
    Edit->OnExit = [this](TCustomNumEdit *) { ++Exits; };
    Edit->OnSetDate = [this](TEsCustomDateEdit *) { ++SetDates; };
    ShowForm();
  }
};

struct TTypedDate {
  const char *Typed;
  // The parts that must be typed. With 0 nothing is required and the missing parts come from
  // today, 15 March 2008: "7/8" becomes 07/08/2008, and "7" with rfDay becomes 07/03/2008.
  TRequiredFields Required;
  int Epoch;
  const char *Shown;  // after leaving (as typed when refused)
  TDay Date;
  const char *Error;  // nullptr: the exit completes
};

// Epoch 1935 opens a hundred-year window, so 50 is 1950 and 34 is 2034. Epoch 2000 counts back
// from today: 2008 - 70 = 1938, so 38 is 1938 but 37 is 2037. A day outside 1 to 31 is reported as
// a missing day, while 31/02 has valid parts and fails only as a whole date. A lone slash gives
// today even when all parts are required.
const TTypedDate TypedDates[] = {
    {"250607", rfAll, 1935, "25/06/2007", D(25, 6, 2007), nullptr},
    {"25062007", rfAll, 1935, "25/06/2007", D(25, 6, 2007), nullptr},
    {"7/8", rfAll, 1935, "7/8", {}, "Year is required"},
    {"7/8", 0, 1935, "07/08/2008", D(7, 8, 2008), nullptr},
    {"7", rfDay, 1935, "07/03/2008", D(7, 3, 2008), nullptr},
    {"32/01/2008", rfAll, 1935, "32/01/2008", {}, "Day is required"},
    {"00/01/2008", rfAll, 1935, "00/01/2008", {}, "Day is required"},
    {"1//2008", rfAll, 1935, "1//2008", {}, "Month is required"},
    {"31/02/2008", rfAll, 1935, "31/02/2008", {}, "Invalid date \"31/02/2008\""},
    {"31022008", rfAll, 1935, "31022008", {}, "Invalid date \"31/02/2008\""},
    {"25/06/50", rfAll, 1935, "25/06/1950", D(25, 6, 1950), nullptr},
    {"25/06/34", rfAll, 1935, "25/06/2034", D(25, 6, 2034), nullptr},
    {"1/1/37", rfAll, 2000, "01/01/2037", D(1, 1, 2037), nullptr},  // 2000: from 70 years back
    {"1/1/38", rfAll, 2000, "01/01/1938", D(1, 1, 1938), nullptr},
    {"1/1/05", rfAll, 0, "01/01/2005", D(1, 1, 2005), nullptr},
    {"1/1/99999", rfAll, 1935, "1/1/99999", {}, "Invalid date \"1/1/99999\""},
    {"", rfAll, 1935, "", {}, nullptr},
    {"", 0, 1935, "15/03/2008", D(15, 3, 2008), nullptr},
    {"/", rfAll, 1935, "15/03/2008", D(15, 3, 2008), nullptr},
};

TEST_F(DateEditTest, TypedDatesOnLeaving) {
  for (const TTypedDate &c : TypedDates) {
    SCOPED_TRACE(std::string(c.Typed) + " required " + std::to_string(c.Required) + " epoch " +
                 std::to_string(c.Epoch));
    // Each row gets a fresh window. The framework has already called SetUp once and calls TearDown
    // once more at the end; both stand repetition because SetUp replaces the form and resetting an
    // empty pointer does nothing.
    SetUp();
    Make(c.Required, c.Epoch);
    Enter(Edit);
    QTest::keyClicks(Edit, c.Typed);
    Leave();
    EXPECT_EQ(Edit->Text(), c.Shown);
    if (c.Error) {
      EXPECT_EQ(Boxes(), std::vector<std::string>{c.Error});
      // A refused text brings the focus back to the edit, and OnExit must not have run.
      EXPECT_TRUE(Edit->hasFocus());
      EXPECT_EQ(Exits, 0);
    } else {
      EXPECT_TRUE(Boxes().empty()) << (Boxes().empty() ? "" : Boxes()[0]);
      EXPECT_EQ(Exits, 1);
      EXPECT_EQ(Edit->Date(), c.Date.Value());
    }
    EXPECT_EQ(c.Epoch, Edit->Epoch());  // the window of 2000 is worked out per reading
    TearDown();
  }
}

TEST_F(DateEditTest, OwnerTextWithAMonthName) {
  Make();
  // The handler rewrites the text before it is parsed, so the field can hold a short code. The
  // year 07 then falls in the default 1935 window and becomes 2007.
  Edit->OnGetDate = [](TEsCustomDateEdit *, std::string &text) {
    if (text == "1") text = "25 JUN 07";
    if (text == "2") text = "25 JU 07";
    if (text == "3") text = "25 XYZ 07";
  };
  Edit->SetText("1");
  EXPECT_EQ(Edit->Date(), D(25, 6, 2007).Value());
  EXPECT_EQ(Edit->Text(), "1");  // reading the date leaves the text
  Edit->SetText("2");
  EXPECT_EQ(Edit->Date(), D(25, 6, 2007).Value());  // the first month that starts so
  Edit->SetText("3");
  // Reading the date directly throws, whereas leaving the field shows the error in a box.
  EXPECT_THROW(Edit->Date(), EEssentialsError);
}

// Keys pressed in the field on a given day, starting from a text.
struct TKeyCase {
  TDay Today;
  const char *Start;
  const char *Keys;
  const char *Shown;
};

// The first press goes to the edge of the period holding the date; a press on that edge moves one
// period on. F and L use a year from 1 July to 30 June: from 15 March 2008, F gives 01/07/2007 and
// then 01/07/2006. H goes to the month's end: 15/06 gives 30/06, then a month later 30/07, which
// is not a month's end, so the third press gives 31/07. An empty field counts from today, and
// letter case does not matter.
const TKeyCase KeyCases[] = {
    {D(15, 3, 2008), "", "F", "01/07/2007"},
    {D(15, 3, 2008), "", "FF", "01/07/2006"},
    {D(15, 3, 2008), "", "L", "30/06/2008"},
    {D(15, 3, 2008), "", "ll", "30/06/2009"},
    {D(15, 8, 2008), "", "F", "01/07/2008"},
    {D(15, 8, 2008), "", "L", "30/06/2009"},
    {D(31, 1, 2008), "31/01/2008", "+", "01/02/2008"},
    {D(31, 1, 2008), "31/12/2008", "=", "01/01/2009"},
    {D(1, 1, 2008), "01/01/2008", "-", "31/12/2007"},
    {D(1, 1, 2008), "", "+", "02/01/2008"},
    {D(15, 6, 2008), "", "H", "30/06/2008"},
    {D(15, 6, 2008), "", "HH", "30/07/2008"},
    {D(15, 6, 2008), "", "HHH", "31/07/2008"},
    {D(15, 3, 2008), "", "M", "01/03/2008"},
    {D(15, 3, 2008), "", "MM", "01/02/2008"},
    {D(15, 3, 2008), "", "Y", "01/01/2008"},
    {D(15, 3, 2008), "", "YY", "01/01/2007"},
    {D(15, 3, 2008), "", "R", "31/12/2008"},
    {D(15, 3, 2008), "", "RR", "31/12/2009"},
    {D(15, 3, 2008), "", "W", "09/03/2008"},   // a Saturday: back to Sunday
    {D(15, 3, 2008), "", "WW", "02/03/2008"},
    {D(15, 3, 2008), "", "K", "15/03/2008"},   // already the week's last day
    {D(15, 3, 2008), "", "KK", "22/03/2008"},
    {D(15, 3, 2008), "10/03/2008", "K", "15/03/2008"},
    {D(15, 3, 2008), "01/01/2000", "t", "15/03/2008"},
};

TEST_F(DateEditTest, DateKeys) {
  for (const TKeyCase &c : KeyCases) {
    SCOPED_TRACE(std::string(c.Start) + " " + c.Keys);
    SetUp();
    // This day overrides the fixture's 15 March 2008 for the row, and must be set before the keys
    // are pressed.
    TScopedToday today(c.Today.Value());
    Make();
    Edit->SetText(c.Start);
    Enter(Edit);
    QTest::keyClicks(Edit, c.Keys);
    EXPECT_EQ(Edit->Text(), c.Shown);
    // OnSetDate runs once for each key, so "HHH" must count 3, not just the final date.
    EXPECT_EQ(SetDates, int(strlen(c.Keys)));
    EXPECT_TRUE(Boxes().empty());
    TearDown();
  }
}

TEST_F(DateEditTest, DayStepsLeaveTheFieldFirst) {
  Make();
  Edit->SetText("31/01/2008");
  Enter(Edit);
  QTest::keyClick(Edit, '+');
  // The step runs the exit handling first, so OnExit is counted although the focus stays in the
  // field.
  EXPECT_EQ(Exits, 1);
  EXPECT_EQ(Edit->Text(), "01/02/2008");
  // A text that is no date stops the key with the reading's error.
  Edit->SetText("31/02/2008");
  QTest::keyClick(Edit, '-');
  QTest::keyClick(Edit, 'M');
  // One box for each key: both read the current text first and give up, leaving the text and the
  // exit count as they were.
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Invalid date \"31/02/2008\"", "Invalid date \"31/02/2008\""}));
  EXPECT_EQ(Edit->Text(), "31/02/2008");
  EXPECT_EQ(Exits, 1);
  EXPECT_TRUE(Edit->hasFocus());
  // Without the advanced keys and steps, letters and signs are refused keys.
  Edit->SetAdvancedKeys(false);
  Edit->SetAllowIncDec(false);
  Edit->clear();
  QTest::keyClicks(Edit, "T+1");
  EXPECT_EQ(Edit->Text(), "1");
  // T and + are refused with a beep each; only the digit is typed.
  EXPECT_EQ(Dialogs.Beeps, 2);
}

TEST_F(DateEditTest, CalendarPopupChoosesADate) {
  Make();
  Edit->SetText("10/03/2008");
  Enter(Edit);
  QTest::keyClick(Edit, Qt::Key_Down, Qt::AltModifier);
  // The same calendar object is used through the rest of the test: closing hides it, so the
  // pointer stays good when the popup opens again.
  QCalendarWidget *calendar = Edit->Calendar();
  ASSERT_NE(calendar, nullptr);
  EXPECT_TRUE(calendar->isVisible());
  EXPECT_TRUE(Edit->PopupIsOpen());
  EXPECT_EQ(calendar->selectedDate(), QDate(2008, 3, 10));
  EXPECT_EQ(Exits, 0);  // the text was read, but the field was not left
  EXPECT_GE(calendar->width(), Edit->PopupCalWidth());
  // The calendar opens below the edit, with two pixels of overlap allowed for the frame.
  EXPECT_GE(calendar->mapToGlobal(QPoint(0, 0)).y(), Edit->mapToGlobal(QPoint(0, Edit->height() - 2)).y());

  // Moving with the keys follows in the text and keeps the calendar open.
  QWidget *view = QApplication::focusWidget();
  // The focus sits on a child inside the calendar, so the keys must be sent to that widget.
  ASSERT_TRUE(calendar->isAncestorOf(view));
  QTest::keyClick(view, Qt::Key_Right);
  EXPECT_EQ(Edit->Text(), "11/03/2008");
  EXPECT_TRUE(calendar->isVisible());
  QTest::keyClick(view, Qt::Key_Return);
  EXPECT_FALSE(calendar->isVisible());
  EXPECT_FALSE(Edit->PopupIsOpen());
  EXPECT_EQ(Edit->Text(), "11/03/2008");
  EXPECT_TRUE(Edit->hasFocus());
  // Ten is the position after the last character of dd/mm/yyyy.
  EXPECT_EQ(Edit->cursorPosition(), 10);

  // Esc closes it and leaves the date alone.
  Edit->Button()->click();
  ASSERT_TRUE(calendar->isVisible());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(calendar->isVisible());
  EXPECT_EQ(Edit->Text(), "11/03/2008");
  EXPECT_TRUE(Edit->hasFocus());

  // An empty field opens on today.
  Edit->clear();
  Edit->PopupOpen();
  EXPECT_EQ(calendar->selectedDate(), QDate(2008, 3, 15));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(Edit->Text(), "15/03/2008");
  Leave();
  // Three popup openings and two choices add no exit; only the real Leave counts.
  EXPECT_EQ(Exits, 1);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(DateEditTest, ChoosingFromTheButtonLeavesTheFieldThatHadTheFocus) {
  Make();
  int otherExits = 0;
  auto *amount = Add<TCustomNumEdit>();
  amount->SetNumericType(TNumericType::ntCurrency);
  amount->OnExit = [&](TCustomNumEdit *) { ++otherExits; };
  // The window is already visible, so a child added now is shown explicitly before it is given the
  // focus.
  amount->show();
  amount->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(amount, "12");
  Edit->Button()->click();
  ASSERT_TRUE(Edit->PopupIsOpen());
  EXPECT_EQ(otherExits, 0);  // the popup took the focus, the field was not left
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(Edit->Text(), "15/03/2008");
  EXPECT_TRUE(Edit->hasFocus());
  // The exit held back while the popup was open completes once the choice puts the focus in the
  // date edit. The normal background colour shows that the amount field was really left.
  EXPECT_EQ(otherExits, 1);
  EXPECT_EQ(amount->palette().color(QPalette::Base), amount->NormalColor());
}

TEST_F(DateEditTest, CalendarOpensAboveAnEditNearTheBottom) {
  Make();
  const QRect work = Form->screen()->availableGeometry();
  // A QRect's bottom is its last row, hence the + 1. With a work area ending at row 599 and a form
  // 140 high, the top goes to 460 and the form fills rows 460 to 599.
  Form->move(work.left() + 10, work.bottom() - Form->height() + 1);
  // Lets the move take effect before the popup works out its place from the edit's screen
  // position.
  QCoreApplication::processEvents();
  Edit->PopupOpen();
  ASSERT_NE(Edit->Calendar(), nullptr);
  EXPECT_LT(Edit->Calendar()->geometry().bottom(), Edit->mapToGlobal(QPoint(0, 0)).y());
  Edit->PopupClose();
}

TEST_F(DateEditTest, Button) {
  Make();
  EXPECT_GT(Edit->Button()->width(), 0);
  EXPECT_LE(Edit->Button()->geometry().right(), Edit->width() - 1);  // at the right edge
  // The last column is width - 1, so the button may stop up to three pixels short of it, leaving
  // room for a frame.
  EXPECT_GE(Edit->Button()->geometry().right(), Edit->width() - 4);
  EXPECT_GE(Edit->Button()->width(), 16);
  Edit->SetReadOnly(true);
  EXPECT_FALSE(Edit->Button()->isEnabled());
  Edit->PopupOpen();  // a read-only date is not changed through the calendar
  EXPECT_FALSE(Edit->PopupIsOpen());
  Edit->SetReadOnly(false);
  EXPECT_TRUE(Edit->Button()->isEnabled());
  Edit->SetShowButton(false);
  EXPECT_EQ(Edit->Button()->size(), QSize(0, 0));
  EXPECT_EQ(Edit->Version(), "1.08");
}

TEST_F(DateEditTest, DateSetterShowsTheDate) {
  Make();
  Edit->SetDate(D(1, 7, 2007).Value());
  EXPECT_EQ(Edit->Text(), "01/07/2007");
  // QLineEdit clears the modified flag when its text is set from code, so the setter has to raise
  // it again.
  EXPECT_TRUE(Edit->isModified());
  EXPECT_EQ(SetDates, 1);
  // 0 stands for no date: it empties the text and reads back as 0.
  Edit->SetDate(0);
  EXPECT_EQ(Edit->Text(), "");
  EXPECT_EQ(Edit->Date(), 0);
  EXPECT_EQ(Edit->MaxLength(), 10);
  EXPECT_EQ(Edit->NumericType(), TNumericType::ntNone);
}

}  // namespace
}  // namespace zm

namespace zm {
namespace {

TEST_F(DateEditTest, BadInputStaysWithinLimits) {
  Make();
  Enter(Edit);
  // The paste is accepted but cut to the ten places of the field, so it answers true although most
  // digits are lost.
  EXPECT_TRUE(Edit->PasteText(QString(100 * 1024, QLatin1Char('9'))));
  EXPECT_EQ(Edit->Text(), "9999999999");  // ten places at most
  QTest::keyClick(Edit, '9');
  EXPECT_EQ(Edit->Text(), "9999999999");
  Leave();
  // Ten digits without separators match no date form, so the whole text is reported as the day.
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Invalid day \"9999999999\""});
  EXPECT_TRUE(Edit->hasFocus());
  Edit->clear();
  // An invisible direction mark or a line break refuses the whole paste; the good characters
  // around it are not kept.
  EXPECT_FALSE(Edit->PasteText(QString::fromUtf8("\u200f01/01/2008")));
  EXPECT_FALSE(Edit->PasteText("01/01/2008\n"));
  EXPECT_EQ(Edit->Text(), "");
  EXPECT_EQ(Exits, 0);
}

TEST_F(DateEditTest, AttachedLabelFollowsTheEdit) {
  Make();
  // Taken out of the layout, which would otherwise overrule the geometry set next.
  Layout->removeWidget(Edit);
  Edit->setGeometry(40, 60, 120, 24);
  TEsLabelInfo &info = Edit->EsLabelInfo();
  EXPECT_FALSE(info.Visible());
  info.SetVisible(true);
  QLabel *label = info.Label();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "ebDateLabel");
  EXPECT_EQ(label->parentWidget(), Edit->parentWidget());
  // The label stands directly above the edit, its bottom on the edit's top and their left sides
  // level.
  EXPECT_EQ(label->pos(), QPoint(40, 60 - label->height()));
  info.SetOffsetX(5);
  Edit->move(50, 100);
  EXPECT_EQ(label->pos(), QPoint(55, 100 - label->height()));
  info.SetLabelBelow(true);
  // Below the edit the top is 100 + 24 = 124, and the offset still gives 50 + 5 = 55 across.
  EXPECT_EQ(label->pos(), QPoint(55, 124));
  delete label;  // freed by someone else
  // The label info must notice that its label was deleted, or the next call would use a dead
  // pointer. Showing again makes a new label, and hiding lets go of it.
  EXPECT_FALSE(info.Visible());
  info.SetVisible(true);
  info.SetVisible(false);
  EXPECT_EQ(info.Label(), nullptr);
}

}  // namespace
}  // namespace zm
