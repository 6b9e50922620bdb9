/*
 * Trims, changes case, compares and reads integers byte by byte, without calling locale functions.
 * The integer readers all go through tryRead, which takes the limits from the target type, lets
 * readInteger parse a sign and an unsigned magnitude, and then applies the sign. Callers get false
 * and an untouched value when the text does not fit.
 */
#include "Text.h"

#include <limits>

namespace zm {

namespace {

// The parameter is unsigned so that bytes from 128 up, negative where char is signed, do not count
// as control codes.
bool isTrimmed(unsigned char c) { return c <= 32; }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads into an unsigned magnitude; `limit` is the largest magnitude allowed
// for decimal text, `hexLimit` the largest bit pattern for hexadecimal text.
bool readInteger(std::string_view s, bool allowHex, uint64_t limitPos, uint64_t limitNeg,
                 uint64_t hexLimit, bool &negative, uint64_t &magnitude, bool &isHex) {
  // Blanks here are spaces alone; a leading tab fails later as a non-digit.
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  isHex = false;
  if (allowHex && i < s.size()) {
    if (s[i] == '$' || s[i] == 'x' || s[i] == 'X') {
      isHex = true;
      ++i;
    } else if (s[i] == '0' && i + 1 < s.size() && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
      isHex = true;
      i += 2;
    }
  }
  // A text that ends after its blanks, sign or prefix has no digits: "-" and "0x" are refused.
  if (i >= s.size()) return false;
  uint64_t v = 0;
  for (; i < s.size(); ++i) {
    if (isHex) {
      int d = hexDigit(s[i]);
      if (d < 0) return false;
      // Tested before the shift, which would otherwise push the top bits out of 64-bit values
      // unnoticed.
      if (v > (hexLimit >> 4)) return false;
      v = (v << 4) | static_cast<uint64_t>(d);
      if (v > hexLimit) return false;
    } else {
      if (s[i] < '0' || s[i] > '9') return false;
      uint64_t d = static_cast<uint64_t>(s[i] - '0');
      uint64_t limit = negative ? limitNeg : limitPos;
      // Rearranges v * 10 + d <= limit so that nothing overflows. With limit 2147483647 and v
      // 214748364, a digit 7 gives 214748364 and passes, while 8 gives 214748363 and is refused.
      if (v > (limit - d) / 10) return false;
      v = v * 10 + d;
    }
  }
  magnitude = v;
  return true;
}

template <typename T, typename U>
bool tryRead(std::string_view s, bool allowHex, T &value) {
  constexpr uint64_t maxPos = static_cast<uint64_t>(std::numeric_limits<T>::max());
  // Two's complement reaches one further below zero than above it.
  constexpr uint64_t maxNeg = maxPos + 1;
  constexpr uint64_t hexLimit = static_cast<uint64_t>(std::numeric_limits<U>::max());
  bool negative = false, isHex = false;
  uint64_t m = 0;
  if (!readInteger(s, allowHex, maxPos, maxNeg, hexLimit, negative, m, isHex)) return false;
  T v = static_cast<T>(static_cast<U>(m));  // hexadecimal: the bit pattern
  // Negating in the unsigned type avoids signed overflow: for "-2147483648" the magnitude 2^31
  // negates to itself and converts to the lowest int32_t.
  if (negative) v = static_cast<T>(static_cast<U>(0) - static_cast<U>(m));
  value = v;
  return true;
}

}  // namespace

std::string TrimLeft(std::string_view s) {
  size_t b = 0;
  while (b < s.size() && isTrimmed(static_cast<unsigned char>(s[b]))) ++b;
  return std::string(s.substr(b));
}

std::string TrimRight(std::string_view s) {
  size_t e = s.size();
  while (e > 0 && isTrimmed(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(0, e));
}

// The result points into the caller's bytes, so it must not outlive them; Trim returns a copy
// instead.
std::string_view TrimView(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && isTrimmed(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && isTrimmed(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

std::string Trim(std::string_view s) { return std::string(TrimView(s)); }

std::string UpperCase(std::string_view s) {
  std::string r(s);
  for (char &c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

std::string LowerCase(std::string_view s) {
  std::string r(s);
  for (char &c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

// Letters are compared in upper case, so '_' (95) sorts after them: "a_" comes after "AB". Where
// one text begins the other, the shorter sorts first.
int CompareText(std::string_view a, std::string_view b) {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool SameText(std::string_view a, std::string_view b) {
  // The length test settles most unequal pairs without reading their bytes.
  return a.size() == b.size() && CompareText(a, b) == 0;
}

bool TryStrToInt(std::string_view s, int32_t &value) { return tryRead<int32_t, uint32_t>(s, true, value); }
bool TryStrToInt64(std::string_view s, int64_t &value) { return tryRead<int64_t, uint64_t>(s, true, value); }
bool TryStrToDecimalInt(std::string_view s, int32_t &value) { return tryRead<int32_t, uint32_t>(s, false, value); }
bool TryStrToDecimalInt64(std::string_view s, int64_t &value) { return tryRead<int64_t, uint64_t>(s, false, value); }

bool StartsText(std::string_view SubText, std::string_view Text) {
  return Text.size() >= SubText.size() && SameText(Text.substr(0, SubText.size()), SubText);
}

int32_t StrToIntDef(std::string_view s, int32_t def) {
  int32_t v;
  // v has no initial value and is read only after a successful parse.
  return TryStrToInt(s, v) ? v : def;
}

int64_t StrToInt64Def(std::string_view s, int64_t def) {
  int64_t v;
  return TryStrToInt64(s, v) ? v : def;
}

std::string IntToStr(int64_t v) { return std::to_string(v); }

}  // namespace zm
