// The check of the program that loaded the library: the hub must be at
// least the version the library needs; any other program passes.
#include <unistd.h>

#include <climits>

#include "fieldaccess/DLLRoutines.h"
#include "fieldaccess/HubProgram.h"
#include "fieldaccess/LibraryChannel.h"
#include "platform/FileVersion.h"
#include "returndata/Text.h"

namespace zm {

namespace {

// The integer before the first '.' of Rest, which loses it and that '.';
// 0 when the part is no whole number (Whole tells).
int32_t TakePart(std::string &Rest, bool &Whole) {
  const size_t dot = Rest.find('.');
  int32_t value = 0;
  Whole = TryStrToInt(std::string_view(Rest).substr(0, dot), value);
  if (!Whole) value = 0;
  Rest.erase(0, dot == std::string::npos ? Rest.size() : dot + 1);
  return value;
}

int32_t Words(int32_t High16, int32_t Low16) {
  return static_cast<int32_t>((static_cast<uint32_t>(High16) & 0xFFFFu) << 16 |
                              (static_cast<uint32_t>(Low16) & 0xFFFFu));
}

TVersionWords FileVersionOf(const std::string &FileName) {
  TVersionWords v;
  if (const auto fixed = ReadFixedFileVersion(FileName)) {
    v.High = static_cast<int32_t>(fixed->FileVersionMS);
    v.Low = static_cast<int32_t>(fixed->FileVersionLS);
  }
  return v;
}

std::string VersionText(TVersionWords v) {
  if (v.High == -1 || v.Low == -1) return "";
  const auto hi = static_cast<uint32_t>(v.High), lo = static_cast<uint32_t>(v.Low);
  return IntToStr(hi >> 16) + "." + IntToStr(hi & 0xFFFFu) + "." + IntToStr(lo >> 16) + "." +
         IntToStr(lo & 0xFFFFu);
}

}  // namespace

TVersionWords StrToVersion(std::string_view Text) {
  TVersionWords v;
  std::string s(Text);
  for (char &c : s)
    if (c == ',') c = '.';
  if (s.find('.') == std::string::npos) return v;
  bool whole = false;
  const int32_t major = TakePart(s, whole);
  if (s.find('.') == std::string::npos || !whole) return v;
  const int32_t minor = TakePart(s, whole);
  v.High = Words(major, minor);
  if (s.find('.') == std::string::npos || !whole) return v;
  const int32_t release = TakePart(s, whole);
  int32_t build = 0;
  if (TryStrToInt(s, build)) v.Low = Words(release, build);
  return v;
}

bool VersionOlder(TVersionWords Have, TVersionWords Need) {
  return Have.High < Need.High || (Have.High == Need.High && Have.Low < Need.Low);
}

std::string HubTooOldMessage(std::string_view HubVersionText) {
  std::string m = "This version of TaxZemra requires a later version of Zemra Kestrom than you are using.";
  m += "\r\rYour version is ";
  m += HubVersionText;
  m += "\rRequired version is ";
  m += hub::RequiredVersion;
  m += " or later\r\rPlease upgrade your version of Zemra Kestrom and try again";
  return m;
}

std::string RunningProgramPath() {
  char buf[PATH_MAX + 1];
  const ssize_t n = readlink("/proc/self/exe", buf, PATH_MAX);
  return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

bool CheckKestromVersion(const std::string &ExePath) {
  const TVersionWords have = FileVersionOf(ExePath);
  if (!VersionOlder(have, StrToVersion(hub::RequiredVersion))) return true;
  ShowErrorMessage(HubTooOldMessage(VersionText(have)));
  return false;
}

bool CheckHost() {
  const std::string path = RunningProgramPath();
  const std::string name = path.substr(path.rfind('/') + 1);
  if (!hub::IsHubExeName(name)) return true;
  // The running image itself, also when its file has been replaced since.
  return CheckKestromVersion("/proc/self/exe");
}

}  // namespace zm
