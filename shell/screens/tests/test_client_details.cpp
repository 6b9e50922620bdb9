// The Client Details screen: the claim lines between the return and the
// grid, and, in the main window, the road of an edit typed through the
// keyboard: the check when a field is left, the field stored by number and
// the validity indicator following; then a whole claim typed into a new
// return, saved and read back through the field-access library.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include <dlfcn.h>

#include <gtest/gtest.h>

#include "fieldaccess/zm2008di.h"
#include "returndata/DIFormFileObject.h"
#include "returndata/codelists/GLUItemList.h"
#include "returndata/codelists/GLVItemList.h"
#include "shell/controls/EsDateEdit.h"
#include "shell/controls/TextLbl.h"
#include "shell/screens/ClaimGrid.h"
#include "shell/screens/ClientDetails.h"
#include "shell/screens/ScreenNavigator.h"
#include "shell/screens/tests/ScreensTestSupport.h"
#include "validation/rules/RuleClock.h"

namespace zm {
namespace {

using Texts = std::vector<std::string>;

// ---- the claim lines without the grid ----

class ClaimLinesTest : public ::testing::Test {
 protected:
  // Each row points at its entry in loaded, so that vector must outlive the rows and must not grow
  // while they are in use.
  std::vector<TGridLine> Rows(const std::vector<TLoadedLine> &loaded) {
    std::vector<TGridLine> rows;
    for (const TLoadedLine &line : loaded) rows.push_back({line.Shown, &line});
    return rows;
  }
  TGLUItemList Activities;
  TGLVItemList FuelTypes;
};

TEST_F(ClaimLinesTest, StoredLinesShowTheirChoicesAndComeBackUnchanged) {
  // A code no list holds, a quantity that is no number, and an incomplete last line.
  const Texts stored{"road", "DSL", "1500", "ZZZZ", "LPG", "12abc", "AGRI"};
  // The stored form is one flat list with three texts to a line: seven texts make two whole lines
  // and a third that has only its activity.
  const auto loaded = LoadClaimLines(stored, Activities, FuelTypes);
  ASSERT_EQ(loaded.size(), 3u);
  EXPECT_EQ(loaded[0].Shown, (std::array<std::string, 3>{"ROAD - Road Transport", "DSL - Diesel", "1500"}));
  EXPECT_EQ(loaded[1].Shown, (std::array<std::string, 3>{"ZZZZ", "LPG - Liquid Petroleum Gas", "12abc"}));
  EXPECT_EQ(loaded[2].Shown, (std::array<std::string, 3>{"AGRI - Agriculture", "", ""}));
  // The first line comes back as "road", although it was shown as "ROAD - Road Transport": a row
  // that still matches its loaded line gives back the stored texts, not the codes of its choices.
  EXPECT_EQ(StoreClaimLines(Rows(loaded), Activities, FuelTypes), stored);

  // A line the user adds goes before the incomplete one, which stays last.
  auto rows = Rows(loaded);
  // A null pointer marks a row that has no loaded line behind it. In a flat list a line of one
  // text would shift the lines after it, so the new line's three texts must come before "AGRI".
  rows.push_back({{"FISH - Fishing", "LNG - Liquefied Natural Gas", "7"}, nullptr});
  EXPECT_EQ(StoreClaimLines(rows, Activities, FuelTypes),
            (Texts{"road", "DSL", "1500", "ZZZZ", "LPG", "12abc", "FISH", "LNG", "7", "AGRI"}));
}

TEST_F(ClaimLinesTest, ChangedAndNewRowsAreStoredOnlyWhenComplete) {
  const auto loaded = LoadClaimLines({"ROAD", "DSL", "1500"}, Activities, FuelTypes);
  const struct {
    std::array<std::string, 3> Cells;
    Texts Stored;
  } cases[] = {
      {{"ROAD - Road Transport", "DSL - Diesel", "2000"}, {"ROAD", "DSL", "2000"}},
      {{"rail - RAIL TRANSPORT", "dsl - diesel", "5"}, {"RAIL", "DSL", "5"}},  // the choice ignoring case
      {{"ROAD - Road Transport", "DSL - Diesel", "   "}, {}},                   // blank quantity
      {{"", "DSL - Diesel", "5"}, {}},
      {{"Road haulage", "DSL - Diesel", "5"}, {"", "DSL", "5"}},  // a text that matches no choice
  };
  // Each case runs twice, once as a changed version of the loaded line and once as a new row, and
  // both must store the same. A blank cell drops the whole line, whereas "Road haulage" is not
  // blank, so its line is kept with an empty code.
  for (const auto &c : cases) {
    EXPECT_EQ(StoreClaimLines({{c.Cells, &loaded[0]}}, Activities, FuelTypes), c.Stored) << c.Cells[0];
    EXPECT_EQ(StoreClaimLines({{c.Cells, nullptr}}, Activities, FuelTypes), c.Stored) << c.Cells[0];
  }
}

TEST_F(ClaimLinesTest, QuantityTotalReadsDecimalDigitsOnly) {
  // Only "10", "25", " 5" and "-3" are read, which gives 37. The empty text, the words, the
  // hexadecimal forms and the exponent add nothing and don't spoil the total.
  EXPECT_EQ(QuantityTotal({"10", "25", "", "abc", "$10", "0x10", " 5", "-3", "1e3"}), 35 + 5 - 3);
  EXPECT_EQ(ReadQuantity("$10"), std::nullopt);
  EXPECT_EQ(ReadQuantity("-9223372036854775808"), INT64_MIN);
  // One more than the largest 64-bit value, so there is no number to answer; the line above is the
  // smallest value that still fits.
  EXPECT_EQ(ReadQuantity("9223372036854775808"), std::nullopt);
  // Both texts can be read, but their sum doesn't fit in 64 bits. The total is then absent rather
  // than wrapped round to a negative number.
  EXPECT_EQ(QuantityTotal({"9223372036854775807", "1"}), std::nullopt);
}

TEST_F(ClaimLinesTest, TypeAheadExtendsThePrefixAndRestartsWithAKeyThatMatchesNothing) {
  const Texts items = ChoiceTexts(Activities);
  std::string prefix;
  // The caller keeps the prefix between keys. "m" gives the first match, MARI; the next key makes
  // it "mi", which only MINE answers.
  EXPECT_EQ(items[size_t(TypeAheadKey(items, prefix, 'm'))], "MARI - Marine Transport");
  EXPECT_EQ(items[size_t(TypeAheadKey(items, prefix, 'i'))], "MINE - Mining operations");
  EXPECT_EQ(prefix, "mi");
  // "mix" matches nothing, so the search starts again with "x" alone, which matches nothing
  // either. The answer is -1, yet the prefix is now "x" and the next key is tried behind it.
  EXPECT_EQ(TypeAheadKey(items, prefix, 'x'), -1);
  EXPECT_EQ(prefix, "x");
  EXPECT_EQ(items[size_t(TypeAheadKey(items, prefix, 'f'))], "FISH - Fishing");  // "xf" matches nothing
  EXPECT_EQ(items[size_t(TypeAheadKey(items, prefix, 's'))], "FSTY - Forestry");
  prefix.clear();
  EXPECT_EQ(TypeAheadKey(items, prefix, 'q'), -1);
  // From an empty prefix a key without a match leaves the prefix empty, unlike the "x" above,
  // which replaced a prefix already begun.
  EXPECT_EQ(prefix, "");
}

// ---- the screen in the main window ----

class ClientDetailsTest : public test::TScreensTest {
 protected:
  // The real Client Details and Finalisation screens.
  TfmClientDetails &OpenScreen(const std::string &file = "") {
    TScreenClassList classes = BuiltScreenClasses();
    classes.push_back(ScreenClass<test::TStandInValidation>("TfmValidation"));
    if (file.empty())
      Open(classes);
    else
      Open(classes, {"RETURN=123", "DIR=" + Home.DataDir()});
    auto *screen = dynamic_cast<TfmClientDetails *>(Nav().ChildForm());
    // EXPECT is used because gtest's ASSERT macros return without a value and can't stand in a
    // function that answers a reference.
    EXPECT_NE(screen, nullptr);
    return *screen;
  }
  // A return written to 123.FRM of the data folder.
  void WriteReturn(const std::function<void(TDIFormFileObject &)> &fill) {
    auto form = TDIFormFileObject::Create();
    form->FileName = Home.DataDir() + "/123.FRM";
    // The values are filled in before the save, and a test must call this before
    // OpenScreen("123"), which reads the file.
    fill(*form);
    ASSERT_TRUE(form->SaveToFile());
  }
  static QWidget *Focus() { return QApplication::focusWidget(); }
  // Focus() is asked once for the whole text, so every character goes to the widget that had the
  // focus at the start. Text meant for two fields needs a call for each, with a Tab or Enter
  // between them.
  static void Type(const char *text) { QTest::keyClicks(Focus(), text); }
  static void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(Focus(), key, mods); }
  static void Tab() { Key(Qt::Key_Tab); }
  // Empties the focused edit and types text. Ctrl+A carries its control
  // character, as keys from the X server do.
  static void Retype(const char *text) {
    QTest::sendKeyEvent(QTest::Click, Focus(), Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    // Delete removes the selection made by Ctrl+A, so Retype("") leaves the field empty.
    Key(Qt::Key_Delete);
    Type(text);
  }
  // Values the screen refuses, each typed into its field, which is answered, and named by its box.
  using TRefusal = std::pair<std::string, std::function<QLineEdit *(TfmClientDetails &)>>;
  static std::vector<TRefusal> Refusals() {
    // Each function ends with the focus still in the field, so the value is typed but not yet
    // checked; the test chooses the way of leaving. The first text of each pair is compared with
    // the box word for word.
    return {
        {"Quantity cannot exceed 11 characters",
         [](TfmClientDetails &s) {
           s.sgData->setFocus();
           s.sgData->setCurrentCell(1, 2);
           Retype("123456789012");
           // The editor belongs to the cell and is not a member of the screen, so it can only be
           // found through the focus once the cell has been made current.
           return qobject_cast<QLineEdit *>(Focus());
         }},
        {"Invalid Excise ID Number (EIN)",
         [](TfmClientDetails &s) {
           s.ebEIN->setFocus();
           Retype("0123456");
           return static_cast<QLineEdit *>(s.ebEIN);
         }},
        {"Invalid date \"31/02/2008\"",
         [](TfmClientDetails &s) {
           s.ebEarliestPurchaseDate->setFocus();
           Retype("31022008");
           return static_cast<QLineEdit *>(s.ebEarliestPurchaseDate);
         }},
    };
  }
  // Answers from the return in memory. Tests about saving load the file into a second object
  // instead.
  std::string Field(int32_t field) const { return Main->FormFile->GetFieldValue(field); }
  std::string Indicator() const { return Main->btnVErrors->text().toStdString(); }
  // Null unless the focus is in a cell with a list of choices, so a test can also use it to see
  // whether such an editor is open.
  QComboBox *Combo() const { return qobject_cast<QComboBox *>(Focus()); }

  // Today is fixed at 20/07/2008 for as long as the fixture lives. Checks against the current date
  // therefore give the same result on every run, and 21/07/2008 is always tomorrow.
  TScopedToday Clock{EncodeDate(2008, 7, 20)};
};

TEST_F(ClientDetailsTest, OpensFirstWithTheReturnsValuesAndItsTexts) {
  TfmClientDetails &s = OpenScreen();
  EXPECT_TRUE(Dialogs.Shown.empty());
  EXPECT_EQ(Nav().ShownIndex, 0);
  EXPECT_EQ(s.HelpContext, 15001);
  EXPECT_EQ(s.lblTitle->text(), "Client Details");
  EXPECT_EQ(s.lblTaxZemra->text(), "Energy Grants Credit Scheme");
  EXPECT_EQ(s.lblClientDetailSummary->text(), "Kestrel Haulage Pty Ltd");
  EXPECT_EQ(s.lblEIN->text(), "Excise ID Number (EIN)");
  EXPECT_EQ(s.lblEINNote->text(), "Note: This is not a TFN");
  EXPECT_EQ(s.TextLbl1->Text(), (QStringList{"Australian Business ", "Number (ABN)"}));
  EXPECT_EQ(s.lblEarliestPurchaseDate->text(), "Earliest Fuel Purchase Date");
  EXPECT_EQ(s.lblLatestPurchaseDate->text(), "Latest Fuel Purchase Date");
  EXPECT_EQ(s.lblDeclarationDate->text(), "Date Declaration Signed");
  EXPECT_EQ(s.lblTimeTakenToComplete->text(), "Time Taken to Complete Form");
  EXPECT_EQ(s.lblQuantityTotalTitle->text(), "Quantity Total");
  EXPECT_EQ(s.sgData->horizontalHeaderItem(0)->text(), "Activity");
  EXPECT_EQ(s.sgData->horizontalHeaderItem(1)->text(), "Fuel Type");
  EXPECT_EQ(s.sgData->horizontalHeaderItem(2)->text(), "Quantity");
  EXPECT_EQ(s.sgData->rowCount(), 19);

  EXPECT_EQ(Focus(), s.ebEIN);
  EXPECT_EQ(s.ebEIN->Text(), "123456782");
  EXPECT_EQ(s.sgData->CellText(0, 0), "ROAD - Road Transport");
  EXPECT_EQ(s.sgData->CellText(1, 2), "420");
  EXPECT_EQ(s.sgData->CellText(2, 0), "");
  EXPECT_EQ(s.ebEarliestPurchaseDate->Text(), "01/07/2007");
  EXPECT_EQ(s.ebLatestPurchaseDate->Text(), "30/06/2008");
  EXPECT_EQ(s.ebDeclarationDate->Text(), "15/07/2008");
  EXPECT_EQ(s.ebTimeTakenToComplete->Text(), "30");
  // The sum of the two example lines: 1500 + 420.
  EXPECT_EQ(s.lblQuantityTotal->text(), "1920");

  // Tab order: identifiers, grid, dates and time, Next, Close.
  const std::vector<QWidget *> order{s.ebABN, s.ebABNDivision, nullptr, s.ebEarliestPurchaseDate,
                                     s.ebLatestPurchaseDate, s.ebDeclarationDate, s.ebTimeTakenToComplete,
                                     s.btnNext, s.btnClose};
  // The null entry stands for the grid, where the focus lands in a cell editor inside it and not
  // on the grid itself; Holds() covers both. The next Tab must leave the grid altogether rather
  // than move to the next cell.
  for (QWidget *next : order) {
    Tab();
    if (next)
      EXPECT_EQ(Focus(), next) << next->objectName().toStdString();
    else
      EXPECT_TRUE(s.sgData->Holds(Focus()));
  }
  EXPECT_TRUE(Dialogs.Shown.empty());
  EXPECT_EQ(Indicator(), "No V-Errors");
}

TEST_F(ClientDetailsTest, LoadingOnlyShowsValues) {
  WriteReturn([](TDIFormFileObject &f) {
    f.SetFieldValue(diTaxAgentNumber, "13000");
    f.SetFieldValue(diABN, "23456789050");
    f.SetFieldValue(diABNDivision, "0");
    f.SetFieldValue(diEIN, "0123456");
    f.SetFieldValue(diDeclarationDate, "31022008");  // no date
    f.SetFieldValue(diEarliestPurchase, "30062008");
    f.SetFieldValue(diLatestPurchase, "01072007");  // before the earliest
    f.SetFieldValue(diMinutesTaken, "0");
    f.SetFieldValue(diEntityName, std::string(50, 'E') + "X");
  });
  TfmClientDetails &s = OpenScreen("123");
  // The stored EIN, the zero minutes and the purchase dates in the wrong order would each bring up
  // a box if typed. Loading must not run those checks, or a return with old mistakes could not be
  // opened quietly.
  EXPECT_TRUE(Dialogs.Shown.empty());
  EXPECT_EQ(s.ebABN->Text(), "23 456 789 050");
  EXPECT_EQ(s.ebEIN->Text(), "0123456");
  // 31/02/2008 can't be shown as a date, so the edit is empty, while the stored text stays as it
  // was (compared below).
  EXPECT_EQ(s.ebDeclarationDate->Text(), "");
  // The name has 51 characters; the label shows the first 50 followed by dots.
  EXPECT_EQ(s.lblClientDetailSummary->text().toStdString(), std::string(50, 'E') + "...");
  // Nothing was stored back.
  EXPECT_EQ(Field(diABN), "23456789050");
  EXPECT_EQ(Field(diDeclarationDate), "31022008");
  EXPECT_EQ(Main->FormFile->ReadMultiValue(diClaimLines), Texts{});
}

TEST_F(ClientDetailsTest, IdentifiersAreCheckedStoredAndRevalidatedWhenLeft) {
  TfmClientDetails &s = OpenScreen();
  ASSERT_EQ(Focus(), s.ebEIN);

  // A wrong EIN: the box, the focus kept, nothing stored.
  for (const char *wrong : {"0123456", "123456789", "123456"}) {
    // Emptied on every round, so that the comparison sees exactly the boxes of this attempt; a
    // second box for one Tab would fail it.
    Dialogs.Shown.clear();
    Retype(wrong);
    Tab();
    EXPECT_EQ(DialogTexts(), Texts{"Invalid Excise ID Number (EIN)"}) << wrong;
    EXPECT_EQ(Focus(), s.ebEIN);
    // Still the value from opening: an identifier that fails its check must not replace the stored
    // one. Dates and the time taken behave differently and are stored even when refused.
    EXPECT_EQ(Field(diEIN), "123456782");
  }
  Dialogs.Shown.clear();
  // Eight digits are accepted as well as the nine of the example, whereas 123456789 was refused
  // above: the length alone doesn't decide.
  Retype("12345677");
  Tab();
  EXPECT_TRUE(Dialogs.Shown.empty());
  EXPECT_EQ(Focus(), s.ebABN);
  EXPECT_EQ(Field(diEIN), "12345677");
  EXPECT_EQ(Indicator(), "No V-Errors");

  // The ABN: the control's own check, then stored without blanks, shown grouped.
  Type("23456789051");
  Tab();
  EXPECT_EQ(DialogTexts(), Texts{"Invalid Australian Business Number (ABN)"});
  EXPECT_EQ(Focus(), s.ebABN);
  // The field was empty at the start and stays so. The number typed differs from the accepted one
  // below only in its last digit, so its form is right and its check fails.
  EXPECT_EQ(Field(diABN), "");
  Dialogs.Shown.clear();
  Retype("23456789050");
  Tab();
  EXPECT_EQ(Field(diABN), "23456789050");
  EXPECT_EQ(s.ebABN->Text(), "23 456 789 050");
  EXPECT_EQ(Focus(), s.ebABNDivision);

  // The division: 1 to 999, or empty.
  for (const char *wrong : {"0", "000"}) {
    Dialogs.Shown.clear();
    Retype(wrong);
    Tab();
    EXPECT_EQ(DialogTexts(), Texts{"Value must be between 1 and 999"}) << wrong;
    EXPECT_EQ(Focus(), s.ebABNDivision);
    EXPECT_EQ(Field(diABNDivision), "");
  }
  Dialogs.Shown.clear();
  Retype("999");
  Tab();
  EXPECT_TRUE(Dialogs.Shown.empty());
  EXPECT_EQ(Field(diABNDivision), "999");
  EXPECT_TRUE(s.sgData->Holds(Focus()));

  // An ABN put in with blanks between its groups is stored without them.
  s.ebABN->setFocus();
  s.ebABN->SetText("53 004 085 616");
  // Moving the focus by code runs the same check and store as Tab does, although the text was set
  // without any key.
  s.ebABNDivision->setFocus();
  EXPECT_EQ(Field(diABN), "53004085616");

  // The EIN emptied: accepted and stored.
  s.ebEIN->setFocus();
  Retype("");
  Tab();
  EXPECT_TRUE(Dialogs.Shown.empty());
  EXPECT_EQ(Field(diEIN), "");
}

TEST_F(ClientDetailsTest, DatesAndTimeAreStoredEvenWhenTheirCheckFails) {
  TfmClientDetails &s = OpenScreen();
  ASSERT_EQ(Indicator(), "No V-Errors");

  // A declaration date of tomorrow: the box, the focus back, and yet stored and revalidated.
  s.ebDeclarationDate->setFocus();
  Retype("21072008");
  Tab();
  EXPECT_EQ(DialogTexts(), Texts{"Date Declaration Made must be today's date or earlier."});
  EXPECT_EQ(Focus(), s.ebDeclarationDate);
  EXPECT_EQ(Field(diDeclarationDate), "21072008");
  // The indicator has to follow the stored field. It would still read "No V-Errors" if the refused
  // date were kept back from the return.
  EXPECT_EQ(Indicator(), "V-Errors");
  Dialogs.Shown.clear();
  Retype("20072008");  // today passes
  Tab();
  EXPECT_TRUE(Dialogs.Shown.empty());
  EXPECT_EQ(Field(diDeclarationDate), "20072008");
  EXPECT_EQ(Indicator(), "No V-Errors");
  EXPECT_EQ(Focus(), s.ebTimeTakenToComplete);

  // Time taken: 0 in any spelling is refused, yet stored; empty passes.
  for (const char *zero : {"0", "000"}) {
    Dialogs.Shown.clear();
    Retype(zero);
    Tab();
    EXPECT_EQ(DialogTexts(), Texts{"Zero (0) not allowed for Time Taken to Complete Form."}) << zero;
    EXPECT_EQ(Focus(), s.ebTimeTakenToComplete);
    // Stored as typed: "000" is not shortened to "0".
    EXPECT_EQ(Field(diMinutesTaken), zero);
  }
  Dialogs.Shown.clear();
  Retype("45");
  Tab();
  EXPECT_TRUE(Dialogs.Shown.empty());
  EXPECT_EQ(Field(diMinutesTaken), "45");

  // Purchase dates: the latest before the earliest is refused on either field; the same day passes.
  s.ebLatestPurchaseDate->setFocus();
  // Six digits are enough: 300607 is read as 30/06/2007 and stored with all four digits of the
  // year. That is one day before the earliest date, 01/07/2007.
  Retype("300607");
  Tab();
  EXPECT_EQ(DialogTexts(), Texts{"Earliest Fuel Purchase Date must be earlier than Latest Fuel Purchase Date."});
  EXPECT_EQ(Focus(), s.ebLatestPurchaseDate);
  EXPECT_EQ(Field(diLatestPurchase), "30062007");
  Dialogs.Shown.clear();
  Retype("01072007");
  Tab();
  EXPECT_TRUE(Dialogs.Shown.empty());
  EXPECT_EQ(Field(diLatestPurchase), "01072007");

  // Only one date set: no order check; an empty date stores an empty field.
  s.ebEarliestPurchaseDate->setFocus();
  Retype("");
  Tab();
  EXPECT_TRUE(Dialogs.Shown.empty());
  EXPECT_EQ(Field(diEarliestPurchase), "");
  // An empty date passes the field's own check without a box, but the return as a whole is no
  // longer valid without it.
  EXPECT_EQ(Indicator(), "V-Errors");

  // An impossible date never reaches the screen: the date edit keeps it.
  s.ebEarliestPurchaseDate->setFocus();
  Retype("31022008");
  Tab();
  EXPECT_EQ(Focus(), s.ebEarliestPurchaseDate);
  EXPECT_EQ(Field(diEarliestPurchase), "");
}

TEST_F(ClientDetailsTest, GridTypeAheadChoosesAndLeavingTheGridStoresTheLines) {
  TfmClientDetails &s = OpenScreen();
  // The grid is entered by Tab from the field before it, which opens the editor of the first cell,
  // a list of activities.
  s.ebABNDivision->setFocus();
  Tab();
  ASSERT_NE(Combo(), nullptr);
  EXPECT_EQ(Combo()->currentText(), "ROAD - Road Transport");
  EXPECT_EQ(Combo()->count(), 11);

  Type("m");
  EXPECT_EQ(Combo()->currentText(), "MARI - Marine Transport");
  // The selected part shows how much has been matched, in the spelling of the choice: "m" was
  // typed and "M" is selected.
  EXPECT_EQ(Combo()->lineEdit()->selectedText(), "M");
  Type("i");
  EXPECT_EQ(Combo()->currentText(), "MINE - Mining operations");
  EXPECT_EQ(Combo()->lineEdit()->selectedText(), "MI");
  Type("x");
  EXPECT_EQ(Combo()->currentText(), "");
  // "mix" and "x" both match nothing, so the choice is cleared. An index of -1 means that no
  // earlier choice is left behind an empty text.
  EXPECT_EQ(Combo()->currentIndex(), -1);
  // The prefix still holds "x". "xf" fails and the search starts again with "f", then "fs" finds
  // Forestry without the user clearing anything.
  Type("fs");
  EXPECT_EQ(Combo()->currentText(), "FSTY - Forestry");
  Key(Qt::Key_Return);  // on to the fuel type
  EXPECT_EQ(s.sgData->currentColumn(), 1);
  ASSERT_NE(Combo(), nullptr);
  EXPECT_EQ(Combo()->count(), 8);
  Type("l");
  EXPECT_EQ(Combo()->currentText(), "LIKE - Like Fuels");
  Type("z");  // "lz" matches nothing, nor does "z" alone
  EXPECT_EQ(Combo()->currentText(), "");
  Type("ln");
  EXPECT_EQ(Combo()->currentText(), "LNG - Liquefied Natural Gas");
  Type("i");  // "lni" matches nothing: starts again with "i"
  EXPECT_EQ(Combo()->currentText(), "");
  // After the unmatched "i" the same happens: "il" fails, "l" starts again, and "li" finds LIKE.
  Type("li");
  EXPECT_EQ(Combo()->currentText(), "LIKE - Like Fuels");
  Key(Qt::Key_Return);
  Type("10");
  Key(Qt::Key_Return);  // the next line
  // The total follows each cell as it is left, 10 + 420 here, while the claim lines in the return
  // wait until the focus leaves the grid.
  EXPECT_EQ(s.lblQuantityTotal->text(), "430");
  EXPECT_EQ(s.sgData->currentRow(), 1);
  EXPECT_EQ(s.sgData->currentColumn(), 0);
  // Still in the grid: nothing stored yet.
  EXPECT_EQ(Main->FormFile->ReadMultiValue(diClaimLines), (Texts{"ROAD", "DSL", "1500", "AGRI", "DSL", "420"}));

  // Two Enters pass the activity and the fuel type of the second line without changing them and
  // reach its quantity.
  Key(Qt::Key_Return);
  Key(Qt::Key_Return);
  Retype("25");
  Key(Qt::Key_Return);
  EXPECT_EQ(s.lblQuantityTotal->text(), "35");
  // A new line missing its quantity is not stored; Backspace empties a choice.
  Type("r");
  // The third line gets an activity, and a fuel type that Backspace empties again, so it has one
  // of its three texts when Tab leaves the grid and is not part of the stored list.
  Key(Qt::Key_Return);
  Type("d");
  Key(Qt::Key_Backspace);
  EXPECT_EQ(Combo()->currentText(), "");
  Key(Qt::Key_Return);
  Tab();
  EXPECT_EQ(Focus(), s.ebEarliestPurchaseDate);
  EXPECT_EQ(Main->FormFile->ReadMultiValue(diClaimLines),
            (Texts{"FSTY", "LIKE", "10", "AGRI", "DSL", "25"}));
  EXPECT_TRUE(Dialogs.Shown.empty());
  EXPECT_EQ(Indicator(), "No V-Errors");

  // A quantity of twelve characters is refused, eleven pass.
  s.sgData->setFocus();
  s.sgData->setCurrentCell(1, 2);
  Retype("123456789012");
  Key(Qt::Key_Return);
  EXPECT_EQ(DialogTexts(), Texts{"Quantity cannot exceed 11 characters"});
  EXPECT_EQ(s.sgData->currentColumn(), 2);
  // The refused text lives only in the editor; the cell still holds its last accepted quantity.
  EXPECT_EQ(s.sgData->CellText(1, 2), "25");
  Key(Qt::Key_End);  // the refused text is selected
  // End first removed the selection, so Backspace takes one character and not the whole text. That
  // leaves eleven, the longest quantity accepted.
  Key(Qt::Key_Backspace);
  Key(Qt::Key_Return);
  EXPECT_EQ(s.sgData->CellText(1, 2), "12345678901");
}

// Boxes that take the focus as the program's boxes do: each is a modal
// window over the active one that becomes the active window until it is
// closed; what they show is recorded by the scripted service.
class TFocusTakingDialogs : public TDialogService {
 public:
  explicit TFocusTakingDialogs(TScriptedDialogService &record) : Record(record) {}
  TDialogButton Show(TDialogKind kind, const std::string &text, const std::vector<TDialogButton> &buttons,
                     const std::string &caption) override {
    // The active window must be noted before the box takes its place, since it has to be given the
    // activation back afterwards.
    QWidget *owner = QApplication::activeWindow();
    QDialog box(owner);
    // exec() below blocks, so the closing step is queued first and runs in the box's own event
    // loop. There it makes the box active, counts it and accepts it, which lets exec() return.
    QTimer::singleShot(0, &box, [this, &box] {
      QApplication::setActiveWindow(&box);
      if (QTest::qWaitForWindowActive(&box)) ++Activated;
      box.accept();
    });
    box.exec();
    if (owner) {  // as the window manager gives the focus back
      QApplication::setActiveWindow(owner);
      (void)QTest::qWaitForWindowActive(owner);
    }
    // The scripted service records the text and gives the answer only after the focus has gone
    // away and come back, the moment at which a cell editor could react a second time.
    return Record.Show(kind, text, buttons, caption);
  }
  void Beep() override { Record.Beep(); }

  TScriptedDialogService &Record;
  // Counts only boxes that really became the active window, so a test can tell that the focus was
  // truly taken and not just asked for.
  int Activated = 0;
};

TEST_F(ClientDetailsTest, ARefusedQuantityShowsOneBoxAndStaysInItsEditorForCorrection) {
  TfmClientDetails &s = OpenScreen();
  TFocusTakingDialogs boxes(Dialogs);
  // The service is a local object, so the fixture's own has to be put back at the end of the test,
  // before this one goes.
  SetDialogService(&boxes);
  s.sgData->setFocus();
  s.sgData->setCurrentCell(1, 2);
  Retype("123456789012");
  const QPoint firstCell = s.sgData->visualRect(s.sgData->model()->index(0, 0)).center();
  // The four ways run one after another on the same editor. Each must leave the refused text
  // waiting just as it found it, or the next way starts from the wrong state.
  const std::pair<const char *, std::function<void()>> leaving[] = {
      {"Enter", [] { Key(Qt::Key_Return); }},
      {"Tab", [] { Tab(); }},
      {"a click on another cell", [&] { QTest::mouseClick(s.sgData->viewport(), Qt::LeftButton, {}, firstCell); }},
      {"a click on another field", [&] { s.ebEIN->setFocus(Qt::MouseFocusReason); }},
  };
  for (const auto &[way, leave] : leaving) {
    Dialogs.Shown.clear();
    const int activated = boxes.Activated;
    leave();
    Settle();
    EXPECT_EQ(DialogTexts(), Texts{"Quantity cannot exceed 11 characters"}) << way;
    // One box for each attempt. Showing it takes the focus from the editor, and if that counted as
    // leaving the cell again there would be a second box.
    EXPECT_EQ(boxes.Activated, activated + 1) << way;
    auto *editor = qobject_cast<QLineEdit *>(Focus());
    ASSERT_NE(editor, nullptr) << way;
    EXPECT_EQ(editor->objectName(), "sgDataNumeric") << way;
    EXPECT_EQ(editor->text(), "123456789012") << way;
    // The whole text is selected, so that the next key replaces it; the correction below relies on
    // this and types without emptying the editor.
    EXPECT_EQ(editor->selectedText(), "123456789012") << way;
    EXPECT_EQ(s.sgData->currentRow(), 1) << way;
    EXPECT_EQ(s.sgData->currentColumn(), 2) << way;
    EXPECT_EQ(s.sgData->CellText(1, 2), "420") << way;
    // The click on the EIN must not leave it coloured as the focused field once the focus is back
    // in the grid.
    EXPECT_EQ(s.ebEIN->palette().color(QPalette::Base), s.ebEIN->NormalColor()) << way;
  }
  // Corrected in place: Enter stores it and moves on.
  Dialogs.Shown.clear();
  Type("12345678901");
  ASSERT_EQ(qobject_cast<QLineEdit *>(Focus())->text(), "12345678901");
  Key(Qt::Key_Return);
  EXPECT_EQ(DialogTexts(), Texts{});
  EXPECT_EQ(s.sgData->CellText(1, 2), "12345678901");
  EXPECT_EQ(s.sgData->currentRow(), 2);
  // 1500 + 12345678901. The total needs more than 32 bits, and the quantity that was refused has
  // left no trace in it.
  EXPECT_EQ(s.lblQuantityTotal->text(), "12345680401");
  Tab();
  EXPECT_EQ(Main->FormFile->ReadMultiValue(diClaimLines), (Texts{"ROAD", "DSL", "1500", "AGRI", "DSL", "12345678901"}));
  SetDialogService(&Dialogs);
}

// Boxes as a window manager has them: a box takes the activation, and
// when it has closed the window it came from is not active again yet (the
// focus comes back later). Here the box is a window that stays active.
class TBoxesLeaveTheWindowInactive : public TDialogService {
 public:
  explicit TBoxesLeaveTheWindowInactive(TScriptedDialogService &record) : Record(record) {
    // Installed for the lifetime of the object; the destructor hands over to the recording service
    // again. Declaring one inside a loop therefore limits it to that round.
    SetDialogService(this);
  }
  ~TBoxesLeaveTheWindowInactive() override { SetDialogService(&Record); }
  TDialogButton Show(TDialogKind kind, const std::string &text, const std::vector<TDialogButton> &buttons,
                     const std::string &caption) override {
    // The window is shown and not hidden again here, so it is still active when Show returns. The
    // code that asked then has to work while its own window is inactive.
    Box.show();
    Box.activateWindow();
    QApplication::setActiveWindow(&Box);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Box));
    return Record.Show(kind, text, buttons, caption);
  }
  void Beep() override { Record.Beep(); }

  TScriptedDialogService &Record;
  QWidget Box;
};

TEST_F(ClientDetailsTest, YesToSaveChangesStoresThePendingEditOrStaysForARefusedOne) {
  auto typeQuantity = [this](const char *quantity) {
    // The screen is looked up at each call because every round opens a new one; a reference kept
    // from an earlier round would be stale.
    auto &s = *dynamic_cast<TfmClientDetails *>(Nav().ChildForm());
    s.sgData->setFocus();
    // The example fills rows 0 and 1, so row 2 is the first empty one and the text typed here
    // becomes a third line.
    s.sgData->setCurrentCell(2, 0);
    Type("r");
    Key(Qt::Key_Return);
    Type("d");
    Key(Qt::Key_Return);
    Type(quantity);  // the editor is still open
  };
  auto typeABN = [this](const char *abn) {
    dynamic_cast<TfmClientDetails *>(Nav().ChildForm())->ebABN->setFocus();
    Type(abn);
  };
  const Texts example{"ROAD", "DSL", "1500", "AGRI", "DSL", "420"};
  const struct {
    const char *Name;
    std::function<void()> TypeIt;
    Texts Refused;  // the box of a refused value; none when it is stored
    std::string ABN;
    Texts Lines;
  } cases[] = {
      {"an ABN", [&] { typeABN("53004085616"); }, {}, "53004085616", example},
      {"a claim line", [&] { typeQuantity("800"); }, {}, "",
       {"ROAD", "DSL", "1500", "AGRI", "DSL", "420", "ROAD", "DSL", "800"}},
      {"a refused ABN", [&] { typeABN("23456789051"); }, {"Invalid Australian Business Number (ABN)"}, "", example},
      {"a refused quantity", [&] { typeQuantity("123456789012"); }, {"Quantity cannot exceed 11 characters"}, "",
       example},
  };
  const std::pair<const char *, std::function<void()>> closings[] = {
      {"the close box", [this] { Main->close(); }},
      {"File, Exit", [this] { Main->mnuExit->trigger(); }},
  };
  for (const auto &c : cases) {
    for (const auto &[closing, close] : closings) {
      SCOPED_TRACE(std::string(c.Name) + " and " + closing);
      OpenScreen();
      c.TypeIt();
      // Noted before closing, while the application still has a focus widget in the main window;
      // afterwards it shows whether the same control got the focus back.
      QWidget *typedInto = Focus();
      TBoxesLeaveTheWindowInactive boxes(Dialogs);
      Dialogs.Shown.clear();
      // The answer has to wait in the script before the window is closed, because the question is
      // asked inside the call to close().
      Dialogs.Answer(TDialogButton::Yes);
      close();
      Settle();
      // The question comes first, and only then does saving meet the refused value. A stored value
      // gives the question alone.
      Texts expected{"Save changes?"};
      expected.insert(expected.end(), c.Refused.begin(), c.Refused.end());
      EXPECT_EQ(DialogTexts(), expected);
      auto saved = TDIFormFileObject::Create();
      saved->FileName = Home.DataDir() + "/123.FRM";
      // Read back from the disk, because with an accepted value the window has closed by now. With
      // a refused one it shows that the file still holds the earlier values.
      ASSERT_TRUE(saved->LoadFromFile());
      EXPECT_EQ(saved->GetFieldValue(diABN), c.ABN);
      EXPECT_EQ(saved->ReadMultiValue(diClaimLines), c.Lines);
      if (c.Refused.empty()) {
        EXPECT_FALSE(Main->isVisible());
        continue;
      }
      // Refused: the window stays, the value waits in its control with the focus.
      EXPECT_TRUE(Main->isVisible());
      EXPECT_EQ(Main->focusWidget(), typedInto);
      // The length shows that all of the text is selected: twelve digits for the quantity, and
      // eleven for the ABN, still without the blanks of its groups.
      EXPECT_EQ(qobject_cast<QLineEdit *>(typedInto)->selectedText().toStdString().size(),
                c.Refused[0].starts_with("Quantity") ? 12u : 11u);
    }
  }
}

TEST_F(ClientDetailsTest, SaveClickedWhileAnotherWindowHasTheFocusStoresTheCellBeingTyped) {
  TfmClientDetails &s = OpenScreen();
  s.sgData->setFocus();
  s.sgData->setCurrentCell(1, 2);
  Retype("1600");
  QWidget help;
  help.show();
  QApplication::setActiveWindow(&help);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
  // This matters for the test: in an inactive window the editor has already lost the keyboard
  // focus, so Save can't rely on a focus change to finish the cell.
  ASSERT_FALSE(Main->isActiveWindow());
  QTest::mouseClick(Main->btnSave, Qt::LeftButton);  // without a window manager the click activates nothing
  EXPECT_FALSE(Main->isActiveWindow());
  auto saved = TDIFormFileObject::Create();
  saved->FileName = Home.DataDir() + "/123.FRM";
  ASSERT_TRUE(saved->LoadFromFile());
  EXPECT_EQ(saved->ReadMultiValue(diClaimLines), (Texts{"ROAD", "DSL", "1500", "AGRI", "DSL", "1600"}));
  // The grid has the focus back, with its editor once the window is active again.
  EXPECT_EQ(Main->focusWidget(), s.sgData);
  // A widget in an inactive window is only its window's focus widget. The application's focus,
  // which Focus() answers, comes back with the activation.
  QApplication::setActiveWindow(Main.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(Main.get()));
  ASSERT_NE(qobject_cast<QLineEdit *>(Focus()), nullptr);
  EXPECT_EQ(qobject_cast<QLineEdit *>(Focus())->text(), "1600");
  EXPECT_TRUE(Dialogs.Shown.empty());
}

TEST_F(ClientDetailsTest, ARefusedValueKeepsTheScreenWhenTheNavigatorOrTheViewMenuChoosesAnother) {
  const std::pair<const char *, std::function<void()>> choices[] = {
      {"the navigator",
       [this] {
         QTreeWidget *tree = Main->tvSelection;
         // Item 2 of the tree and action 2 of the View menu lead to the same screen, the one whose
         // status is "Screen = 102".
         QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(tree->topLevelItem(2)).center());
       }},
      {"the View menu", [this] { Main->mnuView->actions().at(2)->trigger(); }},
  };
  for (const auto &[box, refuse] : Refusals()) {
    for (const auto &[way, choose] : choices) {
      SCOPED_TRACE(box + " and " + way);
      TfmClientDetails &s = OpenScreen();
      // For the quantity this is the cell's editor, which the grid may destroy. QPointer becomes
      // null in that case, and the test stops below instead of reading a deleted widget.
      const QPointer<QLineEdit> field = refuse(s);
      const QString typed = field->text();
      TBoxesLeaveTheWindowInactive boxes(Dialogs);
      Dialogs.Shown.clear();
      choose();
      Settle();
      EXPECT_EQ(DialogTexts(), Texts{box});
      // Compared by address: the same screen object must still be shown, not a new one opened for
      // the same return.
      ASSERT_EQ(Nav().ChildForm(), &s);
      ASSERT_FALSE(field.isNull());
      EXPECT_EQ(Nav().RequestedIndex, 0);
      EXPECT_EQ(Status(), "Screen = 100");
      // The click had already moved the tree's selection, so it has to go back to the screen that
      // stays.
      EXPECT_EQ(Main->tvSelection->currentItem(), Main->tvSelection->topLevelItem(0));
      // Asked of the window and not of the application, because the box is still the active
      // window.
      EXPECT_EQ(Main->focusWidget(), field);
      EXPECT_EQ(field->text(), typed);
      EXPECT_EQ(field->selectedText(), typed);
    }
  }
}

TEST_F(ClientDetailsTest, ScrollBarClicksWhileARefusedQuantityWaitsShowNoBoxAndKeepItsRowInView) {
  TfmClientDetails &s = OpenScreen();
  s.sgData->setFocus();
  s.sgData->setCurrentCell(1, 2);
  Retype("123456789012");
  Key(Qt::Key_Return);
  ASSERT_EQ(DialogTexts(), Texts{"Quantity cannot exceed 11 characters"});
  QScrollBar *bar = s.sgData->verticalScrollBar();
  // With nothing to scroll, the clicks below would prove nothing.
  ASSERT_GT(bar->maximum(), 0);
  const QModelIndex refused = s.sgData->model()->index(1, 2);
  for (int click = 0; click < 2; ++click) {
    // The point lies near the lower end of the bar, just above a square as high as the bar is
    // wide, which leaves room for an arrow button. A click there asks for a scroll down.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - bar->width() - 4));
    Settle();
  }
  // The list was not cleared after Enter, so this is still the one box from then: the clicks added
  // none.
  EXPECT_EQ(DialogTexts(), Texts{"Quantity cannot exceed 11 characters"});
  EXPECT_TRUE(s.sgData->viewport()->rect().contains(s.sgData->visualRect(refused))) << bar->value();
  auto *editor = qobject_cast<QLineEdit *>(Focus());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "123456789012");
  // Corrected, the grid scrolls freely again.
  Retype("12");
  // With the quantity corrected, its row may leave the view; scrolled to the end, the grid no
  // longer shows any part of it.
  bar->setValue(bar->maximum());
  EXPECT_FALSE(s.sgData->viewport()->rect().intersects(s.sgData->visualRect(refused)));
}

TEST_F(ClientDetailsTest, ADateFieldTakesNoChordAsADateKeyAndAltFOpensTheFileMenu) {
  TfmClientDetails &s = OpenScreen();
  TEsDateEdit *date = s.ebEarliestPurchaseDate;
  QMenu *file = Main->menuBar()->actions().at(0)->menu();
  QMenu *help = Main->menuBar()->actions().at(2)->menu();
  const struct {
    Qt::KeyboardModifiers Modifier;
    const char *Keys;
  } chords[] = {{Qt::AltModifier, "twkmhyrfl+=-"},
                {Qt::ControlModifier, "tf+-"},
                {Qt::MetaModifier, "twkmhyrfl+=-"},  // the Windows key
                {Qt::MetaModifier | Qt::ShiftModifier, "tfhl+"}};
  for (const auto &[modifier, keys] : chords) {
    // Every character of the string is tried as a key of its own with the same modifier.
    for (const char *key = keys; *key; ++key) {
      SCOPED_TRACE(std::string(1, *key) + " with modifiers " + std::to_string(modifier.toInt()));
      date->setFocus();
      QTest::keyClick(date, *key, modifier);
      // The chord goes on to the window: Alt+F opens the File menu, Alt+H the Help menu.
      QMenu *expected = modifier != Qt::AltModifier ? nullptr : *key == 'f' ? file : *key == 'h' ? help : nullptr;
      EXPECT_EQ(QApplication::activePopupWidget(), expected);
      // An open menu holds the keyboard, so it must be closed and the window active again before
      // the next chord, or that key would reach the menu.
      if (QWidget *menu = QApplication::activePopupWidget()) {
        menu->close();
        Main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Main.get()));
      }
      EXPECT_EQ(date->Text(), "01/07/2007");
    }
  }
  // Typed alone, a letter is the date key; so is a key of the keypad.
  date->setFocus();
  QTest::keyClick(date, 'f');
  // "f" alone takes the date back a year, and "+" from the keypad then adds a day. The keypad is
  // reported as a modifier too, but must not count as a chord.
  EXPECT_EQ(date->Text(), "01/07/2006");
  QTest::keyClick(date, '+', Qt::KeypadModifier);
  EXPECT_EQ(date->Text(), "02/07/2006");
  EXPECT_TRUE(Dialogs.Shown.empty());
}

// A key as the X server sends it: its code, its text and the modifiers held.
struct TSentKey {
  Qt::Key Key;
  // Kept apart from the key code because a chord can carry a text as well: Meta with 5 arrives
  // with "5", and a control that looked only at the text would type it.
  const char *Text;
  Qt::KeyboardModifiers Modifiers;
};
void Send(QWidget *to, const TSentKey &key) {
  QTest::sendKeyEvent(QTest::Click, to, key.Key, QString::fromLatin1(key.Text), key.Modifiers);
}
std::string Named(const TSentKey &key) {
  // Gives the failure message a readable name for the key, such as "Meta+5".
  return QKeySequence(QKeyCombination(key.Modifiers, key.Key)).toString().toStdString();
}

TEST_F(ClientDetailsTest, TheOpenCalendarMovesOnlyByItsOwnKeys) {
  TfmClientDetails &s = OpenScreen();
  TEsDateEdit *const fields[] = {s.ebEarliestPurchaseDate, s.ebLatestPurchaseDate, s.ebDeclarationDate};
  const TSentKey strays[] = {
      {Qt::Key_5, "5", Qt::NoModifier},          {Qt::Key_M, "m", Qt::NoModifier},
      {Qt::Key_5, "5", Qt::MetaModifier},        {Qt::Key_5, "5", Qt::AltModifier},
      {Qt::Key_5, "5", Qt::ControlModifier},     {Qt::Key_Right, "", Qt::MetaModifier},
      {Qt::Key_Down, "", Qt::MetaModifier},      {Qt::Key_PageDown, "", Qt::MetaModifier},
      {Qt::Key_Space, " ", Qt::MetaModifier},    {Qt::Key_Return, "\r", Qt::MetaModifier},
  };
  const auto open = [](TEsDateEdit *field) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(field->PopupIsOpen());
    // The popup takes the focus when it opens, so the answer is the widget that receives the
    // calendar's keys and not the date edit.
    return QApplication::focusWidget();
  };
  for (TEsDateEdit *field : fields) {
    const std::string shown = field->Text();
    for (const TSentKey &stray : strays) {
      SCOPED_TRACE(field->objectName().toStdString() + ", " + Named(stray));
      // The calendar is opened again for every key, because the Enter that ends each round closes
      // it.
      QWidget *calendar = open(field);
      Send(calendar, stray);
      EXPECT_EQ(field->Text(), shown);
      ASSERT_TRUE(field->PopupIsOpen());
      // Enter then chooses the day shown, not one typed before it.
      Send(QApplication::focusWidget(), {Qt::Key_Return, "\r", Qt::NoModifier});
      EXPECT_FALSE(field->PopupIsOpen());
      EXPECT_EQ(field->Text(), shown);
    }
    // The calendar's own keys move the date and keep it open; Esc closes it.
    SCOPED_TRACE(field->objectName().toStdString());
    int32_t y, m, d;
    // The moves are worked out as calendar dates from the field's own value, so the same table
    // serves all three fields.
    ASSERT_TRUE(DecodeDate(field->Date(), y, m, d));
    const QDate start(y, m, d);
    // Each date is the result of all the moves so far. From 01/07/2007 they are 02/07, 09/07,
    // 09/08, 09/07, 02/07 and 01/07, so the last one is the starting date again.
    const std::pair<TSentKey, QDate> moves[] = {
        {{Qt::Key_Right, "", Qt::NoModifier}, start.addDays(1)},
        {{Qt::Key_Down, "", Qt::NoModifier}, start.addDays(8)},
        {{Qt::Key_PageDown, "", Qt::NoModifier}, start.addDays(8).addMonths(1)},
        {{Qt::Key_PageUp, "", Qt::NoModifier}, start.addDays(8)},
        {{Qt::Key_Up, "", Qt::NoModifier}, start.addDays(1)},
        {{Qt::Key_Left, "", Qt::NoModifier}, start},
    };
    QWidget *calendar = open(field);
    for (const auto &[key, date] : moves) {
      Send(calendar, key);
      EXPECT_EQ(field->Text(), date.toString("dd/MM/yyyy").toStdString()) << Named(key);
      EXPECT_TRUE(field->PopupIsOpen());
    }
    Send(calendar, {Qt::Key_Escape, "\x1b", Qt::NoModifier});
    EXPECT_FALSE(field->PopupIsOpen());
    // The moves ended where they began, so the text equals the one shown before opening. That says
    // nothing about Esc taking a move back.
    EXPECT_EQ(field->Text(), shown);
  }
  EXPECT_TRUE(Dialogs.Shown.empty());
}

TEST_F(ClientDetailsTest, TheClaimListsPickNoChoiceOnAChord) {
  TfmClientDetails &s = OpenScreen();
  const Qt::KeyboardModifiers chords[] = {Qt::MetaModifier, Qt::MetaModifier | Qt::ShiftModifier, Qt::AltModifier};
  for (const int column : {0, 1}) {
    for (const Qt::KeyboardModifiers chord : chords) {
      const TSentKey keys[] = {{Qt::Key_PageDown, "", chord},
                               {Qt::Key_M, chord.testFlag(Qt::ShiftModifier) ? "M" : "m", chord},
                               {Qt::Key_Backspace, "\b", chord}};
      for (const TSentKey &key : keys) {
        SCOPED_TRACE("column " + std::to_string(column) + ", " + Named(key));
        s.sgData->setFocus();
        s.sgData->setCurrentCell(0, column);
        ASSERT_NE(Combo(), nullptr);
        const std::string before = Combo()->currentText().toStdString();
        Send(Combo(), key);
        // The chord must not close the editor either; the comparison below needs the list to be
        // still there.
        ASSERT_NE(Combo(), nullptr);
        EXPECT_EQ(Combo()->currentText().toStdString(), before);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
      }
    }
  }
  Tab();  // the grid is left: nothing changed
  EXPECT_EQ(Main->FormFile->ReadMultiValue(diClaimLines), (Texts{"ROAD", "DSL", "1500", "AGRI", "DSL", "420"}));
  // A letter alone still picks, in both lists.
  s.sgData->setFocus();
  s.sgData->setCurrentCell(0, 0);
  Type("m");
  EXPECT_EQ(Combo()->currentText(), "MARI - Marine Transport");
  Key(Qt::Key_Return);
  Type("l");
  // Kept in a variable because the opened list becomes a popup of its own, after which Combo()
  // might not find the box through the focus.
  QComboBox *fuel = Combo();
  EXPECT_EQ(fuel->currentText(), "LIKE - Like Fuels");
  // Alt+Down still opens the list.
  Key(Qt::Key_Down, Qt::AltModifier);
  QWidget *list = QApplication::activePopupWidget();
  ASSERT_NE(list, nullptr);
  list->close();
  // Closing the list without choosing leaves the choice as it was.
  EXPECT_EQ(fuel->currentText(), "LIKE - Like Fuels");
  EXPECT_TRUE(Dialogs.Shown.empty());
}

// Counts the keys that reach the main window itself.
class TKeysAtTheWindow : public QObject {
 public:
  // Qt passes a key press that a widget doesn't accept on to its parent. A filter on the window
  // alone therefore counts the keys that the field let go, not those it used.
  explicit TKeysAtTheWindow(QWidget &window) : Window(window) { Window.installEventFilter(this); }
  ~TKeysAtTheWindow() override { Window.removeEventFilter(this); }
  int Keys = 0;

 protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_5) ++Keys;
    // False lets the event go on as if nobody had looked at it.
    return false;
  }

 private:
  QWidget &Window;
};

TEST_F(ClientDetailsTest, AChordTypesNothingIntoTheNumericFieldsAndGoesOnToTheWindow) {
  TfmClientDetails &s = OpenScreen();
  TKeysAtTheWindow window(*Main);
  const std::pair<const char *, std::function<QLineEdit *()>> fields[] = {
      {"the EIN", [&] { return static_cast<QLineEdit *>(s.ebEIN); }},
      {"the ABN", [&] { return static_cast<QLineEdit *>(s.ebABN); }},
      {"the time", [&] { return static_cast<QLineEdit *>(s.ebTimeTakenToComplete); }},
      {"the quantity cell",
       [&] {
         // The editor exists only once its cell is current, which is why every field is reached
         // through a function and not through a pointer taken beforehand.
         s.sgData->setFocus();
         s.sgData->setCurrentCell(1, 2);
         return qobject_cast<QLineEdit *>(Focus());
       }},
  };
  const Qt::KeyboardModifiers chords[] = {Qt::MetaModifier, Qt::MetaModifier | Qt::ShiftModifier, Qt::AltModifier,
                                          Qt::ControlModifier};
  for (const auto &[name, enter] : fields) {
    for (const Qt::KeyboardModifiers chord : chords) {
      SCOPED_TRACE(std::string(name) + " with modifiers " + std::to_string(chord.toInt()));
      QLineEdit *field = enter();
      ASSERT_NE(field, nullptr);
      field->setFocus();
      // Puts the caret at the end with nothing selected, so that a digit let in by mistake would
      // show as one more character.
      field->end(false);
      const QString before = field->text();
      const int reached = window.Keys;
      QTest::keyClick(field, '5', chord);
      EXPECT_EQ(field->text(), before);
      // Exactly one more: the chord reaches the window, and it does so once.
      EXPECT_EQ(window.Keys, reached + 1);
    }
  }
  // A chord is not a refused character. The field passes it on without the beep that an unusable
  // key gets in the quantity cell.
  EXPECT_EQ(Dialogs.Beeps, 0);
  Tab();  // the quantity cell is left: nothing changed
  EXPECT_EQ(Field(diEIN), "123456782");
  EXPECT_EQ(Field(diABN), "");
  EXPECT_EQ(Field(diMinutesTaken), "30");
  EXPECT_EQ(Main->FormFile->ReadMultiValue(diClaimLines), (Texts{"ROAD", "DSL", "1500", "AGRI", "DSL", "420"}));
  // A digit of the keypad types.
  s.ebTimeTakenToComplete->setFocus();
  s.ebTimeTakenToComplete->end(false);
  QTest::keyClick(s.ebTimeTakenToComplete, '5', Qt::KeypadModifier);
  EXPECT_EQ(s.ebTimeTakenToComplete->text(), "305");
  EXPECT_TRUE(Dialogs.Shown.empty());
}

TEST_F(ClientDetailsTest, TheMenusOpenFromTheKeyboardOverARefusedValueAndSaveFromThemRefusesIt) {
  const auto alt = [] {
    QTest::keyPress(Focus(), Qt::Key_Alt, Qt::AltModifier);
    // A press and release of Alt with no key between them gives the menu bar the keyboard. The
    // release carries no modifier, as Alt is up by then.
    QTest::keyRelease(Focus(), Qt::Key_Alt, Qt::NoModifier);
  };
  const struct {
    const char *Name;
    int Menu;  // of the menu bar: 0 File, 1 View
    std::function<void()> Open;
  } openings[] = {
      {"Alt+F", 0, [] { Key(Qt::Key_F, Qt::AltModifier); }},
      {"Alt+V", 1, [] { Key(Qt::Key_V, Qt::AltModifier); }},
      {"Alt, then Enter", 0,
       [&] {
         alt();
         Key(Qt::Key_Return);
       }},
      {"Alt, Right, then Down", 1,
       [&] {
         alt();
         // The bar starts at File, Right moves to View, and Down opens its menu.
         Key(Qt::Key_Right);
         Key(Qt::Key_Down);
       }},
      {"a click", 1,
       [this] {
         QMenuBar *bar = Main->menuBar();
         QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().at(1)).center());
       }},
  };
  for (const auto &[box, refuse] : Refusals()) {
    TfmClientDetails &s = OpenScreen();
    const QPointer<QLineEdit> field = refuse(s);
    ASSERT_FALSE(field.isNull());
    const QString typed = field->text();
    Dialogs.Shown.clear();
    // All five openings follow one another over the same refused value, so each must give the
    // focus back for the next to work.
    for (const auto &opening : openings) {
      SCOPED_TRACE(box + " and " + opening.Name);
      opening.Open();
      EXPECT_EQ(QApplication::activePopupWidget(), Main->menuBar()->actions().at(opening.Menu)->menu());
      // Opening a menu doesn't count as leaving the field, so no check runs yet.
      EXPECT_TRUE(Dialogs.Shown.empty());
      // Closed without a command: the focus is back in the field with the value.
      QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
      // After Alt the first Esc closes the menu but leaves the menu bar with the keyboard, and a
      // second one is needed to give it back. The other ways need only the first.
      if (qobject_cast<QMenuBar *>(Focus())) Key(Qt::Key_Escape);
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
      EXPECT_TRUE(Dialogs.Shown.empty());
      ASSERT_FALSE(field.isNull());
      EXPECT_EQ(Focus(), field);
      EXPECT_EQ(field->text(), typed);
    }
    // Save chosen from the menu opened by the keyboard refuses the value with its box.
    SCOPED_TRACE(box + " and File, Save");
    Key(Qt::Key_F, Qt::AltModifier);
    auto *file = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(file, nullptr);
    // Alt+F opens the menu with Save already chosen, so Enter alone carries it out.
    ASSERT_EQ(file->activeAction(), Main->mnuFileSave);
    QTest::keyClick(file, Qt::Key_Return);
    Settle();
    EXPECT_EQ(DialogTexts(), Texts{box});
    ASSERT_FALSE(field.isNull());
    EXPECT_EQ(Main->focusWidget(), field);  // (offscreen, the closed menu is the active window now)
    EXPECT_EQ(field->text(), typed);
    EXPECT_EQ(field->selectedText(), typed);
    // None of the three kinds of value has reached the return; each still reads as it did on
    // opening.
    EXPECT_EQ(Field(diEIN), "123456782");
    EXPECT_EQ(Field(diEarliestPurchase), "01072007");
    EXPECT_EQ(Main->FormFile->ReadMultiValue(diClaimLines), (Texts{"ROAD", "DSL", "1500", "AGRI", "DSL", "420"}));
  }
}

TEST_F(ClientDetailsTest, ACommandFromOutsideTheMenusHoldingTheKeyboardStoresOrRefusesTheFieldTheyTookItFrom) {
  const struct {
    const char *EIN;
    Texts Boxes;
    const char *Stored;
  } values[] = {{"12345677", {}, "12345677"}, {"0123456", {"Invalid Excise ID Number (EIN)"}, "123456782"}};
  const std::pair<const char *, std::function<void()>> commands[] = {
      {"Save", [this] { QTest::mouseClick(Main->btnSave, Qt::LeftButton); }},
      {"the navigator",
       [this] {
         QTreeWidget *tree = Main->tvSelection;
         QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(tree->topLevelItem(2)).center());
       }},
  };
  for (const auto &value : values) {
    for (const auto &[name, command] : commands) {
      for (const bool active : {true, false}) {
        SCOPED_TRACE(std::string(value.EIN) + ", " + name + (active ? "" : ", another window active"));
        // Going to another screen may destroy this field, so it is watched by a QPointer; only
        // rounds in which the screen stays compare it.
        const QPointer<QLineEdit> ein = OpenScreen().ebEIN;
        Retype(value.EIN);
        QTest::keyPress(Focus(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(Focus(), Qt::Key_Alt, Qt::NoModifier);
        // The menu bar is now the window's focus widget. The command has to find the edited field
        // by some other way than asking which widget has the focus.
        ASSERT_EQ(Main->focusWidget(), Main->menuBar());
        QWidget help;
        // The help window exists in each round but is shown only here, so both halves run the same
        // code otherwise.
        if (!active) {
          help.show();
          QApplication::setActiveWindow(&help);
          ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
        }
        Dialogs.Shown.clear();
        command();
        Settle();
        EXPECT_EQ(DialogTexts(), value.Boxes);
        EXPECT_EQ(Field(diEIN), value.Stored);
        // The screen changes in one combination only, an accepted EIN with the navigator. Save
        // never leaves the screen, and a refused value holds it.
        const bool stays = !value.Boxes.empty() || name == std::string("Save");
        EXPECT_EQ(Status(), stays ? "Screen = 100" : "Screen = 102");
        // Not checked for an accepted Save while another window is active: where the focus goes
        // then is left open.
        if (stays && (active || !value.Boxes.empty())) {
          EXPECT_EQ(Main->focusWidget(), ein);
        }
      }
    }
  }
}

// Records the warnings Qt writes to standard error meanwhile.
class TQtWarnings {
 public:
  // Qt has one message handler for the whole program. The one found here is put back by the
  // destructor, so messages are recorded only while the object lives.
  TQtWarnings() { Previous = qInstallMessageHandler(&Record); }
  ~TQtWarnings() { qInstallMessageHandler(Previous); }
  // Static because Qt takes a plain function as handler, which has no object to write to. The list
  // outlives each instance and so has to be cleared before use.
  static inline Texts Lines;

 private:
  // The type is not looked at, so a debug message would be recorded like a warning.
  static void Record(QtMsgType, const QMessageLogContext &, const QString &text) {
    Lines.push_back(text.toStdString());
  }
  QtMessageHandler Previous;
};

TEST_F(ClientDetailsTest, AClickOnAnotherCellWhileEditingOpensItsEditorWithoutAWarning) {
  TfmClientDetails &s = OpenScreen();
  s.sgData->setFocus();
  s.sgData->setCurrentCell(1, 2);
  Retype("77");
  TQtWarnings warnings;
  TQtWarnings::Lines.clear();
  const QPoint cell = s.sgData->visualRect(s.sgData->model()->index(3, 1)).center();
  QTest::mouseClick(s.sgData->viewport(), Qt::LeftButton, {}, cell);
  // The current cell moves again without waiting for events, so the editor opened by the click has
  // to give way at once to the next one.
  s.sgData->setCurrentCell(4, 0);
  Settle();
  EXPECT_EQ(TQtWarnings::Lines, Texts{});
  EXPECT_EQ(s.sgData->CellText(1, 2), "77");
  ASSERT_NE(Combo(), nullptr);
  // The editor with the focus must be the one that belongs to the cell now current, not one left
  // over from the cell clicked before.
  EXPECT_EQ(s.sgData->indexWidget(s.sgData->model()->index(4, 0)), Combo());
}

TEST_F(ClientDetailsTest, TheQuantityCellBeepsAtAKeyItCannotTakeAndKeepsWhatItTakes) {
  TfmClientDetails &s = OpenScreen();
  s.sgData->setFocus();
  s.sgData->setCurrentCell(1, 2);
  Retype("800.5a-");
  EXPECT_EQ(qobject_cast<QLineEdit *>(Focus())->text(), "8005");
  // One beep each for the point, the letter and the minus that is not in front; the digits around
  // them are kept and join up as 8005.
  EXPECT_EQ(Dialogs.Beeps, 3);
  Retype("-12");  // a minus in front is taken
  EXPECT_EQ(qobject_cast<QLineEdit *>(Focus())->text(), "-12");
  EXPECT_EQ(Dialogs.Beeps, 3);
  EXPECT_TRUE(Dialogs.Shown.empty());
}

TEST_F(ClientDetailsTest, ACellBeingTypedWhenHelpTookTheFocusIsStoredWhenAnotherFieldIsClicked) {
  TfmClientDetails &s = OpenScreen();
  s.ebABNDivision->setFocus();
  Tab();
  Key(Qt::Key_Return);
  Key(Qt::Key_Return);
  // Two Enters have gone from the activity to the quantity of the first line, so this replaces
  // 1500.
  Retype("1600");
  QWidget help;
  help.show();
  QApplication::setActiveWindow(&help);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
  // The editor keeps what was typed while the help has the focus.
  auto *editor = qobject_cast<QLineEdit *>(s.sgData->indexWidget(s.sgData->model()->index(0, 2)));
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "1600");
  // The click reaches the EIN before its window is active again.
  s.ebEIN->setFocus(Qt::MouseFocusReason);
  help.close();
  QApplication::setActiveWindow(Main.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(Main.get()));
  Settle();
  EXPECT_EQ(Focus(), s.ebEIN);
  // Red is the colour of the field with the focus, so the click has taken full effect and the grid
  // has not pulled the focus back.
  EXPECT_EQ(s.ebEIN->palette().color(QPalette::Base), QColor(255, 0, 0));
  EXPECT_EQ(s.sgData->CellText(0, 2), "1600");
  // No widget at the cell means that its editor has closed. The text was taken over, and leaving
  // the grid then stored the lines.
  EXPECT_EQ(s.sgData->indexWidget(s.sgData->model()->index(0, 2)), nullptr);
  EXPECT_EQ(Main->FormFile->ReadMultiValue(diClaimLines), (Texts{"ROAD", "DSL", "1600", "AGRI", "DSL", "420"}));
  EXPECT_TRUE(Dialogs.Shown.empty());
}

TEST_F(ClientDetailsTest, SaveStoresTheCellBeingTypedAndShiftTabLeavesTheGridBackwards) {
  TfmClientDetails &s = OpenScreen();
  s.ebABNDivision->setFocus();
  Tab();
  Key(Qt::Key_Return);
  Key(Qt::Key_Return);
  Retype("1600");  // the editor is still open
  // Triggered directly, so no focus change closes the editor first; Save itself has to take the
  // text from it.
  Main->mnuFileSave->trigger();
  EXPECT_EQ(Main->FormFile->ReadMultiValue(diClaimLines), (Texts{"ROAD", "DSL", "1600", "AGRI", "DSL", "420"}));
  // A second object loaded from the file shows that the new quantity was written and not only held
  // in memory.
  auto back = TDIFormFileObject::Create();
  back->FileName = Home.DataDir() + "/123.FRM";
  ASSERT_TRUE(back->LoadFromFile());
  EXPECT_EQ(back->ReadMultiValue(diClaimLines), (Texts{"ROAD", "DSL", "1600", "AGRI", "DSL", "420"}));

  s.sgData->setFocus();
  ASSERT_TRUE(s.sgData->Holds(Focus()));
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  // One Shift+Tab leaves the grid as a whole, to the field that comes before it in the tab order.
  EXPECT_EQ(Focus(), s.ebABNDivision);
  EXPECT_TRUE(Dialogs.Shown.empty());
}

TEST_F(ClientDetailsTest, EnterPastTheLastCellAddsARow) {
  TfmClientDetails &s = OpenScreen();
  s.sgData->setFocus();
  // The last cell of the 19 rows that the grid has for the example: row 18, quantity.
  s.sgData->setCurrentCell(18, 2);
  ASSERT_TRUE(s.sgData->Holds(Focus()));
  Key(Qt::Key_Return);
  EXPECT_EQ(s.sgData->rowCount(), 20);
  EXPECT_EQ(s.sgData->currentRow(), 19);
  EXPECT_EQ(s.sgData->currentColumn(), 0);
}

TEST_F(ClientDetailsTest, BadStoredDataOpensShowsAndSavesBackWithoutLosingALine) {
  Texts lines;
  for (int i = 0; i < 500; ++i) {
    // Odd lines have a known activity and even ones a code that no list holds; every third
    // quantity is a word. Rows that can be read and rows that can't are thus mixed throughout.
    lines.insert(lines.end(), {i % 2 ? "ROAD" : "QQQQ", "DSL", i % 3 ? std::to_string(i) : "lots"});
  }
  lines.back() = std::string(60000, '9');
  lines.push_back(std::string(60000, 'A'));  // an incomplete last line
  const std::string huge(60000, 'x');
  WriteReturn([&](TDIFormFileObject &f) {
    f.SetFieldValue(diTaxAgentNumber, "13000");
    // A stored EIN that is no EIN would keep the focus when the field is left.
    for (int32_t field : {diABN, diABNDivision, diMinutesTaken, diEntityName}) f.SetFieldValue(field, huge);
    f.SetFieldValue(diDeclarationDate, "99999999");
    f.SetFieldValue(diEarliestPurchase, huge);
    f.SetMultiValue(diClaimLines, lines);
  });
  TfmClientDetails &s = OpenScreen("123");
  // 500 whole lines and the incomplete one: the grid grows past its usual 19 rows to hold them
  // all.
  EXPECT_EQ(s.sgData->rowCount(), 501);
  EXPECT_EQ(s.sgData->CellText(0, 0), "QQQQ");
  EXPECT_EQ(s.sgData->CellText(1, 0), "ROAD - Road Transport");
  EXPECT_EQ(s.sgData->CellText(500, 0), std::string(60000, 'A'));
  EXPECT_EQ(s.ebDeclarationDate->Text(), "");

  // Through the grid and out again, then saved.
  s.sgData->setFocus();
  ASSERT_NE(Combo(), nullptr);
  EXPECT_EQ(Combo()->currentText(), "QQQQ");  // a code no list holds, kept through the editor
  Key(Qt::Key_Return);
  Key(Qt::Key_Return);
  // Enter has now passed all three cells of the first line, so each editor has opened on a bad or
  // good value and written it back unchanged.
  Key(Qt::Key_Return);
  EXPECT_EQ(s.sgData->CellText(0, 0), "QQQQ");
  s.sgData->setCurrentCell(499, 2);
  ASSERT_EQ(qobject_cast<QLineEdit *>(Focus())->text().size(), 60000);
  Key(Qt::Key_Return);  // unchanged, so not refused for its length
  s.sgData->setCurrentCell(500, 0);
  Key(Qt::Key_Return);
  Key(Qt::Key_Tab);
  EXPECT_FALSE(s.sgData->Holds(Focus())) << (Focus() ? Focus()->objectName().toStdString() : "none");
  EXPECT_EQ(DialogTexts(), Texts{});
  // Compared with the very texts written at the start, including the unknown codes, the words as
  // quantities and the incomplete last line.
  EXPECT_EQ(Main->FormFile->ReadMultiValue(diClaimLines), lines);
  Main->mnuFileSave->trigger();
  auto back = TDIFormFileObject::Create();
  back->FileName = Home.DataDir() + "/123.FRM";
  ASSERT_TRUE(back->LoadFromFile());
  EXPECT_EQ(back->ReadMultiValue(diClaimLines), lines);
  EXPECT_EQ(back->GetFieldValue(diEntityName), huge);
}

// ---- a whole claim typed into a new return, read back by the library ----

struct TLibrary {
  // RTLD_NOW makes a missing symbol fail here and not at the first call, and RTLD_LOCAL keeps the
  // library's names from being used to resolve those of others loaded later.
  explicit TLibrary(const char *path) : Handle(dlopen(path, RTLD_NOW | RTLD_LOCAL)) {}
  ~TLibrary() {
    // The load may have failed, and then there is no handle to close.
    if (Handle) dlclose(Handle);
  }
  template <class F>
  F *Get(const char *name) const {
    // F is the function type taken from the header with decltype, so calls are checked against the
    // declared signature. A name that the library doesn't export gives null, which the test checks
    // before calling.
    return reinterpret_cast<F *>(dlsym(Handle, name));
  }
  void *Handle;
};

TEST_F(ClientDetailsTest, AClaimTypedIntoANewReturnIsSavedAndValid) {
  // The hub makes the return with its agent's number; everything else is typed.
  WriteReturn([](TDIFormFileObject &f) { f.SetFieldValue(diTaxAgentNumber, "13000"); });
  TfmClientDetails &s = OpenScreen("123");
  // With only the agent's number stored the return isn't valid yet, so the change to "No V-Errors"
  // further down comes from what was typed.
  EXPECT_EQ(Indicator(), "V-Errors");
  ASSERT_EQ(Focus(), s.ebEIN);
  Tab();  // a claimant with an ABN and a division has no EIN
  Type("53004085616");
  Tab();
  Type("012");
  Tab();
  Type("r");  // ROAD
  Key(Qt::Key_Return);
  Type("d");  // DSL
  Key(Qt::Key_Return);
  Type("1500");
  Key(Qt::Key_Return);
  Type("ag");  // AGRI
  Key(Qt::Key_Return);
  Type("d");  // DSL
  Key(Qt::Key_Return);
  Type("420");
  // Tab in the last quantity finishes that cell and leaves the grid, which is the moment both
  // lines are stored.
  Tab();
  // Six digits again; the library must answer 01072007 for this field.
  Type("010707");
  Tab();
  Type("30062008");
  Tab();
  Type("15072008");
  Tab();
  Type("30");
  Tab();
  EXPECT_EQ(Focus(), s.btnNext);
  EXPECT_TRUE(Dialogs.Shown.empty());
  EXPECT_EQ(s.lblQuantityTotal->text(), "1920");
  EXPECT_EQ(Indicator(), "No V-Errors");
  Main->mnuFileSave->trigger();
  ASSERT_TRUE(Dialogs.Shown.empty());

  TLibrary lib(ZM_FIELDACCESS_LIBRARY);
  ASSERT_NE(lib.Handle, nullptr) << dlerror();
  auto *doCommand = lib.Get<decltype(zmDoCommand)>("zmDoCommand");
  auto *getField = lib.Get<decltype(GetFieldPCharAll)>("GetFieldPCharAll");
  ASSERT_NE(doCommand, nullptr);
  ASSERT_NE(getField, nullptr);
  const std::string path = Home.DataDir() + "/123.FRM";
  // The library opens the saved file by its path and shares no object with the screen, so what it
  // answers has been through the disk.
  ASSERT_EQ(doCommand(ZM_CMD_OPEN, path.c_str(), 0), ZM_OK);
  const struct {
    int32_t Field;
    std::string Text;
  } expected[] = {{diEIN, ""},       {diABN, "53004085616"},       {diABNDivision, "012"},
                  {diEarliestPurchase, "01072007"}, {diLatestPurchase, "30062008"}, {diDeclarationDate, "15072008"},
                  {diMinutesTaken, "30"}};
  // The division is expected as "012", with the zero that was typed in front.
  for (const auto &e : expected) EXPECT_EQ(getField(e.Field), e.Text) << e.Field;
  // Validates the return through the library as well, so the result doesn't rest on the indicator
  // of the main window alone.
  EXPECT_EQ(doCommand(ZM_CMD_VALIDATE, nullptr, 0), ZM_OK);
  EXPECT_EQ(doCommand(ZM_CMD_CLOSE, nullptr, 0), ZM_OK);

  // The claim lines, a list field, read back with the return's own classes.
  auto back = TDIFormFileObject::Create();
  back->FileName = path;
  ASSERT_TRUE(back->LoadFromFile());
  EXPECT_EQ(back->ReadMultiValue(diClaimLines), (Texts{"ROAD", "DSL", "1500", "AGRI", "DSL", "420"}));
}

}  // namespace
}  // namespace zm
