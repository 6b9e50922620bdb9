/*
 * Builds the display text of the running system. For code 0 the name comes from os-release through
 * PrettyName and OsReleaseValue, then from uname, and last from the table's first row; the kernel
 * release follows in brackets. A code other than 0 takes its text from PlatformRows alone.
 */
#include "platform/system/WindowsVersion.h"

#include <sys/utsname.h>

#include <fstream>
#include <iterator>

namespace zm {

namespace {

struct TPlatformRow {
  int Code;
  const char *Text;
};

constexpr TPlatformRow PlatformRows[] = {
    {0, "Unknown"},
    {1, "Win32s"},
    {2, "Windows 95"},
    {3, "Windows 95 OSR2"},
    {4, "Windows 98"},
    {5, "Windows 98SE"},
    {6, "Windows ME"},
    {7, "Windows NT3"},
    {8, "Windows NT4"},
    {9, "Windows 2000"},
    {10, "Windows XP"},
    {11, "Windows 2003"},
    {12, "Windows NT5"},
    {13, "Windows Vista"},
};

// A value of os-release: unquoted, or in single or double quotes (with
// backslash escapes in double quotes).
std::string OsReleaseValue(const std::string &raw) {
  // Quotes are stripped only as a matching pair; a lone quote character is returned as it stands.
  if (raw.size() >= 2 && (raw.front() == '"' || raw.front() == '\'') && raw.back() == raw.front()) {
    std::string out;
    for (size_t i = 1; i + 1 < raw.size(); ++i) {
      // The bound keeps the closing quote from being taken as escaped: a backslash right before it
      // is copied as itself.
      if (raw.front() == '"' && raw[i] == '\\' && i + 2 < raw.size()) ++i;
      out.push_back(raw[i]);
    }
    return out;
  }
  return raw;
}

std::string PrettyName() {
  for (const char *file : {"/etc/os-release", "/usr/lib/os-release"}) {
    std::ifstream in(file, std::ios::binary);
    if (!in) continue;
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.rfind("PRETTY_NAME=", 0) == 0) {
        // 12 is the length of "PRETTY_NAME=". An empty value does not end the search; later lines
        // are still read.
        std::string value = OsReleaseValue(line.substr(12));
        if (!value.empty()) return value;
      }
    }
    // The first file that opens decides, even when it holds no name; the second is for a system
    // where the first cannot be opened.
    break;
  }
  return std::string();
}

}  // namespace

int GetWindowsPlatform() { return 0; }

std::string GetWindowsVersionName() {
  const int code = GetWindowsPlatform();
  utsname u{};
  const bool haveKernel = ::uname(&u) == 0;
  const std::string release = haveKernel ? u.release : "";
  if (code != 0) {
    for (const TPlatformRow &row : PlatformRows)
      if (row.Code == code) return row.Text;
  }
  std::string name = PrettyName();
  if (name.empty()) name = haveKernel ? std::string(u.sysname) + " " + release : PlatformRows[0].Text;
  return name + " (" + release + ")";
}

}  // namespace zm
