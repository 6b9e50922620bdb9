// Tax identifier routines: check-digit tests and display masks of the Tax File
// Number (TFN), Australian Business Number (ABN), Document Identification
// Number (DIN), Australian Company Number / Registered Body Number (ACN/ARBN),
// Superannuation Fund Number (SFN) and employer group number (EGN); the
// keep-only-these-characters filter; a blank remover and an integer power.
// The routines keep no state and raise nothing of their own.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zm {

// A set of the 256 character codes, one bit per code; passed by value.
class TCharSet {
 public:
  constexpr TCharSet() = default;

  // The set of every character of Chars.
  static constexpr TCharSet Of(std::string_view Chars) {
    TCharSet s;
    for (char c : Chars) s.Include(static_cast<unsigned char>(c));
    return s;
  }
  // The set of the codes Lo to Hi, both included (empty when Lo > Hi).
  static constexpr TCharSet Range(unsigned char Lo, unsigned char Hi) {
    TCharSet s;
    for (unsigned c = Lo; c <= Hi; ++c) s.Include(static_cast<unsigned char>(c));
    return s;
  }

  constexpr void Include(unsigned char C) { bits_[C >> 6] |= uint64_t{1} << (C & 63); }
  constexpr void Exclude(unsigned char C) { bits_[C >> 6] &= ~(uint64_t{1} << (C & 63)); }
  constexpr bool Contains(unsigned char C) const { return (bits_[C >> 6] >> (C & 63)) & 1u; }

  // Union of two sets.
  constexpr TCharSet operator+(const TCharSet &Other) const {
    TCharSet s;
    for (int i = 0; i < 4; ++i) s.bits_[i] = bits_[i] | Other.bits_[i];
    return s;
  }
  constexpr bool operator==(const TCharSet &) const = default;

 private:
  std::array<uint64_t, 4> bits_{};
};

// The ten digits '0'..'9'.
inline constexpr TCharSet DigitChars = TCharSet::Range('0', '9');

// Base raised to Exponent, computed as e^(Exponent * ln Base) in extended
// precision. Base must be positive.
double PowerOf(int32_t Base, int32_t Exponent);

// The characters of Text that are members of CharSet, in their order.
std::string KeepChars(std::string_view Text, TCharSet CharSet);

// Removes every blank (code 32 only) from Text and returns the changed text.
std::string StripSpaces(std::string &Text);

// Check-digit tests: true when the identifier passes its test or the text is
// blank after trimming (codes 0 to 32). The argument is never changed.
bool IsValidABN(std::string_view Text);
bool IsValidTFN(std::string_view Text);
bool IsValidDIN(std::string_view Text);
bool IsValidACN(std::string_view Text);  // ACN and ARBN
bool IsValidSFN(std::string_view Text);
bool IsValidEGN(std::string_view Text);

// Display masks: blanks removed, filled with leading "0" to the mask's
// minimum length, grouped with one blank between groups.
std::string FormatABN(std::string_view Text);  // NN NNN NNN NNN
std::string FormatDIN(std::string_view Text);  // NN NNN NNN NNN
std::string FormatTFN(std::string_view Text);  // N NNN NNN / NN NNN NNN / NNN NNN NNN
std::string FormatACN(std::string_view Text);  // NNN NNN NNN
std::string FormatSFN(std::string_view Text);  // NNNN NNN NN
std::string FormatEGN(std::string_view Text);  // NNN NNN NN

}  // namespace zm
