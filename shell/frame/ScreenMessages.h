// The messages a screen posts to the main window: the next or previous
// screen, the help contents, the About box and the close. They travel as
// queued Qt events, so the screen's own handler has returned before the
// main window acts on them (and may free the screen).
#pragma once

#include <QEvent>

#include <cstdint>

#include "platform/WindowMessages.h"

class QObject;

namespace zm {

inline constexpr uint32_t WM_CLOSE = 0x0010;
inline constexpr uint32_t WM_USER = 0x0400;
// wParam 0: the next screen; wParam not 0: the screen whose index is lParam.
inline constexpr uint32_t WM_NEXTSCREEN = WM_USER + 2;
inline constexpr uint32_t WM_PREVSCREEN = WM_USER + 3;
inline constexpr uint32_t WM_SHOWHELPCONTENTS = 0x0415;
inline constexpr uint32_t WM_SHOWABOUT = 0x0416;

class TScreenMessageEvent : public QEvent {
 public:
  explicit TScreenMessageEvent(const TWindowMessage &message) : QEvent(Type()), Message(message) {}
  // The event type, registered once.
  static QEvent::Type Type();

  const TWindowMessage Message;
};

// Queues the message for the receiver; nothing when there is none.
void PostScreenMessage(QObject *receiver, const TWindowMessage &message);

}  // namespace zm
