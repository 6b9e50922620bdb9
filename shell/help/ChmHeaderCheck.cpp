#include "shell/help/ChmHeaderCheck.h"

#include <strings.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <vector>

namespace zm {

namespace {

// The headers as chmlib reads them.
constexpr uint64_t ItsfV2Length = 0x58;
constexpr uint64_t ItsfV3Length = 0x60;  // chmlib reads this much whatever the version
constexpr uint64_t ItspLength = 0x54;
constexpr uint32_t PmglHeaderLength = 0x14;
constexpr uint32_t PmgiHeaderLength = 0x08;
constexpr uint64_t MaxPathLength = 512;
constexpr uint64_t ResetTableLength = 0x28;
constexpr uint64_t ControlDataMinLength = 0x18;
constexpr uint64_t ControlDataMaxLength = 256;  // chmlib's buffer for it

// Sizes real help files have. Directory chunks are 4 KiB; LZX works in
// frames of 32 KiB with a window of 32 KiB to 2 MiB; chmlib gives a frame
// 6 KiB of room for growing when compressed; an index has one or two levels.
constexpr uint32_t MinChunkLength = 1u << 10;
constexpr uint32_t MaxChunkLength = 1u << 16;
constexpr uint64_t LzxFrameLength = 1u << 15;
constexpr uint64_t LzxFrameRoom = 6144;
constexpr uint32_t MinWindow = 1u << 15;
constexpr uint32_t MaxWindow = 1u << 21;
constexpr int MaxIndexDepth = 8;

const char ResetTableName[] =
    "::DataSpace/Storage/MSCompressed/Transform/{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/InstanceData/ResetTable";
const char ContentName[] = "::DataSpace/Storage/MSCompressed/Content";
const char ControlDataName[] = "::DataSpace/Storage/MSCompressed/ControlData";

uint64_t Little(const std::string &Bytes, size_t At, int Count) {
  uint64_t Value = 0;
  for (int I = Count - 1; I >= 0; --I) Value = (Value << 8) | static_cast<unsigned char>(Bytes[At + I]);
  return Value;
}
uint32_t U32(const std::string &Bytes, size_t At) { return static_cast<uint32_t>(Little(Bytes, At, 4)); }
int32_t I32(const std::string &Bytes, size_t At) { return static_cast<int32_t>(U32(Bytes, At)); }
uint64_t U64(const std::string &Bytes, size_t At) { return Little(Bytes, At, 8); }

// Length bytes from Offset lie inside Size bytes.
bool Inside(uint64_t Offset, uint64_t Length, uint64_t Size) { return Offset <= Size && Length <= Size - Offset; }

// The file, read only inside its real size.
class TBytes {
 public:
  explicit TBytes(const std::string &Path) {
    std::error_code Error;
    if (!std::filesystem::is_regular_file(Path, Error)) return;
    FSize = std::filesystem::file_size(Path, Error);
    if (!Error) FIn.open(Path, std::ios::binary);
  }
  bool IsOpen() const { return FIn.is_open(); }
  uint64_t Size() const { return FSize; }

  std::optional<std::string> Read(uint64_t Offset, uint64_t Length) {
    if (!Inside(Offset, Length, FSize)) return std::nullopt;
    std::string Bytes(static_cast<size_t>(Length), '\0');
    FIn.seekg(static_cast<std::streamoff>(Offset));
    FIn.read(Bytes.data(), static_cast<std::streamsize>(Length));
    if (!FIn) {
      FIn.clear();
      return std::nullopt;
    }
    return Bytes;
  }

 private:
  std::ifstream FIn;
  uint64_t FSize = 0;
};

// One entry of a directory chunk: a listing entry (name, section, start,
// length) or an index entry (name, chunk).
struct TEntry {
  std::string Name;
  uint64_t Space = 0;
  uint64_t Start = 0;
  uint64_t Length = 0;
  int32_t Chunk = -1;
};

struct TChunk {
  bool Listing = false;
  std::vector<TEntry> Entries;
};

// Reads a chunk's entries, never past the end of its used part.
class TEntryReader {
 public:
  TEntryReader(const std::string &Bytes, size_t Pos, size_t End) : FBytes(Bytes), FPos(Pos), FEnd(End) {}
  bool AtEnd() const { return FPos >= FEnd; }

  // A number of 7-bit groups, high bit set on all but the last byte.
  bool Number(uint64_t &Value) {
    Value = 0;
    while (FPos < FEnd) {
      const auto Byte = static_cast<unsigned char>(FBytes[FPos++]);
      Value = (Value << 7) + (Byte & 0x7f);
      if (Byte < 0x80) return true;
    }
    return false;
  }

  bool Name(std::string &Name) {
    uint64_t Length = 0;
    if (!Number(Length) || Length > MaxPathLength || Length > FEnd - FPos) return false;
    Name = FBytes.substr(FPos, static_cast<size_t>(Length));
    FPos += static_cast<size_t>(Length);
    return true;
  }

 private:
  const std::string &FBytes;
  size_t FPos;
  size_t FEnd;
};

// The directory's chunks that a look-up can reach from the root, each read
// and checked whole.
class TDirectory {
 public:
  TDirectory(TBytes &File, uint64_t First, uint32_t ChunkLength, uint64_t Count)
      : FFile(File), FFirst(First), FChunkLength(ChunkLength), FCount(Count) {}

  bool Load(int32_t Root) {
    FRoot = Root;
    return Visit(Root, 0);
  }

  // The entry that chmlib's look-up finds for Path: down the index chunks by
  // the last name not above Path, then the listing entry with that name.
  const TEntry *Find(const char *Path) const {
    int32_t Chunk = FRoot;
    for (int Depth = 0; Chunk != -1 && Depth <= MaxIndexDepth; ++Depth) {
      const auto It = FChunks.find(Chunk);
      if (It == FChunks.end()) return nullptr;
      if (It->second.Listing) {
        for (const TEntry &E : It->second.Entries)
          if (strcasecmp(E.Name.c_str(), Path) == 0) return &E;
        return nullptr;
      }
      Chunk = -1;
      for (const TEntry &E : It->second.Entries) {
        if (strcasecmp(E.Name.c_str(), Path) > 0) break;
        Chunk = E.Chunk;
      }
    }
    return nullptr;
  }

  template <class F>
  bool AllListed(F Test) const {
    for (const auto &[Index, Chunk] : FChunks)
      for (const TEntry &E : Chunk.Entries)
        if (Chunk.Listing && !Test(E)) return false;
    return true;
  }

 private:
  // Depth-first from the root; a chunk met again on its own path is a loop.
  bool Visit(int32_t Index, int Depth) {
    if (Index < 0 || static_cast<uint64_t>(Index) >= FCount || Depth > MaxIndexDepth) return false;
    if (const auto Seen = FOnPath.find(Index); Seen != FOnPath.end()) return !Seen->second;
    FOnPath[Index] = true;
    std::optional<TChunk> Chunk = Read(Index);
    if (!Chunk) return false;
    if (!Chunk->Listing)
      for (const TEntry &E : Chunk->Entries)
        if (E.Chunk != -1 && !Visit(E.Chunk, Depth + 1)) return false;
    FOnPath[Index] = false;
    FChunks.emplace(Index, std::move(*Chunk));
    return true;
  }

  std::optional<TChunk> Read(int32_t Index) {
    const std::optional<std::string> Bytes =
        FFile.Read(FFirst + static_cast<uint64_t>(Index) * FChunkLength, FChunkLength);
    if (!Bytes) return std::nullopt;
    TChunk Chunk;
    uint32_t HeaderLength = 0;
    if (Bytes->compare(0, 4, "PMGL") == 0) {
      Chunk.Listing = true;
      HeaderLength = PmglHeaderLength;
    } else if (Bytes->compare(0, 4, "PMGI") == 0) {
      HeaderLength = PmgiHeaderLength;
    } else {
      return std::nullopt;
    }
    const uint32_t Free = U32(*Bytes, 4);
    if (Free > FChunkLength - HeaderLength) return std::nullopt;
    TEntryReader Reader(*Bytes, HeaderLength, FChunkLength - Free);
    while (!Reader.AtEnd()) {
      TEntry E;
      if (!Reader.Name(E.Name)) return std::nullopt;
      if (Chunk.Listing) {
        // chmlib reads every section but the first as the compressed one.
        if (!Reader.Number(E.Space) || !Reader.Number(E.Start) || !Reader.Number(E.Length) || E.Space > 1)
          return std::nullopt;
      } else {
        uint64_t Target = 0;
        if (!Reader.Number(Target)) return std::nullopt;
        E.Chunk = static_cast<int32_t>(static_cast<uint32_t>(Target));  // as chmlib truncates it
      }
      Chunk.Entries.push_back(std::move(E));
    }
    return Chunk;
  }

  TBytes &FFile;
  uint64_t FFirst;
  uint32_t FChunkLength;
  uint64_t FCount;
  int32_t FRoot = -1;
  std::map<int32_t, bool> FOnPath;
  std::map<int32_t, TChunk> FChunks;
};

// Where an uncompressed object lies in the file; none when outside it.
std::optional<uint64_t> ObjectOffset(const TBytes &File, uint64_t DataOffset, const TEntry &E) {
  if (!Inside(DataOffset, E.Start, File.Size()) || !Inside(DataOffset + E.Start, E.Length, File.Size()))
    return std::nullopt;
  return DataOffset + E.Start;
}

// The LZX control data: chmlib divides by half the window and by the
// frames per reset, and sizes its window by the lowest bit of the window.
bool ControlDataIsSound(TBytes &File, uint64_t DataOffset, const TEntry &Control) {
  if (Control.Length < ControlDataMinLength || Control.Length > ControlDataMaxLength) return false;
  const std::optional<uint64_t> At = ObjectOffset(File, DataOffset, Control);
  const std::optional<std::string> Bytes = At ? File.Read(*At, Control.Length) : std::nullopt;
  if (!Bytes || Bytes->compare(4, 4, "LZXC") != 0) return false;
  uint32_t ResetInterval = U32(*Bytes, 0x0c);
  uint32_t Window = U32(*Bytes, 0x10);
  const uint32_t WindowsPerReset = U32(*Bytes, 0x14);
  if (U32(*Bytes, 0x08) == 2) {  // counted in 32 KiB units; wraps as in chmlib
    ResetInterval *= 0x8000u;
    Window *= 0x8000u;
  }
  if (Window < MinWindow || Window > MaxWindow || (Window & (Window - 1)) != 0) return false;
  if (ResetInterval == 0 || ResetInterval % (Window / 2) != 0) return false;
  const uint32_t FramesPerReset = ResetInterval / (Window / 2) * WindowsPerReset;  // wraps as in chmlib
  return FramesPerReset != 0;
}

// The reset table: one frame size, and the compressed start of every frame,
// each frame no longer than chmlib's buffer for it, all inside the content.
bool ResetTableIsSound(TBytes &File, uint64_t DataOffset, const TEntry &Reset, const TEntry &Content,
                       uint64_t &Uncompressed) {
  if (Reset.Length < ResetTableLength || !ObjectOffset(File, DataOffset, Content)) return false;
  const std::optional<uint64_t> At = ObjectOffset(File, DataOffset, Reset);
  const std::optional<std::string> Head = At ? File.Read(*At, ResetTableLength) : std::nullopt;
  if (!Head || U32(*Head, 0) != 2) return false;
  const uint64_t FrameCount = U32(*Head, 4);
  const uint64_t TableOffset = U32(*Head, 0x0c);
  Uncompressed = U64(*Head, 0x10);
  const uint64_t Compressed = U64(*Head, 0x18);
  const uint64_t FrameLength = U64(*Head, 0x20);
  if (FrameLength != LzxFrameLength || FrameCount == 0 || !Inside(TableOffset, FrameCount * 8, Reset.Length) ||
      Uncompressed > FrameCount * FrameLength || Compressed > Content.Length)
    return false;
  // A frame that holds data is never empty once compressed; the frames past
  // the data may be.
  const uint64_t DataFrames = (Uncompressed + FrameLength - 1) / FrameLength;
  const auto FrameIsSound = [&](uint64_t Frame, uint64_t Start, uint64_t End) {
    return Start <= End && End - Start <= FrameLength + LzxFrameRoom && (Frame >= DataFrames || End > Start);
  };
  constexpr uint64_t Slice = 4096;  // entries read at a time
  uint64_t Previous = 0;
  for (uint64_t First = 0; First < FrameCount; First += Slice) {
    const uint64_t Count = std::min(Slice, FrameCount - First);
    const std::optional<std::string> Table = File.Read(*At + TableOffset + First * 8, Count * 8);
    if (!Table) return false;
    for (uint64_t I = 0; I < Count; ++I) {
      const uint64_t Start = U64(*Table, static_cast<size_t>(I * 8));
      if (First + I > 0 && !FrameIsSound(First + I - 1, Previous, Start)) return false;
      Previous = Start;
    }
  }
  return FrameIsSound(FrameCount - 1, Previous, Compressed);
}

// The compressed section, when chmlib will read it: its tables, and every
// compressed object inside the data they describe.
bool CompressedSectionIsSound(TBytes &File, const TDirectory &Directory, uint64_t DataOffset) {
  const TEntry *Reset = Directory.Find(ResetTableName);
  const TEntry *Content = Directory.Find(ContentName);
  const TEntry *Control = Directory.Find(ControlDataName);
  // Without all three stored uncompressed, chmlib reads nothing compressed.
  if (!Reset || !Content || !Control || Reset->Space != 0 || Content->Space != 0 || Control->Space != 0) return true;
  uint64_t Uncompressed = 0;
  if (!ResetTableIsSound(File, DataOffset, *Reset, *Content, Uncompressed) ||
      !ControlDataIsSound(File, DataOffset, *Control))
    return false;
  return Directory.AllListed([&](const TEntry &E) {
    return E.Space == 0 || E.Length == 0 || Inside(E.Start, E.Length, Uncompressed);
  });
}

}  // namespace

bool ChmHeadersAreSound(const std::string &Path) {
  TBytes File(Path);
  if (!File.IsOpen()) return false;
  const std::optional<std::string> Itsf = File.Read(0, ItsfV3Length);
  if (!Itsf || Itsf->compare(0, 4, "ITSF") != 0) return false;
  const int32_t Version = I32(*Itsf, 4);
  const int32_t HeaderLength = I32(*Itsf, 8);
  if (!(Version == 2 && HeaderLength >= static_cast<int32_t>(ItsfV2Length)) &&
      !(Version == 3 && HeaderLength >= static_cast<int32_t>(ItsfV3Length)))
    return false;
  const uint64_t DirOffset = U64(*Itsf, 0x48);
  const uint64_t DirLength = U64(*Itsf, 0x50);
  if (!Inside(DirOffset, DirLength, File.Size()) || DirLength < ItspLength) return false;
  const uint64_t DataOffset = Version == 3 ? U64(*Itsf, 0x58) : DirOffset + DirLength;
  if (DataOffset > File.Size()) return false;

  const std::optional<std::string> Itsp = File.Read(DirOffset, ItspLength);
  if (!Itsp || Itsp->compare(0, 4, "ITSP") != 0 || I32(*Itsp, 4) != 1 || U32(*Itsp, 8) != ItspLength) return false;
  const uint32_t ChunkLength = U32(*Itsp, 0x10);
  if (ChunkLength < MinChunkLength || ChunkLength > MaxChunkLength) return false;
  // With no index chunk (root -1) chmlib starts at the first listing chunk.
  int32_t Root = I32(*Itsp, 0x1c);
  if (Root <= -1) Root = I32(*Itsp, 0x20);
  TDirectory Directory(File, DirOffset + ItspLength, ChunkLength, (DirLength - ItspLength) / ChunkLength);
  return Directory.Load(Root) && CompressedSectionIsSound(File, Directory, DataOffset);
}

}  // namespace zm
