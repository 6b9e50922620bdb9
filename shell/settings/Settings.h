// What the module reads of the hub's installation: the values under the
// per-user registry key "Software\TaxZemra" and the hub's two settings files.
// Every reader opens, reads and closes at each call; nothing is cached, and
// the module never writes them.
#pragma once

#include <string>

namespace zm {

inline constexpr const char *TaxZemraKey = "Software\\TaxZemra";

// The value SoftwareProvider reads as the integer 1 (any failure: false).
bool IsSoftwareProviderSet();
bool IsNotSoftwareProvider();

// From the registry for a software provider, else [MiscOptions] of the hub's
// per-user settings file; false when missing.
bool ReadOpenInLastSavedPosition();

// The hub's client data folder with a trailing delimiter, or empty.
std::string GetClientDataDir();

// The hub's program folder with a trailing delimiter (default "c:").
std::string GetClientExeDir();

// Adds "/" unless the text already ends in "/" or "\"; an empty text stays
// empty.
std::string IncludeTrailingDelimiter(const std::string &path);

}  // namespace zm
