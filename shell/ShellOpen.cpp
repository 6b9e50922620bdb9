/*
 * Opens files through the desktop and, when asked, shows the reason for a failure.
 */
#include "shell/ShellOpen.h"

#include "platform/Debugger.h"
#include "platform/Dialogs.h"
#include "platform/ShellExecute.h"
#include "returndata/system/ShellOperations.h"

namespace zm {

bool OpenFileWithShell(const std::string &fileName, const std::string &parameters, bool showErrors) {
  const int result = ShellExecuteFile(TShellOperation::Open, fileName, parameters);
  // By the ShellExecute convention, 32 and below are failures, so 33 is the lowest success.
  if (result > 32) return true;
  if (showErrors) {
    const std::string text = ShellErrorText(result, fileName);
    if (!text.empty()) Dialogs().ShowMessage(text);
  }
  return false;
}

bool RunningUnderIDE() { return IsDebuggerPresent(); }

}  // namespace zm
