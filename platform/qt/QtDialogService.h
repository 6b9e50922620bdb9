// The dialog service over QMessageBox and QApplication::beep. Texts are
// converted from Latin-1; a carriage return starts a new line. Without a
// caption the box is titled as the kind of box ("Error", "Information",
// "Warning", "Confirm") or, for a plain box, with the application's name.
#pragma once

#include "platform/Dialogs.h"

class QWidget;

namespace zm {

class TQtDialogService : public TDialogService {
 public:
  // The boxes are modal over the parent (nullptr: the active window).
  explicit TQtDialogService(QWidget *parent = nullptr) : Parent_(parent) {}

  TDialogButton Show(TDialogKind kind, const std::string &text, const std::vector<TDialogButton> &buttons,
                     const std::string &caption = std::string()) override;
  void Beep() override;

 private:
  QWidget *Parent_;
};

}  // namespace zm
