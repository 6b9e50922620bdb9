/*
 * Checks where the per-user, shared and documents folders are found, and when they are created.
 * Every lookup follows the environment of the moment, so the tests change variables between calls
 * and ask again. Absolute XDG entries win, then come defaults below the home folder or /etc. A
 * folder that cannot be determined or made ends in ESpecialFolderError, whereas ForceDirectories
 * reports failure by returning false.
 */
#include <gtest/gtest.h>

#include "platform/PlatformErrors.h"
#include "platform/SpecialFolders.h"
#include "platform/tests/TestEnvironment.h"

namespace zm {
namespace {

namespace fs = std::filesystem;
using testing::TIsolatedUser;
using testing::WriteFile;

TEST(SpecialFolders, FollowTheXdgVariables) {
  TIsolatedUser user;
  EXPECT_EQ(SpecialFolderPath(TSpecialFolder::UserAppData), user.Root / "config");
  EXPECT_EQ(SpecialFolderPath(TSpecialFolder::Windows), user.Root / "config");
  EXPECT_EQ(SpecialFolderPath(TSpecialFolder::CommonAppData), user.Root / "etc-xdg");
  EXPECT_EQ(SpecialFolderPath(TSpecialFolder::Documents), user.Root / "home/Documents");
  EXPECT_TRUE(fs::is_directory(user.Root / "home/Documents"));  // made when missing

  // Relative entries do not count; the first absolute one of the list does.
  user.Env.Set("XDG_CONFIG_DIRS", "relative:" + (user.Root / "second") + ":/etc/xdg");
  EXPECT_EQ(SpecialFolderPath(TSpecialFolder::CommonAppData), user.Root / "second");
  user.Env.Set("XDG_CONFIG_HOME", "relative/config");
  // A relative XDG_CONFIG_HOME counts as unset, so the answer is the same .config folder as after
  // the Unset below.
  EXPECT_EQ(SpecialFolderPath(TSpecialFolder::UserAppData), user.Root / "home/.config");
  user.Env.Unset("XDG_CONFIG_HOME");
  EXPECT_EQ(SpecialFolderPath(TSpecialFolder::UserAppData), user.Root / "home/.config");
  user.Env.Unset("XDG_CONFIG_DIRS");
  // The system default is checked just on machines that have the folder.
  if (fs::is_directory("/etc/xdg")) {
    EXPECT_EQ(SpecialFolderPath(TSpecialFolder::CommonAppData), "/etc/xdg");
  }
}

TEST(SpecialFolders, DocumentsFromTheUserDirsFile) {
  TIsolatedUser user;
  WriteFile(user.Root / "config/user-dirs.dirs",
            "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
            "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
  // $HOME in the file is replaced by the home folder, and the other entries are passed over.
  EXPECT_EQ(SpecialFolderPath(TSpecialFolder::Documents), user.Root / "home/Dokumente");
  WriteFile(user.Root / "config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + (user.Root / "docs/") + "\"\n");
  // The trailing slash of the entry is dropped, so callers can append "/name" to any result.
  EXPECT_EQ(SpecialFolderPath(TSpecialFolder::Documents), user.Root / "docs");
}

TEST(SpecialFolders, AFolderThatCannotBeFoundOrMadeIsAnError) {
  TIsolatedUser user;
  // Never the file-system root.
  user.Env.Unset("XDG_CONFIG_HOME");
  // A home of "/" is refused, as .config would otherwise be made in the root folder.
  user.Env.Set("HOME", "/");
  EXPECT_THROW(SpecialFolderPath(TSpecialFolder::UserAppData), ESpecialFolderError);
  EXPECT_THROW(HomeFolder(), ESpecialFolderError);
  // A file stands where the folder would be made.
  WriteFile(user.Root / "file", "x");
  // No folder can be made below a regular file, so creation must fail, even for root.
  user.Env.Set("XDG_CONFIG_HOME", user.Root / "file/config");
  EXPECT_THROW(SpecialFolderPath(TSpecialFolder::UserAppData), ESpecialFolderError);
  user.Env.Set("XDG_CONFIG_DIRS", user.Root / "file");
  EXPECT_THROW(SpecialFolderPath(TSpecialFolder::CommonAppData), ESpecialFolderError);
}

TEST(SpecialFolders, ForceDirectoriesMakesEveryMissingParent) {
  testing::TTempFolder dir;
  EXPECT_TRUE(ForceDirectories(dir / "a/b/c"));
  EXPECT_TRUE(fs::is_directory(dir / "a/b/c"));
  // A folder that already exists counts as success, so calls can be repeated; a regular file of
  // that name does not.
  EXPECT_TRUE(ForceDirectories(dir / "a/b/c"));
  WriteFile(dir / "f", "");
  EXPECT_FALSE(ForceDirectories(dir / "f"));
  EXPECT_FALSE(ForceDirectories(dir / "f/g"));
}

}  // namespace
}  // namespace zm
