// Opening a file through the desktop with a message per failure (the
// messages of ShellErrorText, shown in a plain box).
#pragma once

#include <string>

namespace zm {

// Opens the file (a program is started with the parameters); true on
// success. On failure, when asked, a plain message box gives the reason.
bool OpenFileWithShell(const std::string &fileName, const std::string &parameters, bool showErrors);

// Starts the file as a program (never opening it as a document); true on
// success, and on failure, when asked, the same box as OpenFileWithShell.
bool StartProgramWithShell(const std::string &fileName, const std::string &parameters, bool showErrors);

// A debugger is attached to the program.
bool RunningUnderIDE();

}  // namespace zm
