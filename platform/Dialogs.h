// The dialog service: message boxes, confirmation boxes and beeps. The
// program installs the Qt service (zm_platform_qt); tests install the
// scripted double; code without windows falls back to standard error.
// Texts are single-byte; a carriage return (code 13) starts a new line.
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace zm {

enum class TDialogKind { Plain, Information, Warning, Error, Confirmation };

enum class TDialogButton { None, OK, Cancel, Yes, No };

class TDialogService {
 public:
  virtual ~TDialogService() = default;
  // Shows a modal box with the buttons in the given order (the first is the
  // default) and answers the button chosen; closing the box otherwise
  // answers Cancel when it is offered, else No, else the last button.
  virtual TDialogButton Show(TDialogKind kind, const std::string &text,
                             const std::vector<TDialogButton> &buttons,
                             const std::string &caption = std::string()) = 0;
  virtual void Beep() = 0;

  // Shorthands.
  void ShowMessage(const std::string &text) { Show(TDialogKind::Plain, text, {TDialogButton::OK}); }
  void ShowInformation(const std::string &text) {
    Show(TDialogKind::Information, text, {TDialogButton::OK});
  }
  void ShowError(const std::string &text) { Show(TDialogKind::Error, text, {TDialogButton::OK}); }
};

// The service in use: the one installed last, else the one writing to
// standard error (which answers the default button).
TDialogService &Dialogs();
// Installs a service (not owned; nullptr goes back to standard error).
void SetDialogService(TDialogService *service);

// Writes each box to standard error and answers its default button.
class TStdErrDialogService : public TDialogService {
 public:
  TDialogButton Show(TDialogKind kind, const std::string &text,
                     const std::vector<TDialogButton> &buttons,
                     const std::string &caption = std::string()) override;
  void Beep() override;
};

// The double for tests: records every box and beep, and answers the boxes
// from a script of buttons in order (the default button once it runs out).
class TScriptedDialogService : public TDialogService {
 public:
  struct TShown {
    TDialogKind Kind;
    std::string Text;
    std::vector<TDialogButton> Buttons;
    std::string Caption;
  };

  TDialogButton Show(TDialogKind kind, const std::string &text,
                     const std::vector<TDialogButton> &buttons,
                     const std::string &caption = std::string()) override;
  void Beep() override { ++Beeps; }

  void Answer(TDialogButton button) { Script.push_back(button); }

  std::deque<TDialogButton> Script;
  std::vector<TShown> Shown;
  int Beeps = 0;
};

}  // namespace zm
