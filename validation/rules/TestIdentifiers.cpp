// The tax office's published ELS test identifiers, one per line, digits only.
// The tables are incomplete: they hold the entries known to this system, and
// the missing ones are added here as lines when they are supplied.
#include "validation/rules/TestIdentifiers.h"

namespace zm {

namespace {

constexpr std::string_view kTestTaxFileNumbers[] = {
    // nine digits
    "100000001",
    "300000003",
    "999999507",
    "999999992",
    // eight digits
    "10000001",
    "11111111",
    "70091946",
    // seven digits
    "1000001",
    "1405340",
};

constexpr std::string_view kTestTaxAgentNumbers[] = {
    "00013000",
    "00013016",
    "00013294",
};

constexpr std::string_view kTestABNs[] = {
    "13222255556",
    "84111122223",
    "98111133334",
};

}  // namespace

std::span<const std::string_view> TestTaxFileNumbers() { return kTestTaxFileNumbers; }
std::span<const std::string_view> TestTaxAgentNumbers() { return kTestTaxAgentNumbers; }
std::span<const std::string_view> TestABNs() { return kTestABNs; }

}  // namespace zm
