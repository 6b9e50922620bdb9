// File versions. A program or library carries its version in an ELF section
// ".zm_version" of 16 bytes, little-endian: the signature 0xFEEF04BD, the
// most significant word (major * 65536 + minor), the least significant word
// (release * 65536 + build) and 0. The build writes it with the CMake
// function zm_stamp_version(<target> [VERSION a.b.c.d]).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zm {

constexpr uint32_t FixedFileInfoSignature = 0xFEEF04BDu;
constexpr const char *VersionSectionName = ".zm_version";

struct TFixedFileVersion {
  uint32_t FileVersionMS = 0;
  uint32_t FileVersionLS = 0;
};

// The stamped version of an ELF file; nothing when the file is missing, is
// no ELF file, has no such section, the section is not 16 bytes long or its
// signature differs.
std::optional<TFixedFileVersion> ReadFixedFileVersion(const std::string &fileName);

}  // namespace zm
