// The numeric edit's input: the keystroke filter, the paste paths (all
// through PasteAllowed) and the mouse.
#include "shell/controls/CustomNumEdit.h"

#include "platform/Dialogs.h"
#include "shell/controls/TypedKey.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>

namespace zm {

using enum TNumericType;

namespace {

// The types whose keystrokes keep one minus sign in front and room for the decimals.
bool IsSignedNumberType(TNumericType t) {
  return t == ntCurrency || t == ntCurrencyCnt || t == ntNumeric || t == ntCPI;
}

}  // namespace

// The Paste entry of the standard context menu, in any language.
bool TCustomNumEdit::IsPasteAction(const QAction *Action) {
  return Action->objectName() == QLatin1String("edit-paste") ||
         (!Action->text().isEmpty() && Action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste"));
}

// ---- typing ----

void TCustomNumEdit::KeyPress(char16_t &Key) {
  // Control codes below 27, such as Backspace (8) and Enter (13), pass without any filter and
  // without OnKeyPress.
  if (Key < 27) return;
  // Texts are single-byte: nothing beyond Latin-1 is typed in, and no control character.
  if (Key > 255 || (Key >= 127 && Key < 160)) {
    // A Key set to 0 tells keyPressEvent that the character was refused.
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
      // Tested against what stays, so a minus or separator inside the selection can be typed over.
      if ((c == '-' || c == kDecimalSeparator) && rest.contains(QChar(c))) {
        Dialogs().Beep();
        Key = 0;
        return;
      }
      if (c == '-' && !rest.isEmpty()) {  // a minus typed anywhere goes to the front
        const int caret = cursorPosition();
        QString digits = whole;
        digits.remove(QChar('-'));
        // Typing '-' in "123" with the caret at 2 gives "-123" and caret 3. Selected digits stay,
        // since the text is built from whole. Key becomes 0 because the sign is already in place;
        // passing it on would insert it twice.
        setText(QStringLiteral("-") + digits);
        setCursorPosition(std::min(caret + 1, int(text().size())));
        Key = 0;
        return;
      }
      // Keeps room for the separator and the decimals. With FMaxLength 10 and FDecimals 2 the
      // limit is 6: a seventh character still goes in, an eighth is refused, which leaves three
      // places for ".00".
      if (FDecimals != 0 && FMaxLength > 0 && !rest.contains(QChar(kDecimalSeparator)) && c != '-' &&
          c != kDecimalSeparator && rest.size() > FMaxLength - FDecimals - 2) {
        Dialogs().Beep();
        Key = 0;
        return;
      }
    }
  }
  if ((FNumericType == ntNone || FNumericType == ntSpecial) && FCapitaliseWords && c >= 'a' && c <= 'z') {
    // Only the first letter of a word changes: after "john " an 's' becomes 'S'. The selection's
    // start counts because the key will replace the selection.
    const int at = hasSelectedText() ? selectionStart() : cursorPosition();
    if (text().isEmpty() || at == 0 || text().at(at - 1) == QChar(' ')) Key = char16_t(c - 'a' + 'A');
  }
  if (OnKeyPress) {
    char k = static_cast<char>(Key);
    OnKeyPress(this, k);
    // The handler may replace the character or set it to 0, and its answer is not filtered again.
    // Going through unsigned char keeps codes 160 to 255 from widening as negative numbers.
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
  // Caught before the base class, whose own paste would insert without PasteAllowed and FitText.
  if (event->matches(QKeySequence::Paste)) {
    PasteText(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
    event->accept();
    return;
  }
  const QString typed = event->text();
  // A chord changes nothing here and goes on to the window.
  if (IsTextKey(typed) && IsChord(*event)) {
    event->ignore();
    return;
  }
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
    // The text differs from what was typed, by a capital letter for example, so the base class
    // gets a copy of the event with the accepted text.
    QKeyEvent changed(event->type(), event->key(), event->modifiers(), accepted, event->isAutoRepeat(),
                      ushort(event->count()));
    QLineEdit::keyPressEvent(&changed);
  }
  // Accepted even when nothing was inserted, so that a refused key does not travel on to the
  // parent.
  event->accept();
}

void TCustomNumEdit::keyReleaseEvent(QKeyEvent *event) {
  int key = event->key();
  if (OnKeyUp) OnKeyUp(this, key, event->modifiers());
  if (key != 0) QLineEdit::keyReleaseEvent(event);
}

// ---- pasting: every path goes through PasteAllowed ----

bool TCustomNumEdit::PasteAllowed(const QString &Text) const {
  // One bad character refuses the whole text, and line breaks and tabs count as bad. For the types
  // in ignoreBlanks a space passes without being in FValidSet, and it stays in the text.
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
    Dialogs().ShowError(kBadPasteMessage);
    return false;
  }
  // insert() replaces the selection, which FitText has already counted as free room; the excess is
  // cut without a message.
  insert(FitText(Text));
  return true;
}

QString TCustomNumEdit::FitText(const QString &Text) const {
  if (FMaxLength <= 0) return Text;
  // With FMaxLength 10 and 8 characters of which 3 are selected, kept is 5 and 5 more fit. The
  // lower bound of 0 matters: left() with a negative count returns the whole text.
  const qsizetype kept = text().size() - (hasSelectedText() ? selectedText().size() : 0);
  return Text.left(std::max<qsizetype>(0, FMaxLength - kept));
}

void TCustomNumEdit::contextMenuEvent(QContextMenuEvent *event) {
  QMenu *menu = createStandardContextMenu();
  for (QAction *action : menu->actions()) {
    if (IsPasteAction(action)) {
      // Without the disconnect the entry would also run QLineEdit's own paste, which skips the
      // check.
      disconnect(action, &QAction::triggered, nullptr, nullptr);
      connect(action, &QAction::triggered, this,
              [this] { PasteText(QGuiApplication::clipboard()->text(QClipboard::Clipboard)); });
    } else if (action->menu()) {
      // The submenu that inserts Unicode control characters: none of them is
      // a character of a return.
      menu->removeAction(action);
    }
  }
  // exec() runs its own event loop, in which the edit and its child menu can be destroyed; the
  // guard is then null and the delete does nothing.
  QPointer<QMenu> guard(menu);
  menu->exec(event->globalPos());
  delete guard.data();
}

void TCustomNumEdit::dragEnterEvent(QDragEnterEvent *event) { QLineEdit::dragEnterEvent(event); }

void TCustomNumEdit::dropEvent(QDropEvent *event) {
  const QMimeData *data = event->mimeData();
  if (event->source() != this && data && data->hasText() && !PasteAllowed(data->text())) {
    event->ignore();
    Dialogs().ShowError(kBadPasteMessage);
    return;
  }
  if (event->source() != this && data && data->hasText() && FitText(data->text()) != data->text()) {
    QMimeData fitted;
    fitted.setText(FitText(data->text()));
    // The drop is replayed with the shortened text, and its acceptance is copied back because the
    // drag source gets its answer from the original event.
    QDropEvent shortened(event->position(), event->possibleActions(), &fitted, event->buttons(), event->modifiers());
    QLineEdit::dropEvent(&shortened);
    event->setAccepted(shortened.isAccepted());
    return;
  }
  QLineEdit::dropEvent(event);
}

void TCustomNumEdit::inputMethodEvent(QInputMethodEvent *event) {
  if (!event->commitString().isEmpty() && !PasteAllowed(event->commitString())) {
    // The refused text is left out, but the preedit part goes on so that the composition stays
    // shown.
    QInputMethodEvent kept(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&kept);
    Dialogs().ShowError(kBadPasteMessage);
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
    // The base class would paste the mouse selection itself, unchecked. Deselecting first makes
    // the text go in at the caret instead of replacing what is selected.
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

}  // namespace zm
