// File versions as numbers and as dotted text, and a module's file name.
#pragma once

#include <cstdint>
#include <string>

namespace zm {

// The version pair as the version information stores it: the most
// significant part (major << 16 | minor) and the least significant part
// (release << 16 | build), both signed; -1, -1 is a file without a version.
struct TFileVersion {
  int32_t MS = -1;
  int32_t LS = -1;
  bool operator==(const TFileVersion &) const = default;
};

// The stamped version of a file; -1, -1 when it has none (or is missing).
// A major or release number from 32768 up does not fit the signed pair and
// raises "Range check error".
TFileVersion GetFileVersion(const std::string &fileName);

// "major.minor.release.build", or empty when either part is -1.
std::string FileVersionToString(const TFileVersion &version);

std::string GetFileVersionString(const std::string &fileName);

// The full file name of a module: nullptr is the running program, any other
// handle one returned by dlopen. Empty when it cannot be found.
std::string GetModuleFileNameText(void *module = nullptr);

// The name the running program was started under, as it was given to the
// system when the program was started (a link's own name, say, or a name
// the file has since lost); empty when the system does not tell.
std::string GetStartedProgramName();

}  // namespace zm
