// The open return and the command function.
#include "fieldaccess/DLLRoutines.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "fieldaccess/ReplaceFile.h"
#include "returndata/DataFile.h"
#include "base/Text.h"
#include "validation/DIFormValidation.h"
#include "validation/rules/RuleClock.h"

namespace zm {

namespace {

// The one open return, from command 1 to command 4.
std::unique_ptr<TDIFormFileObject> gCurrentReturn;

// Whether the memo's lines (below) are those of the open return's fields as
// they are now. The lines depend on the fields alone, and every change of
// the return from outside this file passes through CurrentReturn(), which
// clears this; so commands 2 and 3 on an unchanged return find them once.
bool gLinesCurrent = false;

// Why the open return must not be saved over its file: it was read from
// another form's file, or its load failed part way. Empty when it may be.
std::string gSaveRefusal;

const char *const kNotDIFile = "The data file is not a DI return; the open return is not saved over it";
const char *const kLoadFailed = "The data file could not be read completely; the open return is not saved over it";

// The tag lines of the store they were last built from, with that store's
// content key as building left it (empty while none is known: no store's
// key is empty). The lines depend on the store's content alone, so a store
// of the same content (this return, or one opened later) has them without
// building them again; building such a store again would change nothing.
// Generation names the lines: it changes whenever lines unlike the last are
// built (0: none yet).
struct TLinesMemo {
  std::string Key;
  TELSLines Lines;
  uint64_t Generation = 0;
};
TLinesMemo gMemo;
std::string gKeyScratch;

// The verdict of the last run that stopped at the first error, with all the
// run was given: the tag lines (by their generation), the test-return flag
// and the day. A run on the same three reaches the same verdict, so
// commands 2 and 3 on an unchanged return validate once, and so does a
// return opened again unchanged; a change of a field that changes the lines
// makes new ones.
struct TLastVerdict {
  bool Known = false;
  uint64_t Generation = 0;
  bool TestReturn = false;
  TDate Day = 0;
  bool Valid = false;
};
TLastVerdict gLastVerdict;

// One controller for every run; it is loaded again only with other lines.
struct TKeptController {
  std::unique_ptr<TDIFormValidation> Controller;
  uint64_t Generation = 0;  // of the lines loaded (0: none)
};
TKeptController gKept;

// The kept controller with the open return's lines loaded (CurrentLines
// ran) and the test-return flag set.
TDIFormValidation &LoadedController(bool TestReturn) {
  if (!gKept.Controller) gKept.Controller = std::make_unique<TDIFormValidation>();
  TDIFormValidation &controller = *gKept.Controller;
  controller.SetTestReturn(TestReturn);
  if (gKept.Generation != gMemo.Generation) {
    gKept.Generation = 0;
    controller.LoadTagFile(gMemo.Lines);  // raises for lines it cannot read: loaded again next time
    gKept.Generation = gMemo.Generation;
  }
  return controller;
}

void CloseReturn() {
  gLinesCurrent = false;
  gCurrentReturn.reset();
  gSaveRefusal.clear();
}

int32_t OpenReturn(const char *Param) {
  // A null path is the empty text; a blank one names no file the return
  // could be saved to either.
  if (Param == nullptr || TrimView(Param).empty()) return dsNoPath;
  CloseReturn();
  gCurrentReturn = TDIFormFileObject::Create();
  gCurrentReturn->FileName = Param;
  try {
    gCurrentReturn->LoadFromFile();
  } catch (...) {
    // The return stays open with what was read, but must not replace the file.
    gSaveRefusal = kLoadFailed;
    throw;
  }
  // Another form's file: the return stays open, but must not replace it.
  if (gCurrentReturn->ReadForeignFile()) {
    gSaveRefusal = kNotDIFile;
    return dsNotDIFile;
  }
  return dsDone;
}

int32_t SaveReturn() {
  if (!gCurrentReturn) return dsNoReturn;
  if (!gSaveRefusal.empty()) throw Exception(gSaveRefusal);
  if (!gCurrentReturn->SaveToFile()) throw Exception(gCurrentReturn->ErrorText);
  return dsDone;
}

// One validation run; Messages receives the findings when asked for. Every
// run starts with an empty findings list. The tag lines are built from the
// fields first where they changed.
bool RunValidation(bool StopOnFirstError, std::vector<std::string> *Messages) {
  CurrentELSLines();
  TDIFormValidation &controller = LoadedController(gCurrentReturn->GetFieldBool(diTestReturn));
  controller.StopOnFirstError = StopOnFirstError;
  const bool valid = controller.Validate();
  if (Messages) *Messages = controller.Messages;
  return valid;
}

// The verdict alone (commands 2 and 3): the last one when the run would be
// given the same tag lines, flag and day, else a new run.
bool ValidationVerdict() {
  CurrentELSLines();
  const bool testReturn = gCurrentReturn->GetFieldBool(diTestReturn);
  const TDate day = Today();
  if (gLastVerdict.Known && gLastVerdict.Generation == gMemo.Generation && gLastVerdict.TestReturn == testReturn &&
      gLastVerdict.Day == day)
    return gLastVerdict.Valid;
  gLastVerdict.Known = false;
  TDIFormValidation &controller = LoadedController(testReturn);
  controller.StopOnFirstError = true;
  const bool valid = controller.Validate();
  // The day is read again: a run across midnight proves nothing for either day.
  if (Today() == day) gLastVerdict = TLastVerdict{true, gMemo.Generation, testReturn, day, valid};
  return valid;
}

}  // namespace

// The tag lines of the open return's fields as they are now: built (the
// memo then keeps them) or, where the store's content is the one the memo's
// lines were built from, the memo's.
const TELSLines &CurrentELSLines() {
  if (!gCurrentReturn) throw EDataFileNotInit();
  if (gLinesCurrent) return gMemo.Lines;
  TDIFormFileObject &ret = *gCurrentReturn;
  gKeyScratch.clear();
  ret.AppendContentKey(gKeyScratch);
  if (gKeyScratch != gMemo.Key) {
    gMemo.Key.clear();
    ret.BuildELSData();  // raises for lines it cannot build: built again next time
    // The key is the content after building. Building may change the store
    // (reading the claim lines attaches their empty list); a store that
    // building would change never matches that key, so it is built, and
    // changed, as in a process that never saw its content.
    ret.AppendContentKey(gMemo.Key);
    if (gMemo.Generation == 0 || gMemo.Lines != ret.ELSLines || gMemo.Lines.Refused != ret.ELSLines.Refused)
      ++gMemo.Generation;
    gMemo.Lines = std::move(ret.ELSLines);
    ret.ELSLines.clear();
    ret.ELSLines.Refused.clear();
  }
  gLinesCurrent = true;
  return gMemo.Lines;
}

TDIFormFileObject &CurrentReturn() {
  if (!gCurrentReturn) throw EDataFileNotInit();
  gLinesCurrent = false;  // the caller may change the return
  return *gCurrentReturn;
}

bool ValidateReturn() { return ValidationVerdict(); }

bool ValidateAndWriteELS() {
  if (!ValidationVerdict()) return false;
  const TDIFormFileObject &ret = *gCurrentReturn;
  const std::string target = ELSFileName(ret.FileName);
  if (target == ret.FileName) throw Exception(kELSOverDataFile);
  const TELSLines &lines = CurrentELSLines();
  size_t size = 0;
  for (const std::string &line : lines) size += line.size() + 2;
  std::string text(size, '\0');
  char *out = text.data();
  for (const std::string &line : lines) {
    std::memcpy(out, line.data(), line.size());
    out += line.size();
    *out++ = '\r';
    *out++ = '\n';
  }
  // The ELS file goes beside the data file where the open found it, and
  // never replaces the data file itself, whatever links lead there.
  const TSavePlace *place = ret.DataPlace();
  // The data file is the file read or last saved, and whatever lies at its
  // name in its folder (another process may have saved it since): the
  // rename would replace that name.
  const TReplaceCheck notTheDataFile = [place, &ret](int dirFd, const std::string &name, const struct stat &file) {
    auto same = [](const struct stat &a, const struct stat &b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; };
    struct stat data {}, folder {};
    if (place && place->Known()) {
      if (place->Holds(file)) return DataFileItself;
      if (name != place->Name) return 0;
      if (dirFd == place->Folder) return DataFileItself;
      return ::fstat(dirFd, &folder) == 0 && ::fstat(place->Folder, &data) == 0 && same(folder, data)
                 ? DataFileItself
                 : 0;
    }
    return ::stat(ret.FileName.c_str(), &data) == 0 && same(data, file) ? DataFileItself : 0;
  };
  const TSavePlace unknown;  // (found by the name, as the data file was)
  ReplaceFileBeside(place ? *place : unknown, target, text, notTheDataFile);
  return true;
}

std::vector<std::string> CollectValidationErrors() {
  std::vector<std::string> messages;
  RunValidation(false, &messages);
  return messages;
}

std::string ELSFileName(const std::string &FileName) {
  const size_t slash = FileName.rfind('/');
  const size_t dot = FileName.rfind('.');
  const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const size_t keep = hasExt ? dot : FileName.size();
  std::string name;
  name.reserve(keep + 4);
  name.append(FileName, 0, keep).append(".ELS");
  return name;
}

int32_t DoCommand(int32_t Command, const char *Param) {
  if (!CheckHost()) return dsNoReturn;
  // The library formats no dates and reads numbers with "." on its own, so
  // there is no date format to set here.
  switch (Command) {
    case cmdOpen:
      return OpenReturn(Param);
    case cmdValidate:
      if (!gCurrentReturn) return dsNoReturn;
      return ValidateReturn() ? dsDone : dsNotValid;
    case cmdWriteELS:
      if (!gCurrentReturn) return dsNoReturn;
      return ValidateAndWriteELS() ? dsDone : dsNotValid;
    case cmdClose:
      CloseReturn();
      return dsDone;
    case cmdSave:
      return SaveReturn();
    default:
      return dsUnknownCommand;
  }
}

}  // namespace zm
