/*
 * Maps an errno value to an EInOutError with a fixed code and text, folding related causes into
 * one: a read-only file system, a directory or a busy file all read as access denied.
 */
#include "base/Errors.h"

#include <cerrno>

namespace zm {

EInOutError EInOutError::FromErrno(int err, bool Creating) {
  switch (err) {
    case ENOENT:
      return Creating ? EInOutError(3, "Path not found") : EInOutError(2, "File not found");
    case ENAMETOOLONG:
      return EInOutError(206, "File name too long");
    case ENOTDIR:
      return EInOutError(3, "Path not found");
    case ELOOP:
      return EInOutError(1921, "Too many levels of symbolic links");
    case EMFILE:
    case ENFILE:
      return EInOutError(4, "Too many open files");
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
      return EInOutError(5, "File access denied");
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return EInOutError(101, "Disk full");
    default:
      // An unlisted errno stays readable: its number becomes the code and ends the text.
      return EInOutError(err, "I/O error " + std::to_string(err));
  }
}

}  // namespace zm
