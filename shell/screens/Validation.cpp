/*
 * Shows what a validation run finds and leads from a finding to its help topic or its screen. Each
 * show rebuilds the tag lines, gives them to the controller and installs a handler, so that
 * ErrorList and the list box fill while Validate runs. A row and its ErrorList entry share one
 * index, on which selection, measuring and painting rely. The handler holds a bare pointer to the
 * screen, so it has to come off the controller before the screen goes.
 */
#include "shell/screens/Validation.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadialGradient>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "returndata/DIFormFileObject.h"
#include "base/Text.h"
#include "shell/style/ColourScheme.h"
#include "shell/frame/MainWindow.h"
#include "shell/frame/ScreenMessages.h"
#include "shell/screens/Finalisation.h"
#include "shell/screens/HeaderListBox.h"
#include "shell/screens/ScreenControls.h"
#include "validation/DIFormValidation.h"

namespace zm {

namespace {

constexpr int32_t DesignedHelpContext = 116;  // "Validation.htm"
constexpr int ErrorNoWidth = 90;
// Just the starting width: lstbxErrorsResize replaces it with the room the list has left.
constexpr int DescriptionWidth = 516;
constexpr TColor StatusValidColour = 0x8000;    // green
// The red component is the lowest byte, so 0x00FF is red and not blue.
constexpr TColor StatusInvalidColour = 0x00FF;  // red
constexpr const char *InvalidStatus = "Errors exist - this form cannot be lodged";
constexpr const char *ViewELSCaption = "View ELS File";
constexpr const char *ViewValidationCaption = "View Validation";
constexpr int LightSize = 12;

QString Q(const std::string &text) { return QString::fromLatin1(text); }

// A finding's text as a row shows it: its carriage returns start new lines,
// and a line break at its end adds no empty line.
QString RowText(const std::string &text) {
  QString row = Q(text);
  // The pairs must go first; replacing single returns first would make two line breaks of each
  // pair. "A\r\nB\r" becomes "A\nB\n" here and ends as "A\nB".
  row.replace("\r\n", "\n");
  row.replace('\r', '\n');
  while (row.endsWith('\n')) row.chop(1);
  return row;
}

QLabel *MakeLabel(const char *name, const QString &text = {}) {
  auto *label = new QLabel(text);
  label->setObjectName(name);
  // Keeps Qt from taking a text with markup-like characters for rich text.
  label->setTextFormat(Qt::PlainText);
  return label;
}

QToolButton *MakeSpeedButton(const char *name, const char *caption) {
  auto *button = new QToolButton;
  button->setObjectName(name);
  button->setText(caption);
  // A click leaves the keyboard focus where it was, so the list of findings keeps it.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

// A round lamp on a transparent ground.
QPixmap Light(const QColor &colour) {
  QPixmap pixmap(LightSize, LightSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The glow's centre is off the middle, at (4.56, 4.2) with radius 7.2 for a size of 12, which
  // makes the lamp look lit from the upper left.
  QRadialGradient glow(QPointF(LightSize * 0.38, LightSize * 0.35), LightSize * 0.6);
  glow.setColorAt(0, colour.lighter(190));
  glow.setColorAt(0.45, colour);
  glow.setColorAt(1, colour.darker(170));
  painter.setBrush(glow);
  painter.setPen(QPen(colour.darker(220), 1));
  // The inset of one pixel leaves room for the outline, which would otherwise be cut at the
  // pixmap's edge.
  painter.drawEllipse(QRectF(1, 1, LightSize - 2, LightSize - 2));
  return pixmap;
}

// The screen's handler as the controller holds it, so the screen can tell
// whether the controller still calls it.
struct TScreenErrorHandler {
  TfmValidation *Screen;
  void operator()(const std::string &Code, const std::string &Message, const std::string &Tag) const {
    Screen->AddScreenError(Code, Message, Tag);
  }
};

}  // namespace

TfmValidation::TfmValidation(QWidget *owner) : TChildForm(owner) {
  setObjectName("fmValidation");
  HelpContext = DesignedHelpContext;
  // The lights must exist before CreateControls, which puts them on the legend labels, and the
  // controls before ChildFormCreate, which colours them.
  RedLight = Light(QColor(220, 0, 0));
  GreenLight = Light(QColor(0, 170, 0));
  CreateControls();
  ChildFormCreate();
}

TfmValidation::~TfmValidation() { DetachHandler(); }

// A screen that is gone must not be called by the controller: its handler
// comes off the controller (and its schedules) when the screen closes, and
// at the latest when it is freed. A handler that another holder set
// meanwhile stays. Once detached, the screen no longer touches the
// controller, which may then be freed before the screen.
void TfmValidation::DetachHandler() {
  if (!HandlerAttached) return;
  // Cleared first, so that the destructor's call after a close returns at the test above without
  // reading Validation.
  HandlerAttached = false;
  if (!Validation) return;
  // target gives a pointer only if the stored callable has exactly this type, and nullptr for an
  // empty or different one. The comparison of Screen then leaves the handler of another Validation
  // screen alone.
  const auto *handler = Validation->OnError().target<TScreenErrorHandler>();
  if (handler && handler->Screen == this) Validation->SetOnError(nullptr);
}

void TfmValidation::closeEvent(QCloseEvent *event) {
  TChildForm::closeEvent(event);
  // A refused close leaves the screen open and still in need of its handler, so the base class has
  // to decide before this test.
  if (event->isAccepted()) DetachHandler();
}

// Controls are made in tab order: the list of findings comes first.
void TfmValidation::CreateControls() {
  lblTitle = MakeScreenTitle("Validation Errors");

  lblTaxZemra = MakeFormTitle(Q("Tax Zemra " + IntToStr(DIFormYear) + " DI"));
  lblClientDetailSummary = MakeLabel("lblClientDetailSummary");
  lblClientDetailSummary->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  btnHelp = MakeCornerButton("btnHelp", "?");
  btnHelp->setToolTip("Help");
  btnAbout = MakeCornerButton("btnAbout", "i");

  grpbxValidation = new QGroupBox;
  grpbxValidation->setObjectName("grpbxValidation");
  lblValidationHeader = MakeLabel("lblValidationHeader");
  lblValidationHeader->setFixedHeight(22);
  Label1 = MakeLabel("Label1", "The following errors and/or warnings have been found on this form");
  imgRedLight = MakeLabel("imgRedLight");
  imgRedLight->setPixmap(RedLight);
  Label2 = MakeLabel("Label2", "red lights signify ATO V Edits that MUST be corrected before lodgement.");
  imgGreenLight = MakeLabel("imgGreenLight");
  imgGreenLight->setPixmap(GreenLight);
  Label3 = MakeLabel("Label3",
                     "green lights signify warnings and informational messages that do not affect lodgement.");

  lstbxErrors = new THeaderListBox;
  lstbxErrors->setObjectName("lstbxErrors");
  lstbxErrors->AddSection("Error No", ErrorNoWidth, Qt::AlignCenter);
  lstbxErrors->AddSection("Description", DescriptionWidth);
  // Row heights and painting come from ErrorList by row index through these callbacks, not from
  // the text stored in the list item.
  lstbxErrors->OnMeasureItem = [this](int index) { return lstbxErrorsMeasureItem(index); };
  lstbxErrors->OnDrawItem = [this](QPainter &canvas, int index, const QRect &rect, bool selected) {
    lstbxErrorsDrawItem(canvas, index, rect, selected);
  };
  lstbxErrors->OnResize = [this] { lstbxErrorsResize(); };

  memoELS = new QPlainTextEdit;
  memoELS->setObjectName("memoELS");
  memoELS->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memoELS->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The filter sees the memo's keys before the memo does; that is how they reach memoELSKeyDown.
  memoELS->installEventFilter(this);
  memoELS->hide();

  btnVEditHelp = MakeSpeedButton("btnVEditHelp", "V &Edit Help");
  Label4 = MakeLabel("Label4", "View details about this error.");
  btnGoToError = MakeSpeedButton("btnGoToError", "&Go To Error");
  // Both buttons take the wider size hint plus 8, so the texts beside them line up: hints of 80
  // and 94 give 102 for each.
  const int actionWidth = std::max(btnVEditHelp->sizeHint().width(), btnGoToError->sizeHint().width()) + 8;
  btnVEditHelp->setFixedWidth(actionWidth);
  btnGoToError->setFixedWidth(actionWidth);
  Label5 = MakeLabel("Label5", "Navigate to the source of the error.");

  lblValidateStatus = MakeLabel("lblValidateStatus");
  lblValidateStatus->setAlignment(Qt::AlignCenter);
  // Starts from the label's own font, so that only the weight changes and family and size stay.
  QFont bold = lblValidateStatus->font();
  bold.setBold(true);
  lblValidateStatus->setFont(bold);

  btnViewELS = MakeScreenButton("btnViewELS", ViewELSCaption, Qt::StrongFocus);
  btnViewELS->hide();
  btnPrev = MakeScreenButton("btnPrev", "&Prev", Qt::StrongFocus);
  btnPrev->setToolTip("Go to the previous screen in the series");
  btnNext = MakeScreenButton("btnNext", "&Next", Qt::StrongFocus);
  btnNext->setToolTip("Go to the next screen in the series");
  btnClose = MakeScreenButton("btnClose", "&Close", Qt::StrongFocus);

  // The group: header band, the legend, the findings (with the ELS view in
  // the same place, behind them) and the two actions.
  auto *legend = new QGridLayout;
  legend->setHorizontalSpacing(6);
  legend->setVerticalSpacing(2);
  legend->addWidget(Label1, 0, 0, 1, 2);
  legend->addWidget(imgRedLight, 1, 0);
  legend->addWidget(Label2, 1, 1);
  legend->addWidget(imgGreenLight, 2, 0);
  legend->addWidget(Label3, 2, 1);
  legend->setColumnStretch(1, 1);

  auto *findings = new QGridLayout;
  findings->addWidget(lstbxErrors, 0, 0);
  // Two widgets in one grid cell overlap, so their stacking order decides which one is seen;
  // btnViewELSClick changes nothing but that order.
  findings->addWidget(memoELS, 0, 0);

  auto *actions = new QGridLayout;
  actions->setHorizontalSpacing(6);
  actions->addWidget(btnVEditHelp, 0, 0);
  actions->addWidget(Label4, 0, 1);
  actions->addWidget(btnGoToError, 1, 0);
  actions->addWidget(Label5, 1, 1);
  actions->setColumnStretch(1, 1);

  auto *inner = new QVBoxLayout;
  inner->setContentsMargins(10, 8, 10, 8);
  inner->setSpacing(8);
  inner->addLayout(legend);
  inner->addLayout(findings, 1);
  inner->addLayout(actions);

  auto *group = new QVBoxLayout(grpbxValidation);
  group->setContentsMargins(1, 1, 1, 1);
  group->setSpacing(0);
  group->addWidget(lblValidationHeader);
  group->addLayout(inner, 1);

  QHBoxLayout *top = MakeScreenTop(lblTitle, lblTaxZemra, lblClientDetailSummary, btnHelp, btnAbout);

  auto *bottom = new QHBoxLayout;
  bottom->addWidget(btnViewELS);
  bottom->addStretch();
  bottom->addWidget(btnPrev);
  bottom->addWidget(btnNext);
  bottom->addWidget(btnClose);

  auto *page = new QVBoxLayout(this);
  page->setContentsMargins(10, 10, 10, 10);
  page->setSpacing(8);
  page->addLayout(top);
  page->addWidget(grpbxValidation, 1);
  page->addWidget(lblValidateStatus);
  page->addLayout(bottom);

  // The list of findings is the first control in the tab order, inside the
  // group, which comes first on the screen.
  memoELS->stackUnder(lstbxErrors);
  // Qt accepts a tab order only between widgets of the same window. The layouts above have given
  // the controls their parents by now, so these calls must stay after them.
  setTabOrder(lstbxErrors, memoELS);
  setTabOrder(memoELS, btnPrev);
  setTabOrder(btnPrev, btnNext);
  setTabOrder(btnNext, btnClose);

  // Follows the selection rather than the mouse, so moving through the rows with the keyboard
  // updates the help context too.
  connect(lstbxErrors, &QListWidget::itemSelectionChanged, this, [this] { lstbxErrorsClick(); });
  connect(lstbxErrors, &QListWidget::itemDoubleClicked, this, [this] { lstbxErrorsDblClick(); });
  connect(btnVEditHelp, &QToolButton::clicked, this, [this] { btnVEditHelpClick(); });
  connect(btnGoToError, &QToolButton::clicked, this, [this] { btnGoToErrorClick(); });
  connect(btnNext, &QPushButton::clicked, this, [this] { btnNextClick(); });
  connect(btnViewELS, &QPushButton::clicked, this, [this] { btnViewELSClick(); });
}

void TfmValidation::ChildFormCreate() {
  ApplyColours();
  // The buttons of the button pack draw no face of their own; Qt's buttons
  // have no such setting.
}

void TfmValidation::ApplyColours() {
  ApplyTitleColours(lblTitle);
  ApplyHeaderColours(lblValidationHeader);
  ApplyPanelColour(grpbxValidation);
}

void TfmValidation::SetFormTitle(const std::string &title) { lblTaxZemra->setText(Q(title)); }

// Repeats the whole check at each show in a fixed order: navigation table, tag lines, emptied
// lists, handler, then Validate, whose reports arrive in AddScreenError before it returns. The
// status line, the buttons and the first selection depend on the result and so come last.
void TfmValidation::ChildFormShow() {
  // The old table goes even when no class is set; NavigationEntryOf then finds no entry, and the
  // findings fall back on the topic of their own code.
  NavigationList.reset();
  if (NavigationClass) NavigationList = NavigationClass();

  if (FormFile) {
    // Must run before ELSLines is read: the memo and, further down, LoadTagFile both take their
    // lines from it.
    FormFile->BuildELSData();
    QStringList lines;
    for (const std::string &line : FormFile->ELSLines) lines << Q(line);
    memoELS->setPlainText(lines.join('\n'));
  }

  // AddScreenError drops a message that is already in the list, so entries left from the last show
  // would swallow the same findings now. The rows are cleared below, also before Validate, to keep
  // both in step.
  ErrorList.Clear();
  if (FormFile && Validation) {
    Validation->LoadTagFile(FormFile->ELSLines);
    Validation->SetTestReturn(FormFile->GetTestReturn());
    // Has to be in place before Validate, or the findings would not reach this screen.
    Validation->SetOnError(TScreenErrorHandler{this});
    HandlerAttached = true;
    Validation->StopOnFirstError = false;
  }
  {
    // Clearing can change the selection; with the signals blocked, lstbxErrorsClick does not run
    // on rows that are going away.
    const QSignalBlocker quiet(lstbxErrors);
    lstbxErrors->clear();
  }

  // Without a controller the form counts as valid. This result, not the number of rows, sets the
  // status line and enables or disables the two buttons.
  const bool valid = Validation ? Validation->Validate() : true;
  if (valid) {
    lblValidateStatus->setText("");
    SetControlFontColour(lblValidateStatus, StatusValidColour);
    btnVEditHelp->setEnabled(false);
    btnGoToError->setEnabled(false);
  } else {
    lblValidateStatus->setText(InvalidStatus);
    SetControlFontColour(lblValidateStatus, StatusInvalidColour);
    btnVEditHelp->setEnabled(true);
    btnGoToError->setEnabled(true);
    lstbxErrors->setFocus(Qt::OtherFocusReason);
    // An invalid result does not guarantee a row, since the handler is set only when there is also
    // a form file.
    if (lstbxErrors->count() > 0) {
      {
        // The signal is held back because lstbxErrorsClick is called directly below; otherwise it
        // would run twice for the same row.
        const QSignalBlocker quiet(lstbxErrors);
        lstbxErrors->setCurrentRow(0);
      }
      lstbxErrorsClick();
    }
  }

  lblClientDetailSummary->setText(FormFile ? Q(ClientSummary(FormFile->GetFieldValue(diEntityName))) : QString());
}

// Adds the entry and its row together, which keeps their indexes equal. Duplicates are judged by
// the message alone: "Bad date" reported with code V1 and then with V2 gives one row, and that row
// keeps V1.
void TfmValidation::AddScreenError(const std::string &Code, const std::string &Message, const std::string &Tag) {
  for (int i = 0; i < ErrorList.Count(); ++i)
    if (ErrorList.Items(i).Message == Message) return;
  TValidationScreenErrorDetail &error = ErrorList.New();
  error.Code = Code;
  error.Tag = Tag;
  error.Message = Message;
  // The row is added once the entry is complete, so a call to measure or paint it already finds
  // its code and text.
  lstbxErrors->addItem(Q(Message));
}

// Gives nullptr when nothing is selected or the row has no entry. The result points into
// ErrorList, which the next show clears, so it is for immediate use and not for keeping.
const TValidationScreenErrorDetail *TfmValidation::SelectedError() const {
  const QList<QListWidgetItem *> selected = lstbxErrors->selectedItems();
  if (selected.isEmpty()) return nullptr;
  const int row = lstbxErrors->row(selected.first());
  return row >= 0 && row < ErrorList.Count() ? &ErrorList.Items(row) : nullptr;
}

// Code and tag together pick the entry, so findings with the same code can lead to different
// screens.
TValidationNavigationDetail *TfmValidation::NavigationEntryOf(const TValidationScreenErrorDetail &error) const {
  return NavigationList ? NavigationList->FindEntry(error.Code, error.Tag) : nullptr;
}

// The help context follows the selected finding: the topic of its
// navigation entry's code, else the topic of its own code, so that the help
// never shows the topic of a finding selected before. A finding without a
// code leads to the screen's own topic.
void TfmValidation::lstbxErrorsClick() {
  const TValidationScreenErrorDetail *error = SelectedError();
  if (!error) return;
  if (const TValidationNavigationDetail *entry = NavigationEntryOf(*error))
    HelpContext = HelpContextOfCode(*entry);
  else
    HelpContext = error->Code.empty() ? DesignedHelpContext : HelpContextOfCode(error->Code);
}

void TfmValidation::lstbxErrorsDblClick() {
  const TValidationScreenErrorDetail *error = SelectedError();
  if (!error) return;
  // A finding without an entry has no known target, so nothing is posted. The 1 goes with a given
  // screen index; btnNextClick posts 0 and 0 when no finding is selected.
  if (const TValidationNavigationDetail *entry = NavigationEntryOf(*error))
    PostToMain(WM_NEXTSCREEN, 1, entry->ScreenIndex);
}

void TfmValidation::btnGoToErrorClick() { lstbxErrorsDblClick(); }

// A selected finding takes precedence over the series of screens. As ChildFormShow selects the
// first row of an invalid form, Next first leads to that finding unless the selection changes.
void TfmValidation::btnNextClick() {
  if (!SelectedError())
    PostToMain(WM_NEXTSCREEN, 0, 0);
  else
    lstbxErrorsDblClick();
}

void TfmValidation::btnVEditHelpClick() {
  // Uses the topic that lstbxErrorsClick stored last, or the screen's own if it has stored none.
  // The cast yields nullptr if MainWindow is unset or of another type, and the click then does
  // nothing.
  if (auto *main = qobject_cast<TfmMain *>(MainWindow)) main->ShowHelpContext(HelpContext);
}

void TfmValidation::btnViewELSClick() {
  // The caption is the only record of which view is in front. It must be set from the same two
  // constants it is compared with, or the toggle stops working.
  if (btnViewELS->text() == ViewELSCaption) {
    memoELS->raise();
    btnViewELS->setText(ViewValidationCaption);
  } else {
    memoELS->stackUnder(lstbxErrors);
    btnViewELS->setText(ViewELSCaption);
  }
}

void TfmValidation::memoELSKeyDown(QKeyEvent *event) {
  // Tests for the Ctrl bit alone, so Ctrl+Shift+A selects everything as well.
  if (event->key() == Qt::Key_A && (event->modifiers() & Qt::ControlModifier))
    memoELS->selectAll();
  else
    Finder.KeyDown(memoELS, event->key(), event->modifiers());
}

bool TfmValidation::eventFilter(QObject *watched, QEvent *event) {
  if (watched == memoELS && event->type() == QEvent::KeyPress) {
    memoELSKeyDown(static_cast<QKeyEvent *>(event));
    return false;  // the memo has the key too
  }
  return TChildForm::eventFilter(watched, event);
}

int TfmValidation::lstbxErrorsMeasureItem(int Index) const {
  // A row without an entry still needs a height, so it gets that of one line.
  if (Index < 0 || Index >= ErrorList.Count()) return lstbxErrors->fontMetrics().height();
  // The height of zero does not limit the result: the text wraps at the section's width and grows
  // downwards as far as it needs.
  const QRect room(lstbxErrors->SectionLeft(1), 0, lstbxErrors->SectionWidth(1), 0);
  const QRect laidOut =
      lstbxErrors->fontMetrics().boundingRect(room, Qt::TextWordWrap, RowText(ErrorList.Items(Index).Message));
  // Three spare pixels separate the rows: text laid out from 0 with a height of 32 gives a row of
  // 35.
  return laidOut.top() + laidOut.height() + 3;
}

void TfmValidation::lstbxErrorsDrawItem(QPainter &Canvas, int Index, const QRect &Rect, bool Selected) const {
  if (Index < 0 || Index >= ErrorList.Count()) return;
  const TValidationScreenErrorDetail &error = ErrorList.Items(Index);
  // The blank stands in for a missing code, so the test below has a character to read and picks
  // the green light. The test is case-sensitive: "V12" is red, "v12" and "W3" are green.
  const std::string code = error.Code.empty() ? " " : error.Code;
  const QPixmap &light = code[0] == 'V' ? RedLight : GreenLight;
  const QPalette &palette = lstbxErrors->palette();

  // The background goes first, as it covers the full row and would hide anything drawn before it.
  Canvas.fillRect(Rect, Selected ? palette.highlight() : palette.base());
  Canvas.drawPixmap(Rect.left() + 3, Rect.top() + 2, light);
  Canvas.setPen(Selected ? palette.highlightedText().color() : palette.text().color());
  // The light is 12 wide and starts at 3, so it ends at 15 and the code begins at 17. With the
  // first section at 90, the code has 73 pixels before the message starts.
  const int codeLeft = Rect.left() + light.width() + 5;
  const int messageLeft = Rect.left() + lstbxErrors->SectionWidth(0);
  Canvas.drawText(QRect(codeLeft, Rect.top(), messageLeft - codeLeft, Rect.height()),
                  Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, Q(code));
  // Width, wrapping and RowText must match those in lstbxErrorsMeasureItem, or the text would no
  // longer fit the height measured for the row.
  Canvas.drawText(QRect(messageLeft, Rect.top(), lstbxErrors->SectionWidth(1), Rect.height()),
                  Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, RowText(error.Message));
}

// The description takes the rest of the list's width, so that no text is
// hidden under the scroll bar.
void TfmValidation::lstbxErrorsResize() {
  // The lower limit matters when the list is narrower than its first section: with that at 90, a
  // viewport of 600 gives 510, and one of 70 gives 0 rather than -20.
  lstbxErrors->SetSectionWidth(1, std::max(0, lstbxErrors->viewport()->width() - lstbxErrors->SectionWidth(0)));
}

void TfmValidation::resizeEvent(QResizeEvent *event) {
  TChildForm::resizeEvent(event);
  // Row heights depend on where the descriptions wrap, so a new width needs a new layout; without
  // it rows could keep heights measured for the old one.
  lstbxErrors->doItemsLayout();
}

}  // namespace zm
