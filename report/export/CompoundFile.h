// A writer of OLE2 compound files (version 3, 512-byte sectors) holding
// streams at the root storage: the container of an Excel 97 workbook.
// Streams below the mini-stream cutoff (4096 bytes) go to the mini stream,
// as readers expect; the sector table grows through extra DIFAT sectors
// for large files.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zm::report {

class TCompoundFileWriter {
 public:
  // Adds a stream of the root storage; names are ASCII, at most 31
  // characters.
  void AddStream(const std::string &name, std::string data);
  // The whole compound file.
  std::string Build() const;

 private:
  std::vector<std::pair<std::string, std::string>> Streams;
};

}  // namespace zm::report
