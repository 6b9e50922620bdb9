// Opening a file through the desktop with a message per failure.
#pragma once

#include <string>

namespace zm {

// The message for a failing shell result; empty for a code without one.
std::string ShellErrorText(int result, const std::string &fileName);

// Opens the file (a program is started with the parameters); true on
// success. On failure, when asked, a plain message box gives the reason.
bool OpenFileWithShell(const std::string &fileName, const std::string &parameters, bool showErrors);

// A debugger is attached to the program.
bool RunningUnderIDE();

}  // namespace zm
