// Whole-file reading and writing. A file that holds user data is written so
// that readers see either the old file or the new one, never a part: a
// temporary file in the same folder, flushed to disk and renamed over the old
// one, then the folder flushed so the rename itself survives a crash.
#pragma once

#include <string>
#include <string_view>

namespace zm {

// The whole content of a file; false when it cannot be read (or is a folder).
bool ReadWholeFile(const std::string &fileName, std::string &content);

// Replaces fileName with content. An existing file keeps its permission bits
// and a symbolic link keeps pointing at the replaced file; a new file gets the
// usual mode less the process's file-creation mask. On failure returns false
// with the errno of the failing step in *error (when given); the old file then
// stays as it was and no temporary file remains.
bool SaveFileAtomically(const std::string &fileName, std::string_view content, int *error = nullptr);

}  // namespace zm
