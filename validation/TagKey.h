// Three-character tags packed into one number, for look-ups that compare
// tags many times in a run. Used inside the validation library only.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zm {

// The three characters of Tag (which must have exactly three) as one number:
// the first in the lowest byte.
inline uint32_t PackTag(std::string_view Tag) {
  return static_cast<uint32_t>(static_cast<unsigned char>(Tag[0])) |
         static_cast<uint32_t>(static_cast<unsigned char>(Tag[1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(Tag[2])) << 16;
}

// The same for a text of three characters: read with its closing zero as one
// word where the machine keeps the lowest byte first.
inline uint32_t PackTag(const std::string &Tag) {
  if constexpr (std::endian::native == std::endian::little) {
    uint32_t Key;
    std::memcpy(&Key, Tag.c_str(), 4);
    return Key & 0xFFFFFFu;
  } else {
    return PackTag(std::string_view(Tag));
  }
}

inline uint32_t PackTag(const char *Tag) { return PackTag(std::string_view(Tag)); }

// A packed tag with the ASCII letters upper-cased: the three bytes at once, a
// byte below 0x80 from "a" to "z" losing its 0x20.
inline uint32_t UpperPacked(uint32_t K) {
  const uint32_t Low7 = K & 0x7F7F7Fu;
  const uint32_t FromA = Low7 + 0x1F1F1Fu;  // 0x80 set where the byte is "a" or above
  const uint32_t PastZ = Low7 + 0x050505u;  // 0x80 set where the byte is above "z"
  const uint32_t Lower = FromA & ~PastZ & ~K & 0x808080u;
  return K ^ (Lower >> 2);
}

// The packed tag with the ASCII letters upper-cased.
inline uint32_t PackUpperTag(std::string_view Tag) { return UpperPacked(PackTag(Tag)); }
inline uint32_t PackUpperTag(const std::string &Tag) { return UpperPacked(PackTag(Tag)); }

// A small hash table from packed tags to entries (never null), filled once
// and then read. The first entry given for a tag stays.
template <class T>
class TTagTable {
 public:
  // Empties the table and makes room for Count entries. A table of the same
  // size is emptied by starting a new filling: a slot counts only when it
  // was filled in the current one.
  void Reset(size_t Count) {
    unsigned Bits = 4;
    while ((size_t{1} << Bits) < 2 * Count) ++Bits;
    FShift = 32 - Bits;
    if (FSlots.size() != size_t{1} << Bits || FFilling == UINT32_MAX) {
      FSlots.assign(size_t{1} << Bits, TSlot{});
      FFilling = 0;
    }
    ++FFilling;
  }
  // Empties the table, keeping its size.
  void Clear() {
    if (!FSlots.empty()) Reset(FSlots.size() / 2);
  }
  // Whether Entry was taken (the first for its key).
  bool AddFirst(uint32_t Key, T *Entry) {
    for (size_t i = Slot(Key);; i = (i + 1) & (FSlots.size() - 1)) {
      TSlot &S = FSlots[i];
      if (S.Filling != FFilling) {
        S = {Key, FFilling, Entry};
        return true;
      }
      if (S.Key == Key) return false;
    }
  }
  T *Find(uint32_t Key) const {
    if (FSlots.empty()) return nullptr;
    for (size_t i = Slot(Key);; i = (i + 1) & (FSlots.size() - 1)) {
      const TSlot &S = FSlots[i];
      if (S.Filling != FFilling) return nullptr;
      if (S.Key == Key) return S.Entry;
    }
  }

 private:
  size_t Slot(uint32_t Key) const { return (Key * 0x9E3779B1u) >> FShift; }
  struct TSlot {
    uint32_t Key = 0;
    uint32_t Filling = 0;  // the filling that set the slot; 0: never
    T *Entry = nullptr;
  };
  std::vector<TSlot> FSlots;
  uint32_t FFilling = 0;
  unsigned FShift = 28;
};

}  // namespace zm
