// The program's validated single-line edit: it knows the kind of value it
// holds (NumericType) and the character rules that apply (ATODataType).
// Typing refuses characters outside the valid list, every paste path goes
// through one character check, and leaving the field checks the text: a
// wrong text shows an error box, stays as typed, is selected and keeps the
// focus, and OnExit does not fire; a good one is shown formatted.
#pragma once

#include "shell/controls/DateText.h"
#include "shell/controls/EditTypes.h"

#include <QColor>
#include <QLineEdit>

#include <functional>
#include <string>

class QAction;
class QMimeData;

namespace zm {

class TCustomNumEdit;

using TNotifyEvent = std::function<void(TCustomNumEdit *Sender)>;
// Key: the typed character (code 0..255); set it to 0 to drop the key.
using TKeyPressEvent = std::function<void(TCustomNumEdit *Sender, char &Key)>;
// Key: the Qt key code; set it to 0 to swallow the key.
using TKeyEvent = std::function<void(TCustomNumEdit *Sender, int &Key, Qt::KeyboardModifiers Shift)>;
using TMouseEvent = std::function<void(TCustomNumEdit *Sender, QMouseEvent *Event)>;

// The date held by an ntDate edit while it is blank.
inline constexpr TDate kBlankEnteredDate = -9999;

class TCustomNumEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TCustomNumEdit(QWidget *parent = nullptr);

  // Kind of value; setting a new one applies its preset.
  TNumericType NumericType() const { return FNumericType; }
  void SetNumericType(TNumericType Value);
  // Applies Value's preset even when Value is the current type.
  void ForceNumericType(TNumericType Value);
  // Character rules; setting a new one turns CapitaliseWords on and applies its preset.
  TATODataType ATODataType() const { return FATODataType; }
  void SetATODataType(TATODataType Value);

  // The list of valid characters and ranges ("A..Z,0..9,-"); cut to 100
  // characters. An item of a wrong length shows an error box and leaves the
  // set empty (an empty set with ntNone accepts every key).
  const TCharString &ValidChars() const { return FValidChars; }
  void SetValidChars(const TCharString &Value);
  TCharSet ValidCharSet() const { return FValidSet; }

  uint16_t Decimals() const { return FDecimals; }
  void SetDecimals(uint16_t Value);
  // At most this many characters; 0: no limit.
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int Value);
  // Display alignment while the edit does not have the focus.
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);

  // The number of the text (numeric types); 0.0011 marks a typed zero.
  // Reading a text that forms no number raises EConvertError.
  double NumValue();
  void SetNumValue(double Value);
  double MinVal() const { return FMinVal; }
  void SetMinVal(double Value) { FMinVal = Value; }
  double MaxVal() const { return FMaxVal; }
  void SetMaxVal(double Value) { FMaxVal = Value; }
  bool Validate() const { return FValidate; }
  void SetValidate(bool Value);
  bool UseRounding() const { return FUseRounding; }
  void SetUseRounding(bool Value) { FUseRounding = Value; }

  TDate DateValue() const { return FDateValue; }
  void SetDateValue(TDate Value) { FDateValue = Value; }
  TDate MinDate() const { return FMinDate; }
  void SetMinDate(TDate Value);
  TDate MaxDate() const { return FMaxDate; }
  void SetMaxDate(TDate Value);
  bool ValidateDate() const { return FValidateDate; }
  void SetValidateDate(bool Value) { FValidateDate = Value; }
  // The date read from the text when an ntDate edit was left; kBlankEnteredDate when blank.
  TDate EnteredDate() const { return FEnteredDate; }

  bool Mandatory() const { return FMandatory; }
  void SetMandatory(bool Value) { FMandatory = Value; }
  bool CapitaliseWords() const { return FCapitaliseWords; }
  void SetCapitaliseWords(bool Value) { FCapitaliseWords = Value; }
  bool ChangeFocusColor() const { return FChangeFocusColor; }
  void SetChangeFocusColor(bool Value) { FChangeFocusColor = Value; }
  bool AutoSelect() const { return FAutoSelect; }
  void SetAutoSelect(bool Value) { FAutoSelect = Value; }
  // Background while focused (red) and after leaving (the window colour).
  QColor FocusColor() const { return FFocusColor; }
  void SetFocusColor(const QColor &Value) { FFocusColor = Value; }
  QColor NormalColor() const { return FNormalColor; }
  void SetNormalColor(const QColor &Value);

  // The text as single-byte (Latin-1) characters.
  std::string Text() const;
  void SetText(const std::string &Value);

  // Rounds the value and writes the display text for the current type.
  virtual void FormatValue();
  // Reduces the text to '-', digits and the decimal separator (any type but ntNone).
  virtual void StripFormatting();
  // Sets the text; for the number types it is then read and formatted.
  virtual void SetDisplayText(const std::string &S);
  // The mandatory, range and character checks of leaving the field.
  virtual bool ValidateEntry();

  // The one check every paste path goes through: true when each character
  // may be pasted (blanks are ignored for ntTFN, ntABN and ntDIN). Control
  // characters and characters beyond Latin-1 are never accepted.
  bool PasteAllowed(const QString &Text) const;
  // Pastes Text at the caret through that check; a refused text shows the
  // error box and changes nothing.
  bool PasteText(const QString &Text);
  // The Paste entry of the edit's standard context menu.
  static bool IsPasteAction(const QAction *Action);

  TNotifyEvent OnChange;
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyUp;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseMove;
  TMouseEvent OnMouseUp;

 protected:
  // The keystroke filter for one typed character (code 27 or more); sets
  // Key to 0 to drop it.
  virtual void KeyPress(char16_t &Key);
  // The end of a completed exit: fires OnExit.
  virtual void DoExit();
  // Leaving the field: the checks by type, then the completed exit.
  virtual void CMExit();
  virtual void CMEnter(Qt::FocusReason Reason);
  // Refusing the exit: optional beep, the focus back, the box, the text selected.
  void RefuseExit(const std::string &Message, bool Beep);
  // Takes the focus back without running the entry's formatting.
  void Reclaim();
  void ApplyDisplayAlignment();
  void CompleteExit();
  // True between entering and leaving the field.
  bool Entered() const { return FEntered; }

  // Takes TFieldLeftEvent: the field is left (a pending edit stored or refused).
  bool event(QEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void keyReleaseEvent(QKeyEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dropEvent(QDropEvent *event) override;
  void inputMethodEvent(QInputMethodEvent *event) override;

 private:
  friend class TFocusArrivalWatch;
  // Once per program: an edit left while its window had no focus leaves when the focus arrives elsewhere.
  static void WatchFocusArrivals();
  // Leaving the field (the focus went to another control of its window).
  void Leave();
  void ApplyPreset(const TEditPreset &Preset);
  // Text cut to the room MaxLength leaves beside the text that stays.
  QString FitText(const QString &Text) const;
  void SetColours(const QColor &Background, const QColor &Font);
  bool TextHasInvalidChars(bool AllowPercent) const;
  void ExitDate();

  uint16_t FDecimals = 0;
  double FMaxVal = 0;
  double FMinVal = 0;
  TDate FMaxDate = 0;
  TDate FMinDate = 0;
  TNumericType FNumericType = TNumericType::ntNone;
  bool FUseRounding = true;
  double FValue = 0;
  TDate FDateValue = 0;
  bool FValidate = false;
  bool FValidateDate = false;
  TCharSet FValidSet;
  TCharString FValidChars;
  TDate FEnteredDate = 0;
  TATODataType FATODataType = TATODataType::atAddressText;
  bool FMandatory = false;
  QColor FFocusColor;
  QColor FNormalColor;
  bool FChangeFocusColor = true;
  bool FCapitaliseWords = true;
  TAlignment FAlignment = TAlignment::taLeftJustify;
  TAlignment FSavedAlignment = TAlignment::taLeftJustify;
  int FMaxLength = 0;
  bool FAutoSelect = true;
  bool FEntered = false;
  bool FReclaiming = false;
};

// The edit the screens place: the numeric edit with all its settings public.
class TTaxEdit : public TCustomNumEdit {
  Q_OBJECT

 public:
  using TCustomNumEdit::TCustomNumEdit;
};

}  // namespace zm
