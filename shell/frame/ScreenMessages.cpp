/*
 * Turns a window message into a Qt event and queues it; once posted, the event belongs to Qt's
 * queue, which deletes it.
 */
#include "shell/frame/ScreenMessages.h"

#include <QCoreApplication>

namespace zm {

QEvent::Type TScreenMessageEvent::Type() {
  static const auto type = QEvent::Type(QEvent::registerEventType());
  return type;
}

void PostScreenMessage(QObject *receiver, const TWindowMessage &message) {
  if (receiver) QCoreApplication::postEvent(receiver, new TScreenMessageEvent(message));
}

}  // namespace zm
