// Starting the suite's document manager through its launcher library, whose
// path stands in the registry value QuostelDLL (Software\TaxZemra). The
// library is loaded for each launch and freed after it; its routine
//   extern "C" void LaunchDocumentManager(const char *returnNumber)
// runs with the hub's program folder as the current folder.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/DynamicLibrary.h"
#include "shell/frame/MainWindowParts.h"

namespace zm {

inline constexpr const char *DocManagerDllValue = "QuostelDLL";
inline constexpr const char *LaunchRoutineName = "LaunchDocumentManager";

// The value QuostelDLL; empty when the key or the value is missing (or the
// value is not text).
std::string ReadDocManagerDllPath();
// The registry names a launcher library.
bool IsDocManagerInstalled();

// Loads the launcher library; false with the error text when it is not
// installed or cannot be loaded.
bool LoadDocManagerDll(TDynamicLibrary &library, std::string &errorText);

// The folder the routine runs in: programFolder (the hub's settings'
// ClientExeDir) when it names one; when the value is missing (read as the
// Windows default "c:") or empty, the folder of the launcher library as the
// registry names it, which lies in the hub's program folder; empty (stay in
// the current folder) when that path names no folder either.
std::string LaunchFolder(const std::string &programFolder, const std::string &libraryPath);

// The whole launch: loads the library, calls its routine with the return
// number while LaunchFolder (the hub's program folder) is the current
// folder, puts the current folder back and frees the library. Answers an
// error text, empty when the routine ran. A failure raised by the routine
// reaches the caller as zm::Exception with its text, after the folder has
// been put back and the library freed.
std::string LaunchDocumentManagerForJob(const std::string &returnNo, const std::string &programFolder);

// The main window's document-manager part; programFolder gives the hub's
// program folder at each launch.
std::unique_ptr<TDocManagerPart> MakeDocManagerPart(std::function<std::string()> programFolder);

}  // namespace zm
