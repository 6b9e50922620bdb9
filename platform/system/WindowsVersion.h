// The operating system's version as a platform code and a display text.
#pragma once

#include <string>

namespace zm {

// Always 0 ("Unknown") here: none of the Windows platforms.
int GetWindowsPlatform();

// The text of the platform code; for code 0 the system's own name (the
// PRETTY_NAME of os-release, else the kernel's name and release) followed by
// the kernel release in brackets, e.g. "Debian GNU/Linux 12 (bookworm) (6.1.0-18-amd64)".
std::string GetWindowsVersionName();

}  // namespace zm
