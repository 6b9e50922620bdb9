/*
 * Treats text as bytes with ASCII rules alone, so the locale plays no part, and reads and replaces
 * files through plain POSIX calls. Upper-casing, equality and the prefix test share one folding
 * function and so agree on what counts as the same letter. Nothing is kept between calls, and a
 * failure comes back as false.
 */
#include "platform/detail/ByteText.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <limits>

namespace zm::platform_detail {

// The result points into the caller's bytes and lives no longer than they do. The casts keep bytes
// from 128 up from comparing as negative, and so as blanks, where char is signed.
std::string_view TrimView(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
  return s.substr(b, e - b);
}

static char UpperChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

std::string UpperAscii(std::string_view s) {
  std::string r(s);
  for (char &c : r) c = UpperChar(c);
  return r;
}

bool SameAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (UpperChar(a[i]) != UpperChar(b[i])) return false;
  return true;
}

bool StartsWithAscii(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && SameAscii(s.substr(0, prefix.size()), prefix);
}

static int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// On false, value keeps what it held.
bool TryReadInt32(std::string_view s, int32_t &value) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  bool hex = false;
  if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (i >= s.size()) return false;
  uint64_t n = 0;
  for (; i < s.size(); ++i) {
    int d = hex ? HexDigit(s[i]) : ((s[i] >= '0' && s[i] <= '9') ? s[i] - '0' : -1);
    if (d < 0) return false;
    n = n * (hex ? 16 : 10) + static_cast<uint64_t>(d);
    // Checked after each digit: n enters the next step at no more than 32 bits, so the 64-bit
    // product cannot wrap however long the text is.
    if (n > 0xFFFFFFFFull) return false;
  }
  if (hex) {
    // The digits are taken as a bit pattern, and a minus negates it modulo 2^32: "$FFFFFFFF" and
    // "-$1" both give -1.
    uint32_t bits = static_cast<uint32_t>(n);
    if (negative) bits = 0u - bits;
    value = static_cast<int32_t>(bits);
    return true;
  }
  if (negative) {
    // The negative range reaches one further, so "-2147483648" is read while "2147483648" is
    // refused. The negation runs in 64 bits because the positive value does not fit int32_t.
    if (n > 2147483648ull) return false;
    value = static_cast<int32_t>(-static_cast<int64_t>(n));
  } else {
    if (n > 2147483647ull) return false;
    value = static_cast<int32_t>(n);
  }
  return true;
}

bool ReadWholeFile(const std::string &fileName, std::string &content) {
  content.clear();
  int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  // Opening a folder for reading succeeds, so it is turned away here.
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return false;
  }
  char buffer[8192];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      content.clear();
      return false;
    }
    if (n == 0) break;
    content.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

bool SaveFileAtomically(const std::string &name, std::string_view content) {
  // A link is kept: the file it points to is the one replaced.
  std::string fileName = name;
  if (char *target = ::realpath(name.c_str(), nullptr)) {
    fileName = target;
    std::free(target);
  }
  // The temporary file lies beside the target because rename cannot cross file systems.
  std::string temp = fileName + ".XXXXXX";
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = true;
  struct stat old {};
  mode_t mode = 0644;
  if (::stat(fileName.c_str(), &old) == 0) mode = old.st_mode & 07777;
  else {
    // The mask can only be read by setting it, so it is put back at once. With a mask of 022 a new
    // file gets 0644.
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::fchmod(fd, mode) != 0) ok = false;
  const char *p = content.data();
  size_t left = content.size();
  while (ok && left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // Flushed before the rename, so that the name does not lead to content that has yet to reach the
  // disk.
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && ::rename(temp.c_str(), fileName.c_str()) != 0) ok = false;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace zm::platform_detail
