// The check a compiled help file passes before chmlib opens it. chmlib takes
// the file's headers on trust: it divides by the LZX window and block sizes,
// allocates whatever chunk or block size a header names, and reads at the
// offsets the directory and the reset table give. So every value it will use
// that way is checked here against the file's real size and the sizes real
// help files have; a file that fails cannot be read.
#pragma once

#include <string>

namespace zm {

// True when chmlib can open the file at Path and read every object its
// directory lists without dividing by zero, allocating an outsized buffer or
// reading outside its buffers; false for a missing, cut-off or damaged file.
// The compressed data itself (the LZX stream) is not decoded here.
bool ChmHeadersAreSound(const std::string &Path);

}  // namespace zm
