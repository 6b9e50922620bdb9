// Opening, printing and exploring a file through the desktop, with a message
// per failure.
#pragma once

#include <string>

namespace zm {

// The operations of ShellOpenFile.
constexpr int ShellOperationOpen = 0;
constexpr int ShellOperationPrint = 1;
constexpr int ShellOperationExplore = 2;

// Performs the operation (0 open, 1 print, 2 explore) on the file, with the
// parameters when not empty; any other operation raises "Unknown file
// operation" before anything is started. On failure, when showErrors is set,
// the message of the result (ShellErrorText) is shown in an information box
// with the button OK. Answers whether it succeeded.
bool ShellOpenFile(const std::string &fileName, const std::string &parameters, int operation,
                   bool showErrors);

// The message of a failing shell result for the file, or empty for a result
// that has none. Shared by every caller that reports shell failures.
std::string ShellErrorText(int result, const std::string &fileName);

// The folder part of a file name, up to and including its last "/" or "\".
std::string ExtractFilePath(const std::string &fileName);

}  // namespace zm
