#include "platform/system/FileVersionInfo.h"

#include "platform/FileVersion.h"
#include "base/Errors.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>
#include <vector>

namespace zm {

TFileVersion GetFileVersion(const std::string &fileName) {
  TFileVersion version;
  std::optional<TFixedFileVersion> fixed = ReadFixedFileVersion(fileName);
  if (!fixed) return version;
  if (fixed->FileVersionMS > 0x7FFFFFFFu || fixed->FileVersionLS > 0x7FFFFFFFu)
    throw Exception("Range check error");
  version.MS = static_cast<int32_t>(fixed->FileVersionMS);
  version.LS = static_cast<int32_t>(fixed->FileVersionLS);
  return version;
}

std::string FileVersionToString(const TFileVersion &version) {
  if (version.MS == -1 || version.LS == -1) return std::string();
  const uint32_t ms = static_cast<uint32_t>(version.MS), ls = static_cast<uint32_t>(version.LS);
  return std::to_string(ms >> 16) + "." + std::to_string(ms & 0xFFFFu) + "." + std::to_string(ls >> 16) + "." +
         std::to_string(ls & 0xFFFFu);
}

std::string GetFileVersionString(const std::string &fileName) {
  return FileVersionToString(GetFileVersion(fileName));
}

std::string GetModuleFileNameText(void *module) {
  if (module) {
    link_map *map = nullptr;
    if (::dlinfo(module, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name && map->l_name[0])
      return map->l_name;
  }
  std::vector<char> buffer(4096);
  for (;;) {
    ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return std::string();
    if (static_cast<size_t>(n) == buffer.size()) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    std::string name(buffer.data(), static_cast<size_t>(n));
    // A program whose file has been removed or replaced since it started
    // (an upgrade, say) still runs under the name it was started by: the
    // link's text then carries a mark that is no part of that name.
    constexpr std::string_view Removed = " (deleted)";
    struct stat image {};
    if (name.size() > Removed.size() && name.compare(name.size() - Removed.size(), Removed.size(), Removed) == 0 &&
        ::stat("/proc/self/exe", &image) == 0 && image.st_nlink == 0)
      name.resize(name.size() - Removed.size());
    return name;
  }
}

std::string GetStartedProgramName() {
  // The system keeps the name the program was started under for the
  // program's whole life, whatever becomes of its file.
  const auto *name = reinterpret_cast<const char *>(::getauxval(AT_EXECFN));
  return name ? std::string(name) : std::string();
}

}  // namespace zm
