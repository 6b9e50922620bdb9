/*
 * Implements an edit with a drop-down button and an attached label, and on top of it a date edit
 * with key commands and a popup calendar. Typed text becomes a date in ParseText, which runs on
 * leaving the field, before most key commands, before the calendar opens and when the date is
 * asked for. Key commands and calendar choices go the other way, through SetDate, which writes the
 * text and fires OnSetDate. The open flag of the base class and FClosing keep the calendar's
 * signals and hide events from being taken for choices of the user while code is opening or
 * closing it.
 */
#include "shell/controls/EsDateEdit.h"

#include "platform/Dialogs.h"
#include "base/Text.h"
#include "shell/controls/ControlErrors.h"
#include "shell/controls/TypedKey.h"
#include "validation/rules/RuleClock.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>

namespace zm {

namespace {

QDate ToQDate(TDate date) {
  int32_t y, m, d;
  return DecodeDate(date, y, m, d) ? QDate(y, m, d) : QDate();
}

// An invalid QDate becomes 0, so passing the result to SetDate clears the text.
TDate FromQDate(const QDate &date) {
  return date.isValid() ? EncodeDate(date.year(), date.month(), date.day()) : 0;
}

// The button's glyph: a small calendar sheet.
QIcon CalendarGlyph() {
  QPixmap pm(12, 12);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setPen(QColor(64, 64, 64));
  p.setBrush(Qt::white);
  p.drawRect(0, 1, 11, 10);
  p.fillRect(1, 2, 10, 2, QColor(160, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(64, 64, 64));
  // The last two columns are shifted by one pixel, which puts the dots at x = 2, 4, 7 and 9.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) p.drawRect(2 + col * 2 + (col > 1 ? 1 : 0), 5 + row * 2, 1, 1);
  return QIcon(pm);
}

constexpr int kGlyphWidth = 12;

struct TKeyRow {
  char Letter;
  TDateKey Key;
};

// Letters are upper case because KeyPress folds the typed key before comparing. The day steps are
// not here: KeyPress handles + and - by themselves, as they also work with the advanced keys off.
constexpr TKeyRow KeyRows[] = {
    {'T', TDateKey::Today},          {'W', TDateKey::WeekStart},          {'K', TDateKey::WeekEnd},
    {'M', TDateKey::MonthStart},     {'H', TDateKey::MonthEnd},           {'Y', TDateKey::YearStart},
    {'R', TDateKey::YearEnd},        {'F', TDateKey::FinancialYearStart}, {'L', TDateKey::FinancialYearEnd},
};

// The keys that move through the open calendar (arrows and page keys) or
// choose its day (Enter), and Tab, which takes the focus on. Nothing else
// typed into it changes the date: no digit or letter, and no chord (the
// Windows key with an arrow is no arrow).
bool IsCalendarKey(const QKeyEvent &key) {
  if (IsChord(key)) return false;
  switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return true;
    default:
      return false;
  }
}

int CurrentYear() {
  int32_t y, m, d;
  return DecodeDate(Today(), y, m, d) ? y : 0;
}

}  // namespace

// ---- the attached label ----

TEsLabelInfo::~TEsLabelInfo() { delete FLabel.data(); }

// The label's existence is its visibility: deleting it empties the QPointer, so Visible() turns
// false by itself, also when the parent widget destroys the label first. Without a parent the edit
// gets no label.
void TEsLabelInfo::SetVisible(bool Value) {
  if (Value == Visible()) return;
  if (!Value) {
    delete FLabel.data();
    return;
  }
  QWidget *parent = FEdit->parentWidget();
  if (!parent) return;
  FLabel = new QLabel(FEdit->objectName() + QStringLiteral("Label"), parent);
  FLabel->setObjectName(FEdit->objectName() + QStringLiteral("Label"));
  // The size must be settled before Place, which subtracts the label's height to put it above the
  // edit.
  FLabel->adjustSize();
  Place();
  FLabel->show();
  FLabel->raise();
}

void TEsLabelInfo::SetOffsetX(int Value) {
  FOffsetX = Value;
  Place();
}

void TEsLabelInfo::SetOffsetY(int Value) {
  FOffsetY = Value;
  Place();
}

void TEsLabelInfo::SetLabelBelow(bool Value) {
  FLabelBelow = Value;
  Place();
}

// The offset is added on either side, so a negative one moves the label up. With the edit's top at
// 100, a label 16 high and an offset of -2, the label goes to 82.
void TEsLabelInfo::Place() {
  if (!FLabel) return;
  const QRect edit = FEdit->geometry();
  const int top = FLabelBelow ? edit.top() + edit.height() + FOffsetY : edit.top() - FLabel->height() + FOffsetY;
  const QPoint at(edit.left() + FOffsetX, top);
  if (FLabel->pos() != at) FLabel->move(at);
}

// ---- the edit with a drop-down button ----

TEsEdPopup::TEsEdPopup(QWidget *parent) : TCustomNumEdit(parent), FButton(new QToolButton(this)) {
  // Without this a click on the button would take the focus from the edit and start its exit
  // checks.
  FButton->setFocusPolicy(Qt::NoFocus);
  FButton->setCursor(Qt::ArrowCursor);
  FButton->setAutoRaise(false);
  connect(FButton, &QToolButton::clicked, this, [this] { PopupOpen(); });
  LayoutButton();
}

void TEsEdPopup::SetShowButton(bool Value) {
  FShowButton = Value;
  LayoutButton();
}

// ButtonEnabled reads the read-only state, so that state is set first. Calling setReadOnly
// directly would leave the button as it was.
void TEsEdPopup::SetReadOnly(bool Value) {
  setReadOnly(Value);
  FButton->setEnabled(ButtonEnabled());
}

void TEsEdPopup::resizeEvent(QResizeEvent *event) {
  TCustomNumEdit::resizeEvent(event);
  LayoutButton();
  FLabelInfo.Place();
}

void TEsEdPopup::moveEvent(QMoveEvent *event) {
  TCustomNumEdit::moveEvent(event);
  FLabelInfo.Place();
}

void TEsEdPopup::LayoutButton() {
  if (!FShowButton) {
    FButton->setGeometry(0, 0, 0, 0);
    FButton->hide();
    setTextMargins(0, 0, 0, 0);
    return;
  }
  const int frame = hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) : 0;
  const int h = std::max(0, height() - 2 * frame);
  // Three quarters of the height in whole numbers, but never less than the glyph and 4 pixels: a
  // height of 20 gives 15, so 16 is used.
  const int w = std::max(h / 4 * 3, kGlyphWidth + 4);
  FButton->setGeometry(width() - w - frame, frame, w, h);
  FButton->show();
  // Keeps the typed text from running under the button.
  setTextMargins(0, 0, w, 0);
}

// ---- the date edit ----

TEsCustomDateEdit::TEsCustomDateEdit(QWidget *parent)
    : TEsEdPopup(parent), FEpoch(CurrentYear() - 70), FTodayString(1, kDateSeparator) {
  // The command letters and + and - are not among this preset's characters, so KeyPress deals with
  // them before it hands a key to the base class.
  SetATODataType(TATODataType::atDate8);
  FPopupCalFont = font();
  FPopupCalFont.setFamily(QStringLiteral("Arial"));
  Button()->setIcon(CalendarGlyph());
  Button()->setIconSize(QSize(kGlyphWidth, kGlyphWidth));
}

std::string TEsCustomDateEdit::DateToText(TDate Value) const { return zm::DateToText(Value); }

// ParseText can throw, so the flag is reset by a destructor; left set, it would stop later exits
// from rewriting the text.
TDate TEsCustomDateEdit::Date() {
  FValueOnly = true;
  struct TReset {
    bool &Flag;
    ~TReset() { Flag = false; }
  } reset{FValueOnly};
  ParseText(Text());
  return FDate;
}

void TEsCustomDateEdit::SetDate(TDate Value) {
  FDate = Value;
  SetText(Value != 0 ? DateToText(Value) : std::string());
  // QLineEdit clears its modified flag when its text is set, so the flag is raised afterwards.
  // OnSetDate comes last and finds date, text and flag up to date.
  setModified(true);
  if (OnSetDate) OnSetDate(this);
}

void TEsCustomDateEdit::SetForceCentury(bool Value) {
  FForceCentury = Value;
  if (FCalendar) SetDate(FromQDate(FCalendar->selectedDate()));
}

// OnGetDate works on a copy and comes first, so what it returns may itself be the today text. A
// date typed and read here does not fire OnSetDate. When the reading throws, FDate and the text
// keep their former values.
void TEsCustomDateEdit::ParseText(const std::string &Text) {
  std::string s = Text;
  if (OnGetDate) OnGetDate(this, s);
  if (s.empty() && FRequiredFields != 0) {
    FDate = 0;
    if (!FValueOnly) setText(QString());
    return;
  }
  if (SameText(s, FTodayString)) {
    FDate = Today();
    if (!FValueOnly) {
      SetText(DateToText(FDate));
      setModified(true);
    }
    return;
  }
  FDate = ReadDateEditText(s, FRequiredFields, FEpoch, Today());
  if (!FValueOnly) SetText(DateToText(FDate));
}

// Turns the reader's exception into false once the error was shown and the focus taken back, so
// callers just stop.
bool TEsCustomDateEdit::ReadText() {
  try {
    ParseText(Text());
    return true;
  } catch (const EEssentialsError &e) {
    RefuseExit(e.what(), false);
    return false;
  }
}

void TEsCustomDateEdit::DoExit() {
  if (!ReadText()) return;
  // OnExit is held back while the calendar is open, since the user is then still working on this
  // field.
  if (!PopupIsOpen()) TEsEdPopup::DoExit();
}

void TEsCustomDateEdit::KeyPress(char16_t &Key) {
  const char16_t k = Key;
  if ((FAllowIncDec || FAdvancedKeys) && (k == '+' || k == '=' || k == '-')) {
    // Zero marks the key as used up, so it is not typed into the text even when the reading fails.
    Key = 0;
    if (!ReadText()) return;
    // Fires OnExit for the date as typed, before the step changes it; the qualified call avoids
    // reading the text a second time.
    if (!PopupIsOpen()) TEsEdPopup::DoExit();
    SetDate(DateKeyTarget(k == '-' ? TDateKey::PreviousDay : TDateKey::NextDay, FDate, Today(),
                          int(FWeekStarts), int(FFinancialYearStartMonth) + 1));
    return;
  }
  // The bound comes before the narrowing to char: U+0154 would otherwise be cut to 0x54 and act as
  // T.
  if (FAdvancedKeys && k < 128) {
    const char letter = static_cast<char>(k >= 'a' && k <= 'z' ? k - 'a' + 'A' : k);
    for (const TKeyRow &row : KeyRows) {
      if (row.Letter != letter) continue;
      Key = 0;
      // Today does not depend on the held date, so T works even over text that cannot be read. The
      // other commands need FDate brought up to date first.
      if (row.Key != TDateKey::Today && !ReadText()) return;
      // The month type counts from 0 and DateKeyTarget from 1, so mtJuly (6) is passed as 7.
      SetDate(DateKeyTarget(row.Key, FDate, Today(), int(FWeekStarts), int(FFinancialYearStartMonth) + 1));
      return;
    }
  }
  TEsEdPopup::KeyPress(Key);
}

void TEsCustomDateEdit::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier)) {
    int key = event->key();
    if (OnKeyDown) OnKeyDown(this, key, event->modifiers());
    // A handler that sets the key to 0 keeps the calendar shut; the event is accepted either way.
    if (key != 0) PopupOpen();
    event->accept();
    return;
  }
  TEsEdPopup::keyPressEvent(event);
}

// ---- the calendar popup ----

void TEsCustomDateEdit::CreateCalendar() {
  FCalendar = new QCalendarWidget(this);
  FCalendar->setWindowFlags(Qt::Popup);
  FCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  FCalendar->setDateEditEnabled(false);  // no date typed into the calendar
  FCalendar->hide();
  FCalendar->installEventFilter(this);
  // The day table inside the calendar receives the keys, so it is watched as well.
  for (QWidget *child : FCalendar->findChildren<QTableView *>()) child->installEventFilter(this);
  // Moving through the calendar with the keys keeps it open; choosing a day closes it.
  connect(FCalendar, &QCalendarWidget::selectionChanged, this, [this] {
    if (!PopupIsOpen() || FClosing) return;
    SetDate(FromQDate(FCalendar->selectedDate()));
  });
  const auto chosen = [this](QDate date) {
    // One choice can raise both clicked and activated; the first closes the popup and the second
    // stops here.
    if (!PopupIsOpen()) return;
    SetDate(FromQDate(date));
    CloseFromCalendar(true);
  };
  connect(FCalendar, &QCalendarWidget::clicked, this, chosen);
  connect(FCalendar, &QCalendarWidget::activated, this, chosen);
}

void TEsCustomDateEdit::PopupOpen() {
  if (PopupIsOpen() || isReadOnly()) return;
  TEsEdPopup::PopupOpen();
  if (!ReadText()) {  // the text is no date: the popup stays closed
    // Only the open flag is taken back. The full PopupClose would also restore a cursor that has
    // not been saved yet.
    TEsEdPopup::PopupClose();
    return;
  }
  if (!FCalendar) CreateCalendar();
  // Both enumerations number Monday to Saturday 1 to 6; Sunday alone differs, 0 here and 7 in Qt.
  FCalendar->setFirstDayOfWeek(FWeekStarts == TEsDayType::dtSunday ? Qt::Sunday : Qt::DayOfWeek(int(FWeekStarts)));
  FCalendar->setFont(FPopupCalFont);
  QTextCharFormat days, weekend;
  if (FPopupCalColors.DayColor.isValid()) days.setForeground(FPopupCalColors.DayColor);
  if (FPopupCalColors.WeekendColor.isValid()) weekend.setForeground(FPopupCalColors.WeekendColor);
  if (FPopupCalColors.DayColor.isValid() || FPopupCalColors.WeekendColor.isValid())
    for (int d = Qt::Monday; d <= Qt::Sunday; ++d)
      FCalendar->setWeekdayTextFormat(Qt::DayOfWeek(d), d >= Qt::Saturday ? weekend : days);
  const QSize hint = FCalendar->minimumSizeHint();
  const QSize size(std::max(FPopupCalWidth, hint.width()), std::max(FPopupCalHeight, hint.height()));
  FCalendar->resize(size);

  // Just below the edit; above it when the work area ends below.
  QPoint at = mapToGlobal(QPoint(-2, height() - 2));
  const QRect work = screen() ? screen()->availableGeometry() : QRect();
  if (work.isValid()) {
    // With the edit at y 700 and 24 high, the popup starts at 722. If 180 high and the work area
    // ends at 767, it moves to 722 - 180 - 24 - 2 = 516 and ends just above the edit.
    if (at.y() + size.height() > work.bottom()) at.setY(at.y() - size.height() - height() - 2);
    if (at.x() + size.width() > work.right()) at.setX(work.right() - size.width() - 1);
  }
  // Selecting the first day raises selectionChanged while the popup already counts as open.
  // Without the flag, opening the calendar on a blank edit would enter today's date.
  FClosing = true;
  FCalendar->setSelectedDate(ToQDate(FDate != 0 ? FDate : Today()));
  FClosing = false;
  FSavedCursor = cursor();
  setCursor(Qt::ArrowCursor);
  FCalendar->move(at);
  FCalendar->show();
  FCalendar->setFocus(Qt::PopupFocusReason);
}

void TEsCustomDateEdit::PopupClose() {
  if (!PopupIsOpen()) return;
  // The open flag falls before the calendar is hidden, so the hide event that follows does not
  // close it a second time.
  TEsEdPopup::PopupClose();
  FClosing = true;
  if (FCalendar && FCalendar->isVisible()) FCalendar->hide();
  FClosing = false;
  setCursor(FSavedCursor);
  // Opened from the button while another field had the focus, that field is
  // left now: its exit runs as for any other move of the focus.
  setFocus(Qt::OtherFocusReason);
}

void TEsCustomDateEdit::CloseFromCalendar(bool CaretToEnd) {
  // The caret is read before closing, because entering the edit again can select all the text or
  // move the caret to the start.
  const int caret = cursorPosition();
  PopupClose();
  deselect();
  setCursorPosition(CaretToEnd ? int(text().size()) : caret);
}

bool TEsCustomDateEdit::eventFilter(QObject *watched, QEvent *event) {
  auto *widget = qobject_cast<QWidget *>(watched);
  if (FCalendar && widget && (widget == FCalendar || FCalendar->isAncestorOf(widget))) {
    if (event->type() == QEvent::KeyPress) {
      auto *key = static_cast<QKeyEvent *>(event);
      // These keys write nothing, but days already passed with the arrows were put into the edit
      // by selectionChanged and stay there.
      if (key->key() == Qt::Key_Escape || (key->key() == Qt::Key_Up && (key->modifiers() & Qt::AltModifier))) {
        CloseFromCalendar(false);
        return true;
      }
      if (key->key() == Qt::Key_Space && !IsChord(*key)) {
        SetDate(FromQDate(FCalendar->selectedDate()));
        CloseFromCalendar(true);
        return true;
      }
      if (watched != FCalendar && !IsCalendarKey(*key)) return true;  // changes nothing
    } else if (event->type() == QEvent::Hide && watched == FCalendar && PopupIsOpen() && !FClosing) {
      // Closed by a press outside it or by losing the focus.
      const int caret = cursorPosition();
      PopupClose();
      setCursorPosition(caret);
    }
  }
  return TEsEdPopup::eventFilter(watched, event);
}

}  // namespace zm
