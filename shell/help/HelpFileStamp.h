// What tells a help file apart from the one that lay at its path before:
// the file's device and inode, size and time of last change. A file that is
// replaced (copied over, renamed onto the path, or repaired in place) gets
// another stamp.
#pragma once

#include <cstdint>
#include <string>

namespace zm {

struct THelpFileStamp {
  bool Exists = false;
  uint64_t Device = 0;
  uint64_t Inode = 0;
  int64_t Size = 0;
  int64_t ChangedSeconds = 0;
  int64_t ChangedNanoseconds = 0;
  bool operator==(const THelpFileStamp &) const = default;
};

THelpFileStamp HelpFileStampOf(const std::string &path);

}  // namespace zm
