/*
 * Passes a file or program to the platform layer and turns its numeric result into true or false,
 * with an optional message box on failure.
 */
#include "shell/common/ShellOpen.h"

#include "platform/Debugger.h"
#include "platform/Dialogs.h"
#include "platform/ShellExecute.h"
#include "platform/system/ShellOperations.h"

namespace zm {

namespace {

bool Report(int result, const std::string &fileName, bool showErrors) {
  // By the ShellExecute convention, results up to 32 are error codes.
  if (result > 32) return true;
  if (showErrors) {
    const std::string text = ShellErrorText(result, fileName);
    // An error without a text shows no box, but the caller still gets false.
    if (!text.empty()) Dialogs().ShowMessage(text);
  }
  return false;
}

}  // namespace

bool OpenFileWithShell(const std::string &fileName, const std::string &parameters, bool showErrors) {
  return Report(ShellExecuteFile(TShellOperation::Open, fileName, parameters), fileName, showErrors);
}

bool StartProgramWithShell(const std::string &fileName, const std::string &parameters, bool showErrors) {
  return Report(ShellStartProgram(fileName, parameters), fileName, showErrors);
}

bool RunningUnderIDE() { return IsDebuggerPresent(); }

}  // namespace zm
