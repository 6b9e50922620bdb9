/*
 * Rejects a page at its first disallowed control byte; an empty page passes.
 */
#include "shell/help/HelpPageText.h"

#include <algorithm>

namespace zm {

bool ReadsAsText(std::string_view bytes) {
  return std::none_of(bytes.begin(), bytes.end(), [](char C) {
    // Where char is signed, bytes from 0x80 up would otherwise compare below 0x20.
    const auto Byte = static_cast<unsigned char>(C);
    return (Byte < 0x20 && Byte != '\t' && Byte != '\n' && Byte != '\f' && Byte != '\r') || Byte == 0x7f;
  });
}

}  // namespace zm
