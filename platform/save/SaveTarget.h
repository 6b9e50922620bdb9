// The file a save replaces, found: its folder open, so that every step of
// the save (the temporary file, the rename, the flush) names its files
// relative to the one folder that is flushed, and its name there. Links on
// the way, at the file's own name and among the folders above it, are
// followed by the save itself, one at a time, and only where the kernel's
// protection of shared folders would follow them, whatever that
// protection's setting (the kernel checks a link at the end of a path only).
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include "platform/AtomicFile.h"

namespace zm::save {

// Closes a descriptor when the scope ends.
// (A borrowed one is another's: it is never closed here.)
struct Descriptor {
  int fd = -1;
  bool borrowed = false;
  Descriptor() = default;
  Descriptor(const Descriptor &) = delete;
  Descriptor &operator=(const Descriptor &) = delete;
  ~Descriptor() { Reset(); }
  void Reset(int to = -1, bool borrow = false) {
    if (fd >= 0 && !borrowed) ::close(fd);
    fd = to;
    borrowed = borrow;
  }
  // The descriptor, now the caller's to close (-1 for a borrowed one).
  int Release() {
    const int kept = borrowed ? -1 : fd;
    fd = -1;
    borrowed = false;
    return kept;
  }
};

// Where a relative path starts: the current folder, or a folder held open
// (borrowed, never closed here) with its path for the messages.
struct TStart {
  int fd = AT_FDCWD;
  bool flushable = false;  // fd is open for reading
  std::string_view text;   // its path as first given
};

struct TTarget {
  Descriptor dir;
  bool flushable = false;  // dir is open for reading (else only as a path)
  std::string folder;      // the folder's path as the save was given it
  std::string base;        // the file's name in the folder
  struct stat st {};
  bool found = false;
  // Where a link at the name led the save into another folder: the folder
  // the name itself lies in (else closed, -1), and its path.
  Descriptor named;
  bool namedFlushable = false;
  std::string namedFolder;
  Descriptor through;  // the folder of a later link, which dir may be
};

// The old file of t, when there is one.
inline const struct stat *OldFile(const TTarget &t) { return t.found ? &t.st : nullptr; }

// The folder part of path ("." for a bare name) and its last part.
std::string_view FolderView(std::string_view path);
std::string_view BaseOf(std::string_view path);

// Opens folder into dir component by component, following each link on the
// way itself by the rules above (a link under /proc the kernel's way): for
// reading where the process may (readable), else as a path alone. With
// make, a folder missing on the way is made (the usual mode less the
// file-creation mask), as "mkdir -p" would, but nothing is made through a
// link that is not followed. 0, ForeignLink (the link's path as met in
// link), RemovedFolder, ELOOP, or the errno of a step.
int WalkToFolder(std::string_view folder, Descriptor &dir, bool &readable, std::string &link, bool make = false,
                 const TStart &from = {});

// Finds the file a save of name replaces into t: name itself or, for a link,
// where its links lead, also when that file does not exist yet; a relative
// name and a link's relative text start where from says and in the link's
// own folder. 0, ELOOP for a loop of links, ForeignLink for a link that is
// not to be followed (its path as met in link), RemovedFolder where the
// folder reached has been removed (nothing can be made in it), or the errno
// of a folder that cannot be opened.
int SaveTarget(const std::string &name, TTarget &t, std::string &link, const TStart &from = {});

// Makes place the place of the file t found: its folder and name, and the
// folder the name itself lies in where a link led elsewhere (t keeps using
// the descriptors, but no longer closes them).
void KeepPlace(TTarget &t, TSavePlace &place);

}  // namespace zm::save
