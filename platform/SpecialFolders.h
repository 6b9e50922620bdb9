// The special folders of the platform, from the XDG environment:
//   per-user application data  $XDG_CONFIG_HOME (default ~/.config)
//   all-users application data the first entry of $XDG_CONFIG_DIRS (default /etc/xdg)
//   the user's documents       XDG_DOCUMENTS_DIR of $XDG_CONFIG_HOME/user-dirs.dirs
//                              (default ~/Documents)
//   the "Windows folder"       $XDG_CONFIG_HOME (profile files given by a bare name)
// Relative entries are ignored, as the XDG rules say. A folder is created
// when missing; a folder that cannot be found or made raises
// ESpecialFolderError, never giving the file-system root.
#pragma once

#include <sys/types.h>

#include <string>

namespace zm {

enum class TSpecialFolder { UserAppData, CommonAppData, Documents, Windows };

// The folder without a trailing delimiter.
std::string SpecialFolderPath(TSpecialFolder folder);

// The user's home folder ($HOME, else the password database); raises
// ESpecialFolderError when neither gives an absolute path.
std::string HomeFolder();

// Creates a folder with all missing parents (mode 0700 for new ones, or the
// mode given, less the file-creation mask: folders shared by all users are
// made 0755). False when it cannot be made or the path exists but is no folder.
bool ForceDirectories(const std::string &path, mode_t mode = 0700);

}  // namespace zm
