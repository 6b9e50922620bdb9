// The data file of a return while a load or save runs. A load reads the whole
// file into memory and then takes it apart; a save assembles the whole file in
// memory and then writes it to a temporary file in the same folder, flushes it
// and renames it over the old one, so a failed save never damages the
// previous file. Numbers are little-endian; failures are EInOutError.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zm {

class TDataFile {
 public:
  // The file's whole content ("File access denied" when it cannot be opened
  // for reading and writing, "<Path> is not a regular file" at once for a
  // FIFO or a device, "Too many levels of symbolic links" for a loop).
  static TDataFile Open(const std::string &Path);
  // The same, but null when no data file is there (as DataFileExists tells).
  static std::unique_ptr<TDataFile> OpenIfExists(const std::string &Path);
  // An empty file to be assembled in memory.
  TDataFile() = default;

  // Reading. Every read past the end raises "Read beyond end of file".
  bool Eof() const { return Position >= Bytes.size(); }
  size_t Remaining() const { return Eof() ? 0 : Bytes.size() - Position; }
  std::string_view Read(size_t Count);
  uint8_t ReadByte();
  uint16_t ReadWord();
  void Skip(size_t Count) { Read(Count); }
  // True when the next two words are both Marker; the position stays.
  bool PeekMarker(uint16_t Marker);

  // Writing.
  void Write(std::string_view Data) { Bytes.append(Data); }
  void WriteByte(uint8_t Value) { Bytes.push_back(static_cast<char>(Value)); }
  void WriteWord(uint16_t Value);
  // Replaces the file at Path with the assembled bytes (temporary file in the
  // same folder, flushed, renamed over the old one; the old file's
  // permissions are kept, a link keeps pointing at it, a file that may not be
  // written is refused with "File access denied" and a folder with "<Path> is
  // a folder, not a data file").
  void Commit(const std::string &Path) const;

  std::string Bytes;
  size_t Position = 0;
};

// True when Path names an existing file that is not a folder.
bool DataFileExists(const std::string &Path);

}  // namespace zm
