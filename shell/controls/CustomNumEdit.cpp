// The numeric edit's settings, its value and its display text.
#include "shell/controls/CustomNumEdit.h"

#include "platform/Dialogs.h"
#include "base/Text.h"
#include "shell/controls/NumberText.h"

#include <cmath>

namespace zm {

using enum TNumericType;

namespace {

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

}  // namespace

TCustomNumEdit::TCustomNumEdit(QWidget *parent) : QLineEdit(parent) {
  setFont(QFont(QStringLiteral("Arial"), 10));
  FFocusColor = QColor(255, 0, 0);
  FNormalColor = palette().color(QPalette::Base);
  // setText cuts to the widget's own limit, so that limit is kept wide and FMaxLength is held
  // apart from it.
  QLineEdit::setMaxLength(32767);
  ApplyDisplayAlignment();
  // textChanged also fires for texts the program sets, so OnChange can run in the middle of
  // FormatValue or SetDisplayText.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (OnChange) OnChange(this);
  });
  WatchFocusArrivals();
}

// ---- settings ----

void TCustomNumEdit::ApplyPreset(const TEditPreset &Preset) {
  // A setting the preset leaves out keeps its present value. Decimals are stored directly, not
  // through SetDecimals, so applying a preset does not reformat the text.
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
  // Set before the preset is applied, so that a preset can still turn it off.
  FCapitaliseWords = true;
  ApplyPreset(ATODataTypePreset(Value));
}

void TCustomNumEdit::SetValidChars(const TCharString &Value) {
  FValidChars = Value.substr(0, kMaxCharString);
  if (auto set = ReadValidChars(FValidChars)) {
    FValidSet = *set;
  } else {
    // An empty set also switches off the character check in ValidateEntry.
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
  // Only the display is refreshed; the number is not moved into the range. ValidateEntry is what
  // refuses it.
  if (Value && (FValue < FMinVal || FValue > FMaxVal)) FormatValue();
}

void TCustomNumEdit::SetMinDate(TDate Value) {
  if (Value == FMinDate) return;
  FMinDate = Value;
  // Unlike the number range, a date limit moves the held date at once, and a held 0 is raised to a
  // positive minimum too.
  if (FDateValue < FMinDate) FDateValue = FMinDate;
}

void TCustomNumEdit::SetMaxDate(TDate Value) {
  if (Value == FMaxDate) return;
  FMaxDate = Value;
  if (FDateValue > FMaxDate) FDateValue = FMaxDate;
}

void TCustomNumEdit::SetNormalColor(const QColor &Value) {
  FNormalColor = Value;
  // While the field is entered the colour is only stored, so the focus colour is not overwritten.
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
  // For number types the text is the source and replaces the stored value; other types return what
  // was last stored. If the text cannot be read, the exception leaves FValue as it was.
  if (IsNumberType(FNumericType)) FValue = ReadEditNumber(Text());
  return FValue;
}

void TCustomNumEdit::SetNumValue(double Value) {
  FValue = Value;
  FormatValue();
}

void TCustomNumEdit::FormatValue() {
  const TNumericType t = FNumericType;
  // The rounded number is stored back, so the value itself changes and not just its display.
  // ntNumeric is missing from the list: its value stays unrounded and FDecimals shapes only its
  // text.
  if ((t == ntCurrency || t == ntCurrencyCnt || t == ntPercentage || t == ntCPI || t == ntDec2) && FDecimals > 0)
    FValue = RoundDecimals(FValue, FDecimals, FUseRounding);
  // Numbers this close to zero are shown as blank. The limit lies just under 0.0011, the mark of a
  // typed zero, so 0.0005 is blanked here and the mark is not.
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
      // The mark only stands for zero, so a real 0 is written in its place.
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
      // A date edit shows FEnteredDate; neither FValue nor FDateValue plays a part here.
      if (FEnteredDate > kBlankEnteredDate)
        SetText(DateToText(FEnteredDate));
      else
        setText(QString());
      break;
    default:
      // Identifiers are formatted from the text already in the edit, and a type without a rule
      // keeps its text unchanged.
      if (const TIdentifierRule *row = IdentifierRule(t)) SetText(row->Format(Text()));
      break;
  }
}

void TCustomNumEdit::StripFormatting() {
  if (FNumericType == ntNone) return;
  std::string kept;
  // Drops everything that formatting may have added: "12 345%" becomes "12345", and "01/07/2008"
  // becomes "01072008", a form ReadDateEditText accepts.
  for (char c : Text())
    if (c == '-' || c == kDecimalSeparator || (c >= '0' && c <= '9')) kept.push_back(c);
  SetText(kept);
}

void TCustomNumEdit::SetDisplayText(const std::string &S) {
  SetText(S);
  const TNumericType t = FNumericType;
  if (t == ntCurrency || t == ntCurrencyCnt || t == ntPercentage || t == ntNumeric || t == ntCPI) {
    // Called for its effect: it reads the new text into FValue. Without it FormatValue would write
    // the previous number over the new text.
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

// The checks run in a fixed order and the first failure decides the message. The range check reads
// the text through NumValue, so it updates FValue and can raise EConvertError before the
// characters are looked at.
bool TCustomNumEdit::ValidateEntry() {
  const auto fail = [this](const std::string &message) {
    Dialogs().ShowError(message);
    FAlignment = FSavedAlignment;
    ApplyDisplayAlignment();
    return false;
  };
  const std::string trimmed = Trim(Text());
  if (FMandatory && trimmed.empty()) return fail(kMandatoryMessage);
  if (FValidate && !trimmed.empty()) {
    const double value = NumValue();
    // A typed zero passes whatever the range, even one of 1 to 10.
    if ((value < FMinVal || value > FMaxVal) && value != kTypedZero)
      return fail("Value must be between " + FormatGeneral(FMinVal) + " and " + FormatGeneral(FMaxVal));
  }
  // An empty set means there is no character rule. The percent sign is let through for
  // ntPercentage because FormatValue adds it.
  if (!trimmed.empty() && !(FValidSet == TCharSet()) && TextHasInvalidChars(FNumericType == ntPercentage))
    return fail(kInvalidCharsMessage);
  return true;
}

}  // namespace zm
