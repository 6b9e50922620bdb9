// The file a save replaces, found: its folder open, so that every step of
// the save (the temporary file, the rename, the flush) names its files
// relative to the one folder that is flushed, and its name there. Links on
// the way, at the file's own name and among the folders above it, are
// followed by the save itself, one at a time, and only where the kernel's
// protection of shared folders would follow them, whatever that
// protection's setting (the kernel checks a link at the end of a path only).
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace zm::save {

// Closes a descriptor when the scope ends.
struct Descriptor {
  int fd = -1;
  Descriptor() = default;
  Descriptor(const Descriptor &) = delete;
  Descriptor &operator=(const Descriptor &) = delete;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

struct TTarget {
  Descriptor dir;
  bool flushable = false;  // dir is open for reading (else only as a path)
  std::string folder;      // the folder's path as the save was given it
  std::string base;        // the file's name in the folder
  struct stat st {};
  bool found = false;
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
int WalkToFolder(std::string_view folder, Descriptor &dir, bool &readable, std::string &link, bool make = false);

// Finds the file a save of name replaces into t: name itself or, for a link,
// where its links lead, also when that file does not exist yet. 0, ELOOP for
// a loop of links, ForeignLink for a link that is not to be followed (its
// path as met in link), or the errno of a folder that cannot be opened.
int SaveTarget(const std::string &name, TTarget &t, std::string &link);

}  // namespace zm::save
