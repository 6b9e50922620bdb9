#include "shell/frame/ChildForm.h"

#include <QEvent>

#include "shell/frame/ScreenMessages.h"

namespace zm {

TChildForm::TChildForm(QWidget *owner) : QWidget(owner, Qt::Widget) {
  // Never a window of its own: no frame or caption even before it has a parent.
  if (!owner) setWindowFlag(Qt::FramelessWindowHint);
  setAutoFillBackground(!TransparentStyle);
  hide();
  move(0, 0);
  FollowParent();
}

void TChildForm::DoRemoveRolloverItem() {
  if (OnRemoveRolloverItem) OnRemoveRolloverItem(this, ReturnItem, Description);
}

void TChildForm::SetFormTitle(const std::string &) {}

void TChildForm::DoChange() {
  if (OnChange) OnChange(this);
}

void TChildForm::PostToMain(uint32_t msg, uint32_t wParam, int32_t lParam) const {
  PostScreenMessage(MainWindow, {msg, wParam, lParam});
}

// Keeps the screen filling its parent's client area, whichever parent it has.
void TChildForm::FollowParent() {
  QWidget *parent = parentWidget();
  if (parent == FollowedParent) return;
  if (FollowedParent) FollowedParent->removeEventFilter(this);
  FollowedParent = parent;
  if (parent) {
    parent->installEventFilter(this);
    setGeometry(parent->contentsRect());
  }
}

bool TChildForm::eventFilter(QObject *watched, QEvent *event) {
  if (watched == FollowedParent && event->type() == QEvent::Resize) setGeometry(FollowedParent->contentsRect());
  return QWidget::eventFilter(watched, event);
}

void TChildForm::changeEvent(QEvent *event) {
  if (event->type() == QEvent::ParentChange) FollowParent();
  QWidget::changeEvent(event);
}

}  // namespace zm
