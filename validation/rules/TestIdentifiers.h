// The tax office's published ELS test identifiers, as data: tax file numbers,
// tax agent numbers (with their leading zeros) and ABNs, digits only.
#pragma once

#include <span>
#include <string_view>

namespace zm {

std::span<const std::string_view> TestTaxFileNumbers();
std::span<const std::string_view> TestTaxAgentNumbers();
std::span<const std::string_view> TestABNs();

// The sizes of the complete published tables.
inline constexpr int kTestTaxFileNumberCount = 198;  // 54 of 9 digits, 126 of 8, 18 of 7
inline constexpr int kTestTaxAgentNumberCount = 28;
inline constexpr int kTestABNCount = 14;

}  // namespace zm
