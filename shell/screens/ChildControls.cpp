/*
 * Prepares a hosted screen by searching its child tree and acting on widget class and object name,
 * so a renamed control loses its treatment without an error. Button wiring relies on Qt's own
 * record of connections and must run after the screen has connected its handlers, or both handlers
 * would run. Focusing walks Qt's focus chain instead of the child list.
 */
#include "shell/screens/ChildControls.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QToolButton>

#include <string>

#include "base/Text.h"
#include "shell/style/ColourScheme.h"
#include "shell/frame/ScreenMessages.h"

namespace zm {

namespace {

// QObject::isSignalConnected is protected; its address, taken through a
// class that makes it public, may be called on any object.
struct TSignalAccess : QObject {
  using QObject::isSignalConnected;
};

std::string Name(const QObject *object) { return object->objectName().toLatin1().toStdString(); }

// Plain QFrame and QWidget are matched exactly, because QLabel and many other controls derive from
// them and would pass a cast. A subclass of QGroupBox still counts.
bool IsPanel(const QWidget *w) {
  const QMetaObject *mo = w->metaObject();
  return qobject_cast<const QGroupBox *>(w) || mo == &QFrame::staticMetaObject || mo == &QWidget::staticMetaObject;
}

// A control that takes part in the tab order.
bool IsWindowed(const QWidget *w) { return IsPanel(w) || w->focusPolicy() != Qt::NoFocus; }

// The container's child of tab order 0: the first windowed child met along
// the focus chain from the container.
QWidget *FirstInTabOrder(QWidget *container) {
  // The chain is a ring through the whole window, so coming back to the container ends the search,
  // and the parent test skips widgets nested deeper or lying outside.
  for (QWidget *w = container->nextInFocusChain(); w && w != container; w = w->nextInFocusChain())
    if (w->parentWidget() == container && !w->isWindow() && IsWindowed(w)) return w;
  return nullptr;
}

void Wire(QAbstractButton *button, QObject *mainWindow, uint32_t msg) {
  // A connection made below counts as a handler too, so wiring the same screen twice does not post
  // the message twice.
  if (HasClickHandler(button)) return;
  QObject::connect(button, &QAbstractButton::clicked, button,
                   [mainWindow, msg] { PostScreenMessage(mainWindow, {msg, 0, 0}); });
}

}  // namespace

bool HasClickHandler(const QAbstractButton *button) {
  static const QMetaMethod clicked = QMetaMethod::fromSignal(&QAbstractButton::clicked);
  return (button->*(&TSignalAccess::isSignalConnected))(clicked);
}

void WireChildButtons(QWidget *screen, QObject *mainWindow) {
  for (QAbstractButton *button : screen->findChildren<QAbstractButton *>()) {
    const std::string name = Name(button);
    if (qobject_cast<QPushButton *>(button)) {
      if (SameText(name, "btnClose"))
        Wire(button, mainWindow, WM_CLOSE);
      else if (SameText(name, "btnPrev"))
        Wire(button, mainWindow, WM_PREVSCREEN);
      else if (SameText(name, "btnNext"))
        Wire(button, mainWindow, WM_NEXTSCREEN);
    } else if (qobject_cast<QToolButton *>(button)) {
      if (SameText(name, "btnAbout")) {
        button->setToolTip("About Tax Zemra DI Form");
        Wire(button, mainWindow, WM_SHOWABOUT);
      } else if (SameText(name, "btnHelp")) {
        Wire(button, mainWindow, WM_SHOWHELPCONTENTS);
      }
    }
  }
}

void FocusFirstControl(QWidget *container) {
  while (container) {
    QWidget *first = FirstInTabOrder(container);
    // A hidden or disabled first child ends the search; its next sibling is not tried. isVisibleTo
    // gives a usable answer even before the container itself is shown.
    if (!first || !first->isVisibleTo(container) || !first->isEnabled()) return;
    if (IsPanel(first)) {
      container = first;
      continue;
    }
    first->setFocus(Qt::OtherFocusReason);
    first->update();
    return;
  }
}

void StyleChildControls(QWidget *screen) {
  for (QWidget *w : screen->findChildren<QWidget *>()) {
    if (auto *dateEdit = qobject_cast<QDateEdit *>(w)) {
      if (dateEdit->calendarPopup() && dateEdit->calendarWidget()) ApplyCalendarColours(dateEdit->calendarWidget());
    } else if (auto *calendar = qobject_cast<QCalendarWidget *>(w)) {
      ApplyCalendarColours(calendar);
    } else if (qobject_cast<QLabel *>(w)) {
      const std::string name = UpperCase(Name(w));
      // The length test below keeps size() - 6 from wrapping on short names. For example,
      // lblFuelHeader becomes LBLFUELHEADER and passes both comparisons.
      if (name == "LBLTITLE")
        ApplyTitleColours(w);
      else if (name.size() >= 6 && name.compare(0, 3, "LBL") == 0 && name.compare(name.size() - 6, 6, "HEADER") == 0)
        ApplyHeaderColours(w);
    } else if (qobject_cast<QGroupBox *>(w)) {
      ApplyPanelColour(w);
    }
  }
}

}  // namespace zm
