// A pending edit: what the user typed into a control that stores its value
// only when the focus leaves it. The window that saves, prints, closes or
// changes screens first makes its focused control leave, so that the value
// is stored (or refused) before the window goes on.
//
// While the window is not active (a box has just closed and the window
// manager has not given the focus back yet, or another window of the
// program has it) moving the focus sends no focus change: the control that
// had the focus is then told explicitly by a TFieldLeftEvent.
#pragma once

#include <QEvent>

class QWidget;

namespace zm {

// The focus of a window moved on while the window was not active. Sent to
// the control that had it and then to its parents until one accepts it: the
// control that holds the pending edit runs its exit handling as on leaving
// the field (a refused value takes the focus back).
class TFieldLeftEvent : public QEvent {
 public:
  TFieldLeftEvent() : QEvent(Type()) {}
  static QEvent::Type Type();
};

// Whether the focus moving on for this reason leaves the field that had it.
// Another window (a box, help) or a popup taking the focus does not, nor
// does the window's menu bar taking the keyboard (Alt, a menu's letter): the
// field keeps its pending edit and gets the focus back when the menus close;
// a command chosen from them stores or refuses the edit as from anywhere.
bool LeavesField(Qt::FocusReason reason);

// The window's menu bar, which has the focus only while the menus are worked
// from the keyboard.
bool IsMenuBar(const QWidget *widget);

// Makes the focused control of parking's window leave for parking, whether
// or not the window is active, so that its exit handling stores a pending
// edit; with comeBack the focus then goes back to the control (or to the
// nearest parent that takes the focus, when the control went with the
// edit). While the menus worked from the keyboard hold the focus, the field
// they took it from is the control that leaves. Answers false when the
// control refused its value: it showed its box and keeps the focus.
bool StorePendingEdit(QWidget *parking, bool comeBack);

}  // namespace zm
