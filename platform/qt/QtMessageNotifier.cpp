/*
 * Has the Qt event loop run a window's message processing whenever its descriptor turns readable.
 */
#include "platform/qt/QtMessageNotifier.h"

#include <exception>

#include "platform/Dialogs.h"

namespace zm {

TQtMessageNotifier::TQtMessageNotifier(TWindowEndpoint &window, QObject *parent)
    : QObject(parent), Window_(window), Notifier_(window.Descriptor(), QSocketNotifier::Read) {
  connect(&Notifier_, &QSocketNotifier::activated, this, &TQtMessageNotifier::Deliver);
}

void TQtMessageNotifier::Deliver() {
  // Caught here because Qt does not support exceptions that leave a slot.
  try {
    Window_.ProcessMessages();
  } catch (const std::exception &e) {
    Dialogs().ShowError(e.what());
  }
}

}  // namespace zm
