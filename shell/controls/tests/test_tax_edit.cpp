// The numeric and tax edit: typed texts and what leaving the field makes of
// them, the keystroke filter, the paste paths and the refused exit.
#include "shell/controls/CustomNumEdit.h"
#include "shell/controls/NumberText.h"
#include "shell/controls/tests/ControlsTest.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include <cmath>

namespace zm {
namespace {

using enum TNumericType;

// Fixture around one edit on the test form. Make has to run first, since Edit is null until then;
// Enter and Leave then move the focus in and out, and Boxes, Dialogs.Beeps and Exits record what
// the edit did about it.
class TaxEditTest : public test::TControlsTest {
 protected:
  TTaxEdit *Edit = nullptr;
  // Counts OnExit calls, so it stays at 0 when an exit is refused before the handler runs.
  int Exits = 0;

  // Resets the count and replaces Edit, so it can run several times within one test. Type and
  // handler are set before the form is shown; further settings go on after this call because the
  // type brings its own presets.
  void Make(TNumericType type) {
    Exits = 0;
    Edit = Add<TTaxEdit>();
    Edit->setObjectName("edit");
    Edit->SetNumericType(type);
    Edit->OnExit = [this](TCustomNumEdit *) { ++Exits; };
    ShowForm();
  }
};

// Typed into the field (which selects its text on entry), then left.
struct TTypedCase {
  const char *Name;
  TNumericType Type;
  int MaxLength;     // -1: as the type sets it
  int Decimals;      // -1: as the type sets it
  double MinVal, MaxVal;  // Validate when they differ
  bool Mandatory;
  const char *Initial;  // set through NumValue (numbers) or as text; nullptr: none
  const char *Typed;  // nullptr: nothing typed; "": the text deleted
  const char *Shown;  // the text after leaving (as typed when refused)
  double Value;       // NumValue after leaving; NaN: not a number type
  const char *Error;  // the box; nullptr: the exit completes
};

// NaN equals nothing, itself included, so the loop has to ask std::isnan before it compares a
// value.
const double NA = std::nan("");

// Rows worth tracing: 12.5 as currency gives 13 and 12.125 as cents gives 12.12. Both are exact
// ties in binary, so they tell the two roundings apart: half to even would make the first 12, half
// away from zero would make the second 12.13. A typed zero is expected as kTypedZero, an emptied
// field as plain 0. The date "7/8" carries no year, so the 2008 it expects comes from outside the
// row.
const TTypedCase TypedCases[] = {
    {"currency", ntCurrency, -1, -1, 0, 0, false, nullptr, "123", "123", 123, nullptr},
    {"currency minus typed last", ntCurrency, -1, -1, 0, 0, false, nullptr, "123-", "-123", -123, nullptr},
    {"currency takes no point", ntCurrency, -1, -1, 0, 0, false, nullptr, "12.5", "125", 125, nullptr},
    {"currency rounds half away", ntCurrency, -1, -1, 0, 0, false, "12.5", nullptr, "13", 13, nullptr},
    {"typed zero passes min 1", ntCurrency, -1, -1, 1, 100, false, nullptr, "0", "0", kTypedZero, nullptr},
    {"empty clears", ntCurrency, -1, -1, 0, 0, false, "55", "", "", 0, nullptr},
    {"typed number kept without range check", ntCurrency, -1, -1, 0, 0, false, "5", "77", "77", 77, nullptr},
    {"out of range", ntCurrency, -1, -1, 1, 999, false, nullptr, "1000", "1000", 1000,
     "Value must be between 1 and 999"},
    {"mandatory", ntCurrency, -1, -1, 0, 0, true, nullptr, "", "", 0, "This field is mandatory and MUST be completed"},
    {"cents room for decimals", ntCurrencyCnt, 8, 2, 0, 0, false, nullptr, "123456.789", "12345.78", 12345.78,
     nullptr},
    {"cents halves to even", ntCurrencyCnt, -1, -1, 0, 0, false, nullptr, "12.125", "12.12", 12.12, nullptr},
    {"cents typed zero", ntCurrencyCnt, -1, -1, 0, 0, false, nullptr, "0.00", "0.00", kTypedZero, nullptr},
    {"percentage", ntPercentage, -1, 2, 0, 0, false, nullptr, "12.5", "12.50%", 12.5, nullptr},
    {"numeric", ntNumeric, 5, -1, 0, 0, false, nullptr, "042", "42", 42, nullptr},
    {"numeric zero", ntNumeric, 5, -1, 0, 0, false, nullptr, "0", "0", kTypedZero, nullptr},
    {"dec2", ntDec2, -1, -1, 0, 0, false, nullptr, "1234.5", "1234.50", 1234.5, nullptr},
    {"cpi", ntCPI, 6, 1, 0, 0, false, nullptr, "99.95", "100.0", 100, nullptr},
    {"lone decimal point", ntCurrencyCnt, -1, -1, 0, 0, false, nullptr, ".", ".", NA,
     "'.' is not a valid floating point value"},
    {"abn", ntABN, 11, -1, 0, 0, false, nullptr, "23456789050", "23 456 789 050", NA, nullptr},
    {"abn wrong", ntABN, 11, -1, 0, 0, false, nullptr, "23456789051", "23456789051", NA,
     "Invalid Australian Business Number (ABN)"},
    {"abn blank passes", ntABN, 11, -1, 0, 0, false, nullptr, "", "", NA, nullptr},
    {"tfn", ntTFN, -1, -1, 0, 0, false, nullptr, "123456782", "123 456 782", NA, nullptr},
    {"tfn wrong", ntTFN, -1, -1, 0, 0, false, nullptr, "123456789", "123456789", NA, "Invalid Tax File Number (TFN)"},
    {"acn", ntACN, -1, -1, 0, 0, false, nullptr, "123456780", "123 456 780", NA, nullptr},
    {"acn wrong", ntACN, -1, -1, 0, 0, false, nullptr, "123456781", "123456781", NA, "Invalid ACN/ARBN"},
    {"sfn", ntSFN, -1, -1, 0, 0, false, nullptr, "123456780", "1234 567 80", NA, nullptr},
    {"sfn wrong", ntSFN, -1, -1, 0, 0, false, nullptr, "123456781", "123456781", NA, "Invalid SFN"},
    {"din", ntDIN, -1, -1, 0, 0, false, nullptr, "123456735", "00 123 456 735", NA, nullptr},
    {"din wrong", ntDIN, -1, -1, 0, 0, false, nullptr, "123456736", "123456736", NA,
     "Invalid Document Indentification Number (DIN)"},
    {"egn", ntEGN, -1, -1, 0, 0, false, nullptr, "12345677", "123 456 77", NA, nullptr},
    {"egn wrong", ntEGN, -1, -1, 0, 0, false, nullptr, "00000000", "00000000", NA, "Invalid Employer group number"},
    {"date ddmmyy", ntDate, -1, -1, 0, 0, false, nullptr, "250607", "25/06/2007", NA, nullptr},
    {"date with separators", ntDate, -1, -1, 0, 0, false, nullptr, "1/2/08", "01/02/2008", NA, nullptr},
    {"date day and month", ntDate, -1, -1, 0, 0, false, nullptr, "7/8", "07/08/2008", NA, nullptr},
    {"date impossible", ntDate, -1, -1, 0, 0, false, nullptr, "31022008", "31/02/2008", NA,
     "The date must be in dd/mm/yyyy format !"},
    {"date day zero", ntDate, -1, -1, 0, 0, false, nullptr, "00/01/2008", "00/01/2008", NA,
     "The date must be in dd/mm/yyyy format !"},
    {"date year zero", ntDate, -1, -1, 0, 0, false, nullptr, "01/01/0000", "01/01/0000", NA,
     "The date must be in dd/mm/yyyy format !"},
    {"phone unchanged", ntPhone, -1, -1, 0, 0, false, nullptr, "0299998888", "0299998888", NA, nullptr},
    {"words capitalised", ntNone, -1, -1, 0, 0, false, nullptr, "john smith", "John Smith", NA, nullptr},
};

// Runs every row on a fresh form by calling SetUp and TearDown by hand. The framework makes its
// own calls around the whole test as well, so SetUp runs twice before the first row and TearDown
// twice after the last; both must stand being repeated.
TEST_F(TaxEditTest, TypedTextsOnLeaving) {
  for (const TTypedCase &c : TypedCases) {
    SCOPED_TRACE(c.Name);
    SetUp();
    Make(c.Type);
    // Overrides come after Make because SetNumericType sets length and decimals itself; applied
    // earlier they could be overwritten. A negative entry leaves the preset alone.
    if (c.MaxLength >= 0) Edit->SetMaxLength(c.MaxLength);
    if (c.Decimals >= 0) Edit->SetDecimals(uint16_t(c.Decimals));
    Edit->SetMinVal(c.MinVal);
    Edit->SetMaxVal(c.MaxVal);
    // Equal limits switch the range check off. With 0 and 0 a typed 123 passes, while 1 and 999
    // refuse 1000.
    Edit->SetValidate(c.MinVal != c.MaxVal);
    Edit->SetMandatory(c.Mandatory);
    // std::stod throws on text that does not start with a number, so an Initial has to be numeric.
    if (c.Initial) Edit->SetNumValue(std::stod(c.Initial));
    Enter(Edit);
    // Entering has selected the text, so the first key replaces it: 5 becomes 77, not 577. An
    // empty Typed needs its own branch, as keyClicks would send nothing for it; one Backspace then
    // deletes the whole selection, as with the 55.
    if (c.Typed && *c.Typed)
      QTest::keyClicks(Edit, c.Typed);
    else if (c.Typed)
      QTest::keyClick(Edit, Qt::Key_Backspace);
    Leave();
    EXPECT_EQ(Edit->Text(), c.Shown);
    if (c.Error) {
      // Comparing the whole list also proves that the refusal showed one box, not several.
      EXPECT_EQ(Boxes(), std::vector<std::string>{c.Error});
      EXPECT_TRUE(Edit->hasFocus());
      // The refused text is left fully selected, so the next key typed replaces it.
      EXPECT_EQ(Edit->selectedText(), Edit->text());
      EXPECT_EQ(Exits, 0);
    } else {
      EXPECT_TRUE(Boxes().empty()) << (Boxes().empty() ? "" : Boxes()[0]);
      EXPECT_TRUE(Other->hasFocus());
      EXPECT_EQ(Exits, 1);
      // The value is compared only after a completed exit, and only for rows that give a number.
      if (!std::isnan(c.Value)) {
        EXPECT_DOUBLE_EQ(Edit->NumValue(), c.Value);
      }
    }
    TearDown();
  }
}

// Follows one field through entering and leaving twice. Leaving groups the eleven ABN digits as
// 2-3-3-3, entering strips the blanks again, and the colours change with the focus. The second
// half does the same for alignment.
TEST_F(TaxEditTest, AbnEnteredAgainShowsBareDigitsLeftAlignedOnRed) {
  Make(ntCurrencyCnt);
  // Switching from a number type means the ABN type must work on a field that already had another
  // type's presets.
  Edit->SetNumericType(ntABN);
  Edit->SetText("23456789050");
  Enter(Edit);
  Leave();
  EXPECT_EQ(Edit->Text(), "23 456 789 050");
  EXPECT_EQ(Edit->palette().color(QPalette::Text), QColor(Qt::black));
  Enter(Edit);
  EXPECT_EQ(Edit->Text(), "23456789050");
  // Red base with white text marks the focused field; black text came back when it was left.
  EXPECT_EQ(Edit->palette().color(QPalette::Base), QColor(255, 0, 0));
  EXPECT_EQ(Edit->palette().color(QPalette::Text), QColor(Qt::white));

  Leave();
  Edit->SetNumericType(ntCurrency);  // right-aligned, but left while focused
  Edit->SetText("5");
  // Alignment() is the edit's own property and keeps the right-hand setting. The lower-case
  // alignment() below is what Qt is drawing with, and only that one changes with the focus.
  EXPECT_EQ(Edit->Alignment(), TAlignment::taRightJustify);
  Enter(Edit);
  EXPECT_TRUE(Edit->alignment() & Qt::AlignLeft);
  Leave();
  EXPECT_TRUE(Edit->alignment() & Qt::AlignRight);
  EXPECT_EQ(Edit->palette().color(QPalette::Base), Edit->NormalColor());
}

// Beeps are never reset here, so each expected count is the running total: one more for every
// refused key.
TEST_F(TaxEditTest, KeystrokeFilter) {
  Make(ntCurrency);
  Enter(Edit);
  // Traced: 1 and 2 go in, the letter is refused with a beep, 3 follows, and the minus typed last
  // moves to the front, giving -123.
  QTest::keyClicks(Edit, "12a3-");
  EXPECT_EQ(Edit->Text(), "-123");
  EXPECT_EQ(Dialogs.Beeps, 1);  // the letter
  QTest::keyClicks(Edit, "-");
  EXPECT_EQ(Edit->Text(), "-123");
  EXPECT_EQ(Dialogs.Beeps, 2);  // a second minus
  // Keys that produce no text pass without a beep.
  QTest::keyClick(Edit, Qt::Key_Home);
  // Home has put the cursor before the minus, so Delete removes that sign and -123 becomes 123.
  QTest::keyClick(Edit, Qt::Key_Delete);
  QTest::keyClick(Edit, Qt::Key_Escape);
  EXPECT_EQ(Edit->Text(), "123");
  EXPECT_EQ(Dialogs.Beeps, 2);
  // Nothing beyond single-byte characters is typed in, whatever the type.
  Edit->SetNumericType(ntNone);
  Edit->SetValidChars("");
  // A euro sign and a right-to-left mark, sent as hand-made key events that carry the text without
  // a known key code. Each is refused with a beep, taking the count from 2 to 4.
  for (const char *typed : {"\u20ac", "\u200f"}) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(typed));
    QApplication::sendEvent(Edit, &key);
  }
  EXPECT_EQ(Edit->Text(), "123");
  EXPECT_EQ(Dialogs.Beeps, 4);

  // Room for the separator and the decimals: longer than MaxLength - Decimals - 2 refuses.
  Edit->SetNumericType(ntCurrencyCnt);
  // With two decimals the limit is 8 - 2 - 2 = 4. At length 4 the digit 5 is still taken, because
  // 4 is not longer than 4; at length 5 the 6 is refused. The point and two decimals then fill the
  // field to eight characters.
  Edit->SetMaxLength(8);
  Edit->selectAll();
  QTest::keyClicks(Edit, "123456");
  EXPECT_EQ(Edit->Text(), "12345");
  EXPECT_EQ(Dialogs.Beeps, 5);
  QTest::keyClicks(Edit, ".12.");
  EXPECT_EQ(Edit->Text(), "12345.12");
  EXPECT_EQ(Dialogs.Beeps, 6);  // the second point
  // A selection that typing replaces does not count against the room.
  Edit->selectAll();
  // All eight characters are selected, so the 7 is judged against the text that would remain,
  // which is empty.
  QTest::keyClicks(Edit, "7");
  EXPECT_EQ(Edit->Text(), "7");
  EXPECT_TRUE(Boxes().empty());
}

// Setting a data type or numeric type changes other properties too, so each preset is read back
// through the property it alters. Later parts cover an unreadable character list and the date
// limits.
TEST_F(TaxEditTest, PresetsAndBadValidChars) {
  Make(ntNone);
  Edit->SetATODataType(TATODataType::atQuestion);
  EXPECT_EQ(Edit->MaxLength(), 1);
  EXPECT_EQ(Edit->ValidChars(), "Y, ,N");
  Edit->SetATODataType(TATODataType::atEmailAddress);
  EXPECT_FALSE(Edit->CapitaliseWords());
  Edit->SetNumericType(ntDec2);
  EXPECT_EQ(Edit->Decimals(), 2);
  // This limit does not cut the formatted result: the dec2 row types the six characters 1234.5 and
  // shows 1234.50, which is seven.
  EXPECT_EQ(Edit->MaxLength(), 6);
  EXPECT_EQ(Edit->Alignment(), TAlignment::taRightJustify);
  EXPECT_TRUE(Boxes().empty());

  // A..Z is a proper range but "ab" is neither a range nor a single character. One bad item voids
  // the whole list, so the set ends up empty instead of keeping A to Z.
  Edit->SetValidChars("A..Z,ab");
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Bad ValidChars property A..Z,ab !"});
  EXPECT_EQ(Edit->ValidCharSet(), TCharSet());
  // An overlong list is cut to 100 characters when it is stored.
  Edit->SetValidChars(std::string(150, 'x'));
  EXPECT_EQ(Edit->ValidChars().size(), 100u);

  // Setting a limit moves a date already held. 1 March lies under the December maximum and stays,
  // the June minimum lifts it to 1 June, and the May maximum pulls it down to 1 May. The limit set
  // last wins, even where it falls below the minimum.
  Edit->SetDateValue(EncodeDate(2008, 3, 1));
  Edit->SetMaxDate(EncodeDate(2008, 12, 31));
  Edit->SetMinDate(EncodeDate(2008, 6, 1));
  EXPECT_EQ(Edit->DateValue(), EncodeDate(2008, 6, 1));
  Edit->SetMaxDate(EncodeDate(2008, 5, 1));
  EXPECT_EQ(Edit->DateValue(), EncodeDate(2008, 5, 1));
}

// SetText does not go through the keystroke filter, so the x gets into the field. The check on
// leaving is what catches it, with a box and one beep.
TEST_F(TaxEditTest, InvalidCharactersSetByTheProgramAreRefusedOnLeaving) {
  Make(ntPCode);
  Edit->SetText("20x0");
  Enter(Edit);
  Leave();
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Result contains invalid characters"});
  EXPECT_TRUE(Edit->hasFocus());
  EXPECT_EQ(Dialogs.Beeps, 1);
}

// Differs from the mandatory currency row: the box appears and the focus comes back in both, but
// here OnExit still runs and EnteredDate reports a blank date.
TEST_F(TaxEditTest, MandatoryBlankDateCompletesItsExit) {
  Make(ntDate);
  Edit->SetMandatory(true);
  Enter(Edit);
  Leave();
  EXPECT_EQ(Boxes(), std::vector<std::string>{"This field is mandatory and MUST be completed"});
  EXPECT_EQ(Edit->EnteredDate(), kBlankEnteredDate);
  EXPECT_EQ(Exits, 1);
  EXPECT_TRUE(Edit->hasFocus());
}

// When Edit refuses its exit and takes the focus back, the second field loses it in turn. That
// field is mandatory and empty too, so running its own exit would open another box and pull the
// focus again. One box and no second exit show that the chain stops.
TEST_F(TaxEditTest, ARefusedExitDoesNotBounceBetweenTwoRefusingEdits) {
  Make(ntCurrency);
  auto *second = Add<TTaxEdit>();
  second->SetNumericType(ntCurrency);
  // Added after Make has shown the form, so it is shown explicitly before the focus is sent to it.
  second->show();
  Edit->SetMandatory(true);
  second->SetMandatory(true);
  int secondExits = 0, secondEnters = 0;
  second->OnExit = [&](TCustomNumEdit *) { ++secondExits; };
  second->OnEnter = [&](TCustomNumEdit *) { ++secondEnters; };
  Enter(Edit);
  second->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_TRUE(Edit->hasFocus());
  EXPECT_EQ(secondExits, 0);
  EXPECT_EQ(second->palette().color(QPalette::Base), second->NormalColor());
}

// The focus colour belongs to the field that has the focus, whatever window
// had the focus meanwhile: a field clicked while its window was not active
// yet takes it over, and the field left runs its exit.
TEST_F(TaxEditTest, OnlyTheFocusedFieldKeepsTheFocusColourAfterAnotherWindow) {
  enum class TOther { HelpWindow, Box };
  for (TOther kind : {TOther::HelpWindow, TOther::Box}) {
    for (bool clickTaxEdit : {true, false}) {
      SCOPED_TRACE(testing::Message() << "window " << int(kind) << (clickTaxEdit ? ", tax edit" : ", plain edit"));
      // Drops the previous round's form first. Edit points at nothing usable from here until Make
      // assigns a new one.
      Form.reset();
      SetUp();
      Make(ntNone);
      Edit->SetText("123456782");
      auto *second = Add<TTaxEdit>();
      second->show();
      QWidget *clicked = clickTaxEdit ? static_cast<QWidget *>(second) : Other;
      Enter(Edit);
      // The later colour checks mean something only if the field really had the focus colour, so
      // the test stops here otherwise.
      ASSERT_EQ(Edit->palette().color(QPalette::Base), QColor(255, 0, 0));

      QWidget other(nullptr, kind == TOther::Box ? Qt::Dialog : Qt::Window);
      other.resize(200, 100);
      other.show();
      QApplication::setActiveWindow(&other);
      ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
      // Still its window's focus while the other window has it.
      EXPECT_EQ(Edit->palette().color(QPalette::Base), QColor(255, 0, 0));
      EXPECT_EQ(Exits, 0);
      // In an inactive window Qt only notes which child is to have the focus and hands it over on
      // activation. Edit already lost the focus to the other window, so this change brings it no
      // second focus-out; its exit and colour must still be settled when the form is active again.
      clicked->setFocus(Qt::MouseFocusReason);  // the click reaches the form before it is active again
      other.close();
      QApplication::setActiveWindow(Form.get());
      ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
      // Lets events still queued by the activation run before the state is read.
      QApplication::processEvents();

      EXPECT_EQ(QApplication::focusWidget(), clicked);
      EXPECT_EQ(Edit->palette().color(QPalette::Base), Edit->NormalColor());
      EXPECT_EQ(Edit->palette().color(QPalette::Text), QColor(Qt::black));
      EXPECT_EQ(Exits, 1);  // left once, with its exit
      EXPECT_EQ(second->palette().color(QPalette::Base),
                clickTaxEdit ? QColor(255, 0, 0) : second->NormalColor());
      EXPECT_TRUE(Boxes().empty());
    }
  }

  // A field whose exit refuses its text takes the focus back, and keeps the colour alone.
  Form.reset();
  SetUp();
  Make(ntABN);
  // Ends in 1 where the valid number of the table ends in 0, so the exit is refused.
  Edit->SetText("23456789051");
  auto *second = Add<TTaxEdit>();
  second->show();
  Enter(Edit);
  QWidget help;
  help.show();
  QApplication::setActiveWindow(&help);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
  second->setFocus(Qt::MouseFocusReason);
  help.close();
  QApplication::setActiveWindow(Form.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  QApplication::processEvents();
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Invalid Australian Business Number (ABN)"});
  // The click had already made the second field the form's focus; the refusal takes it back, and
  // the second field must not keep the red.
  EXPECT_EQ(QApplication::focusWidget(), Edit);
  EXPECT_EQ(Edit->palette().color(QPalette::Base), QColor(255, 0, 0));
  EXPECT_EQ(second->palette().color(QPalette::Base), second->NormalColor());
  EXPECT_EQ(Exits, 0);
}

// ---- pasting ----

TEST_F(TaxEditTest, EveryPastePathGoesThroughTheOneCheck) {
  // The same all-or-nothing rule is tried through each route into the field: bad text changes
  // nothing and adds one box, good text goes in. The box count climbs from 1 to 5 across the test.
  Make(ntNumeric);
  const std::string refused = "Cannot perform paste, text contains invalid characters";
  QClipboard *clipboard = QGuiApplication::clipboard();
  Enter(Edit);

  // Shortcut.
  clipboard->setText("12a");
  // The text is refused whole: the 12 in front of the letter is not kept.
  QTest::keyClick(Edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Edit->Text(), "");
  EXPECT_EQ(Boxes(), std::vector<std::string>{refused});
  clipboard->setText("12");
  QTest::keyClick(Edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Edit->Text(), "12");

  // Context menu: its Paste entry, and no entry that inserts control characters.
  clipboard->setText("3x");
  bool sawPaste = false, sawSubmenu = false;
  // Has to be queued before the menu event is sent: the menu runs its own event loop inside that
  // call, and this timer fires there. The flags are therefore set by the time sendEvent returns.
  QTimer::singleShot(0, [&] {
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    // Inside a lambda this leaves only the lambda; the test itself goes on.
    ASSERT_NE(menu, nullptr);
    for (QAction *a : menu->actions()) {
      sawSubmenu |= a->menu() != nullptr;
      if (TCustomNumEdit::IsPasteAction(a)) {
        sawPaste = true;
        a->trigger();
      }
    }
    // Ends the menu's event loop; without it the sendEvent below would keep waiting.
    menu->close();
  });
  QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), Edit->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(Edit, &menuEvent);
  EXPECT_TRUE(sawPaste);
  EXPECT_FALSE(sawSubmenu);
  EXPECT_EQ(Edit->Text(), "12");
  EXPECT_EQ(Boxes().size(), 2u);

  // Drag and drop from elsewhere.
  QMimeData dropped;
  dropped.setText("4\x01");
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Edit, &enter);
  // Entering is accepted although the dragged text holds a control character; the refusal comes
  // only with the drop.
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Edit, &drop);
  EXPECT_EQ(Edit->Text(), "12");
  EXPECT_EQ(Boxes().size(), 3u);
  // The drag events point at this same object, so the enter event can be sent again with the new
  // text.
  dropped.setText("45");
  QApplication::sendEvent(Edit, &enter);
  QDropEvent goodDrop(QPointF(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Edit, &goodDrop);
  // The drop lands near the left edge, before the existing text, so 45 and 12 make 4512.
  EXPECT_EQ(Edit->Text(), "4512");
  Edit->SetText("12");
  // Moves the cursor behind the 12, so that the committed 5 below makes 125.
  Edit->end(false);

  // An input method's committed text.
  QInputMethodEvent composed;
  // A digit followed by an invisible right-to-left mark. The commit is refused as a whole, so the
  // 5 does not go in either.
  composed.setCommitString(QString::fromUtf8("5\u200f"));
  QApplication::sendEvent(Edit, &composed);
  EXPECT_EQ(Edit->Text(), "12");
  EXPECT_EQ(Boxes().size(), 4u);
  QInputMethodEvent good;
  good.setCommitString("5");
  QApplication::sendEvent(Edit, &good);
  EXPECT_EQ(Edit->Text(), "125");

  // The middle button pastes the selection where the platform has one.
  if (clipboard->supportsSelection()) {
    clipboard->setText("9z", QClipboard::Selection);
    QTest::mouseClick(Edit, Qt::MiddleButton);
    EXPECT_EQ(Edit->Text(), "125");
    EXPECT_EQ(Boxes().size(), 5u);
  }
}

// The blanks between the groups pass the paste check, and leaving the field does not double or
// drop them.
TEST_F(TaxEditTest, PastedIdentifiersKeepTheirBlanks) {
  Make(ntTFN);
  Enter(Edit);
  EXPECT_TRUE(Edit->PasteText("123 456 782"));
  EXPECT_EQ(Edit->Text(), "123 456 782");
  Leave();
  EXPECT_EQ(Edit->Text(), "123 456 782");
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(TaxEditTest, BadInputStaysWithinLimits) {
  Make(ntNone);  // a new edit: every key, no length limit of its own
  Enter(Edit);
  // 102400 characters are offered and the paste succeeds, but what is kept stays within 32767, the
  // default maximum length of a QLineEdit.
  EXPECT_TRUE(Edit->PasteText(QString(100 * 1024, QLatin1Char('x'))));
  EXPECT_LE(Edit->text().size(), 32767);
  Edit->clear();
  // A tab, a line break, the right-to-left mark as its three UTF-8 bytes, and the delete
  // character. Each refuses the whole text, so the field stays empty.
  for (const char *bad : {"a\tb", "line\nbreak", "\xe2\x80\x8f" "rtl", "nul\x7f"}) {
    EXPECT_FALSE(Edit->PasteText(QString::fromUtf8(bad))) << bad;
    EXPECT_EQ(Edit->Text(), "");
  }

  // 400 digits form no number a return can hold: the exit is refused.
  Edit->SetNumericType(ntNumeric);
  // Forgets the boxes of the refused pastes, so the count below belongs to the exit alone.
  Dialogs.Shown.clear();
  // Every character is a valid digit, so the paste passes. The number is close to 10 to the power
  // 400, beyond the largest double of about 1.8 times 10 to the power 308, so the conversion on
  // leaving fails.
  EXPECT_TRUE(Edit->PasteText(QString(400, QLatin1Char('9'))));
  Leave();
  EXPECT_EQ(Edit->Text(), std::string(400, '9'));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].find("is not a valid floating point value"), std::string::npos);
  EXPECT_TRUE(Edit->hasFocus());
  EXPECT_EQ(Exits, 0);
}

}  // namespace
}  // namespace zm
