/*
 * Walks the section headers of an ELF file until one bears the version section's name, then checks
 * and decodes its bytes. A failure on the way returns nothing, and TElfFile releases whatever had
 * been opened by then.
 */
#include "platform/FileVersion.h"

#include <fcntl.h>
#include <gelf.h>
#include <libelf.h>
#include <unistd.h>

#include <cstring>

namespace zm {

namespace {

// Assembles the value byte by byte, so neither the host's byte order nor the pointer's alignment
// matters: BD 04 EF FE gives 0xFEEF04BD.
uint32_t LittleEndian32(const unsigned char *p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Owns the descriptor and the libelf handle.
struct TElfFile {
  int Fd = -1;
  Elf *Handle = nullptr;
  ~TElfFile() {
    // The libelf handle reads through the descriptor, so it ends first.
    if (Handle) elf_end(Handle);
    if (Fd >= 0) ::close(Fd);
  }
};

}  // namespace

std::optional<TFixedFileVersion> ReadFixedFileVersion(const std::string &fileName) {
  // libelf wants its version agreed before other calls; the static does this once per process.
  static const bool libelfReady = elf_version(EV_CURRENT) != EV_NONE;
  if (!libelfReady) return std::nullopt;
  TElfFile file;
  file.Fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (file.Fd < 0) return std::nullopt;
  file.Handle = elf_begin(file.Fd, ELF_C_READ, nullptr);
  if (!file.Handle || elf_kind(file.Handle) != ELF_K_ELF) return std::nullopt;
  size_t namesIndex = 0;
  if (elf_getshdrstrndx(file.Handle, &namesIndex) != 0) return std::nullopt;
  for (Elf_Scn *section = elf_nextscn(file.Handle, nullptr); section;
       section = elf_nextscn(file.Handle, section)) {
    GElf_Shdr header;
    if (!gelf_getshdr(section, &header)) continue;
    const char *name = elf_strptr(file.Handle, namesIndex, header.sh_name);
    if (!name || std::strcmp(name, VersionSectionName) != 0) continue;
    if (header.sh_type == SHT_NOBITS || header.sh_size != 16) return std::nullopt;
    // Raw data comes without libelf's conversion to host byte order, which LittleEndian32 relies
    // on.
    Elf_Data *data = elf_rawdata(section, nullptr);
    if (!data || !data->d_buf || data->d_size != 16) return std::nullopt;
    const auto *bytes = static_cast<const unsigned char *>(data->d_buf);
    if (LittleEndian32(bytes) != FixedFileInfoSignature) return std::nullopt;
    return TFixedFileVersion{LittleEndian32(bytes + 4), LittleEndian32(bytes + 8)};
  }
  return std::nullopt;
}

}  // namespace zm
