#include "shell/controls/CustomNumEdit.h"

#include "platform/Dialogs.h"
#include "returndata/Text.h"
#include "returndata/identifiers/TaxIdentifiers.h"
#include "shell/controls/ControlErrors.h"
#include "shell/controls/NumberText.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>

#include <cmath>

namespace zm {

using enum TNumericType;

namespace {

// The edit whose exit is running (its boxes and its taking the focus back
// move the focus through other edits, which must not enter or leave then).
TCustomNumEdit *gExiting = nullptr;

class TExitScope {
 public:
  explicit TExitScope(TCustomNumEdit *edit) : Previous(gExiting) { gExiting = edit; }
  ~TExitScope() { gExiting = Previous; }

 private:
  TCustomNumEdit *Previous;
};

bool IsTransientHop(const TCustomNumEdit *edit) { return gExiting != nullptr && gExiting != edit; }

const char *const kMandatory = "This field is mandatory and MUST be completed";
const char *const kInvalidChars = "Result contains invalid characters";
const char *const kBadPaste = "Cannot perform paste, text contains invalid characters";

struct TIdentifierRow {
  TNumericType Type;
  bool (*IsValid)(std::string_view);
  std::string (*Format)(std::string_view);
  const char *Message;
};

constexpr TIdentifierRow IdentifierRows[] = {
    {ntTFN, IsValidTFN, FormatTFN, "Invalid Tax File Number (TFN)"},
    {ntABN, IsValidABN, FormatABN, "Invalid Australian Business Number (ABN)"},
    {ntACN, IsValidACN, FormatACN, "Invalid ACN/ARBN"},
    {ntSFN, IsValidSFN, FormatSFN, "Invalid SFN"},
    {ntDIN, IsValidDIN, FormatDIN, "Invalid Document Indentification Number (DIN)"},
    {ntEGN, IsValidEGN, FormatEGN, "Invalid Employer group number"},
};

const TIdentifierRow *IdentifierRow(TNumericType type) {
  for (const auto &row : IdentifierRows)
    if (row.Type == type) return &row;
  return nullptr;
}

// The types whose keystrokes keep one minus sign in front and room for the decimals.
bool IsSignedNumberType(TNumericType t) {
  return t == ntCurrency || t == ntCurrencyCnt || t == ntNumeric || t == ntCPI;
}

Qt::Alignment QtAlignment(TAlignment a) {
  switch (a) {
    case TAlignment::taRightJustify:
      return Qt::AlignRight | Qt::AlignVCenter;
    case TAlignment::taCenter:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
      return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

bool IsTextKey(const QString &text) {
  if (text.isEmpty()) return false;
  for (QChar ch : text)
    if (ch.unicode() < 32 || ch.unicode() == 127) return false;
  return true;
}

}  // namespace

bool TCustomNumEdit::IsPasteAction(const QAction *Action) {
  return Action->objectName() == QLatin1String("edit-paste") ||
         (!Action->text().isEmpty() && Action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste"));
}

TCustomNumEdit::TCustomNumEdit(QWidget *parent) : QLineEdit(parent) {
  setFont(QFont(QStringLiteral("Arial"), 10));
  FFocusColor = QColor(255, 0, 0);
  FNormalColor = palette().color(QPalette::Base);
  QLineEdit::setMaxLength(32767);
  ApplyDisplayAlignment();
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (OnChange) OnChange(this);
  });
}

// ---- settings ----

void TCustomNumEdit::ApplyPreset(const TEditPreset &Preset) {
  if (Preset.Decimals) FDecimals = *Preset.Decimals;
  if (Preset.Alignment) SetAlignment(*Preset.Alignment);
  if (Preset.MaxLength) SetMaxLength(*Preset.MaxLength);
  if (Preset.ValidChars) SetValidChars(*Preset.ValidChars);
  if (Preset.CapitaliseWords) FCapitaliseWords = *Preset.CapitaliseWords;
}

void TCustomNumEdit::SetNumericType(TNumericType Value) {
  if (Value == FNumericType) return;
  FNumericType = Value;
  ApplyPreset(NumericTypePreset(Value));
}

void TCustomNumEdit::ForceNumericType(TNumericType Value) {
  FNumericType = Value;
  ApplyPreset(NumericTypePreset(Value));
}

void TCustomNumEdit::SetATODataType(TATODataType Value) {
  if (Value == FATODataType) return;
  FATODataType = Value;
  FCapitaliseWords = true;
  ApplyPreset(ATODataTypePreset(Value));
}

void TCustomNumEdit::SetValidChars(const TCharString &Value) {
  FValidChars = Value.substr(0, kMaxCharString);
  if (auto set = ReadValidChars(FValidChars)) {
    FValidSet = *set;
  } else {
    FValidSet = TCharSet();
    Dialogs().ShowError("Bad ValidChars property " + FValidChars + " !");
  }
}

void TCustomNumEdit::SetDecimals(uint16_t Value) {
  if (Value == FDecimals) return;
  FDecimals = Value;
  FormatValue();
}

void TCustomNumEdit::SetMaxLength(int Value) {
  // The limit holds for what the user types, pastes or drops; the program's
  // own texts (a formatted value) may be longer, as "1234.50" in six places.
  FMaxLength = std::max(0, Value);
}

void TCustomNumEdit::SetAlignment(TAlignment Value) {
  FAlignment = Value;
  ApplyDisplayAlignment();
}

void TCustomNumEdit::ApplyDisplayAlignment() { setAlignment(QtAlignment(FAlignment)); }

void TCustomNumEdit::SetValidate(bool Value) {
  if (Value == FValidate) return;
  FValidate = Value;
  if (Value && (FValue < FMinVal || FValue > FMaxVal)) FormatValue();
}

void TCustomNumEdit::SetMinDate(TDate Value) {
  if (Value == FMinDate) return;
  FMinDate = Value;
  if (FDateValue < FMinDate) FDateValue = FMinDate;
}

void TCustomNumEdit::SetMaxDate(TDate Value) {
  if (Value == FMaxDate) return;
  FMaxDate = Value;
  if (FDateValue > FMaxDate) FDateValue = FMaxDate;
}

void TCustomNumEdit::SetNormalColor(const QColor &Value) {
  FNormalColor = Value;
  if (!FEntered) SetColours(FNormalColor, palette().color(QPalette::Text));
}

void TCustomNumEdit::SetColours(const QColor &Background, const QColor &Font) {
  QPalette pal = palette();
  pal.setColor(QPalette::Base, Background);
  pal.setColor(QPalette::Text, Font);
  setPalette(pal);
}

std::string TCustomNumEdit::Text() const {
  const QByteArray bytes = text().toLatin1();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

void TCustomNumEdit::SetText(const std::string &Value) {
  setText(QString::fromLatin1(Value.data(), static_cast<qsizetype>(Value.size())));
}

// ---- value and display ----

double TCustomNumEdit::NumValue() {
  if (IsNumberType(FNumericType)) FValue = ReadEditNumber(Text());
  return FValue;
}

void TCustomNumEdit::SetNumValue(double Value) {
  FValue = Value;
  FormatValue();
}

void TCustomNumEdit::FormatValue() {
  const TNumericType t = FNumericType;
  if ((t == ntCurrency || t == ntCurrencyCnt || t == ntPercentage || t == ntCPI || t == ntDec2) && FDecimals > 0)
    FValue = RoundDecimals(FValue, FDecimals, FUseRounding);
  if (IsNumberType(t) && std::fabs(FValue) <= 0.001) {
    setText(QString());
    return;
  }
  switch (t) {
    case ntCurrency:
      SetText(FormatFixedDecimals(FValue, 0));
      break;
    case ntCurrencyCnt:
      SetText(FormatFixedDecimals(FValue, 2));
      break;
    case ntPercentage:
      SetText((std::fabs(FValue) == kTypedZero ? FloatToStrFixed(0, FMaxLength, FDecimals)
                                               : FormatFixedDecimals(FValue, 2)) +
              "%");
      break;
    case ntNumeric:
    case ntCPI:
    case ntDec2:
      SetText(FloatToStrFixed(FValue, FMaxLength, FDecimals));
      break;
    case ntDate:
      if (FEnteredDate > kBlankEnteredDate)
        SetText(DateToText(FEnteredDate));
      else
        setText(QString());
      break;
    default:
      if (const TIdentifierRow *row = IdentifierRow(t)) SetText(row->Format(Text()));
      break;
  }
}

void TCustomNumEdit::StripFormatting() {
  if (FNumericType == ntNone) return;
  std::string kept;
  for (char c : Text())
    if (c == '-' || c == kDecimalSeparator || (c >= '0' && c <= '9')) kept.push_back(c);
  SetText(kept);
}

void TCustomNumEdit::SetDisplayText(const std::string &S) {
  SetText(S);
  const TNumericType t = FNumericType;
  if (t == ntCurrency || t == ntCurrencyCnt || t == ntPercentage || t == ntNumeric || t == ntCPI) {
    NumValue();
    FormatValue();
  }
}

bool TCustomNumEdit::TextHasInvalidChars(bool AllowPercent) const {
  for (char c : Text()) {
    const auto u = static_cast<unsigned char>(c);
    if (!FValidSet.Contains(u) && !(AllowPercent && c == '%')) return true;
  }
  return false;
}

bool TCustomNumEdit::ValidateEntry() {
  const auto fail = [this](const std::string &message) {
    Dialogs().ShowError(message);
    FAlignment = FSavedAlignment;
    ApplyDisplayAlignment();
    return false;
  };
  const std::string trimmed = Trim(Text());
  if (FMandatory && trimmed.empty()) return fail(kMandatory);
  if (FValidate && !trimmed.empty()) {
    const double value = NumValue();
    if ((value < FMinVal || value > FMaxVal) && value != kTypedZero)
      return fail("Value must be between " + FormatGeneral(FMinVal) + " and " + FormatGeneral(FMaxVal));
  }
  if (!trimmed.empty() && !(FValidSet == TCharSet()) && TextHasInvalidChars(FNumericType == ntPercentage))
    return fail(kInvalidChars);
  return true;
}

// ---- typing ----

void TCustomNumEdit::KeyPress(char16_t &Key) {
  if (Key < 27) return;
  // Texts are single-byte: nothing beyond Latin-1 is typed in, and no control character.
  if (Key > 255 || (Key >= 127 && Key < 160)) {
    Dialogs().Beep();
    Key = 0;
    return;
  }
  const auto c = static_cast<unsigned char>(Key);
  const bool acceptsAll = FNumericType == ntNone && FValidSet == TCharSet();
  if (!acceptsAll) {
    if (!FValidSet.Contains(c)) {
      Dialogs().Beep();
      Key = 0;
      return;
    }
    if (IsSignedNumberType(FNumericType)) {
      // What stays of the text when the typed key replaces the selection.
      const QString whole = text();
      QString rest = whole;
      if (hasSelectedText()) rest.remove(selectionStart(), selectedText().size());
      if ((c == '-' || c == kDecimalSeparator) && rest.contains(QChar(c))) {
        Dialogs().Beep();
        Key = 0;
        return;
      }
      if (c == '-' && !rest.isEmpty()) {  // a minus typed anywhere goes to the front
        const int caret = cursorPosition();
        QString digits = whole;
        digits.remove(QChar('-'));
        setText(QStringLiteral("-") + digits);
        setCursorPosition(std::min(caret + 1, int(text().size())));
        Key = 0;
        return;
      }
      if (FDecimals != 0 && FMaxLength > 0 && !rest.contains(QChar(kDecimalSeparator)) && c != '-' &&
          c != kDecimalSeparator && rest.size() > FMaxLength - FDecimals - 2) {
        Dialogs().Beep();
        Key = 0;
        return;
      }
    }
  }
  if ((FNumericType == ntNone || FNumericType == ntSpecial) && FCapitaliseWords && c >= 'a' && c <= 'z') {
    const int at = hasSelectedText() ? selectionStart() : cursorPosition();
    if (text().isEmpty() || at == 0 || text().at(at - 1) == QChar(' ')) Key = char16_t(c - 'a' + 'A');
  }
  if (OnKeyPress) {
    char k = static_cast<char>(Key);
    OnKeyPress(this, k);
    Key = static_cast<unsigned char>(k);
  }
}

void TCustomNumEdit::keyPressEvent(QKeyEvent *event) {
  int key = event->key();
  if (OnKeyDown) {
    OnKeyDown(this, key, event->modifiers());
    if (key == 0) {
      event->accept();
      return;
    }
  }
  if (event->matches(QKeySequence::Paste)) {
    PasteText(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
    event->accept();
    return;
  }
  const QString typed = event->text();
  if (!IsTextKey(typed) || isReadOnly()) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  QString accepted;
  for (QChar ch : typed) {
    char16_t k = ch.unicode();
    KeyPress(k);
    if (k != 0) accepted.append(QChar(k));
  }
  accepted = FitText(accepted);
  if (accepted == typed) {
    QLineEdit::keyPressEvent(event);
  } else if (!accepted.isEmpty()) {
    QKeyEvent changed(event->type(), event->key(), event->modifiers(), accepted, event->isAutoRepeat(),
                      ushort(event->count()));
    QLineEdit::keyPressEvent(&changed);
  }
  event->accept();
}

void TCustomNumEdit::keyReleaseEvent(QKeyEvent *event) {
  int key = event->key();
  if (OnKeyUp) OnKeyUp(this, key, event->modifiers());
  if (key != 0) QLineEdit::keyReleaseEvent(event);
}

// ---- pasting: every path goes through PasteAllowed ----

bool TCustomNumEdit::PasteAllowed(const QString &Text) const {
  const bool anyChar = FValidSet == TCharSet();
  const bool ignoreBlanks = FNumericType == ntTFN || FNumericType == ntABN || FNumericType == ntDIN;
  for (QChar ch : Text) {
    const char16_t u = ch.unicode();
    if (u < 32 || (u >= 127 && u < 160) || u > 255) return false;
    if (anyChar || (ignoreBlanks && u == ' ')) continue;
    if (!FValidSet.Contains(static_cast<unsigned char>(u))) return false;
  }
  return true;
}

bool TCustomNumEdit::PasteText(const QString &Text) {
  if (isReadOnly()) return false;
  if (!PasteAllowed(Text)) {
    Dialogs().ShowError(kBadPaste);
    return false;
  }
  insert(FitText(Text));
  return true;
}

QString TCustomNumEdit::FitText(const QString &Text) const {
  if (FMaxLength <= 0) return Text;
  const qsizetype kept = text().size() - (hasSelectedText() ? selectedText().size() : 0);
  return Text.left(std::max<qsizetype>(0, FMaxLength - kept));
}

void TCustomNumEdit::contextMenuEvent(QContextMenuEvent *event) {
  QMenu *menu = createStandardContextMenu();
  for (QAction *action : menu->actions()) {
    if (IsPasteAction(action)) {
      disconnect(action, &QAction::triggered, nullptr, nullptr);
      connect(action, &QAction::triggered, this,
              [this] { PasteText(QGuiApplication::clipboard()->text(QClipboard::Clipboard)); });
    } else if (action->menu()) {
      // The submenu that inserts Unicode control characters: none of them is
      // a character of a return.
      menu->removeAction(action);
    }
  }
  QPointer<QMenu> guard(menu);
  menu->exec(event->globalPos());
  delete guard.data();
}

void TCustomNumEdit::dragEnterEvent(QDragEnterEvent *event) { QLineEdit::dragEnterEvent(event); }

void TCustomNumEdit::dropEvent(QDropEvent *event) {
  const QMimeData *data = event->mimeData();
  if (event->source() != this && data && data->hasText() && !PasteAllowed(data->text())) {
    event->ignore();
    Dialogs().ShowError(kBadPaste);
    return;
  }
  if (event->source() != this && data && data->hasText() && FitText(data->text()) != data->text()) {
    QMimeData fitted;
    fitted.setText(FitText(data->text()));
    QDropEvent shortened(event->position(), event->possibleActions(), &fitted, event->buttons(), event->modifiers());
    QLineEdit::dropEvent(&shortened);
    event->setAccepted(shortened.isAccepted());
    return;
  }
  QLineEdit::dropEvent(event);
}

void TCustomNumEdit::inputMethodEvent(QInputMethodEvent *event) {
  if (!event->commitString().isEmpty() && !PasteAllowed(event->commitString())) {
    QInputMethodEvent kept(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&kept);
    Dialogs().ShowError(kBadPaste);
    return;
  }
  if (FitText(event->commitString()) != event->commitString()) {
    QInputMethodEvent fitted(event->preeditString(), event->attributes());
    fitted.setCommitString(FitText(event->commitString()), event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&fitted);
    return;
  }
  QLineEdit::inputMethodEvent(event);
}

// ---- mouse ----

void TCustomNumEdit::mousePressEvent(QMouseEvent *event) {
  QLineEdit::mousePressEvent(event);
  if (OnMouseDown) OnMouseDown(this, event);
}

void TCustomNumEdit::mouseMoveEvent(QMouseEvent *event) {
  QLineEdit::mouseMoveEvent(event);
  if (OnMouseMove) OnMouseMove(this, event);
}

void TCustomNumEdit::mouseReleaseEvent(QMouseEvent *event) {
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    PasteText(QGuiApplication::clipboard()->text(QClipboard::Selection));
  } else {
    QLineEdit::mouseReleaseEvent(event);
  }
  if (OnMouseUp) OnMouseUp(this, event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick) OnClick(this);
}

void TCustomNumEdit::mouseDoubleClickEvent(QMouseEvent *event) {
  QLineEdit::mouseDoubleClickEvent(event);
  if (OnDblClick) OnDblClick(this);
}

// ---- entering and leaving ----

void TCustomNumEdit::focusInEvent(QFocusEvent *event) {
  QLineEdit::focusInEvent(event);
  if (IsTransientHop(this) || FEntered) return;
  FEntered = true;
  CMEnter(event->reason());
}

void TCustomNumEdit::focusOutEvent(QFocusEvent *event) {
  QLineEdit::focusOutEvent(event);
  if (IsTransientHop(this) || !FEntered) return;
  // Another window or a popup taking the focus is not leaving the field.
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
  FEntered = false;
  if (!isVisible()) {  // hidden with its screen: no checks, no boxes
    if (FChangeFocusColor) SetColours(FNormalColor, Qt::black);
    FAlignment = FSavedAlignment;
    ApplyDisplayAlignment();
    return;
  }
  {
    TExitScope scope(this);
    CMExit();
  }
  // A box shown while leaving hid the focus change from the edit that now
  // has the focus: let it enter now.
  if (auto *now = qobject_cast<TCustomNumEdit *>(QApplication::focusWidget()); now && now != this && !now->FEntered) {
    now->FEntered = true;
    now->CMEnter(Qt::OtherFocusReason);
  }
}

void TCustomNumEdit::CMEnter(Qt::FocusReason Reason) {
  if (FChangeFocusColor) SetColours(FFocusColor, Qt::white);
  const TNumericType t = FNumericType;
  if (!FReclaiming && (t == ntCurrency || t == ntCurrencyCnt || t == ntPercentage || IsIdentifierType(t)))
    StripFormatting();
  FSavedAlignment = FAlignment;
  FAlignment = TAlignment::taLeftJustify;
  ApplyDisplayAlignment();
  if (OnEnter) OnEnter(this);
  if (!FAutoSelect) {
    deselect();
    setCursorPosition(0);
  } else if (Reason != Qt::MouseFocusReason) {
    selectAll();
  }
}

void TCustomNumEdit::Reclaim() {
  // After a box the window may not be active again yet: the edit becomes
  // its focus widget now and enters, whenever the window gets the focus back.
  if (!isActiveWindow()) activateWindow();
  FReclaiming = true;
  setFocus(Qt::OtherFocusReason);
  if (!FEntered && window()->focusWidget() == this) {
    FEntered = true;
    CMEnter(Qt::OtherFocusReason);
  }
  FReclaiming = false;
  selectAll();
}

void TCustomNumEdit::RefuseExit(const std::string &Message, bool Beep) {
  if (Beep) Dialogs().Beep();
  Dialogs().ShowError(Message);
  Reclaim();
}

void TCustomNumEdit::CMExit() {
  if (FChangeFocusColor) SetColours(FNormalColor, Qt::black);
  FAlignment = FSavedAlignment;
  ApplyDisplayAlignment();
  const TNumericType t = FNumericType;
  const std::string trimmed = Trim(Text());
  if (t == ntDate) {
    ExitDate();
    return;
  }
  if (const TIdentifierRow *row = IdentifierRow(t)) {
    if (!trimmed.empty() && !row->IsValid(Text())) {
      RefuseExit(row->Message, true);
      return;
    }
  } else if (t == ntNone || t == ntPCode) {
    if (!trimmed.empty() && !(FValidSet == TCharSet()) && TextHasInvalidChars(false)) {
      RefuseExit(kInvalidChars, true);
      return;
    }
  } else if (t != ntSpecial) {
    bool passed = false;
    try {
      passed = ValidateEntry();
    } catch (const EConvertError &e) {
      Dialogs().ShowError(e.what());
    }
    if (!passed) {
      Reclaim();
      return;
    }
  }
  CompleteExit();
}

void TCustomNumEdit::ExitDate() {
  const std::string trimmed = Trim(Text());
  if (trimmed.empty() || trimmed == "/  /") {
    if (FMandatory) {
      Dialogs().ShowError(kMandatory);
      Reclaim();
    }
    FEnteredDate = kBlankEnteredDate;
    CompleteExit();
    return;
  }
  std::string s = Text();
  int64_t number = 0;
  if ((s.size() == 6 || s.size() == 8) && TryStrToInt64(s, number)) {
    s = InsertDateSeparators(s);
    SetText(s);
  }
  TDate date = 0;
  if (!ShortTextToDate(s, date)) {
    RefuseExit(std::string("The date must be in ") + kShortDateFormat + " format !", true);
    return;
  }
  FEnteredDate = date;
  CompleteExit();
}

void TCustomNumEdit::CompleteExit() {
  // The typed number is read before it is formatted, whether or not the
  // range check read it.
  if (IsNumberType(FNumericType)) {
    try {
      NumValue();
    } catch (const EConvertError &e) {
      Dialogs().ShowError(e.what());
      Reclaim();
      return;
    }
  }
  FormatValue();
  DoExit();
}

void TCustomNumEdit::DoExit() {
  if (OnExit) OnExit(this);
}

}  // namespace zm
