/*
 * Builds the screen's controls, moves the values of the return into them and back, and checks them
 * when a field is left. Showing the screen loads the identifiers, claim lines, dates and minutes
 * from FormFile. Leaving a control runs its exit handler, which stores the whole group of fields
 * that control belongs to and then calls DoChange; a refused EIN or ABN division stops before
 * both. Loaded keeps the claim lines as last read, so that storing the grid can tell changed rows
 * from unchanged ones. The two code lists must exist before any claim line is loaded or stored.
 * Without a FormFile, loading and storing do nothing.
 */
#include "shell/screens/ClientDetails.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/Dialogs.h"
#include "returndata/DIFormFileObject.h"
#include "base/Text.h"
#include "returndata/codelists/GLUItemList.h"
#include "returndata/codelists/GLVItemList.h"
#include "returndata/identifiers/TaxIdentifiers.h"
#include "shell/style/ColourScheme.h"
#include "shell/controls/CustomNumEdit.h"
#include "shell/controls/EsDateEdit.h"
#include "shell/controls/TextLbl.h"
#include "shell/screens/ClaimGrid.h"
#include "shell/screens/Finalisation.h"
#include "shell/screens/ScreenControls.h"
#include "validation/rules/IdentifierChecks.h"
#include "validation/rules/RuleClock.h"
#include "validation/rules/RuleDates.h"

namespace zm {

namespace {

constexpr int32_t ClientDetailsHelpContext = 15001;

// The program's texts hold one Latin-1 byte per character, so they must not be read as UTF-8,
// which would garble accented letters.
QString Q(const std::string &text) { return QString::fromLatin1(text); }

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text = {}) {
  auto *label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

QGroupBox *MakeGroup(QWidget *parent, const char *name) {
  auto *group = new QGroupBox(parent);
  group->setObjectName(name);
  return group;
}

// A field of the return; its number is also the control's tag.
TTaxEdit *MakeTaxEdit(QWidget *parent, const char *name, int maxLength, int32_t field, int width) {
  auto *edit = new TTaxEdit(parent);
  edit->setObjectName(name);
  // With digits as the only valid characters, the handlers below need no test for signs or
  // letters, only for blank and range.
  edit->SetValidChars("0..9");
  edit->SetMaxLength(maxLength);
  edit->setProperty("Tag", field);
  edit->setFixedWidth(width);
  return edit;
}

TEsDateEdit *MakeDateEdit(QWidget *parent, const char *name, int32_t epoch, int32_t field) {
  auto *edit = new TEsDateEdit(parent);
  edit->setObjectName(name);
  edit->SetEpoch(epoch);
  edit->SetRequiredFields(rfAll);
  edit->setProperty("Tag", field);
  edit->setFixedWidth(108);
  return edit;
}

// Runs a handler of the screen; an error it raises ends in an error box.
template <class F>
void Guarded(F &&handler) {
  // The handlers are called from Qt's event handling, which exceptions must not pass through.
  // Anything that is not derived from std::exception is not caught here.
  try {
    handler();
  } catch (const std::exception &e) {
    Dialogs().ShowError(e.what());
  }
}

// The date of a date edit; 0 when blank or when its text is no date.
TDate DateOf(TEsDateEdit *edit) {
  // Since 0 stands for both a blank and an unreadable date, callers can leave out the comparison
  // with one test against 0.
  try {
    return edit->Date();
  } catch (const std::exception &) {
    return 0;
  }
}

// Takes a copy and removes every separator from it, so the parts of the date stay in the order the
// edit shows them and the edit itself is unchanged.
std::string WithoutDateSeparators(std::string text) {
  std::erase(text, kDateSeparator);
  return text;
}

}  // namespace

// The controls come first: ChildFormCreate colours them, sets the title label and fills the
// choices of the grid.
TfmClientDetails::TfmClientDetails(QWidget *owner) : TChildForm(owner) {
  setObjectName("fmClientDetails");
  HelpContext = ClientDetailsHelpContext;
  CreateControls();
  ChildFormCreate();
}

// The child controls are deleted by the QWidget base destructor, after Loaded, the code lists and
// TypeAheadText are already gone. An exit handler that ran then would use destroyed members, so
// the handlers are cut off here, while the screen is still whole.
TfmClientDetails::~TfmClientDetails() {
  // Freed screens run no exit handling.
  sgData->OnExit = nullptr;
  // findChildren searches all levels, so it also reaches the edits inside the two group boxes,
  // date edits as well as number edits.
  for (TCustomNumEdit *edit : findChildren<TCustomNumEdit *>()) edit->OnExit = nullptr;
}

// Controls are made in tab order: the identifiers, the grid, the dates and
// the time, then Next and Close.
void TfmClientDetails::CreateControls() {
  lblTitle = MakeScreenTitle("Client Details", this);
  // The title is empty here; ChildFormCreate sets the default one and SetFormTitle can replace it.
  lblTaxZemra = MakeFormTitle({}, this);
  lblClientDetailSummary = MakeLabel(this, "lblClientDetailSummary");
  lblClientDetailSummary->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The summary shows a name taken from the return. As plain text, characters such as < and &
  // appear as they are instead of being read as markup.
  lblClientDetailSummary->setTextFormat(Qt::PlainText);
  btnHelp = MakeCornerButton("btnHelp", "?", this);
  btnHelp->setToolTip("Help");
  btnAbout = MakeCornerButton("btnAbout", "i", this);

  // The identifiers.
  CoolGroupBox2 = MakeGroup(this, "CoolGroupBox2");
  lblClientTypeHeader = MakeScreenHeader("lblClientTypeHeader", "Client Details", CoolGroupBox2);
  lblEIN = MakeLabel(CoolGroupBox2, "lblEIN", "Excise ID Number (EIN)");
  ebEIN = MakeTaxEdit(CoolGroupBox2, "ebEIN", 9, diEIN, 90);
  lblEINNote = MakeLabel(CoolGroupBox2, "lblEINNote", "Note: This is not a TFN");
  QFont noteFont = lblEINNote->font();
  noteFont.setItalic(true);
  lblEINNote->setFont(noteFont);
  TextLbl1 = new TTextLbl(CoolGroupBox2);
  TextLbl1->setObjectName("TextLbl1");
  TextLbl1->SetText({"Australian Business ", "Number (ABN)"});
  TextLbl1->SetTransparent(true);
  TextLbl1->setFixedSize(136, 36);
  ebABN = MakeTaxEdit(CoolGroupBox2, "ebABN", 11, diABN, 112);
  ebABN->SetNumericType(TNumericType::ntABN);
  ebABN->SetMaxLength(11);
  lblDivisionSlash = MakeLabel(CoolGroupBox2, "lblDivisionSlash", "/");
  ebABNDivision = MakeTaxEdit(CoolGroupBox2, "ebABNDivision", 3, diABNDivision, 44);

  auto *identifiers = new QGridLayout;
  identifiers->setContentsMargins(12, 8, 12, 8);
  identifiers->setHorizontalSpacing(8);
  identifiers->setVerticalSpacing(2);
  identifiers->addWidget(lblEIN, 0, 0);
  identifiers->addWidget(ebEIN, 0, 1);
  identifiers->addWidget(lblEINNote, 1, 1, 1, 2);
  identifiers->setColumnMinimumWidth(2, 12);
  identifiers->addWidget(TextLbl1, 0, 3);
  auto *abn = new QHBoxLayout;
  abn->setSpacing(4);
  abn->addWidget(ebABN);
  abn->addWidget(lblDivisionSlash);
  abn->addWidget(ebABNDivision);
  identifiers->addLayout(abn, 0, 4);
  // The empty last column takes all the spare width, which keeps the fields together on the left
  // when the window is widened.
  identifiers->setColumnStretch(5, 1);
  auto *identifierColumn = new QVBoxLayout(CoolGroupBox2);
  identifierColumn->setContentsMargins(1, 1, 1, 1);
  identifierColumn->setSpacing(0);
  identifierColumn->addWidget(lblClientTypeHeader);
  identifierColumn->addLayout(identifiers);

  // The claim lines.
  sgData = new TClaimGrid(this);
  sgData->setObjectName("sgData");
  sgData->setProperty("Tag", int(diClaimLines));
  sgData->setMinimumHeight(110);
  lblQuantityTotalTitle = MakeLabel(this, "lblQuantityTotalTitle", "Quantity Total");
  lblQuantityTotal = MakeLabel(this, "lblQuantityTotal", "0");
  lblQuantityTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblQuantityTotal->setMinimumWidth(120);
  lblQuantityTotalTitle->setContentsMargins(6, 2, 6, 2);
  lblQuantityTotal->setContentsMargins(6, 2, 6, 2);

  // The dates and the time.
  CoolGroupBox1 = MakeGroup(this, "CoolGroupBox1");
  lblDatesHeader = MakeScreenHeader("lblDatesHeader", "Dates", CoolGroupBox1);
  lblEarliestPurchaseDate = MakeLabel(CoolGroupBox1, "lblEarliestPurchaseDate", "Earliest Fuel Purchase Date");
  ebEarliestPurchaseDate = MakeDateEdit(CoolGroupBox1, "ebEarliestPurchaseDate", 1935, diEarliestPurchase);
  lblLatestPurchaseDate = MakeLabel(CoolGroupBox1, "lblLatestPurchaseDate", "Latest Fuel Purchase Date");
  ebLatestPurchaseDate = MakeDateEdit(CoolGroupBox1, "ebLatestPurchaseDate", 1935, diLatestPurchase);
  lblDeclarationDate = MakeLabel(CoolGroupBox1, "lblDeclarationDate", "Date Declaration Signed");
  ebDeclarationDate = MakeDateEdit(CoolGroupBox1, "ebDeclarationDate", 2000, diDeclarationDate);
  lblTimeTakenToComplete = MakeLabel(CoolGroupBox1, "lblTimeTakenToComplete", "Time Taken to Complete Form");
  ebTimeTakenToComplete = MakeTaxEdit(CoolGroupBox1, "ebTimeTakenToComplete", 3, diMinutesTaken, 44);

  auto *dates = new QGridLayout;
  dates->setContentsMargins(12, 8, 12, 8);
  dates->setHorizontalSpacing(8);
  dates->setVerticalSpacing(6);
  dates->addWidget(lblEarliestPurchaseDate, 0, 0);
  dates->addWidget(ebEarliestPurchaseDate, 0, 1);
  dates->addWidget(lblLatestPurchaseDate, 1, 0);
  dates->addWidget(ebLatestPurchaseDate, 1, 1);
  dates->setColumnMinimumWidth(2, 12);
  dates->addWidget(lblDeclarationDate, 0, 3);
  dates->addWidget(ebDeclarationDate, 0, 4);
  dates->addWidget(lblTimeTakenToComplete, 1, 3);
  dates->addWidget(ebTimeTakenToComplete, 1, 4, Qt::AlignLeft);
  dates->setColumnStretch(5, 1);
  auto *dateColumn = new QVBoxLayout(CoolGroupBox1);
  dateColumn->setContentsMargins(1, 1, 1, 1);
  dateColumn->setSpacing(0);
  dateColumn->addWidget(lblDatesHeader);
  dateColumn->addLayout(dates);

  btnNext = MakeScreenButton("btnNext", "&Next", Qt::StrongFocus, this);
  btnNext->setToolTip("Go to the next screen in the series");
  btnClose = MakeScreenButton("btnClose", "&Close", Qt::StrongFocus, this);

  // The page.
  QHBoxLayout *top = MakeScreenTop(lblTitle, lblTaxZemra, lblClientDetailSummary, btnHelp, btnAbout);

  auto *total = new QHBoxLayout;
  total->setSpacing(0);
  total->addStretch();
  total->addWidget(lblQuantityTotalTitle);
  total->addWidget(lblQuantityTotal);

  auto *bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(btnNext);
  bottom->addWidget(btnClose);

  auto *page = new QVBoxLayout(this);
  page->setContentsMargins(10, 8, 10, 8);
  page->setSpacing(6);
  page->addLayout(top);
  page->addWidget(CoolGroupBox2);
  // The grid alone has a stretch factor, so extra height goes to the claim lines.
  page->addWidget(sgData, 1);
  page->addLayout(total);
  page->addWidget(CoolGroupBox1);
  page->addLayout(bottom);

  // Each call places its second control right after its first, so the calls must follow the chain
  // from the first field to Close. A new control needs its two neighbouring calls changed, not
  // just one call added at the end.
  QWidget::setTabOrder(ebEIN, ebABN);
  QWidget::setTabOrder(ebABN, ebABNDivision);
  QWidget::setTabOrder(ebABNDivision, sgData);
  QWidget::setTabOrder(sgData, ebEarliestPurchaseDate);
  QWidget::setTabOrder(ebEarliestPurchaseDate, ebLatestPurchaseDate);
  QWidget::setTabOrder(ebLatestPurchaseDate, ebDeclarationDate);
  QWidget::setTabOrder(ebDeclarationDate, ebTimeTakenToComplete);
  QWidget::setTabOrder(ebTimeTakenToComplete, btnNext);
  QWidget::setTabOrder(btnNext, btnClose);

  // The handlers are attached last, when every control they read exists. Each goes through
  // Guarded, so an error while storing or revalidating ends in an error box.
  ebEIN->OnExit = [this](TCustomNumEdit *) { Guarded([this] { ebEINExit(); }); };
  ebABN->OnExit = [this](TCustomNumEdit *) { Guarded([this] { ebABNExit(); }); };
  ebABNDivision->OnExit = [this](TCustomNumEdit *) { Guarded([this] { ebABNDivisionExit(); }); };
  // These four share one handler, which finds out by the sender which check applies. The casts
  // give the list a single element type, as it mixes date edits and a number edit.
  for (TCustomNumEdit *edit : {static_cast<TCustomNumEdit *>(ebEarliestPurchaseDate),
                               static_cast<TCustomNumEdit *>(ebLatestPurchaseDate),
                               static_cast<TCustomNumEdit *>(ebDeclarationDate),
                               static_cast<TCustomNumEdit *>(ebTimeTakenToComplete)})
    edit->OnExit = [this](TCustomNumEdit *sender) { Guarded([&] { ebEarliestPurchaseDateExit(sender); }); };
  sgData->OnExit = [this] { Guarded([this] { sgDataExit(); }); };
  sgData->OnSetEditText = [this](int row, int column, const std::string &text) {
    Guarded([&] { sgDataSetEditText(row, column, text); });
  };
  // The grid gets the address of the screen's own string, so both work on the same prefix: what
  // sgDataSetEditText puts there is what the grid sees.
  sgData->TypeAheadText = &TypeAheadText;
}

void TfmClientDetails::ChildFormCreate() {
  ApplyColours();
  lblTaxZemra->setText(Q("Tax Zemra " + IntToStr(DIFormYear) + " DI"));
  // The lists are kept as long as the screen, because loading turns codes into texts with them and
  // storing turns the texts back into codes.
  ActivityList = std::make_unique<TGLUItemList>();
  FuelTypeList = std::make_unique<TGLVItemList>();
  // The drop-down texts come from the same lists and pattern as the loaded cells, which is what
  // lets a chosen text be matched to its code again when the lines are stored.
  sgData->ActivityChoices = ChoiceTexts(*ActivityList);
  sgData->FuelTypeChoices = ChoiceTexts(*FuelTypeList);
}

void TfmClientDetails::ApplyColours() {
  ApplyTitleColours(lblTitle);
  ApplyHeaderColours(lblClientTypeHeader);
  ApplyHeaderColours(lblDatesHeader);
  ApplyPanelColour(CoolGroupBox1);
  ApplyPanelColour(CoolGroupBox2);
  ApplyPanelColour(lblQuantityTotal);
  ApplyPanelColour(lblQuantityTotalTitle);
  for (TEsDateEdit *edit : {ebEarliestPurchaseDate, ebLatestPurchaseDate, ebDeclarationDate})
    ApplyCalendarColours(edit);
}

void TfmClientDetails::SetFormTitle(const std::string &title) { lblTaxZemra->setText(Q(title)); }

// The values are loaded before the total is asked for, since the total is read from the grid
// cells. The queued call runs only when control is back in the event loop, so an overflow message
// does not open in the middle of showing the screen.
void TfmClientDetails::ChildFormShow() {
  LoadFromFormFile();
  lblClientDetailSummary->setText(FormFile ? Q(ClientSummary(FormFile->GetFieldValue(diEntityName))) : QString());
  QMetaObject::invokeMethod(this, [this] { RecalcQuantityTotal(); }, Qt::QueuedConnection);
  PostRepaintGrid();
}

void TfmClientDetails::resizeEvent(QResizeEvent *event) {
  TChildForm::resizeEvent(event);
  PostRepaintGrid();
}

// The repaint is queued so that it comes after the current event, such as a resize, has been
// handled. Qt drops the call if the screen is destroyed first.
void TfmClientDetails::PostRepaintGrid() {
  QMetaObject::invokeMethod(this, [this] { sgData->viewport()->update(); }, Qt::QueuedConnection);
}

void TfmClientDetails::LoadFromFormFile() {
  if (!FormFile) return;
  ebEIN->SetText(FormFile->GetFieldValue(diEIN));
  // The ABN is shown grouped as leaving the field would show it; a text
  // longer than an ABN is shown as it stands.
  std::string abn = FormFile->GetFieldValue(diABN);
  // StripSpaces changes its argument, so the length is measured on a copy. For example, "12 345
  // 678 901" has 14 characters but 11 without its spaces and is still formatted, while a text of
  // 12 digits is shown unchanged.
  std::string digits = abn;
  StripSpaces(digits);
  ebABN->SetText(digits.size() <= 11 ? FormatABN(abn) : abn);
  ebABNDivision->SetText(FormFile->GetFieldValue(diABNDivision));
  LoadClaimLines();
  ebEarliestPurchaseDate->SetDate(Date8ToDateTime(FormFile->GetFieldValue(diEarliestPurchase)));
  ebLatestPurchaseDate->SetDate(Date8ToDateTime(FormFile->GetFieldValue(diLatestPurchase)));
  ebDeclarationDate->SetDate(Date8ToDateTime(FormFile->GetFieldValue(diDeclarationDate)));
  ebTimeTakenToComplete->SetText(FormFile->GetFieldValue(diMinutesTaken));
}

// Expects FormFile to be set; LoadFromFormFile has checked it.
void TfmClientDetails::LoadClaimLines() {
  // The zm:: is needed because the member function of the same name hides the free one. Entry n of
  // Loaded belongs to grid row n, a link StoreClaimLines relies on.
  Loaded = zm::LoadClaimLines(FormFile->ReadMultiValue(diClaimLines), *ActivityList, *FuelTypeList);
  // The grid never gets fewer than kStartRows rows, and grows when the return holds more lines
  // than that.
  sgData->setRowCount(std::max<int>(TClaimGrid::kStartRows, int(Loaded.size())));
  // The loop covers every row, not just the loaded ones, so texts left from an earlier load are
  // blanked.
  for (int row = 0; row < sgData->rowCount(); ++row)
    for (int column = 0; column < TClaimGrid::kColumns; ++column)
      sgData->SetCellText(row, column, size_t(row) < Loaded.size() ? Loaded[size_t(row)].Shown[size_t(column)] : "");
}

// All three identifiers are written whichever of them was left. The ABN edit shows its digits in
// groups, so the spaces are taken out before storing.
void TfmClientDetails::StoreIdentifiers() {
  if (!FormFile) return;
  FormFile->SetFieldValue(diEIN, ebEIN->Text());
  std::string abn = ebABN->Text();
  StripSpaces(abn);
  FormFile->SetFieldValue(diABN, abn);
  FormFile->SetFieldValue(diABNDivision, ebABNDivision->Text());
}

// Hands every grid row, with the line it was loaded from, to the free function that decides what
// is kept. Loaded is not renewed by storing: a row the user changes and later puts back to its
// loaded texts counts as unchanged again and returns its original stored texts.
void TfmClientDetails::StoreClaimLines() {
  if (!FormFile) return;
  std::vector<TGridLine> rows(size_t(sgData->rowCount()));
  for (int row = 0; row < sgData->rowCount(); ++row) {
    TGridLine &line = rows[size_t(row)];
    for (int column = 0; column < TClaimGrid::kColumns; ++column)
      line.Cells[size_t(column)] = sgData->CellText(row, column);
    // The pointer refers into Loaded and is used only during this call, so Loaded must not be
    // resized before the lines are stored. Rows past its end keep a null pointer and count as
    // filled by the user.
    if (size_t(row) < Loaded.size()) line.Loaded = &Loaded[size_t(row)];
  }
  FormFile->SetMultiValue(diClaimLines, zm::StoreClaimLines(rows, *ActivityList, *FuelTypeList));
}

// The dates are stored from the text of the edits rather than from a date value, so a text that is
// no valid date is stored too instead of raising an error.
void TfmClientDetails::StoreDatesAndTime() {
  if (!FormFile) return;
  FormFile->SetFieldValue(diEarliestPurchase, WithoutDateSeparators(ebEarliestPurchaseDate->Text()));
  FormFile->SetFieldValue(diLatestPurchase, WithoutDateSeparators(ebLatestPurchaseDate->Text()));
  FormFile->SetFieldValue(diDeclarationDate, WithoutDateSeparators(ebDeclarationDate->Text()));
  FormFile->SetFieldValue(diMinutesTaken, ebTimeTakenToComplete->Text());
}

// Adds up column 2 of all rows afresh. Cells holding "100", "12x" and "-30" give 70, because a
// text that is no number counts 0.
void TfmClientDetails::RecalcQuantityTotal() {
  std::vector<std::string> quantities;
  quantities.reserve(size_t(sgData->rowCount()));
  for (int row = 0; row < sgData->rowCount(); ++row) quantities.push_back(sgData->CellText(row, 2));
  const std::optional<int64_t> total = QuantityTotal(quantities);
  // The label is cleared before the message, so no outdated total stays beside quantities it does
  // not match.
  if (!total) {
    lblQuantityTotal->clear();
    Dialogs().ShowError("Arithmetic overflow");
    return;
  }
  lblQuantityTotal->setText(QString::number(*total));
}

// Only reports and moves the focus. Whether the value is still stored is up to the caller: the
// identifier handlers return after it, the handler of the dates and time goes on.
void TfmClientDetails::Refuse(TCustomNumEdit *field, const std::string &message) {
  Dialogs().ShowError(message);
  field->setFocus(Qt::OtherFocusReason);
  field->selectAll();
}

// A refused EIN leaves all three identifiers in the return as they were and reports no change.
void TfmClientDetails::ebEINExit() {
  if (!IsValidFileNumber(ebEIN->Text())) {
    Refuse(ebEIN, "Invalid Excise ID Number (EIN)");
    return;
  }
  StoreIdentifiers();
  DoChange();
}

// Refuses nothing itself; the ABN is stored as typed, less its spaces.
void TfmClientDetails::ebABNExit() {
  StoreIdentifiers();
  DoChange();
}

void TfmClientDetails::ebABNDivisionExit() {
  const std::string text = ebABNDivision->Text();
  // A blank division is allowed and is stored as blank.
  if (!text.empty()) {
    // The default 0 lies outside the range, so a text that does not convert is refused by the same
    // test as a zero. "000" is refused, while "007" reads as 7, passes and is stored as typed.
    const int32_t division = StrToIntDef(text, 0);
    if (division < 1 || division > 999) {
      Refuse(ebABNDivision, "Value must be between 1 and 999");
      return;
    }
  }
  StoreIdentifiers();
  DoChange();
}

// The dates and the time are stored and revalidated even while one of them
// fails its check.
void TfmClientDetails::ebEarliestPurchaseDateExit(TCustomNumEdit *sender) {
  if (sender == ebDeclarationDate) {
    // A blank or unreadable date comes back as 0, which is not later than today, and so passes.
    if (DateOf(ebDeclarationDate) > Today())
      Refuse(ebDeclarationDate, "Date Declaration Made must be today's date or earlier.");
  } else if (sender == ebTimeTakenToComplete) {
    const std::string text = ebTimeTakenToComplete->Text();
    // Refuses "0", "00" and "000"; a blank time is accepted.
    if (!text.empty() && StrToIntDef(text, 0) == 0)
      Refuse(ebTimeTakenToComplete, "Zero (0) not allowed for Time Taken to Complete Form.");
  } else {
    // Runs for either purchase date, since changing one can break the order with the other. The
    // dates are compared only when both are present, so the first one can be filled in alone, and
    // the same day in both is accepted. The focus returns to the date just left.
    const TDate earliest = DateOf(ebEarliestPurchaseDate);
    const TDate latest = DateOf(ebLatestPurchaseDate);
    if (earliest != 0 && latest != 0 && latest < earliest)
      Refuse(sender, "Earliest Fuel Purchase Date must be earlier than Latest Fuel Purchase Date.");
  }
  StoreDatesAndTime();
  DoChange();
}

// The claim lines are stored together when the focus leaves the grid, not cell by cell, so
// half-filled rows do not reach the return while the user is still working in it.
void TfmClientDetails::sgDataExit() {
  StoreClaimLines();
  DoChange();
}

// A change in the quantity column needs the whole sum again, as the old text of the cell is not
// passed on. In the two choice columns the text becomes the type-ahead prefix, so the next key
// continues from what the cell editor holds.
void TfmClientDetails::sgDataSetEditText(int, int column, const std::string &text) {
  if (column == 2)
    RecalcQuantityTotal();
  else
    TypeAheadText = text;
}

}  // namespace zm
