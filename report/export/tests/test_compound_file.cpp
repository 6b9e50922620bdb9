// The OLE2 compound file writer, read back by xlrd's own compound-file
// reader: a stream in the mini stream, one in sectors, and one large enough
// to need DIFAT sectors beyond the header's 109 FAT sectors.
#include <gtest/gtest.h>

#include <string>

#include "platform/tests/TestEnvironment.h"
#include "report/export/CompoundFile.h"
#include "report/export/tests/ExportTestSupport.h"

namespace zm::report {
namespace {

std::string Pattern(size_t size, unsigned seed) {
  std::string s(size, '\0');
  for (size_t i = 0; i < size; ++i) s[i] = char((i * 31 + seed * 7 + (i >> 9)) & 0xFF);
  return s;
}

std::string Md5(const std::string &file, const std::string &names) {
  return test::Run("/usr/bin/python3 '" ZM_READ_XLS "' --streams '" + file + "' " + names + " 2>&1");
}

TEST(CompoundFile, StreamsOfEverySizeReadBackWhole) {
  testing::TTempFolder dir;
  const struct { size_t Small, Big; } cases[] = {{100, 5000}, {4095, 4096}, {1, 8 * 1024 * 1024}};
  for (const auto &c : cases) {
    TCompoundFileWriter writer;
    const std::string small = Pattern(c.Small, 1), big = Pattern(c.Big, 2);
    writer.AddStream("Workbook", small);
    writer.AddStream("Big", big);
    const std::string file = dir / "file.bin";
    test::WriteFile(file, writer.Build());
    std::string expected;
    for (const auto &[name, data] : {std::pair{"Workbook", small}, std::pair{"Big", big}}) {
      expected += std::string(name) + " " + std::to_string(data.size()) + " ";
      test::WriteFile(dir / "data.bin", data);
      expected += test::Run("md5sum '" + (dir / "data.bin") + "' | cut -d' ' -f1");
    }
    EXPECT_EQ(Md5(file, "Workbook Big"), expected) << c.Small << " " << c.Big;
  }
}

}  // namespace
}  // namespace zm::report
