#include "platform/IniFile.h"

#include "platform/PlatformErrors.h"
#include "platform/SpecialFolders.h"
#include "platform/AtomicFile.h"
#include "base/Text.h"

#include <sys/stat.h>

#include <cerrno>

namespace zm {


namespace {

// One line of the file: its text without the line end, and the line end.
struct TLine {
  std::string_view Text;
  std::string_view End;
};

// A line ends at CR LF, at LF, or at a lone CR.
std::vector<TLine> SplitLines(std::string_view content) {
  std::vector<TLine> lines;
  size_t pos = 0;
  while (pos < content.size()) {
    size_t textEnd = content.find_first_of("\r\n", pos);
    if (textEnd == std::string_view::npos) textEnd = content.size();
    size_t next = textEnd;
    if (next < content.size() && content[next] == '\r') ++next;
    if (next < content.size() && content[next] == '\n') ++next;
    lines.push_back({content.substr(pos, textEnd - pos), content.substr(textEnd, next - textEnd)});
    pos = next;
  }
  return lines;
}

bool IsSectionLine(std::string_view text, std::string_view &name) {
  std::string_view t = TrimView(text);
  if (t.empty() || t[0] != '[') return false;
  size_t close = t.find(']');
  name = TrimView(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
  return true;
}

bool IsKeyLine(std::string_view text, std::string_view &key, std::string_view &value) {
  std::string_view t = TrimView(text);
  if (t.empty() || t[0] == ';') return false;
  size_t eq = t.find('=');
  if (eq == std::string_view::npos) return false;
  key = TrimView(t.substr(0, eq));
  value = TrimView(t.substr(eq + 1));
  return true;
}

// Where a section and a key stand: indexes into the lines, or npos.
struct TPlace {
  size_t Section = std::string_view::npos;  // the section's header line
  size_t LastInSection = std::string_view::npos;  // its last non-blank line
  size_t Key = std::string_view::npos;
  std::string_view Value;
};

TPlace Locate(const std::vector<TLine> &lines, std::string_view section, std::string_view key) {
  TPlace place;
  bool inSection = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view name, k, v;
    if (IsSectionLine(lines[i].Text, name)) {
      if (inSection) break;  // the first matching section is the one
      if (SameText(name, section)) {
        inSection = true;
        place.Section = place.LastInSection = i;
      }
      continue;
    }
    if (!inSection) continue;
    if (!TrimView(lines[i].Text).empty()) place.LastInSection = i;
    if (!key.empty() && place.Key == std::string_view::npos && IsKeyLine(lines[i].Text, k, v) &&
        SameText(k, key)) {
      place.Key = i;
      place.Value = v;
    }
  }
  return place;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// A section name that would not be found again: one holding a control
// character, or with a blank (or control character) at either end, which
// reading trims away.
bool IsUnfindableSection(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) < 32 || c == 127) return true;
  return TrimView(s).size() != s.size();
}

// The file's content; empty when it cannot be read (a bare name whose folder
// cannot be found included).
std::string ReadContent(const TIniFile &ini) {
  std::string content;
  try {
    ReadWholeFile(ini.FilePath(), content);
  } catch (const ESpecialFolderError &) {
    content.clear();
  }
  return content;
}

}  // namespace

TIniFile::TIniFile(std::string fileName) : FileName_(std::move(fileName)) {}

std::string TIniFile::FilePath() const {
  if (FileName_.find_first_of("/\\") != std::string::npos) return FileName_;
  return SpecialFolderPath(TSpecialFolder::Windows) + "/" + FileName_;
}

bool TIniFile::SectionExists(std::string_view section) const {
  const std::string content = ReadContent(*this);
  return Locate(SplitLines(content), section, {}).Section != std::string_view::npos;
}

bool TIniFile::ValueExists(std::string_view section, std::string_view key) const {
  const std::string content = ReadContent(*this);
  return !key.empty() && Locate(SplitLines(content), section, key).Key != std::string_view::npos;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view def) const {
  const std::string content = key.empty() ? std::string() : ReadContent(*this);
  TPlace place = Locate(SplitLines(content), section, key);
  if (place.Key == std::string_view::npos) return std::string(def);
  return std::string(place.Value);
}

int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key, int32_t def) const {
  int32_t value = def;
  std::string text = ReadString(section, key, "");
  if (text.empty() || !TryStrToInt(text, value)) return def;
  return value;
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  std::string path;
  try {
    path = FilePath();
  } catch (const ESpecialFolderError &) {
    throw EIniFileException("Unable to write to " + FileName_);
  }
  const std::string failure = "Unable to write to " + path;
  // A line break, or a "]" / "=" in a name, would put other lines into the
  // file than the one asked for; a section name that reading would not find
  // again would gain a new copy at every write.
  if (key.empty() || HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value) ||
      IsUnfindableSection(section) ||
      section.find(']') != std::string_view::npos || key.find('=') != std::string_view::npos ||
      TrimView(key).size() != key.size() || TrimView(key).front() == '[' || key.front() == ';')
    throw EIniFileException(failure);

  // A file that is there but cannot be read is not rewritten from nothing:
  // that would drop every other line of it.
  std::string content;
  if (!ReadWholeFile(path, content)) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 || errno != ENOENT) throw EIniFileException(failure);
  }
  std::vector<TLine> lines = SplitLines(content);
  const std::string_view eol = content.find("\r\n") != std::string::npos ? "\r\n" : "\n";
  const std::string keyLine = std::string(key) + "=" + std::string(value);

  TPlace place = Locate(lines, section, key);
  std::string out;
  out.reserve(content.size() + keyLine.size() + section.size() + 8);
  auto append = [&](std::string_view text, std::string_view end) {
    out.append(text);
    out.append(end);
  };
  if (place.Section == std::string_view::npos) {
    for (const TLine &l : lines) append(l.Text, l.End);
    if (!lines.empty() && lines.back().End.empty()) out.append(eol);
    append("[" + std::string(section) + "]", eol);
    append(keyLine, eol);
  } else {
    for (size_t i = 0; i < lines.size(); ++i) {
      if (i == place.Key) {
        append(keyLine, lines[i].End.empty() ? eol : lines[i].End);
        continue;
      }
      append(lines[i].Text, lines[i].End);
      if (place.Key == std::string_view::npos && i == place.LastInSection) {
        if (lines[i].End.empty()) out.append(eol);
        append(keyLine, eol);
      }
    }
  }
  if (!SaveFileAtomically(path, out)) throw EIniFileException(failure);
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

}  // namespace zm
