// Delivers a window's messages on the Qt event loop: a QSocketNotifier on the
// window's socket hands everything waiting to its window procedure. An
// exception of the procedure is shown in an error box (as an unhandled
// error of any other event would be).
#pragma once

#include <QObject>
#include <QSocketNotifier>

#include "platform/WindowMessages.h"

namespace zm {

class TQtMessageNotifier : public QObject {
  Q_OBJECT
 public:
  // The window must outlive the notifier.
  explicit TQtMessageNotifier(TWindowEndpoint &window, QObject *parent = nullptr);

 private:
  void Deliver();

  TWindowEndpoint &Window_;
  QSocketNotifier Notifier_;
};

}  // namespace zm
