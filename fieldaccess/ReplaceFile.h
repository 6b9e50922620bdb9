// Writing a whole file so that readers see either the old file or the new
// one, never a part: a temporary file in the same folder, flushed to disk and
// renamed over the target.
#pragma once

#include <string>

namespace zm {

// Raises EInOutError with the system's text when the file cannot be
// written ("File access denied" for an existing file that the process may
// not write, "<FileName> is not a regular file" for a FIFO, a socket or a
// device, "<link> is a link that another user put in a shared folder; it is
// not followed" for a link the save does not follow, "<FileName> has user
// attributes that this user may not read; saving it would drop them"); the
// target is then left as it was and no temporary file remains. What the new
// file keeps of the old one: see SaveWritableFileAtomically.
void ReplaceFile(const std::string &FileName, const std::string &Contents);

}  // namespace zm
