/*
 * Turns a folder kind into a path taken from the environment, a settings file or a fixed default,
 * and makes that folder before handing it out. SpecialFolderPath picks a resolver and passes its
 * answer to Ensure, which trims it, refuses the root and calls ForceDirectories. The per-user
 * defaults are built on HomeFolder, so its exception can reach the caller as well. Nothing is
 * cached: the environment is read again at each call.
 */
#include "platform/SpecialFolders.h"

#include "platform/PlatformErrors.h"
#include "platform/AtomicFile.h"
#include "base/Text.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace zm {


namespace {

std::string Env(const char *name) {
  const char *v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

bool IsAbsolute(const std::string &path) { return !path.empty() && path[0] == '/'; }

// The folder, made when missing; the root and unusable folders are errors.
std::string Ensure(const std::string &path, const char *what, mode_t mode = 0700) {
  std::string folder = WithoutTrailingSlash(path);
  if (!IsAbsolute(folder) || folder == "/")
    throw ESpecialFolderError(std::string("The ") + what + " folder cannot be found");
  if (!ForceDirectories(folder, mode))
    throw ESpecialFolderError(std::string("The ") + what + " folder " + folder + " cannot be made");
  return folder;
}

std::string UserConfigFolder() {
  std::string v = Env("XDG_CONFIG_HOME");
  // An absolute value is used without asking for the home folder, so HomeFolder cannot raise here
  // unless the default is needed.
  if (IsAbsolute(v)) return v;
  return HomeFolder() + "/.config";
}

std::string CommonConfigFolder() {
  std::string dirs = Env("XDG_CONFIG_DIRS");
  size_t pos = 0;
  // The first absolute entry wins: "conf::/opt/xdg" passes over "conf" and the empty entry and
  // gives "/opt/xdg".
  while (pos <= dirs.size()) {
    size_t colon = dirs.find(':', pos);
    std::string entry = dirs.substr(pos, colon == std::string::npos ? std::string::npos : colon - pos);
    if (IsAbsolute(entry)) return entry;
    if (colon == std::string::npos) break;
    pos = colon + 1;
  }
  return "/etc/xdg";
}

// XDG_DOCUMENTS_DIR of user-dirs.dirs: "$HOME/..." or an absolute path.
std::string DocumentsFolder() {
  std::string home = HomeFolder();
  std::string content;
  if (ReadWholeFile(UserConfigFolder() + "/user-dirs.dirs", content)) {
    size_t pos = 0;
    while (pos < content.size()) {
      size_t nl = content.find('\n', pos);
      std::string_view line = TrimView(std::string_view(content).substr(
          pos, (nl == std::string::npos ? content.size() : nl) - pos));
      // The position moves on before the line is judged, so the continue below cannot loop on the
      // same line.
      pos = nl == std::string::npos ? content.size() : nl + 1;
      if (line.substr(0, 18) != "XDG_DOCUMENTS_DIR=") continue;
      std::string_view value = TrimView(line.substr(18));
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
      std::string path;
      // With the home "/home/u", the value "$HOME/Docs/" becomes "/home/u/Docs". A relative value
      // or the root is passed over and the search goes on with later lines.
      if (value.substr(0, 5) == "$HOME") path = home + std::string(value.substr(5));
      else path = std::string(value);
      path = WithoutTrailingSlash(path);
      // A documents folder set to the home folder itself is what the user chose.
      if (IsAbsolute(path) && path != "/") return path;
    }
  }
  return home + "/Documents";
}

}  // namespace

std::string HomeFolder() {
  std::string home = WithoutTrailingSlash(Env("HOME"));
  if (!IsAbsolute(home) || home == "/") {
    home.clear();
    // The password database is asked only when HOME is unset or empty; a HOME that is relative or
    // "/" ends in the exception below.
    if (Env("HOME").empty()) {
      struct passwd pw {};
      struct passwd *result = nullptr;
      std::vector<char> buffer(16384);
      if (::getpwuid_r(::getuid(), &pw, buffer.data(), buffer.size(), &result) == 0 && result &&
          result->pw_dir)
        home = WithoutTrailingSlash(result->pw_dir);
    }
  }
  if (!IsAbsolute(home) || home == "/") throw ESpecialFolderError("The home folder cannot be found");
  return home;
}

bool ForceDirectories(const std::string &path, mode_t mode) {
  if (path.empty()) return false;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  size_t slash = path.find_last_of('/');
  // Parents come first: for "/a/b/c" with only "/a" present, the inner call makes "/a/b" before
  // the mkdir below makes the last part.
  if (slash != std::string::npos && slash > 0 && !ForceDirectories(path.substr(0, slash), mode)) return false;
  if (::mkdir(path.c_str(), mode) == 0) return true;
  // Another process may make the folder between the stat and the mkdir, so EEXIST still counts as
  // success when a folder is there.
  return errno == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string SpecialFolderPath(TSpecialFolder folder) {
  switch (folder) {
    case TSpecialFolder::UserAppData:
      return Ensure(UserConfigFolder(), "per-user application data");
    case TSpecialFolder::Windows:
      return Ensure(UserConfigFolder(), "profile");
    case TSpecialFolder::CommonAppData:
      return Ensure(CommonConfigFolder(), "all-users application data", 0755);
    case TSpecialFolder::Documents:
      return Ensure(DocumentsFolder(), "documents");
  }
  throw ESpecialFolderError("Unknown special folder");
}

}  // namespace zm
