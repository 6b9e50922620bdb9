// The data file of a return while a load or save runs. A load reads the whole
// file into memory and then takes it apart; a save assembles the whole file in
// memory and then writes it to a temporary file in the same folder, flushes it
// and renames it over the old one, so a failed save never damages the
// previous file (what the new file keeps of the old one: see Commit).
// Numbers are little-endian; failures are EInOutError.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/Errors.h"
#include "platform/AtomicFile.h"

namespace zm {

// A save refused because the data file at the return's name is another
// form's (its signature differs: the return was loaded from it, or it took
// the return's name since); writing the return over it would replace that
// form's data.
class EForeignDataFile : public Exception {
 public:
  EForeignDataFile()
      : Exception("The data file was written for another form; the return cannot be saved over it") {}
};

class TDataFile {
 public:
  // The whole content of the file that a save of Path replaces, found the
  // same way (the same links, followed by the same rules), or null where no
  // data file is there: nothing at the name, a folder on its way missing,
  // or a folder at the name. Any other failure raises: "File access denied"
  // when it cannot be opened for reading and writing, "<Path> is not a
  // regular file" at once for a FIFO or a device, "Too many levels of
  // symbolic links" for a loop, "Path not found" through a file that is no
  // folder, "File name too long", and a save's refusal of a link with the
  // save's own text. Place receives where the file was found (see
  // TSavePlace), for the saves.
  static std::unique_ptr<TDataFile> OpenIfExists(const std::string &Path, TSavePlace &Place);
  // An empty file to be assembled in memory.
  TDataFile() = default;

  // Reading. Every read past the end raises "Read beyond end of file".
  bool Eof() const { return Position >= Bytes.size(); }
  size_t Remaining() const { return Eof() ? 0 : Bytes.size() - Position; }
  std::string_view Read(size_t Count) {
    if (Count > Remaining()) ReadBeyondEnd();
    std::string_view data(Bytes.data() + Position, Count);
    Position += Count;
    return data;
  }
  uint8_t ReadByte() { return static_cast<uint8_t>(Read(1)[0]); }
  uint16_t ReadWord() {
    std::string_view w = Read(2);
    return static_cast<uint16_t>(static_cast<uint8_t>(w[0]) | (static_cast<uint8_t>(w[1]) << 8));
  }
  void Skip(size_t Count) { Read(Count); }
  // True when the next two words are both Marker; the position stays. (Where
  // fewer than four bytes are left, reading them as a text's length meets
  // the end just the same.)
  bool PeekMarker(uint16_t Marker) const {
    if (Remaining() < 4) return false;
    const char *at = Bytes.data() + Position;
    const char lo = static_cast<char>(Marker & 0xFF), hi = static_cast<char>(Marker >> 8);
    return at[0] == lo && at[1] == hi && at[2] == lo && at[3] == hi;
  }

  // Writing.
  void Write(std::string_view Data) { Bytes.append(Data); }
  void WriteByte(uint8_t Value) { Bytes.push_back(static_cast<char>(Value)); }
  void WriteWord(uint16_t Value) {
    const char word[2] = {static_cast<char>(Value & 0xFF), static_cast<char>(Value >> 8)};
    Bytes.append(word, 2);
  }
  // Replaces the file at Path with the assembled bytes: a temporary file in
  // the same folder, flushed, renamed over the old one, then the folder
  // flushed (a failed flush raises too, with the new file in place). The new
  // file keeps of the old one its owner and group where the process may set
  // them (the superuser keeps both, a member of the file's group the group),
  // its permission bits whatever the file-creation mask is (set-user-id only
  // with the owner kept, set-group-id only with the group kept), its access
  // ACL and its "user." extended attributes; nothing else (it is a new
  // inode: another hard-linked name keeps the old content). A link keeps
  // pointing at it, but another user's link in a shared sticky folder is
  // not followed ("<link> is a link that another user put in a shared
  // folder; it is not followed"). A file that may not be written is refused
  // with "File access denied", one whose user attributes may not be read
  // with "<Path> has user attributes that this user may not read; saving it
  // would drop them", a folder with "<Path> is a folder, not a data file"
  // and a FIFO, a socket or a device with "<Path> is not a regular file".
  // The file is written where Place says (where it was read, or last
  // written), whatever Path names by now, and Place then knows the file
  // written; "<Path> lies in a folder that has been removed; nothing is
  // saved there" where that folder is gone. A file at the name that is not
  // the one read or last written there is replaced only where it begins with
  // Signature; another form's is refused with "The data file was written
  // for another form; the return cannot be saved over it".
  // (See SaveWritableFileAt.)
  void Commit(const std::string &Path, TSavePlace &Place, const std::string &Signature) const;

  std::string Bytes;
  size_t Position = 0;

 private:
  // Moves to the end and raises "Read beyond end of file".
  [[noreturn]] void ReadBeyondEnd();
};

}  // namespace zm
