// The library's two ways out to its caller, which a C caller cannot get
// through exceptions or windows: the text of the last error, and the
// messages the library would show in a message box.
#pragma once

#include <string>
#include <string_view>

namespace zm {

using TMessageHandler = void (*)(const char *text);

// The text of the error raised by the current (or last) call; empty when it
// raised none.
void ClearLastError();
void SetLastError(std::string_view text);
const std::string &LastError();

// A message box with the error icon and one OK button: the text goes to the
// handler the hub set, else to standard error, exactly as it stands.
void SetMessageHandler(TMessageHandler handler);
void ShowErrorMessage(const std::string &text);

}  // namespace zm
