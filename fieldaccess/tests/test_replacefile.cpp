/*
 * Runs ReplaceFile in a fresh temporary folder per test, for writes that succeed and writes that
 * fail, and counts the folder's entries to catch a leftover temporary file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fieldaccess/ReplaceFile.h"
#include "base/Errors.h"

namespace zm {
namespace {

namespace fs = std::filesystem;

class ReplaceFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X's in place, so this must be a writable array.
    char tmpl[] = "/tmp/zm-replace.XXXXXX";
    dir = mkdtemp(tmpl);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Read(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  size_t Entries() { return static_cast<size_t>(std::distance(fs::directory_iterator(dir), {})); }
  fs::path dir;
};

TEST_F(ReplaceFileTest, WritesAndReplaces) {
  const fs::path target = dir / "r.ELS";
  ReplaceFile(target, "^AWRDI\r\n");
  EXPECT_EQ(Read(target), "^AWRDI\r\n");
  // The explicit length 3 keeps the zero byte, which a plain literal would end at.
  ReplaceFile(target, std::string("a\0b", 3));
  EXPECT_EQ(Read(target), std::string("a\0b", 3));
  EXPECT_EQ(Entries(), 1u) << "no temporary file is left";
}

TEST_F(ReplaceFileTest, AFailedWriteLeavesNothing) {
  // A folder in the way of the rename.
  fs::create_directory(dir / "r.ELS");
  EXPECT_THROW(ReplaceFile(dir / "r.ELS", "x"), EInOutError);
  // The one entry is the blocking folder itself, so the failed rename left no temporary file
  // beside it.
  EXPECT_EQ(Entries(), 1u);
  // A missing folder.
  try {
    ReplaceFile(dir / "missing" / "r.ELS", "x");
    FAIL();
  } catch (const EInOutError &e) {
    EXPECT_STREQ(e.what(), "Path not found");
  }
}

}  // namespace
}  // namespace zm
