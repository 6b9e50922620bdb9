/*
 * Builds a compound file, the OLE container format, as one string in memory. AddStream collects
 * named streams, and Build first assigns sectors to the data, mini stream, mini FAT and directory,
 * then sizes the FAT and DIFAT, and only then writes bytes, because the header and tables need the
 * final sector numbers. Streams below 4096 bytes are packed into the mini stream in 64-byte
 * pieces; larger ones get their own 512-byte sectors.
 */
#include "report/export/CompoundFile.h"

#include <algorithm>
#include <cstdint>

#include <cctype>

namespace zm::report {

namespace {

constexpr uint32_t SectorSize = 512;
constexpr uint32_t MiniSectorSize = 64;
constexpr uint32_t MiniStreamCutoff = 4096;
constexpr uint32_t EntriesPerSector = SectorSize / 4;
constexpr uint32_t FreeSect = 0xFFFFFFFF;
constexpr uint32_t EndOfChain = 0xFFFFFFFE;
constexpr uint32_t FatSect = 0xFFFFFFFD;
constexpr uint32_t DifSect = 0xFFFFFFFC;
constexpr uint32_t NoStream = 0xFFFFFFFF;
// Fills the header exactly: 76 + 109 * 4 = 512.
constexpr uint32_t HeaderDifatEntries = 109;

// Numbers are stored with the low byte first, whatever the machine's own order.
void Put16(std::string &out, size_t at, uint16_t v) {
  out[at] = char(v & 0xFF);
  out[at + 1] = char(v >> 8);
}
void Put32(std::string &out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = char((v >> (8 * i)) & 0xFF);
}

// Rounds up: 513 bytes need 2 sectors of 512, and 0 bytes need none.
uint32_t SectorsFor(size_t bytes, uint32_t size) { return uint32_t((bytes + size - 1) / size); }

// A directory entry of 128 bytes.
std::string DirEntry(const std::string &name, uint8_t type, uint32_t left, uint32_t right, uint32_t child,
                     uint32_t start, uint32_t size) {
  std::string e(128, '\0');
  if (type != 0) {
    // Each byte of the name becomes one 16-bit unit, which is right for Latin-1 names. The length
    // stored below is in bytes and counts the ending zero: a name of 4 characters gives 10.
    for (size_t i = 0; i < name.size(); ++i) Put16(e, 2 * i, uint8_t(name[i]));
    Put16(e, 64, uint16_t(2 * (name.size() + 1)));
  }
  e[66] = char(type);
  e[67] = type ? 1 : 0;  // black
  Put32(e, 68, left);
  Put32(e, 72, right);
  Put32(e, 76, child);
  Put32(e, 116, start);
  Put32(e, 120, size);
  return e;
}

}  // namespace

void TCompoundFileWriter::AddStream(const std::string &name, std::string data) {
  // The name field has 64 bytes, room for 31 characters and the ending zero. A longer name would
  // run into the length field behind it.
  Streams.emplace_back(name.substr(0, 31), std::move(data));
}

std::string TCompoundFileWriter::Build() const {
  // Where each stream lives: the mini stream for small ones, sectors else.
  std::string mini;
  std::vector<uint32_t> miniFat;
  struct TPlaced {
    uint32_t Start = EndOfChain;
    bool Mini = false;
  };
  std::vector<TPlaced> placed(Streams.size());
  for (size_t i = 0; i < Streams.size(); ++i) {
    const std::string &data = Streams[i].second;
    // Empty streams get no sectors at all and keep EndOfChain as their start.
    if (data.empty() || data.size() >= MiniStreamCutoff) continue;
    const uint32_t first = uint32_t(miniFat.size());
    const uint32_t count = SectorsFor(data.size(), MiniSectorSize);
    // Each entry names the next mini sector: a stream of 3 pieces starting at 5 gives 6, 7 and
    // EndOfChain.
    for (uint32_t s = 0; s < count; ++s) miniFat.push_back(s + 1 < count ? first + s + 1 : EndOfChain);
    mini += data;
    // Pads to a whole mini sector, so the next stream begins where its first mini FAT entry says.
    mini.resize(size_t(miniFat.size()) * MiniSectorSize, '\0');
    placed[i] = {first, true};
  }

  // Sector runs, in file order: the big streams, the mini stream, the mini
  // FAT, the directory, then the FAT and DIFAT sectors.
  std::vector<uint32_t> fat;
  // Appends a run of consecutive sectors to the FAT and returns its first sector, or EndOfChain
  // for an empty run. The order of the calls thus fixes the order in the file.
  auto chain = [&fat](uint32_t count) {
    const uint32_t first = uint32_t(fat.size());
    for (uint32_t s = 0; s < count; ++s) fat.push_back(s + 1 < count ? first + s + 1 : EndOfChain);
    return count ? first : EndOfChain;
  };
  for (size_t i = 0; i < Streams.size(); ++i)
    if (!placed[i].Mini && !Streams[i].second.empty())
      placed[i].Start = chain(SectorsFor(Streams[i].second.size(), SectorSize));
  const uint32_t miniStreamStart = chain(SectorsFor(mini.size(), SectorSize));
  const uint32_t miniFatSectors = SectorsFor(miniFat.size() * 4, SectorSize);
  const uint32_t miniFatStart = chain(miniFatSectors);
  const uint32_t dirEntries = uint32_t(Streams.size()) + 1;
  const uint32_t dirSectors = SectorsFor(size_t(dirEntries) * 128, SectorSize);
  const uint32_t dirStart = chain(dirSectors);

  // The FAT must also cover its own sectors and the DIFAT's.
  const uint32_t dataSectors = uint32_t(fat.size());
  uint32_t fatSectors = 0, difatSectors = 0;
  // Adding FAT sectors makes the file longer, which may call for more of them, so this repeats
  // until the counts settle. With 128 data sectors the first round asks for 1 FAT sector, the
  // second, for 129 sectors, asks for 2, and the third confirms 2 for 130.
  for (;;) {
    const uint32_t total = dataSectors + fatSectors + difatSectors;
    const uint32_t needFat = SectorsFor(size_t(total) * 4, SectorSize);
    const uint32_t needDifat =
        needFat > HeaderDifatEntries ? SectorsFor(size_t(needFat - HeaderDifatEntries) * 4, SectorSize - 4) : 0;
    if (needFat == fatSectors && needDifat == difatSectors) break;
    fatSectors = needFat;
    difatSectors = needDifat;
  }
  const uint32_t fatStart = uint32_t(fat.size());
  for (uint32_t s = 0; s < fatSectors; ++s) fat.push_back(FatSect);
  const uint32_t difatStart = uint32_t(fat.size());
  for (uint32_t s = 0; s < difatSectors; ++s) fat.push_back(DifSect);
  // Marks the unused entries of the last FAT sector as free.
  fat.resize(size_t(fatSectors) * EntriesPerSector, FreeSect);
  const uint32_t sectorCount = dataSectors + fatSectors + difatSectors;

  std::string out(size_t(SectorSize) * (1 + sectorCount), '\0');
  // The header takes the first 512 bytes and is not numbered, so sector 0 starts at byte 512.
  auto sectorAt = [](uint32_t sector) { return size_t(SectorSize) * (sector + 1); };

  // Header.
  static const unsigned char Signature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  std::copy(std::begin(Signature), std::end(Signature), out.begin());
  Put16(out, 24, 0x003E);  // minor version
  Put16(out, 26, 0x0003);  // major version
  Put16(out, 28, 0xFFFE);  // byte order
  Put16(out, 30, 9);       // sector shift
  Put16(out, 32, 6);       // mini sector shift
  Put32(out, 44, fatSectors);
  Put32(out, 48, dirStart);
  Put32(out, 56, MiniStreamCutoff);
  Put32(out, 60, miniFatSectors ? miniFatStart : EndOfChain);
  Put32(out, 64, miniFatSectors);
  Put32(out, 68, difatSectors ? difatStart : EndOfChain);
  Put32(out, 72, difatSectors);
  for (uint32_t i = 0; i < HeaderDifatEntries; ++i) Put32(out, 76 + 4 * i, i < fatSectors ? fatStart + i : FreeSect);
  // DIFAT sectors: 127 FAT sector numbers each, then the next DIFAT sector.
  for (uint32_t d = 0; d < difatSectors; ++d) {
    const size_t at = sectorAt(difatStart + d);
    for (uint32_t i = 0; i < EntriesPerSector - 1; ++i) {
      // Carries on after the header's 109 entries: the first DIFAT sector starts with FAT sector
      // 109, the second with 109 + 127 = 236.
      const uint32_t n = HeaderDifatEntries + d * (EntriesPerSector - 1) + i;
      Put32(out, at + 4 * i, n < fatSectors ? fatStart + n : FreeSect);
    }
    Put32(out, at + SectorSize - 4, d + 1 < difatSectors ? difatStart + d + 1 : EndOfChain);
  }
  // FAT.
  for (size_t i = 0; i < fat.size(); ++i) Put32(out, sectorAt(fatStart) + 4 * i, fat[i]);
  // Streams, mini stream and mini FAT.
  for (size_t i = 0; i < Streams.size(); ++i)
    if (!placed[i].Mini && !Streams[i].second.empty())
      std::copy(Streams[i].second.begin(), Streams[i].second.end(), out.begin() + sectorAt(placed[i].Start));
  if (!mini.empty()) std::copy(mini.begin(), mini.end(), out.begin() + sectorAt(miniStreamStart));
  if (miniFatSectors) {
    // Bytes of 0xFF read as FreeSect, so entries past the last mini sector count as free.
    std::string table(size_t(miniFatSectors) * SectorSize, '\xFF');
    for (size_t i = 0; i < miniFat.size(); ++i) Put32(table, 4 * i, miniFat[i]);
    std::copy(table.begin(), table.end(), out.begin() + sectorAt(miniFatStart));
  }
  // Directory: the root storage, whose children hang in a right-leaning
  // chain of black entries (a valid red-black tree needs names ordered by
  // length, then by upper-cased name: sorted here).
  std::vector<size_t> order(Streams.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  auto key = [this](size_t i) {
    std::string n = Streams[i].first;
    for (char &c : n) c = char(std::toupper(static_cast<unsigned char>(c)));
    return std::make_pair(n.size(), n);
  };
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return key(a) < key(b); });
  // The root entry's start and size describe the mini stream, not data of its own. Its child is
  // the first stream in sorted order; entry 0 is the root itself, so stream i is entry i + 1.
  std::string dir = DirEntry("Root Entry", 5, NoStream, NoStream, order.empty() ? NoStream : uint32_t(order[0] + 1),
                             mini.empty() ? EndOfChain : miniStreamStart, uint32_t(mini.size()));
  std::vector<uint32_t> right(Streams.size(), NoStream);
  // Sorting changes only these links; the entries themselves are written in the order the streams
  // were added, which keeps the i + 1 numbering true.
  for (size_t k = 0; k + 1 < order.size(); ++k) right[order[k]] = uint32_t(order[k + 1] + 1);
  for (size_t i = 0; i < Streams.size(); ++i)
    dir += DirEntry(Streams[i].first, 2, NoStream, right[i], NoStream,
                    Streams[i].second.empty() ? EndOfChain : placed[i].Start, uint32_t(Streams[i].second.size()));
  while (dir.size() < size_t(dirSectors) * SectorSize) dir += DirEntry("", 0, NoStream, NoStream, NoStream, 0, 0);
  std::copy(dir.begin(), dir.end(), out.begin() + sectorAt(dirStart));
  return out;
}

}  // namespace zm::report
