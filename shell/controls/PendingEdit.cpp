#include "shell/controls/PendingEdit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

namespace zm {

namespace {

// The control itself, or the nearest parent inside its window that can
// take the focus now.
QWidget *FocusTarget(QWidget *control) {
  for (QWidget *w = control; w && !w->isWindow(); w = w->parentWidget())
    if (w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) return w;
  return nullptr;
}

}  // namespace

QEvent::Type TFieldLeftEvent::Type() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

bool LeavesField(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
}

bool IsMenuBar(const QWidget *widget) { return qobject_cast<const QMenuBar *>(widget) != nullptr; }

bool StorePendingEdit(QWidget *parking, bool comeBack) {
  QWidget *window = parking->window();
  // The menus worked from the keyboard hold the focus of a field that was
  // not left: closed (Esc), they give it back to it in an active window.
  if (QWidget *bar = window->focusWidget(); IsMenuBar(bar)) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &escape);
  }
  const QPointer<QWidget> pending = window->focusWidget();
  const bool active = window->isActiveWindow();
  parking->setFocus(Qt::OtherFocusReason);  // in an active window the control leaves now
  if (!pending || pending == parking) return true;
  if (!active && window->focusWidget() == parking) {
    if (IsMenuBar(pending)) {
      // Which field the menu bar took the focus from is not known any more:
      // every control is told, and the one that still holds an edit leaves.
      const QList<QWidget *> controls = window->findChildren<QWidget *>();
      for (const QPointer<QWidget> w : controls) {
        TFieldLeftEvent left;
        if (w) QCoreApplication::sendEvent(w, &left);
      }
    } else {
      for (QWidget *w = pending; w && w != window; w = w->parentWidget()) {
        TFieldLeftEvent left;
        left.ignore();
        QCoreApplication::sendEvent(w, &left);
        if (left.isAccepted() || !pending) break;
      }
    }
  }
  if (window->focusWidget() != parking) return false;  // refused: the control took the focus back
  if (comeBack && pending)
    if (QWidget *target = FocusTarget(pending)) target->setFocus(Qt::OtherFocusReason);
  return true;
}

}  // namespace zm
