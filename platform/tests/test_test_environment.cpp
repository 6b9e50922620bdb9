// The folder the tests make their temporary folders in: the temporary
// folder (TMPDIR) only where other users can reach into it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/tests/TestEnvironment.h"

namespace zm::testing {
namespace {

TEST(TempBase, IsTheTemporaryFolderOnlyWhereEveryUserCanReachIntoIt) {
  TTempFolder dir;
  ASSERT_EQ(::chmod(dir.Path().c_str(), 0711), 0);
  const std::string top = std::filesystem::canonical(dir.Path()).string();
  for (const auto &[folder, mode] : {std::pair{"open", 0755}, {"open/private", 0700}, {"private", 0700},
                                     {"private/open", 0755}}) {
    ASSERT_EQ(::mkdir((dir / folder).c_str(), 0700), 0);
    ASSERT_EQ(::chmod((dir / folder).c_str(), mode), 0);
  }
  std::filesystem::create_directory_symlink("private/open", dir / "link");
  const struct {
    const char *tmpdir;
    std::string base;
  } cases[] = {
      {"open", top + "/open"},
      {"open/private", "/tmp"},
      {"private/open", "/tmp"},  // a folder above it is private
      {"link", "/tmp"},          // an open folder, reached through a link, below a private one
      {"missing", "/tmp"},
  };
  TEnvironment env;
  for (const auto &c : cases) {
    env.Set("TMPDIR", dir / c.tmpdir);
    EXPECT_EQ(TempBase().string(), c.base) << c.tmpdir;
  }
}

}  // namespace
}  // namespace zm::testing
