/*
 * Fills the stamp from a single stat call, which follows symbolic links; when the call fails, the
 * defaults come back, so two failed lookups compare equal, with Exists false.
 */
#include "shell/help/HelpFileStamp.h"

#include <sys/stat.h>

namespace zm {

THelpFileStamp HelpFileStampOf(const std::string &path) {
  struct stat Info {};
  if (::stat(path.c_str(), &Info) != 0) return {};
  THelpFileStamp Stamp;
  Stamp.Exists = true;
  Stamp.Device = static_cast<uint64_t>(Info.st_dev);
  Stamp.Inode = static_cast<uint64_t>(Info.st_ino);
  Stamp.Size = static_cast<int64_t>(Info.st_size);
  Stamp.ChangedSeconds = static_cast<int64_t>(Info.st_mtim.tv_sec);
  Stamp.ChangedNanoseconds = static_cast<int64_t>(Info.st_mtim.tv_nsec);
  return Stamp;
}

}  // namespace zm
