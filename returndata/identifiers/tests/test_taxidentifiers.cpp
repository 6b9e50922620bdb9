/*
 * Tests the identifier checks, the display masks and the small text and power helpers. The checks
 * share one signature, so function pointers let a single loop run cases for different identifiers.
 * Rules common to the six checks are tested over kAllChecks, and the individual rules through
 * tables of text and expected result. The valid numbers are built to satisfy the check sums, so
 * altering a digit in one usually turns it invalid.
 */
#include "returndata/identifiers/TaxIdentifiers.h"

#include <gtest/gtest.h>

#include <string>

namespace zm {
namespace {

using CheckFn = bool (*)(std::string_view);

struct CheckCase {
  const char *Name;
  CheckFn Check;
};

// A new check belongs in this table, so that the rules for blank text and a lone zero are applied
// to it as well.
const CheckCase kAllChecks[] = {
    {"ABN", IsValidABN}, {"TFN", IsValidTFN}, {"DIN", IsValidDIN},
    {"ACN", IsValidACN}, {"SFN", IsValidSFN}, {"EGN", IsValidEGN},
};

TEST(TaxIdentifiers, BlankTextPassesAndZeroFailsEveryCheck) {
  for (const CheckCase &c : kAllChecks) {
    // Adds the identifier's name to any failure in this pass; the expectations themselves would
    // not show which check failed.
    SCOPED_TRACE(c.Name);
    EXPECT_TRUE(c.Check(""));
    EXPECT_TRUE(c.Check("   "));
    // Tabs and line ends count as blank when they are all the text holds, although a tab between
    // digits makes a TFN invalid.
    EXPECT_TRUE(c.Check(" \t\r\n "));
    EXPECT_FALSE(c.Check("0"));
    EXPECT_FALSE(c.Check(" 0 "));
  }
}

struct IdCase {
  CheckFn Check;
  const char *Text;
  bool Valid;
};

// Most failing cases break one rule: a wrong check digit, a wrong length or a leading zero. The
// ABN 10000000000 passes because its first digit less one is 0 and the rest are zeros, so the sum
// is 0. The DIN 12345673 fails for having eight digits, before any filling takes place.
TEST(TaxIdentifiers, CheckDigits) {
  const IdCase cases[] = {
      // ABN: digits only are weighed; the first 11 count.
      {IsValidABN, "23456789050", true},
      {IsValidABN, "23 456 789 050", true},
      {IsValidABN, "23456789051", false},
      {IsValidABN, "10000000000", true},
      {IsValidABN, "234567890501", true},
      {IsValidABN, "2345678905", false},
      {IsValidABN, "03456789050", false},
      // TFN: 7 to 9 digits after blanks are removed.
      {IsValidTFN, "123456782", true},
      {IsValidTFN, "123 456 782", true},
      {IsValidTFN, "12345677", true},
      {IsValidTFN, "123456783", false},
      {IsValidTFN, "0123456", false},
      {IsValidTFN, "123456", false},
      {IsValidTFN, "1234567820", false},
      {IsValidTFN, "12 345 678 20", false},
      // DIN: up to 11 digits, filled with leading zeros, last two moved to the front.
      {IsValidDIN, "123456735", true},
      {IsValidDIN, "123 456 735", true},
      {IsValidDIN, "123456736", false},
      {IsValidDIN, "12345673", false},
      {IsValidDIN, "001234567350", false},
      // ACN/ARBN
      {IsValidACN, "123456780", true},
      {IsValidACN, "123 456 780", true},
      {IsValidACN, "123456781", false},
      {IsValidACN, "000000000", false},
      {IsValidACN, "12345678", false},
      // SFN: remainder 10 wants a ninth digit of 0.
      {IsValidSFN, "123456780", true},
      {IsValidSFN, "123456781", false},
      {IsValidSFN, "1234 567 80", true},
      // EGN
      {IsValidEGN, "12345677", true},
      {IsValidEGN, "123 456 77", true},
      {IsValidEGN, "12345678", false},
      {IsValidEGN, "00000000", false},
      {IsValidEGN, "1234567", false},
      {IsValidEGN, "123456770", false},
  };
  for (const IdCase &c : cases) EXPECT_EQ(c.Check(c.Text), c.Valid) << c.Text;
}

// A character that is not a digit (blanks aside) makes these numbers invalid,
// even where it would otherwise count as a zero and pass the weighted sum.
TEST(TaxIdentifiers, NonDigitCharactersAreRefused) {
  // In the first case "A" would weigh 0, leaving 1 * 10 + 1 = 11, which is divisible by 11; the
  // digit test alone refuses it. The tab case fails because blank removal takes out code 32 and
  // nothing else.
  const IdCase cases[] = {
      {IsValidTFN, "1A0000001", false},   // would weigh as 100000001
      {IsValidTFN, "100000001", true},    // control case: the digits alone pass
      {IsValidTFN, "+123456782", false},
      {IsValidTFN, "123-456-782", false},
      {IsValidTFN, "123\t456782", false},
      {IsValidACN, "X23456780", false},
      {IsValidACN, "1234567.0", false},
      {IsValidSFN, "12345678A", false},
      {IsValidEGN, "1234567A", false},
      {IsValidDIN, "123456735X", false},
      {IsValidDIN, "123-456-735", false},
  };
  for (const IdCase &c : cases) EXPECT_EQ(c.Check(c.Text), c.Valid) << c.Text;
}

TEST(TaxIdentifiers, ChecksLeaveTheirArgumentAlone) {
  // Contains blanks on purpose: the check strips them from its own copy, and a change to the
  // caller's text would show here.
  std::string text = "123 456 782";
  EXPECT_TRUE(IsValidTFN(text));
  EXPECT_EQ(text, "123 456 782");
}

struct MaskCase {
  std::string (*Format)(std::string_view);
  const char *Text;
  const char *Expected;
};

// Except for the TFN, short numbers are filled with zeros on the left: the EGN 123456 becomes
// 00123456 and then "001 234 56". A TFN of unsuitable length is returned without grouping. An ABN
// of twelve digits loses its last one, as the groups cover eleven.
TEST(TaxIdentifiers, DisplayMasks) {
  const MaskCase cases[] = {
      {FormatABN, "12345", "00 000 012 345"},
      {FormatABN, "23456789050", "23 456 789 050"},
      {FormatABN, "23 456 789 050", "23 456 789 050"},
      {FormatABN, "234567890501", "23 456 789 050"},
      {FormatABN, "", ""},
      {FormatABN, "   ", ""},
      {FormatDIN, "123456735", "00 123 456 735"},
      {FormatTFN, "12345", "12345"},
      {FormatTFN, "1234567", "1 234 567"},
      {FormatTFN, "12345677", "12 345 677"},
      {FormatTFN, "123456782", "123 456 782"},
      {FormatTFN, "1 2345 6782", "123 456 782"},
      {FormatTFN, "1234567820", "1234567820"},
      {FormatACN, "1234", "000 001 234"},
      {FormatSFN, "123456780", "1234 567 80"},
      {FormatEGN, "123456", "001 234 56"},
  };
  for (const MaskCase &c : cases) EXPECT_EQ(c.Format(c.Text), c.Expected) << c.Text;
}

TEST(TaxIdentifiers, KeepCharsAndStripSpaces) {
  EXPECT_EQ(KeepChars("A-1 b2", DigitChars), "12");
  EXPECT_EQ(KeepChars("", DigitChars), "");
  // The letters range of the printout: capitals, the six characters between
  // "Z" and "a", and small letters.
  EXPECT_EQ(KeepChars("Ro_ad 12\x80[x]", TCharSet::Range('A', 'z')), "Ro_ad[x]");
  // The lengths are passed explicitly because both texts contain a zero character, at which a
  // plain C string would end. The case also covers the lowest and highest character codes, 0 and
  // 255.
  EXPECT_EQ(KeepChars(std::string("a\0b\xff", 4), TCharSet::Of(std::string("\0\xff", 2))),
            std::string("\0\xff", 2));

  std::string text = " 1 2\t3 ";
  // Both the returned text and the argument are checked, since the function changes its argument
  // too. The tab stays.
  EXPECT_EQ(StripSpaces(text), "12\t3");
  EXPECT_EQ(text, "12\t3");
}

TEST(TaxIdentifiers, PowerOfTenIsExactForDecimalPlaces) {
  double expected = 1;
  // The comparison is exact. Multiplying by 10 is free of rounding up to 10^15, which lies below
  // 2^53, so expected is a true reference.
  for (int n = 0; n <= 15; ++n, expected *= 10) EXPECT_EQ(PowerOf(10, n), expected) << n;
  // Uses the tolerant comparison, which allows a difference of a few units in the last place.
  EXPECT_DOUBLE_EQ(PowerOf(2, -1), 0.5);
}

}  // namespace
}  // namespace zm
