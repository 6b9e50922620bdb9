#include "shell/docman/DocManagerLauncher.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <exception>
#include <utility>

#include "platform/RegistryFile.h"
#include "base/Errors.h"

namespace zm {

namespace {

constexpr const char *TaxZemraRegistryKey = "Software\\TaxZemra";

using TLaunchRoutine = void(const char *);

// Makes a folder the current one and puts the one before back when it goes,
// by a handle on the old folder (so a renamed path does not matter).
class TCurrentFolderSwitch {
 public:
  TCurrentFolderSwitch() : Previous_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~TCurrentFolderSwitch() {
    if (Previous_ >= 0) {
      if (Changed_) (void)!::fchdir(Previous_);
      ::close(Previous_);
    }
  }
  TCurrentFolderSwitch(const TCurrentFolderSwitch &) = delete;
  TCurrentFolderSwitch &operator=(const TCurrentFolderSwitch &) = delete;

  bool ChangeTo(const std::string &folder) {
    if (Previous_ < 0 || ::chdir(folder.c_str()) != 0) return false;
    Changed_ = true;
    return true;
  }

 private:
  int Previous_;
  bool Changed_ = false;
};

// The folder as chdir takes it: a trailing "\" (the hub's settings write
// Windows paths) goes.
std::string FolderForChdir(std::string folder) {
  while (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  return folder;
}

// The hub's settings name no program folder: the value is missing (read as
// the Windows default "c:") or empty.
bool NamesNoFolder(const std::string &folder) {
  std::string bare = FolderForChdir(folder);
  for (char &c : bare) c = char(std::tolower(static_cast<unsigned char>(c)));
  return bare.empty() || bare == "c:";
}

class TDocManagerLauncherPart : public TDocManagerPart {
 public:
  explicit TDocManagerLauncherPart(std::function<std::string()> programFolder)
      : ProgramFolder_(std::move(programFolder)) {}
  bool IsDocManagerInstalled() override { return zm::IsDocManagerInstalled(); }
  std::string LaunchDocumentManagerForJob(const std::string &returnNo) override {
    return zm::LaunchDocumentManagerForJob(returnNo, ProgramFolder_ ? ProgramFolder_() : std::string());
  }

 private:
  std::function<std::string()> ProgramFolder_;
};

}  // namespace

std::string ReadDocManagerDllPath() {
  try {
    TRegistry reg;
    if (!reg.OpenKeyReadOnly(TaxZemraRegistryKey)) return std::string();
    return reg.ReadString(DocManagerDllValue);
  } catch (const std::exception &) {
    return std::string();
  }
}

bool IsDocManagerInstalled() { return !ReadDocManagerDllPath().empty(); }

bool LoadDocManagerDll(TDynamicLibrary &library, std::string &errorText) {
  errorText.clear();
  const std::string path = ReadDocManagerDllPath();
  if (path.empty()) {
    errorText = "Document manager launch DLL not installed";
    return false;
  }
  if (!library.Load(path)) {
    errorText = "Error initialising document manager launch DLL (" + path + ")";
    return false;
  }
  return true;
}

std::string LaunchFolder(const std::string &programFolder, const std::string &libraryPath) {
  if (!NamesNoFolder(programFolder)) return programFolder;
  const size_t slash = libraryPath.find_last_of('/');
  if (slash == std::string::npos) return std::string();
  return libraryPath.substr(0, slash + 1);
}

std::string LaunchDocumentManagerForJob(const std::string &returnNo, const std::string &programFolder) {
  std::string errorText;
  TDynamicLibrary library;
  if (!LoadDocManagerDll(library, errorText)) return errorText;

  auto *launch = library.FindFunction<TLaunchRoutine>(LaunchRoutineName);
  if (!launch) return "Error loading LaunchDocumentManager. Routine not found in Quostel.dll";

  // A failure of the routine is copied out before the library goes: its
  // exception object may live in the library's own code.
  bool failed = false;
  std::string failure;
  {
    TCurrentFolderSwitch folder;
    const std::string named = LaunchFolder(programFolder, ReadDocManagerDllPath());
    if (!named.empty() && !folder.ChangeTo(FolderForChdir(named)))
      return "Error changing to the Zemra Kestrom program folder (" + named + ")";
    try {
      launch(returnNo.c_str());
    } catch (const std::exception &e) {
      failed = true;
      failure = e.what();
    } catch (...) {
      failed = true;
      failure = "Error in document manager launch DLL (" + ReadDocManagerDllPath() + ")";
    }
  }
  library.Unload();
  if (failed) throw Exception(failure);
  return std::string();
}

std::unique_ptr<TDocManagerPart> MakeDocManagerPart(std::function<std::string()> programFolder) {
  return std::make_unique<TDocManagerLauncherPart>(std::move(programFolder));
}

}  // namespace zm
