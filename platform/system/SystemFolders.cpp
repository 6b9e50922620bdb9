/*
 * Finds special folders by number and builds the family folders and the hub's settings paths on
 * top of them. Lookups end in FolderWithoutDelimiter, which throws for a number without a row;
 * GetSpecialFolder lets that exception through, while GetSpecialFolderPath turns it into false.
 * Asking for a settings path also has FamilyFolder make the folder it lies in.
 */
#include "platform/system/SystemFolders.h"

#include "platform/PlatformErrors.h"
#include "platform/SpecialFolders.h"

namespace zm {

namespace {

// Ends in "/" on purpose: FamilyFolder cuts one character off before making the folder, and the
// settings file names are appended directly.
constexpr const char *FamilyFolderName = "Pellam Zemra/";
constexpr const char *HubUserIniName = "ZemraKestrom.ini";
constexpr const char *HubAllUsersIniName = "ZemraKestrom_AllUsers.ini";

struct TFolderRow {
  int Csidl;
  TSpecialFolder Folder;
};

constexpr TFolderRow FolderRows[] = {
    {CSIDL_PERSONAL, TSpecialFolder::Documents},
    {CSIDL_APPDATA, TSpecialFolder::UserAppData},
    {CSIDL_COMMON_APPDATA, TSpecialFolder::CommonAppData},
    {CSIDL_WINDOWS, TSpecialFolder::Windows},
};

std::string FolderWithoutDelimiter(int csidl) {
  for (const TFolderRow &row : FolderRows)
    if (row.Csidl == csidl) return SpecialFolderPath(row.Folder);
  throw ESpecialFolderError("The special folder " + std::to_string(csidl) + " cannot be found");
}

// The all-users folder is made readable by every user (less the
// file-creation mask), the per-user one private.
std::string FamilyFolder(const std::string &base, mode_t mode) {
  // base must already end in "/", as GetSpecialFolder returns it.
  std::string folder = base + FamilyFolderName;
  ForceDirectories(folder.substr(0, folder.size() - 1), mode);
  return folder;
}

}  // namespace

std::string GetSpecialFolder(int csidl) { return FolderWithoutDelimiter(csidl) + "/"; }

bool GetSpecialFolderPath(int csidl, std::string &path) {
  // Cleared first, so a failure leaves no earlier path with the caller.
  path.clear();
  try {
    path = FolderWithoutDelimiter(csidl);
    return true;
  } catch (const ESpecialFolderError &) {
    return false;
  }
}

std::string GetCommonAppDataFolder() {
  try {
    return GetSpecialFolder(CSIDL_COMMON_APPDATA);
  } catch (const ESpecialFolderError &) {
    std::string path;
    if (GetSpecialFolderPath(CSIDL_COMMON_APPDATA, path)) return path + "/";
    // Rethrows the exception caught above; the one inside GetSpecialFolderPath has already been
    // handled there.
    throw;
  }
}

std::string GetUserFamilyFolder() { return FamilyFolder(GetSpecialFolder(CSIDL_APPDATA), 0700); }

std::string GetAllUsersFamilyFolder() { return FamilyFolder(GetCommonAppDataFolder(), 0755); }

std::string GetHubUserIniPath() { return GetUserFamilyFolder() + HubUserIniName; }

std::string GetHubAllUsersIniPath() { return GetAllUsersFamilyFolder() + HubAllUsersIniName; }

}  // namespace zm
