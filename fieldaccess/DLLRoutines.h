// The field-access library's routines behind its C exports: the one open
// return, the command function, the validation runs, and the check of the
// hub's version.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "returndata/DIFormFileObject.h"
#include "base/Errors.h"
#include "platform/system/FileVersionInfo.h"

namespace zm {

// A field function or the findings list called while no return is open.
class EDataFileNotInit : public Exception {
 public:
  EDataFileNotInit() : Exception("Form object has not been created") {}
};

// zmDoCommand's commands and statuses.
enum TDLLCommand : int32_t { cmdOpen = 1, cmdValidate = 2, cmdWriteELS = 3, cmdClose = 4, cmdSave = 5 };
enum TDLLStatus : int32_t {
  dsDone = 0,
  dsNotValid = -1,
  dsNoReturn = -2,    // also: the hub is too old
  dsNoPath = -3,
  dsUnknownCommand = -4,
  dsError = -5,       // an error was raised; its text is the last error
  dsNotDIFile = -6,
};

// "1.7.4.0" (or "1,7,4,0") as version words, -1 and -1 to begin with.
// Reading stops at a major or minor part that is no whole number and when
// the dots run out; a word is made only once both of its parts have been
// read (a part that is no whole number counts as 0 there), and the low word
// only when the build reads.
TFileVersion StrToVersion(std::string_view Text);

// Whether the hub version Have is older than Need (signed comparison, so a
// hub without a version is older than any).
bool VersionOlder(TFileVersion Have, TFileVersion Need);

// The message for a hub older than the library needs.
std::string HubTooOldMessage(std::string_view HubVersionText);

// False when the running program is the hub and older than required (the
// message is shown then); any other program passes.
bool CheckHost();
// The version check proper: false, with the message shown, when the hub's
// version is older than required.
bool CheckKestromVersion(const TFileVersion &HubVersion);

// The command function: host check, then the command. Errors raised by the
// store or the validation pass out to the caller (the export turns them into
// dsError).
int32_t DoCommand(int32_t Command, const char *Param);

// The open return; raises EDataFileNotInit when none is open. Every change
// of the return goes through a call of it: the validation runs build the
// tag lines again only after one (a reference kept from an earlier call
// must not be used to change the return later).
TDIFormFileObject &CurrentReturn();

// The validation runs on the open return, on one controller that the
// library keeps. Commands 2 and 3 ask only for the verdict; a run given the
// same tag lines, test-return flag and day as the last one answers that
// run's verdict.
bool ValidateReturn();
bool ValidateAndWriteELS();
std::vector<std::string> CollectValidationErrors();

// The ELS tag lines of the open return's fields as they are now (with the
// tags whose values were refused), as the runs are given them. They are
// built only after a change; a return opened again with the same content
// as the last one has them at once. (The store's own ELSLines are not kept.)
const TELSLines &CurrentELSLines();

// The ELS file beside a data file: its extension replaced by ".ELS"
// (appended when the name has none).
std::string ELSFileName(const std::string &FileName);

}  // namespace zm
