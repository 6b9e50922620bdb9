// What a new file keeps of the file it replaces: owner and group where the
// process may set them, the permission bits whatever the file-creation mask,
// the access ACL and the "user." extended attributes.
#pragma once

#include <sys/stat.h>

#include "platform/save/SaveTarget.h"

namespace zm::save {

// The mode a temporary file is made with: the old file's permission bits
// (reduced by the kernel by the creation mask) and write for its owner, so
// that the old file's attributes can be set on it (its mode is set where it
// differs once it is filled), the usual mode for a new one.
mode_t CreationMode(const struct stat *old);

// Gives the temporary file fd, whose state is now, the old file's owner and
// group where they differ and the process may set them: both, else the
// group alone. Answers the old file's mode bits less the set-id bits whose
// owner or group was not kept.
mode_t KeepOwner(int fd, const struct stat &old, const struct stat &now);

// Copies the access ACL and the "user." extended attributes of the old file
// of t to the temporary file fd, whose mode is now mode; 0, the errno
// (ENOENT: the old file is gone), or UnreadableAttributes. any tells whether
// the old file has extended attributes at all.
int CopyAttributes(const TTarget &t, int fd, mode_t mode, bool &any);

}  // namespace zm::save
