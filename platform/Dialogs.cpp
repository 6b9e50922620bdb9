/*
 * Routes dialog requests to the service installed at the time of the call and supplies two
 * services that need no window. Both fall back on DefaultButton, so a caller gets an answer
 * without a user being present.
 */
#include "platform/Dialogs.h"

#include <cstdio>

namespace zm {

namespace {
TDialogService *Current = nullptr;

TDialogButton DefaultButton(const std::vector<TDialogButton> &buttons) {
  return buttons.empty() ? TDialogButton::OK : buttons.front();
}
}  // namespace

TDialogService &Dialogs() {
  // Built on first use, so a dialog raised while other static objects are being constructed still
  // finds a service.
  static TStdErrDialogService fallback;
  return Current ? *Current : fallback;
}

void SetDialogService(TDialogService *service) { Current = service; }

TDialogButton TStdErrDialogService::Show(TDialogKind, const std::string &text,
                                         const std::vector<TDialogButton> &buttons,
                                         const std::string &caption) {
  std::string line = caption.empty() ? text : caption + ": " + text;
  for (char &c : line)
    if (c == '\r') c = '\n';
  std::fprintf(stderr, "%s\n", line.c_str());
  return DefaultButton(buttons);
}

void TStdErrDialogService::Beep() {}

TDialogButton TScriptedDialogService::Show(TDialogKind kind, const std::string &text,
                                           const std::vector<TDialogButton> &buttons,
                                           const std::string &caption) {
  Shown.push_back({kind, text, buttons, caption});
  // The box has been recorded by now, so Shown also holds boxes the script had no answer for.
  if (Script.empty()) return DefaultButton(buttons);
  TDialogButton answer = Script.front();
  Script.pop_front();
  return answer;
}

}  // namespace zm
