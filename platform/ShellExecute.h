// Opening, printing and exploring a file through the desktop: "xdg-open"
// opens a document or a folder, "lp" prints; a file that is itself a
// program (executable, and an ELF file or a script) is started with the
// parameters; a web address ("http://" or "https://") is opened by
// "xdg-open" as it stands. Every program is
// started with an argument list (never a shell string), detached, and the
// call returns once it has started. The result follows the Windows shell's
// codes: above 32 is success, the failures are the codes below.
#pragma once

#include <string>

namespace zm {

enum class TShellOperation { Open, Print, Explore };

namespace ShellResult {
constexpr int OutOfResources = 0;
constexpr int FileNotFound = 2;
constexpr int PathNotFound = 3;
constexpr int AccessDenied = 5;
constexpr int OutOfMemory = 8;
constexpr int BadFormat = 11;
constexpr int NoAssociation = 31;
constexpr int Success = 33;
}  // namespace ShellResult

// The parameters are used only when the file is an executable program; they
// are split at blanks, double quotes grouping (as a command line is split).
int ShellExecuteFile(TShellOperation operation, const std::string &fileName,
                     const std::string &parameters);

// Starts the file as a program with the parameters, as ShellExecuteFile does,
// but never opens it as a document: a file given by a path that is not
// absolute is not looked for (PathNotFound), one that may not be executed is
// refused with AccessDenied, one that is neither an ELF file nor a script
// with BadFormat.
int ShellStartProgram(const std::string &fileName, const std::string &parameters);

}  // namespace zm
