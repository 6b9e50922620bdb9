/*
 * Answers registry reads from a text file in export format. OpenKeyReadOnly does all the parsing:
 * it decodes the file to UTF-8, joins continued lines, and collects the values under the wanted
 * key into Values_, with names upper-cased. The read methods then look only at that map through
 * Find, so they see the file as it was at opening and find nothing before a successful open. Lines
 * that cannot be parsed are passed over without an error.
 */
#include "platform/RegistryFile.h"

#include "platform/PlatformErrors.h"
#include "platform/SpecialFolders.h"
#include "platform/AtomicFile.h"
#include "base/Text.h"

#include <vector>

namespace zm {


namespace {

constexpr std::string_view RootKey = "HKEY_CURRENT_USER";

// Code point c in UTF-8 onto out.
void AppendUtf8(std::string &out, uint32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    // Two bytes carry 5 and 6 bits: U+00E9 becomes C3 A9.
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// UTF-16 text after its byte-order mark, in UTF-8; a lone surrogate (or a
// stray last byte) becomes U+FFFD.
std::string Utf16ToUtf8(std::string_view raw, bool bigEndian) {
  // Reads the two bytes at i and i + 1, so callers check that both lie inside raw.
  auto unit = [&](size_t i) -> uint32_t {
    const auto a = static_cast<unsigned char>(raw[i]), b = static_cast<unsigned char>(raw[i + 1]);
    return bigEndian ? (a << 8 | b) : (b << 8 | a);
  };
  std::string out;
  out.reserve(raw.size());
  size_t i = 0;
  for (; i + 1 < raw.size(); i += 2) {
    uint32_t c = unit(i);
    // The second half of a pair takes bytes i + 2 and i + 3, hence the bound. A high surrogate
    // without a low one after it falls to the next branch.
    if (c >= 0xD800 && c < 0xDC00 && i + 3 < raw.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) < 0xE000) {
      // Each half gives 10 bits above 0x10000: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      // The extra step of i skips the second half.
      c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    } else if (c >= 0xD800 && c < 0xE000) {
      c = 0xFFFD;
    }
    AppendUtf8(out, c);
  }
  if (i < raw.size()) AppendUtf8(out, 0xFFFD);
  return out;
}

// The file's text in UTF-8, whichever of UTF-8, UTF-16LE and UTF-16BE (told
// by their byte-order marks; an export writes UTF-16LE) the file is in. A
// file without a mark is taken as it stands.
std::string DecodeRegistryFile(const std::string &raw) {
  const std::string_view text = raw;
  if (text.substr(0, 2) == "\xFF\xFE") return Utf16ToUtf8(text.substr(2), false);
  if (text.substr(0, 2) == "\xFE\xFF") return Utf16ToUtf8(text.substr(2), true);
  if (text.substr(0, 3) == "\xEF\xBB\xBF") return raw.substr(3);
  return raw;
}

// Logical lines: a line ending in "\" goes on in the next one.
std::vector<std::string> LogicalLines(const std::string &content) {
  std::vector<std::string> lines;
  std::string current;
  size_t pos = 0;
  // Position content.size() is still visited, so a file ending in a line feed yields one last
  // empty line, which also completes a text left open by a trailing backslash.
  while (pos <= content.size()) {
    size_t nl = content.find('\n', pos);
    std::string_view line(content.data() + pos,
                          (nl == std::string::npos ? content.size() : nl) - pos);
    std::string_view t = TrimView(line);
    // A header is exempt, so a backslash at its end cannot swallow the line after it.
    if (!t.empty() && t.back() == '\\' && t.front() != '[') {
      // Trimming both pieces removes the indent of continued lines: "hex:01,\" followed by "  02"
      // becomes "hex:01,02".
      current.append(TrimView(t.substr(0, t.size() - 1)));
    } else {
      current.append(current.empty() ? t : TrimView(t));
      lines.push_back(std::move(current));
      current.clear();
    }
    if (nl == std::string::npos) break;
    pos = nl + 1;
  }
  if (!current.empty()) lines.push_back(std::move(current));
  return lines;
}

// The key path relative to HKEY_CURRENT_USER, upper-cased, without outer
// delimiters; false for a path under another root.
bool NormaliseKey(std::string_view key, std::string &out) {
  key = TrimView(key);
  while (!key.empty() && key.front() == '\\') key.remove_prefix(1);
  while (!key.empty() && key.back() == '\\') key.remove_suffix(1);
  // A path that names no root is taken as relative to HKEY_CURRENT_USER and skips this block.
  if (StartsText("HKEY_", key)) {
    if (!StartsText(RootKey, key)) return false;
    key.remove_prefix(RootKey.size());
    // The root must end at a delimiter, or a longer name such as HKEY_CURRENT_USER_X would pass as
    // this root.
    if (!key.empty() && key.front() != '\\') return false;
    while (!key.empty() && key.front() == '\\') key.remove_prefix(1);
  }
  out = UpperCase(key);
  return true;
}

// A quoted text starting at s[pos] == '"'; pos ends after the closing quote.
bool ReadQuoted(std::string_view s, size_t &pos, std::string &out) {
  out.clear();
  if (pos >= s.size() || s[pos] != '"') return false;
  for (++pos; pos < s.size(); ++pos) {
    char c = s[pos];
    if (c == '\\' && pos + 1 < s.size()) {
      out.push_back(s[++pos]);
    } else if (c == '"') {
      ++pos;
      return true;
    } else {
      out.push_back(c);
    }
  }
  return false;
}

// Turns a comma-separated list such as "0c,ff" into the bytes 0C FF. An empty list and a comma at
// the very end are accepted, but an empty item between commas fails the whole list.
bool ReadHexBytes(std::string_view s, std::string &out) {
  out.clear();
  s = TrimView(s);
  while (!s.empty()) {
    size_t comma = s.find(',');
    std::string_view byte = TrimView(s.substr(0, comma));
    int32_t v = 0;
    // The "$" makes TryStrToInt read the digits as hexadecimal.
    if (byte.empty() || byte.size() > 2 || !TryStrToInt("$" + std::string(byte), v)) return false;
    out.push_back(static_cast<char>(v));
    if (comma == std::string_view::npos) break;
    s.remove_prefix(comma + 1);
  }
  return true;
}

}  // namespace

TRegistry::TRegistry() = default;

TRegistry::TRegistry(std::string fileName) : FileName_(std::move(fileName)) {}

std::string TRegistry::RegistryFilePath() {
  return SpecialFolderPath(TSpecialFolder::UserAppData) + "/TaxZemra/registry.reg";
}

bool TRegistry::OpenKeyReadOnly(std::string_view key) {
  // Closing first means that a failed open leaves no values of the previous key behind.
  CloseKey();
  std::string wanted;
  if (!NormaliseKey(key, wanted)) return false;
  std::string fileName = FileName_;
  if (fileName.empty()) {
    try {
      fileName = RegistryFilePath();
    } catch (const ESpecialFolderError &) {
      return false;  // no configuration folder: no registry either
    }
  }
  std::string raw;
  if (!ReadWholeFile(fileName, raw)) return false;
  bool found = false, inKey = false;
  // The scan runs to the end of the file, so a key whose header appears twice gathers values from
  // both places.
  for (const std::string &line : LogicalLines(DecodeRegistryFile(raw))) {
    std::string_view t = line;
    if (t.empty() || t[0] == ';') continue;
    if (t[0] == '[') {
      // The last bracket is taken, so a key name may itself contain "]".
      size_t close = t.rfind(']');
      std::string_view path = t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
      // NormaliseKey accepts a path without a root, so the HKEY_ test below is what makes a header
      // name its root in full.
      std::string normal;
      // "[-HKEY_...]" deletes a key in an import; it names no values here.
      inKey = !path.empty() && path[0] != '-' && StartsText("HKEY_", path) &&
              NormaliseKey(path, normal) && normal == wanted;
      // The header alone counts, so a key without values still opens.
      found = found || inKey;
      continue;
    }
    if (!inKey) continue;
    size_t pos = 0;
    std::string name;
    if (t[0] == '@') {
      // The key's default value has no quoted name and is stored under the empty name.
      pos = 1;
    } else if (!ReadQuoted(t, pos, name)) {
      continue;
    }
    std::string_view rest = TrimView(t.substr(pos));
    if (rest.empty() || rest[0] != '=') continue;
    rest = TrimView(rest.substr(1));
    TValue value;
    if (!rest.empty() && rest[0] == '"') {
      size_t p = 0;
      if (!ReadQuoted(rest, p, value.Text)) continue;
      value.Type = TRegDataType::rdString;
    } else if (StartsText("dword:", rest)) {
      std::string_view digits = TrimView(rest.substr(6));
      int32_t n = 0;
      if (digits.empty() || digits.size() > 8 || !TryStrToInt("$" + std::string(digits), n)) continue;
      value.Type = TRegDataType::rdInteger;
      // The 32 bits are kept unsigned here and cast back in ReadInteger: dword:0000000c reads as
      // 12.
      value.Number = static_cast<uint32_t>(n);
    } else if (StartsText("hex", rest)) {
      // Searching for the colon lets typed forms such as "hex(2):" through as well; they too are
      // kept as plain bytes of type rdBinary.
      size_t colon = rest.find(':');
      if (colon == std::string_view::npos || !ReadHexBytes(rest.substr(colon + 1), value.Text)) continue;
      value.Type = TRegDataType::rdBinary;
    } else if (rest == "-") {
      continue;  // a deletion in an import
    } else {
      continue;
    }
    Values_.emplace(UpperCase(name), std::move(value));  // the first one stays
  }
  Open_ = found;
  if (!found) Values_.clear();
  return found;
}

void TRegistry::CloseKey() {
  Open_ = false;
  Values_.clear();
}

// The pointer leads into Values_ and holds only until CloseKey or the next OpenKeyReadOnly, so the
// callers here copy out what they need at once.
const TRegistry::TValue *TRegistry::Find(std::string_view name) const {
  if (!Open_) return nullptr;
  auto it = Values_.find(UpperCase(name));
  return it == Values_.end() ? nullptr : &it->second;
}

bool TRegistry::ValueExists(std::string_view name) const { return Find(name) != nullptr; }

TRegDataType TRegistry::GetDataType(std::string_view name) const {
  const TValue *v = Find(name);
  return v ? v->Type : TRegDataType::rdUnknown;
}

std::string TRegistry::ReadString(std::string_view name) const {
  const TValue *v = Find(name);
  if (!v) return std::string();
  if (v->Type != TRegDataType::rdString)
    throw ERegistryException("Invalid data type for '" + std::string(name) + "'");
  return v->Text;
}

int32_t TRegistry::ReadInteger(std::string_view name) const {
  const TValue *v = Find(name);
  if (!v || v->Type != TRegDataType::rdInteger)
    throw ERegistryException("Invalid data type for '" + std::string(name) + "'");
  return static_cast<int32_t>(v->Number);
}

}  // namespace zm
