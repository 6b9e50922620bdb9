// Whole-file reading and writing. A file that holds user data is written so
// that readers see either the old file or the new one, never a part: the new
// content goes to a temporary file in the same folder, flushed to disk and
// renamed over the old one, then the folder is flushed so the rename itself
// survives a crash. The folder is opened once at the start of a save and
// every step names its files relative to it, so all of them happen in the
// folder that is flushed (a folder the process may write into but not read
// cannot be opened to be flushed: the file system it lies on is flushed
// whole instead).
//
// The temporary file is made without a name where the file system allows it
// (O_TMPFILE) and is named only just before the rename, so a process killed
// while it writes leaves nothing behind. Where a named temporary file is
// left all the same (a file system without unnamed files, or a kill between
// naming and renaming), a later save into the same folder removes it once
// no live process owns it: with named temporaries every save looks for
// them, with unnamed ones a process's first save into the folder (named by
// that path) does, and its later saves there do not look again. A folder
// the process may write into but not read cannot be looked into: what is
// left there stays until a process that may read the folder saves into it.
// Temporary names have a fixed short length, so every file that can exist
// can be saved.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include "base/Errors.h"

#include <functional>
#include <string>
#include <string_view>

namespace zm {

// The whole content of a file; false when it cannot be read or is not a
// regular file (a folder, a FIFO, a device: never waited for).
bool ReadWholeFile(const std::string &fileName, std::string &content);

// The errors a save gives that have no errno (errno values are positive),
// so each caller words them: a name that leads to a FIFO, a socket or a
// device;
inline constexpr int NotARegularFile = -1;
// a link that the save does not follow: one that another user put in a
// shared sticky folder (see below);
inline constexpr int ForeignLink = -2;
// a file with "user." extended attributes that the process may not read (it
// may write the file but not read it): a save would drop them;
inline constexpr int UnreadableAttributes = -3;
// a folder reached through a link under /proc (the current folder, say)
// that has been removed: nothing can be saved into it;
inline constexpr int RemovedFolder = -4;
// a file reached through a link under /proc (/proc/self/fd/N) that has been
// removed: its folder no longer names it;
inline constexpr int RemovedFile = -5;
// a link under /proc whose text names another file than the one it leads
// to (a name of another mount namespace, say), or no file at all.
inline constexpr int LinkElsewhere = -6;

// Replaces fileName with content: the content goes to a new file (a new
// inode, so another hard-linked name of the old file keeps the old
// content), which is renamed over the old one.
//
// A symbolic link is kept: the file it leads to is replaced, or made when
// missing (a loop of links fails with ELOOP, a folder with EISDIR, a FIFO, a
// socket or a device with NotARegularFile). A link in a folder that everyone
// may write into and whose sticky bit is set is followed only where the
// kernel's protection of such folders would follow it, whatever that
// protection's setting: where it belongs to the process's user or to the
// folder's owner. This holds for every link on the way, at the file's own
// name and among the folders above it (the save follows them itself, as the
// kernel's own protection looks only at a link at the end of a path).
// Another user's link there fails with ForeignLink, and *link (when given)
// receives its path as met. Any path the system opens is taken, whatever
// its length and the length of its links' texts.
//
// A link under /proc leads where the kernel leads, not where its text
// reads: to the current folder, a root or an open folder itself (a folder
// reached so that has been removed fails with RemovedFolder), and at the
// file's own name to the file its text names only where that is the very
// file the link leads to (a removed one fails with RemovedFile, another or
// none with LinkElsewhere, *link receiving the link's path).
//
// What the new file keeps of an existing one:
// - its owner and group, where the process may set them: the superuser
//   keeps both, a member of the file's group keeps the group; otherwise the
//   new file belongs to the process's user and has the group a new file in
//   the folder gets;
// - its permission bits, whatever the process's file-creation mask is at
//   the time, with set-user-id only where the owner was kept and
//   set-group-id only where the group was kept;
// - its access ACL and its "user." extended attributes. A file whose "user."
//   attributes the process may not read (it may write the file, but not
//   read it) is refused with UnreadableAttributes and left as it was, as a
//   save would drop them.
// Nothing else: its other extended attributes (a security label, say) are
// those of a new file in the folder, and where it has no access ACL, a
// default ACL of the folder applies as to any new file there, unless the
// old file's "user." attributes leave no room for it: the new file then
// holds what the old one held, without it. A new file gets the usual mode
// less the process's file-creation mask.
//
// The checks come before the rename, which replaces whatever is at the name
// by then: a node that another process puts there between the two is
// replaced too (rename cannot tell).
//
// On failure returns false with the errno of the failing step (or one of
// the errors above) in *error (when given); the old file then
// stays as it was and no temporary file remains. A failed flush of the
// folder after the rename is the one exception: the file holds the new
// content by then, but the rename may not outlast a crash.
bool SaveFileAtomically(const std::string &fileName, std::string_view content, int *error, std::string *link);
bool SaveFileAtomically(const std::string &fileName, std::string_view content, int *error = nullptr);

// The system's text for a save's failure without an errno (one of the
// errors above) of fileName, link being the refused link; empty for an
// errno.
std::string SaveRefusalText(int error, const std::string &fileName, const std::string &link);

// The error the system raises for that failure: the refusal's own text, else
// the errno's; creating says that the failed step makes a new file (a
// missing name then means a missing folder).
EInOutError SaveError(int error, const std::string &fileName, const std::string &link, bool creating);

// Where a file was found to be read, held so that its saves go there and
// nowhere else, whatever the path's text, the current folder or the
// descriptors name by then: the folder the path led to, open, and the
// file's name in it; where a link at the name led into another folder, the
// folder the name itself lies in as well (the files kept beside the file
// go there); and which file is there (the one read, or the one a save
// through the place wrote last). Unknown (no folder) where the path's
// folder was not there.
class TSavePlace {
 public:
  TSavePlace() = default;
  TSavePlace(const TSavePlace &) = delete;
  TSavePlace &operator=(const TSavePlace &) = delete;
  ~TSavePlace() { Clear(); }
  void Clear();
  bool Known() const { return Folder >= 0; }
  // Whether file is the one the place knows to be there.
  bool Holds(const struct stat &file) const {
    return HasFile && file.st_dev == File.st_dev && file.st_ino == File.st_ino;
  }
  void Remember(const struct stat &file) {
    File = file;
    HasFile = true;
  }

  int Folder = -1;  // open for reading where the process may, else as a path
  bool Flushable = false;
  std::string FolderText;  // its path, for the messages
  std::string Name;
  int NamedFolder = -1;  // -1: the name lies in Folder
  bool NamedFlushable = false;
  std::string NamedFolderText;
  bool HasFile = false;
  struct stat File {};  // its state when it was opened, or made by the last save
};

// Opens for reading and writing, without waiting (a FIFO would wait for a
// writer), the file that a save of fileName replaces, found the same way:
// the same links followed by the same rules, so that what is read is what
// a save replaces. The descriptor, or -1 with *error: ENOENT where nothing
// is there (the name, or a folder on its way, does not exist or has been
// removed), or any other
// errno or error of a save (ForeignLink with *link, say; a folder answers
// EISDIR); a name that leads to something else than a folder or a regular
// file is opened all the same, for the caller to refuse. place receives
// where the file was found, with its state, also where only the name is
// missing; it stays unknown otherwise.
int OpenFileToReplace(const std::string &fileName, int *error, std::string *link, TSavePlace &place);

// Asked before a save replaces an existing regular file that is not the one
// its place knows (dirFd and name: where it lies; file: its state): 0 lets
// the save replace it, anything else is the save's error.
using TReplaceCheck = std::function<int(int dirFd, const std::string &name, const struct stat &file)>;

// SaveWritableFileAtomically (below) of the file of place, where the place is
// known: the name in the folder held open, whatever fileName (the path the
// place was found by, for the messages) names by now; a folder removed since
// fails with RemovedFolder, and nothing is written anywhere. Where the place
// is unknown, fileName is found as any save finds it, and the place then
// becomes known. A file at the name that the place does not know is
// replaced only where check lets it. The place then knows the file written.
bool SaveWritableFileAt(TSavePlace &place, const std::string &fileName, std::string_view content,
                        const TReplaceCheck &check, int *error, std::string *link);
// The same for another file beside the place's file (fileName's own name, in
// the folder the place's name lies in); check is asked of any file there.
bool SaveWritableFileBeside(const TSavePlace &place, const std::string &fileName, std::string_view content,
                            const TReplaceCheck &check, int *error, std::string *link);

// The same, but an existing file that the process may not write (a
// read-only file, say) is refused with EACCES and left as it was, as opening
// it for writing would have refused it.
bool SaveWritableFileAtomically(const std::string &fileName, std::string_view content, int *error,
                                std::string *link);
bool SaveWritableFileAtomically(const std::string &fileName, std::string_view content, int *error = nullptr);

// The same for a file that lives only while the processes that use it run
// (the window messages' runtime files): readers still see the old content or
// the new, but nothing is flushed to disk, as nothing of it outlasts a crash.
bool ReplaceRuntimeFile(const std::string &fileName, std::string_view content, int *error = nullptr);

// Whether a save of fileName finds something at its name (a file, a folder,
// anything), found the same way; false also where the save cannot reach its
// folder (it then says why itself).
bool SaveFindsFile(const std::string &fileName);
// Whether a save into folder reaches it, as a folder; where it does not,
// *error (when given) receives why (ForeignLink with *link, say).
bool SaveFindsFolder(const std::string &folder, int *error = nullptr, std::string *link = nullptr);
// Makes folder, with every folder missing on its way, found as a save finds
// its folder: the same links followed by the same rules, so that nothing is
// made through a link that a save refuses. 0 (the folder is there), or the
// error of a save (ForeignLink with *link, say).
int MakeFolderForSaves(const std::string &folder, std::string *link);

// The name a temporary file of fileName takes in fileName's folder while
// process owner saves it: ".~zm-", the hashes of the file's name and of the
// machine's boot and process-number space, the owner and a serial number,
// 40 characters in all. Tests make stale temporaries with it.
std::string TemporaryFileName(const std::string &fileName, pid_t owner, unsigned serial);

namespace detail {
// Tests switch unnamed temporary files off to run the named way.
void UseUnnamedTemporaryFiles(bool use);
// Tests switch off listing a file's attributes by its folder's descriptor
// (Linux 6.13 on) to run the way of older systems, by a path.
void UseAttributeListingAt(bool use);
}  // namespace detail

}  // namespace zm
