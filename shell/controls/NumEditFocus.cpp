// The numeric edit's entering and leaving: colours, formatting, the checks
// of leaving the field and the refused exit that keeps the focus.
#include "shell/controls/CustomNumEdit.h"

#include "platform/Dialogs.h"
#include "base/Text.h"
#include "shell/controls/ControlErrors.h"
#include "shell/controls/PendingEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>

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

}  // namespace

// An edit keeps the focus colour while another window (help, a box, a popup)
// has the focus, as it is still its window's focus. When the focus of its
// window moves on meanwhile (a click while the window is not active yet),
// the edit hears of it only when the focus arrives at the new control: there
// it is left first, with its checks, as for any other move of the focus.
class TFocusArrivalWatch : public QObject {
 public:
  using QObject::QObject;

  static void Install() {
    static QPointer<TFocusArrivalWatch> watch;
    if (watch || !qApp) return;
    watch = new TFocusArrivalWatch(qApp);
    qApp->installEventFilter(watch);
  }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::FocusIn || gExiting || !watched->isWidgetType()) return false;
    auto *now = static_cast<QWidget *>(watched);
    if (IsMenuBar(now)) return false;  // the menus worked from the keyboard: the field is not left
    QWidget *window = now->window();
    for (TCustomNumEdit *edit : window->findChildren<TCustomNumEdit *>()) {
      if (!edit->FEntered || edit == now || edit->isAncestorOf(now) || edit->window() != window) continue;
      edit->Leave();
      // A refused exit took the focus back: the focus never arrives.
      return QApplication::focusWidget() != now;
    }
    return false;
  }
};

void TCustomNumEdit::WatchFocusArrivals() { TFocusArrivalWatch::Install(); }

void TCustomNumEdit::focusInEvent(QFocusEvent *event) {
  QLineEdit::focusInEvent(event);
  if (IsTransientHop(this) || FEntered) return;
  FEntered = true;
  CMEnter(event->reason());
}

void TCustomNumEdit::focusOutEvent(QFocusEvent *event) {
  QLineEdit::focusOutEvent(event);
  if (IsTransientHop(this) || !FEntered) return;
  if (LeavesField(event->reason())) Leave();
}

bool TCustomNumEdit::event(QEvent *event) {
  if (event->type() != TFieldLeftEvent::Type()) return QLineEdit::event(event);
  // The focus of the window moved on while the window was not active.
  if (FEntered && !IsTransientHop(this)) Leave();
  event->accept();
  return true;
}

void TCustomNumEdit::Leave() {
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
  if (const TIdentifierRule *row = IdentifierRule(t)) {
    if (!trimmed.empty() && !row->IsValid(Text())) {
      RefuseExit(row->Message, true);
      return;
    }
  } else if (t == ntNone || t == ntPCode) {
    if (!trimmed.empty() && !(FValidSet == TCharSet()) && TextHasInvalidChars(false)) {
      RefuseExit(kInvalidCharsMessage, true);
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
      Dialogs().ShowError(kMandatoryMessage);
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
