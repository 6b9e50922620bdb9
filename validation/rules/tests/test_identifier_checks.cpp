/*
 * Pins how tax file, tax agent, company and business numbers are validated, how test identifiers
 * are looked up and which offices a gateway accepts. Polarity follows the name: IsInvalid
 * functions return true for a bad value, the others for a good or matching one. Treatment of
 * blanks, short numbers and empty text differs between them. The table test links both halves by
 * running stored entries through the validity checks.
 */
#include <gtest/gtest.h>

#include <string>

#include "validation/rules/IdentifierChecks.h"
#include "validation/rules/TestIdentifiers.h"

namespace zm {
namespace {

// With nine digits the weights are 1, 4, 3, 7, 5, 8, 6, 9 and 10, so 123456782 sums to 253, which
// is 23 times 11; ending in 9 it sums to 323 and fails.
TEST(IsValidFileNumber, WeighsSevenToNineDigits) {
  struct Case {
    const char *Text;
    bool Valid;
  } cases[] = {
      {"", true},
      {"123456782", true},
      {"12345677", true},
      {"1000001", true},
      {"023456789", false},  // first character 0
      {"12345678", false},
      {"1234567890", false},
      {"123456", false},
      {"123456789", false},
      {"12 345 67", false},
      // A letter or blank is no digit, even where weighing it as 0 would give
      // a sum divisible by 11 (1A0000001 as 100000001).
      {"1A0000001", false},
      {"1 0000001", false},
      {"12345677 ", false},
      {" 12345677", false},
  };
  for (const Case &c : cases) EXPECT_EQ(IsValidFileNumber(c.Text), c.Valid) << "[" << c.Text << "]";
}

// Characters other than digits are dropped before zeros are added on the left, so 13000 and 000-13
// 000 both become 00013000.
TEST(IsInvalidTaxAgentNumber, PadsToEightDigits) {
  EXPECT_FALSE(IsInvalidTaxAgentNumber("13000"));
  EXPECT_FALSE(IsInvalidTaxAgentNumber("00013000"));
  EXPECT_FALSE(IsInvalidTaxAgentNumber("000-13 000"));
  EXPECT_TRUE(IsInvalidTaxAgentNumber("0"));
  EXPECT_TRUE(IsInvalidTaxAgentNumber("00000000"));
  EXPECT_TRUE(IsInvalidTaxAgentNumber("ABC"));
  EXPECT_TRUE(IsInvalidTaxAgentNumber(""));
  EXPECT_TRUE(IsInvalidTaxAgentNumber("13001"));
  // Only the first eight digits are weighed.
  EXPECT_EQ(IsInvalidTaxAgentNumber("123456789"), IsInvalidTaxAgentNumber("12345678"));
  EXPECT_FALSE(IsInvalidTaxAgentNumber("000130009"));
}

TEST(IsInvalidACN, CheckDigit) {
  EXPECT_FALSE(IsInvalidACN("000000019"));
  EXPECT_FALSE(IsInvalidACN("004085616"));
  EXPECT_FALSE(IsInvalidACN("004 085 616"));
  EXPECT_FALSE(IsInvalidACN("19"));  // padded to 000000019
  EXPECT_TRUE(IsInvalidACN("004085617"));
  // The arithmetic alone would accept this, with sum 0 and check digit 0, so all zeros need a
  // refusal of their own.
  EXPECT_TRUE(IsInvalidACN("000000000"));
  EXPECT_TRUE(IsInvalidACN("000000001"));
  EXPECT_TRUE(IsInvalidACN(""));
  EXPECT_TRUE(IsInvalidACN("ABC"));
}

TEST(IsAllDigits, UntrimmedDigitsOnly) {
  EXPECT_TRUE(IsAllDigits("0123"));
  EXPECT_FALSE(IsAllDigits(""));
  EXPECT_FALSE(IsAllDigits("  "));
  EXPECT_FALSE(IsAllDigits(" 123"));
  EXPECT_FALSE(IsAllDigits("123 "));
  EXPECT_FALSE(IsAllDigits("12a"));
}

// The first digit is lowered by one before weighing, and the sum must divide by 89: 84111122223
// gives 267, or 3 times 89, and 01300000000 gives -10 + 1 + 9. Blank text passes, but letters
// without digits fail.
TEST(IsValidELSABN, DropsEverythingButDigits) {
  struct Case {
    const char *Text;
    bool Valid;
  } cases[] = {
      {"", true},
      {" ", true},
      {"84111122223", true},
      {"84 111 122 223", true},
      {"A84111122223", true},
      {"01300000000", true},  // the sum is 0
      {"84111122224", false},
      {"8411112222", false},
      {"841111222231", false},
      {"00000000000", false},
      {"ABN", false},
  };
  for (const Case &c : cases) EXPECT_EQ(IsValidELSABN(c.Text), c.Valid) << "[" << c.Text << "]";
}

TEST(TestIdentifiers, MatchTheirDigitsAgainstTheTables) {
  EXPECT_TRUE(IsTestTFN("999 999 507"));
  EXPECT_TRUE(IsTestTFN("100000001"));
  EXPECT_TRUE(IsTestTFN("11111111"));
  EXPECT_TRUE(IsTestTFN("1405340"));
  // Membership decides, not the check sum: 2 + 20 = 22 divides by 11, yet this number is not in
  // the table.
  EXPECT_FALSE(IsTestTFN("200000002"));
  EXPECT_FALSE(IsTestTFN(""));
  EXPECT_TRUE(IsTestTaxAgentNumber("00013000"));
  EXPECT_TRUE(IsTestTaxAgentNumber("000 13 294"));
  EXPECT_FALSE(IsTestTaxAgentNumber("13000"));  // the table holds 00013000
  EXPECT_TRUE(IsTestABN("84 111 122 223"));
  EXPECT_TRUE(IsTestABN("13222255556"));
  EXPECT_FALSE(IsTestABN("84111122224"));
  EXPECT_FALSE(IsTestABN("ABN"));
}

// The tables are data; every entry has the shape of its kind and no more
// entries than the published tables hold.
TEST(TestIdentifiers, TablesHoldWellFormedEntries) {
  // This is true for empty text too, so the size conditions below are what keep empty entries out.
  auto allDigits = [](std::string_view s) { return s.find_first_not_of("0123456789") == std::string_view::npos; };
  EXPECT_LE(static_cast<int>(TestTaxFileNumbers().size()), kTestTaxFileNumberCount);
  for (std::string_view tfn : TestTaxFileNumbers()) {
    EXPECT_TRUE(allDigits(tfn) && tfn.size() >= 7 && tfn.size() <= 9) << tfn;
    EXPECT_TRUE(IsValidFileNumber(tfn)) << tfn;
  }
  EXPECT_LE(static_cast<int>(TestTaxAgentNumbers().size()), kTestTaxAgentNumberCount);
  for (std::string_view tan : TestTaxAgentNumbers()) {
    EXPECT_TRUE(allDigits(tan) && tan.size() == 8 && tan.starts_with("00013")) << tan;
    EXPECT_FALSE(IsInvalidTaxAgentNumber(tan)) << tan;
  }
  EXPECT_LE(static_cast<int>(TestABNs().size()), kTestABNCount);
  for (std::string_view abn : TestABNs()) {
    EXPECT_TRUE(allDigits(abn) && abn.size() == 11) << abn;
    EXPECT_TRUE(IsValidELSABN(abn)) << abn;
  }
}

// ATOTEST accepts an arbitrary or empty office, also in small letters. Otherwise the office
// depends on the gateway: WAY suits ATOADE but not ATOPER.
TEST(IsValidGateway, ChecksTheOfficeOfTheGatewayCity) {
  EXPECT_TRUE(IsValidGateway("ATOTEST", "anything"));
  EXPECT_TRUE(IsValidGateway("atotest", ""));
  EXPECT_TRUE(IsValidGateway("ATOADE", "WAY"));
  EXPECT_FALSE(IsValidGateway("ATOADE", "NOT-AN-OFFICE"));
  EXPECT_FALSE(IsValidGateway("ATOPER", "WAY"));
  EXPECT_FALSE(IsValidGateway("", ""));
}

}  // namespace
}  // namespace zm
