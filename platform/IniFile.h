// Settings (INI) files with the profile semantics the hub's files are written
// for: section and key names compared without regard to case, the first
// matching section and key win, values trimmed (codes 0 to 32), Booleans kept
// as integers (non-zero is true, written "1" / "0"). Every read opens and
// reads the file afresh; every write re-reads it, changes or adds the one
// line and saves the whole file atomically (temporary file in the same folder,
// flushed, renamed over the old one), keeping every other line as it was.
// A missing or unreadable file reads as empty; nothing is cached.
// A bare file name (without a folder) stands for that file in the folder of
// profile files, the "Windows folder" of SpecialFolders.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

class TIniFile {
 public:
  explicit TIniFile(std::string fileName);

  // The name as given.
  const std::string &FileName() const { return FileName_; }
  // The full path of the file; raises ESpecialFolderError for a bare name
  // when the folder of profile files cannot be found.
  std::string FilePath() const;

  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view def) const;
  // The general integer reading (decimal, or hexadecimal after "$", "x" or
  // "0x"); a value that does not read gives the default.
  int32_t ReadInteger(std::string_view section, std::string_view key, int32_t def) const;
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;

  // Raise EIniFileException ("Unable to write to <file path>") when the file
  // cannot be written; the old file then stays as it was.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int32_t value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

 private:
  std::string FileName_;
};

}  // namespace zm
