/*
 * Answers questions about the hub's installation from the registry and the hub's two settings
 * files. The software provider flag decides where the saved-position option is read, and a flag in
 * the all-users file decides which file names the data folder. Both folder readers pass their
 * result through IncludeTrailingDelimiter, so callers can append a file name directly.
 */
#include "shell/settings/Settings.h"

#include "platform/IniFile.h"
#include "platform/RegistryFile.h"
#include "platform/system/SystemFolders.h"

namespace zm {

std::string IncludeTrailingDelimiter(const std::string &path) {
  // An empty path must stay empty: with "/" added, a missing setting would name the root folder.
  if (path.empty() || path.back() == '/' || path.back() == '\\') return path;
  return path + "/";
}

bool IsSoftwareProviderSet() {
  try {
    TRegistry reg;
    if (!reg.OpenKeyReadOnly(TaxZemraKey) || !reg.ValueExists("SoftwareProvider")) return false;
    return reg.ReadInteger("SoftwareProvider") == 1;
  } catch (const std::exception &) {
    return false;
  }
}

bool IsNotSoftwareProvider() { return !IsSoftwareProviderSet(); }

bool ReadOpenInLastSavedPosition() {
  if (IsSoftwareProviderSet()) {
    try {
      TRegistry reg;
      if (!reg.OpenKeyReadOnly(TaxZemraKey) || !reg.ValueExists("OpenInLastSavedPosition")) return false;
      return reg.ReadBool("OpenInLastSavedPosition");
    } catch (const std::exception &) {
      return false;
    }
  }
  return TIniFile(GetHubUserIniPath()).ReadBool("MiscOptions", "OpenInLastSavedPosition", false);
}

std::string GetClientDataDir() {
  const TIniFile allUsers(GetHubAllUsersIniPath());
  std::string dir;
  // When the flag is set, the per-user file names the data folder instead of the all-users file.
  if (allUsers.ReadBool("DataSource", "AllowMultiDBSimultaneously", false))
    dir = TIniFile(GetHubUserIniPath()).ReadString("Directories", "ClientDataDir", "");
  else
    dir = allUsers.ReadString("Directories", "ClientDataDir", "");
  return IncludeTrailingDelimiter(dir);
}

std::string GetClientExeDir() {
  return IncludeTrailingDelimiter(TIniFile(GetHubUserIniPath()).ReadString("Directories", "ClientExeDir", "c:"));
}

}  // namespace zm
