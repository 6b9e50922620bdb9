/*
 * Opens a compiled help file through chmlib and reads whole objects out of it by name. The handle
 * is opened only once the header check has passed; without it Read answers nothing, so the title
 * comes back empty and the default topic falls back to its fixed name. Names pass through
 * NormalName before chmlib sees them, and the "#SYSTEM" records are fetched with the same Read.
 */
#include "shell/help/ChmFile.h"

#include <chm_lib.h>

#include <cstring>
#include <vector>

#include "shell/help/ChmHeaderCheck.h"

namespace zm {

namespace {

// The largest object read out of a help file: a page or a picture, never more.
constexpr LONGUINT64 MaxObjectSize = 64u << 20;

}  // namespace

// chmlib trusts the file's headers, so a damaged file never reaches it.
TChmFile::TChmFile(const std::string &Path) : FPath(Path), FStamp(HelpFileStampOf(Path)) {
  if (ChmHeadersAreSound(Path)) FHandle = chm_open(Path.c_str());
}

TChmFile::~TChmFile() {
  if (FHandle) chm_close(FHandle);
}

// Splits at either slash and resolves "." and ".." on the way: "a/./b\..\c.htm" gives "/a/c.htm",
// while "../x" fails because no part is left to drop.
std::string TChmFile::NormalName(const std::string &Name) {
  std::vector<std::string> Parts;
  std::string Part;
  auto Flush = [&]() -> bool {
    if (Part == "..") {
      if (Parts.empty()) return false;
      Parts.pop_back();
    } else if (!Part.empty() && Part != ".") {
      Parts.push_back(Part);
    }
    Part.clear();
    return true;
  };
  for (char C : Name) {
    if (static_cast<unsigned char>(C) < 32) return {};
    if (C == '/' || C == '\\') {
      if (!Flush()) return {};
    } else {
      Part += C;
    }
  }
  // The last part has no slash after it, so it is flushed here.
  if (!Flush() || Parts.empty()) return {};
  std::string Result;
  for (const std::string &P : Parts) Result += "/" + P;
  return Result;
}

std::optional<std::string> TChmFile::Read(const std::string &Name) const {
  if (!FHandle) return std::nullopt;
  const std::string Normal = NormalName(Name);
  if (Normal.empty()) return std::nullopt;
  chmUnitInfo Info{};
  if (chm_resolve_object(FHandle, Normal.c_str(), &Info) != CHM_RESOLVE_SUCCESS) return std::nullopt;
  // Checked before the buffer is allocated, since the length comes from the file itself.
  if (Info.length > MaxObjectSize) return std::nullopt;
  std::string Bytes(static_cast<size_t>(Info.length), '\0');
  if (Info.length == 0) return Bytes;
  const LONGINT64 Got = chm_retrieve_object(FHandle, &Info, reinterpret_cast<unsigned char *>(Bytes.data()), 0,
                                            static_cast<LONGINT64>(Info.length));
  // A short read counts as a failure, so callers never get a partly filled object.
  if (Got != static_cast<LONGINT64>(Info.length)) return std::nullopt;
  return Bytes;
}

std::string TChmFile::SystemRecord(unsigned RecordCode) const {
  // "#SYSTEM": a version word, then records of a code, a length and data.
  const std::optional<std::string> System = Read("/#SYSTEM");
  if (System && System->size() >= 4) {
    size_t Pos = 4;
    while (Pos + 4 <= System->size()) {
      const auto Byte = [&](size_t I) { return static_cast<unsigned>(static_cast<unsigned char>((*System)[I])); };
      const unsigned Code = Byte(Pos) | (Byte(Pos + 1) << 8);
      // Both numbers are 16-bit, low byte first: the bytes 03 00 05 00 announce record 3 with 5
      // bytes of data.
      const size_t Length = Byte(Pos + 2) | (Byte(Pos + 3) << 8);
      Pos += 4;
      if (Pos + Length > System->size()) break;
      if (Code == RecordCode) {
        std::string Text = System->substr(Pos, Length);
        Text = Text.substr(0, std::strlen(Text.c_str()));
        // An empty record does not end the search; a later one with the same code may still
        // answer.
        if (!Text.empty()) return Text;
      }
      Pos += Length;
    }
  }
  return {};
}

// Record 2 holds the default topic, record 3 the title.
std::string TChmFile::DefaultTopic() const {
  const std::string Topic = SystemRecord(2);
  return Topic.empty() ? "Front_page.htm" : Topic;
}

std::string TChmFile::Title() const { return SystemRecord(3); }

}  // namespace zm
