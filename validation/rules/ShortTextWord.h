// Texts of up to eight characters read as one word, for tests that look at
// all their characters at once.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace zm {

// Text (at most eight characters) as one word: from four characters on, its
// first four and its last four (overlapping, the first in the low half); a
// shorter text over the low bytes of Fill, the rest of Fill kept.
inline std::uint64_t ShortTextWord(std::string_view Text, std::uint64_t Fill = 0) {
  const std::size_t n = Text.size();
  if (n >= 4) {
    std::uint32_t First, Last;
    std::memcpy(&First, Text.data(), 4);
    std::memcpy(&Last, Text.data() + n - 4, 4);
    return std::uint64_t{First} | std::uint64_t{Last} << 32;
  }
  for (std::size_t i = 0; i < n; ++i)
    Fill = (Fill & ~(std::uint64_t{0xFF} << (8 * i))) | std::uint64_t{static_cast<unsigned char>(Text[i])} << (8 * i);
  return Fill;
}

}  // namespace zm
