// Writing a whole file so that readers see either the old file or the new
// one, never a part: a temporary file in the same folder, flushed to disk and
// renamed over the target.
#pragma once

#include <string>

#include "platform/AtomicFile.h"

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

// What a check of ReplaceFileBeside answers for the data file itself (the
// call then raises kELSOverDataFile).
inline constexpr int DataFileItself = -101;
inline constexpr const char *kELSOverDataFile = "The ELS file would replace the return's data file";

// The same for a file kept beside the data file found at Place (in the
// folder the data file's name lies in, whatever FileName names by now; see
// SaveWritableFileBeside); Check is asked of a file already there.
void ReplaceFileBeside(const TSavePlace &Place, const std::string &FileName, const std::string &Contents,
                       const TReplaceCheck &Check);

}  // namespace zm
