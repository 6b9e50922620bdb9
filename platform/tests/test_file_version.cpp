/*
 * Stamps version bytes into copies of a program, reads them back and compares them as dotted text,
 * then tries files that carry no version and the build's own stamps.
 */
#include <gtest/gtest.h>

#include "platform/FileVersion.h"
#include "platform/tests/TestEnvironment.h"

namespace zm {
namespace {

using testing::StampedCopy;
using testing::TTempFolder;
using testing::VersionBytes;

std::string Text(const std::optional<TFixedFileVersion> &v) {
  if (!v) return "none";
  return std::to_string(v->FileVersionMS >> 16) + "." + std::to_string(v->FileVersionMS & 0xFFFF) + "." +
         std::to_string(v->FileVersionLS >> 16) + "." + std::to_string(v->FileVersionLS & 0xFFFF);
}

TEST(FileVersion, ReadsTheStampedSection) {
  TTempFolder dir;
  struct Row {
    const char *Name;
    std::string Bytes;
    const char *Expected;
  } rows[] = {
      {"v1740", VersionBytes(1, 7, 4, 0), "1.7.4.0"},
      {"v8", VersionBytes(8, 0, 0, 0), "8.0.0.0"},
      {"wide", VersionBytes(65535, 1, 40000, 65535), "65535.1.40000.65535"},
      {"badsignature", VersionBytes(0x00010007u, 0x00040000u, 0xFEEF04BCu), "none"},
      {"short", VersionBytes(1, 7, 4, 0).substr(0, 15), "none"},
      {"long", VersionBytes(1, 7, 4, 0) + "x", "none"},
  };
  for (const Row &r : rows) {
    ASSERT_TRUE(StampedCopy(dir / r.Name, r.Bytes)) << "objcopy";
    EXPECT_EQ(Text(ReadFixedFileVersion(dir / r.Name)), r.Expected) << r.Name;
  }
}

TEST(FileVersion, NoVersionWithoutTheSection) {
  TTempFolder dir;
  testing::WriteFile(dir / "text", "not an ELF file at all");
  // Every bad path must give an empty result, since an exception would fail the test.
  EXPECT_FALSE(ReadFixedFileVersion("/bin/true"));
  EXPECT_FALSE(ReadFixedFileVersion(dir / "text"));
  EXPECT_FALSE(ReadFixedFileVersion(dir / "missing"));
  EXPECT_FALSE(ReadFixedFileVersion(dir.Path()));
  EXPECT_FALSE(ReadFixedFileVersion(""));
}

// The build stamps programs and libraries with zm_stamp_version.
TEST(FileVersion, TheBuildStampReadsBack) {
  // This literal must match the program's stamp in the build.
  EXPECT_EQ(Text(ReadFixedFileVersion(ZM_STAMPED_PROGRAM)), "1.7.3.9");
  EXPECT_EQ(Text(ReadFixedFileVersion(ZM_STAMPED_LIBRARY)), ZM_PROJECT_VERSION);
}

}  // namespace
}  // namespace zm
