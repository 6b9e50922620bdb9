// Special folders, the product family's folders and the hub's settings files.
// Folders are returned with a trailing "/".
#pragma once

#include <string>

namespace zm {

// The special-folder numbers that exist here.
constexpr int CSIDL_PERSONAL = 5;         // the user's documents
constexpr int CSIDL_APPDATA = 26;         // per-user application data
constexpr int CSIDL_COMMON_APPDATA = 35;  // all-users application data
constexpr int CSIDL_WINDOWS = 36;         // where profile files given by a bare name live

// The folder with a trailing "/". A folder that cannot be found or made, or
// a number that names no folder here, raises ESpecialFolderError (never the
// file-system root).
std::string GetSpecialFolder(int csidl);

// The second reader: the folder without a trailing delimiter, and whether it
// could be found.
bool GetSpecialFolderPath(int csidl, std::string &path);

std::string GetCommonAppDataFolder();

// "<per-user application data>/Pellam Zemra/" and "<all-users application
// data>/Pellam Zemra/", created with their missing parents when missing (a
// folder that cannot be made is not reported here; reading a file in it then
// finds nothing, and writing one fails).
std::string GetUserFamilyFolder();
std::string GetAllUsersFamilyFolder();

// The hub's settings files: "ZemraKestrom.ini" in the per-user family folder
// and "ZemraKestrom_AllUsers.ini" in the all-users family folder.
std::string GetHubUserIniPath();
std::string GetHubAllUsersIniPath();

}  // namespace zm
