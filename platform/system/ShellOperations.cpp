/*
 * Maps an operation number to a desktop launch, and a failing launch result to a message.
 * ShellOpenFile looks the number up in OperationRows, hands the file to ShellExecuteFile and reads
 * the number that comes back: above 32 is success, the rest is failure. For a failure
 * ShellErrorText finds the row in ShellErrorRows and joins its two texts around the quoted file
 * name or folder. Both tables are constant, so calls share no state here.
 */
#include "platform/system/ShellOperations.h"

#include "platform/Dialogs.h"
#include "platform/ShellExecute.h"
#include "base/Errors.h"

#include <iterator>

namespace zm {

namespace {

// What stands between a message's two texts: nothing, the file name or its
// folder part, in double quotation marks.
enum class TQuoted { Nothing, FileName, FolderPart };

struct TShellErrorRow {
  int Result;
  const char *Before;
  TQuoted Quoted;
  const char *After;
};

// A result without a row, such as 4, has no text, and ShellOpenFile then shows no box even when
// errors are wanted. The first matching row wins, so a result belongs here once.
constexpr TShellErrorRow ShellErrorRows[] = {
    {0, "Not enough resources to show file ", TQuoted::FileName, ""},
    {2, "The specified file ", TQuoted::FileName, " was not found."},
    {3, "The specified path ", TQuoted::FolderPart, " was not found."},
    {5, "The operating system denied access to the specified file.", TQuoted::Nothing, ""},
    {8, "There was not enough memory to complete the operation.", TQuoted::Nothing, ""},
    {11, "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).", TQuoted::Nothing, ""},
    {26, "A sharing violation occurred.", TQuoted::Nothing, ""},
    {27, "The filename association is incomplete or invalid.", TQuoted::Nothing, ""},
    {28, "The DDE transaction could not be completed because the request timed out.", TQuoted::Nothing, ""},
    {29, "The DDE transaction failed.", TQuoted::Nothing, ""},
    {30, "The DDE transaction could not be completed because other DDE transactions were being processed.",
     TQuoted::Nothing, ""},
    {31, "There is no application associated with the given filename extension.", TQuoted::Nothing, ""},
    {32, "The specified dynamic-link library was not found.", TQuoted::Nothing, ""},
};

struct TOperationRow {
  int Operation;
  TShellOperation Shell;
};

constexpr TOperationRow OperationRows[] = {
    {ShellOperationOpen, TShellOperation::Open},
    {ShellOperationPrint, TShellOperation::Print},
    {ShellOperationExplore, TShellOperation::Explore},
};

}  // namespace

std::string ExtractFilePath(const std::string &fileName) {
  // Both separators count, so "C:\Data\x.pdf" gives "C:\Data\" here too. A bare name has no folder
  // part and gives an empty text.
  size_t last = fileName.find_last_of("/\\");
  return last == std::string::npos ? std::string() : fileName.substr(0, last + 1);
}

std::string ShellErrorText(int result, const std::string &fileName) {
  for (const TShellErrorRow &row : ShellErrorRows) {
    if (row.Result != result) continue;
    std::string text = row.Before;
    if (row.Quoted == TQuoted::FileName) text += "\"" + fileName + "\"";
    if (row.Quoted == TQuoted::FolderPart) text += "\"" + ExtractFilePath(fileName) + "\"";
    return text + row.After;
  }
  return std::string();
}

bool ShellOpenFile(const std::string &fileName, const std::string &parameters, int operation,
                   bool showErrors) {
  const TOperationRow *row = nullptr;
  for (const TOperationRow &r : OperationRows)
    if (r.Operation == operation) row = &r;
  if (!row) throw Exception("Unknown file operation");
  const int result = ShellExecuteFile(row->Shell, fileName, parameters);
  // 32 itself is still a failure and has its own row; 33 is the lowest success.
  if (result > 32) return true;
  if (showErrors) {
    std::string text = ShellErrorText(result, fileName);
    // The box only informs: its answer is not used, and the caller gets false whether or not it
    // was shown.
    if (!text.empty()) Dialogs().Show(TDialogKind::Information, text, {TDialogButton::OK});
  }
  return false;
}

}  // namespace zm
