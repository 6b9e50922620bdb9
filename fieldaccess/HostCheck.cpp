// The check of the program that loaded the library: the hub must be at
// least the version the library needs; any other program passes.
#include <optional>

#include "fieldaccess/DLLRoutines.h"
#include "fieldaccess/HubProgram.h"
#include "fieldaccess/LibraryChannel.h"
#include "platform/system/FileVersionInfo.h"
#include "base/Text.h"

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

}  // namespace

TFileVersion StrToVersion(std::string_view Text) {
  TFileVersion v;
  std::string s(Text);
  for (char &c : s)
    if (c == ',') c = '.';
  if (s.find('.') == std::string::npos) return v;
  bool whole = false;
  const int32_t major = TakePart(s, whole);
  if (s.find('.') == std::string::npos || !whole) return v;
  const int32_t minor = TakePart(s, whole);
  v.MS = Words(major, minor);
  if (s.find('.') == std::string::npos || !whole) return v;
  const int32_t release = TakePart(s, whole);
  int32_t build = 0;
  if (TryStrToInt(s, build)) v.LS = Words(release, build);
  return v;
}

bool VersionOlder(TFileVersion Have, TFileVersion Need) {
  return Have.MS < Need.MS || (Have.MS == Need.MS && Have.LS < Need.LS);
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

bool CheckKestromVersion(const TFileVersion &HubVersion) {
  static const TFileVersion required = StrToVersion(hub::RequiredVersion);
  if (!VersionOlder(HubVersion, required)) return true;
  ShowErrorMessage(HubTooOldMessage(FileVersionToString(HubVersion)));
  return false;
}

bool CheckHost() {
  // The running program and its image cannot change while the library is
  // loaded, so they are read once; the check itself runs at every call. The
  // hub is known by the name it was started under (a link's name, say) or
  // by its file's present name: what becomes of the file while the hub runs
  // (moved aside, a name removed, replaced by an upgrade) changes nothing.
  static const std::optional<TFileVersion> hubVersion = []() -> std::optional<TFileVersion> {
    auto isHub = [](const std::string &path) { return hub::IsHubExeName(path.substr(path.rfind('/') + 1)); };
    if (!isHub(GetStartedProgramName()) && !isHub(GetModuleFileNameText(nullptr))) return std::nullopt;
    // The running image itself, also when its file has been replaced since.
    return GetFileVersion("/proc/self/exe");
  }();
  return !hubVersion || CheckKestromVersion(*hubVersion);
}

}  // namespace zm
