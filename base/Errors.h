// The base of every exception the system raises. Exceptions carry the
// system's fixed English texts; what() returns the text exactly.
#pragma once

#include <stdexcept>
#include <string>

namespace zm {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string &message) : std::runtime_error(message) {}
};

}  // namespace zm

namespace zm {

// A list's index error: "List index out of bounds (%d)" with the index.
class EListError : public Exception {
 public:
  explicit EListError(const std::string &message) : Exception(message) {}
  static EListError IndexError(long long Index) {
    return EListError("List index out of bounds (" + std::to_string(Index) + ")");
  }
};

// An input/output error of a file operation, with the system's fixed text
// ("File access denied", "Read beyond end of file", "Disk full", ...).
class EInOutError : public Exception {
 public:
  EInOutError(int Code, const std::string &message) : Exception(message), ErrorCode(Code) {}
  // The error for an operating-system error code (errno). Creating says that
  // the operation makes a new file, so a missing name means a missing folder.
  static EInOutError FromErrno(int err, bool Creating = false);
  // "<Path> is not a regular file": a FIFO, a socket or a device where a
  // file is to be read or replaced.
  static EInOutError NotRegular(const std::string &Path) { return EInOutError(5, Path + " is not a regular file"); }
  // "<Link> is a link that another user put in a shared folder; it is not
  // followed": a save's refusal of such a link.
  static EInOutError ForeignLink(const std::string &Link) {
    return EInOutError(5, Link + " is a link that another user put in a shared folder; it is not followed");
  }
  // "<Path> has user attributes that this user may not read; saving it
  // would drop them": a save's refusal of a file that it may write but not
  // read.
  static EInOutError UnreadableAttributes(const std::string &Path) {
    return EInOutError(5, Path + " has user attributes that this user may not read; saving it would drop them");
  }
  // "<Path> lies in a folder that has been removed; nothing is saved
  // there": a folder reached through a link under /proc that is gone.
  static EInOutError RemovedFolder(const std::string &Path) {
    return EInOutError(5, Path + " lies in a folder that has been removed; nothing is saved there");
  }
  // "<Link> leads to a file that has been removed; nothing is saved there":
  // a link under /proc to an open file that is gone.
  static EInOutError RemovedFile(const std::string &Link) {
    return EInOutError(5, Link + " leads to a file that has been removed; nothing is saved there");
  }
  // "<Link> leads to another file than the one its text names; it is not
  // followed": a link under /proc to an open file that its text does not
  // name.
  static EInOutError LinkElsewhere(const std::string &Link) {
    return EInOutError(5, Link + " leads to another file than the one its text names; it is not followed");
  }
  int ErrorCode;
};

}  // namespace zm
