// What the module and the field-access library rely on of the hub program,
// Zemra Kestrom, gathered in one place. The hub itself lies outside this
// system; these are the names and values it shares with us.
#pragma once

#include <string_view>

#include "base/Text.h"

namespace zm::hub {

// The hub's executable in its program folder; on Linux a file of the same
// name without the extension is accepted as the hub too.
inline constexpr std::string_view ExeName = "ZemraKestrom.exe";
inline constexpr std::string_view ExeNameWithoutExt = "ZemraKestrom";

// The oldest hub the field-access library works for; the hub reads it
// through GetRequiredKestromVersion.
inline constexpr std::string_view RequiredVersion = "1.7.4.0";

// The command-line parameters the hub starts the module with.
inline constexpr std::string_view ParamReturn = "RETURN=";
inline constexpr std::string_view ParamDir = "DIR=";
inline constexpr std::string_view ParamReadOnly = "READONLY";

// The hub's top-level window, when the registry names no receiver.
inline constexpr std::string_view WindowClassPrefix = "TApplication";
inline constexpr std::string_view WindowTitlePrefix = "Zemra Kestrom";

// The hub's registry key and its settings files.
inline constexpr std::string_view RegistryKey = "Software\\TaxZemra";
inline constexpr std::string_view UserIniName = "ZemraKestrom.ini";
inline constexpr std::string_view AllUsersIniName = "ZemraKestrom_AllUsers.ini";

// Whether a program's file name (without its folder) is the hub's: compared
// upper-cased, so "zemrakestrom.exe" is the hub as well.
inline bool IsHubExeName(std::string_view fileName) {
  const std::string upper = UpperCase(fileName);
  return upper == UpperCase(ExeName) || upper == UpperCase(ExeNameWithoutExt);
}

}  // namespace zm::hub
