// Three-character tags packed into one number, for look-ups that compare
// tags many times in a run. Used inside the validation library only.
#pragma once

#include <cstdint>
#include <string_view>

namespace zm {

// The three characters of Tag (which must have exactly three) as one number.
inline uint32_t PackTag(std::string_view Tag) {
  return static_cast<uint32_t>(static_cast<unsigned char>(Tag[0])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(Tag[1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(Tag[2]));
}

// The same with the ASCII letters upper-cased.
inline uint32_t PackUpperTag(std::string_view Tag) {
  auto Up = [](char C) {
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
    return static_cast<uint32_t>(static_cast<unsigned char>(C));
  };
  return Up(Tag[0]) << 16 | Up(Tag[1]) << 8 | Up(Tag[2]);
}

}  // namespace zm
