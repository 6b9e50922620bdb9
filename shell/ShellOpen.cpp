#include "shell/ShellOpen.h"

#include "platform/Debugger.h"
#include "platform/Dialogs.h"
#include "platform/ShellExecute.h"

namespace zm {

namespace {

enum class TNamed { Nothing, File, Folder };

struct TShellError {
  int Result;
  const char *Before;
  TNamed Named;  // quoted after Before
  const char *After;
};

const TShellError ShellErrors[] = {
    {0, "Not enough resources to show file ", TNamed::File, ""},
    {2, "The specified file ", TNamed::File, " was not found."},
    {3, "The specified path ", TNamed::Folder, " was not found."},
    {5, "The operating system denied access to the specified file.", TNamed::Nothing, ""},
    {8, "There was not enough memory to complete the operation.", TNamed::Nothing, ""},
    {11, "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).", TNamed::Nothing, ""},
    {26, "A sharing violation occurred.", TNamed::Nothing, ""},
    {27, "The filename association is incomplete or invalid.", TNamed::Nothing, ""},
    {28, "The DDE transaction could not be completed because the request timed out.", TNamed::Nothing, ""},
    {29, "The DDE transaction failed.", TNamed::Nothing, ""},
    {30, "The DDE transaction could not be completed because other DDE transactions were being processed.",
     TNamed::Nothing, ""},
    {31, "There is no application associated with the given filename extension.", TNamed::Nothing, ""},
    {32, "The specified dynamic-link library was not found.", TNamed::Nothing, ""},
};

// The folder part of a file name: everything up to its last delimiter.
std::string FolderPart(const std::string &fileName) {
  const auto pos = fileName.find_last_of("/\\");
  return pos == std::string::npos ? std::string() : fileName.substr(0, pos + 1);
}

}  // namespace

std::string ShellErrorText(int result, const std::string &fileName) {
  for (const TShellError &e : ShellErrors) {
    if (e.Result != result) continue;
    std::string text = e.Before;
    if (e.Named == TNamed::File) text += "\"" + fileName + "\"";
    if (e.Named == TNamed::Folder) text += "\"" + FolderPart(fileName) + "\"";
    return text + e.After;
  }
  return {};
}

bool OpenFileWithShell(const std::string &fileName, const std::string &parameters, bool showErrors) {
  const int result = ShellExecuteFile(TShellOperation::Open, fileName, parameters);
  if (result > 32) return true;
  if (showErrors) {
    const std::string text = ShellErrorText(result, fileName);
    if (!text.empty()) Dialogs().ShowMessage(text);
  }
  return false;
}

bool RunningUnderIDE() { return IsDebuggerPresent(); }

}  // namespace zm
