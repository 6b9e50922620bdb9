// The texts behind the edit controls: number reading and formats, the
// valid-character lists and the presets.
#include "shell/controls/ControlErrors.h"
#include "shell/controls/EditTypes.h"
#include "shell/controls/NumberText.h"

#include <gtest/gtest.h>

namespace zm {
namespace {

// The spelling decides the result here. The four zero texts in the loop must give kTypedZero,
// while "00", an empty text and a lone minus give plain 0.
TEST(NumberText, ReadsTheEditedNumber) {
  EXPECT_DOUBLE_EQ(ReadEditNumber("12-"), -12);  // the minus moves to the front
  EXPECT_DOUBLE_EQ(ReadEditNumber("1-2.5"), -12.5);
  EXPECT_DOUBLE_EQ(ReadEditNumber("12.50%"), 12.5);
  for (const char *zero : {"0", "0.00", "000.00", "0.000"}) EXPECT_DOUBLE_EQ(ReadEditNumber(zero), kTypedZero);
  EXPECT_DOUBLE_EQ(ReadEditNumber("00"), 0);
  EXPECT_DOUBLE_EQ(ReadEditNumber(""), 0);
  EXPECT_DOUBLE_EQ(ReadEditNumber("-"), 0);
  // A point with no digit, or a second point, throws, unlike the lone minus above, which reads as
  // 0.
  EXPECT_THROW(ReadEditNumber("."), EConvertError);
  EXPECT_THROW(ReadEditNumber("1.2.3"), EConvertError);
  try {
    // 400 nines come to about 1e400, past the double limit of about 1.8e308. The message quotes
    // only the first 40 characters and then dots, so its length stays bounded.
    ReadEditNumber(std::string(400, '9'));  // beyond a double: refused, never infinite
    FAIL();
  } catch (const EConvertError &e) {
    EXPECT_EQ(std::string(e.what()), "'" + std::string(40, '9') + "...' is not a valid floating point value");
  }
}

TEST(NumberText, FormatsAndRounds) {
  // Halves go away from zero here: 12.5 gives 13 and -12.5 gives -13. The double nearest to 2.675
  // lies just below it, yet 2.68 is expected, so plain binary rounding would fail. A value that
  // rounds to zero loses its minus sign.
  struct TRow {
    double Value;
    int Decimals;
    const char *Text;
  } rows[] = {{12.5, 0, "13"}, {-12.5, 0, "-13"}, {2.675, 2, "2.68"}, {0.0011, 0, "0"}, {0.0011, 2, "0.00"},
              {1234567.891, 2, "1234567.89"}, {-0.4, 0, "0"}};
  for (const auto &r : rows) EXPECT_EQ(FormatFixedDecimals(r.Value, r.Decimals), r.Text) << r.Value;

  EXPECT_EQ(FloatToStrFixed(1234.5, 6, 2), "1234.50");
  EXPECT_EQ(FloatToStrFixed(1234.567, 6, 2), "1234.57");
  EXPECT_EQ(FloatToStrFixed(1234.567, 5, 2), "1234.60");  // five significant digits first
  EXPECT_EQ(FloatToStrFixed(123456, 3, 0), "1.23E5");     // more integer digits than the precision
  EXPECT_EQ(FloatToStrFixed(0.0011, 0, 0), "0");

  EXPECT_EQ(FormatGeneral(1), "1");
  EXPECT_EQ(FormatGeneral(999.5), "999.5");
  EXPECT_EQ(FormatGeneral(-3), "-3");
  EXPECT_EQ(FormatGeneral(1e20), "1E20");
  EXPECT_EQ(FormatGeneral(1.5e-10), "1.5E-10");

  // The fraction rounds halves to even; values not above 0.005 stay.
  EXPECT_DOUBLE_EQ(RoundDecimals(12.125, 2, true), 12.12);
  // 12.125 and 12.375 are exact in binary, so both are true halves: the first goes down to the
  // even 12.12, the second up to the even 12.38.
  EXPECT_DOUBLE_EQ(RoundDecimals(12.375, 2, true), 12.38);
  // With the last argument false the whole fraction is dropped, giving 12 and not 12.99.
  EXPECT_DOUBLE_EQ(RoundDecimals(12.999, 2, false), 12);
  EXPECT_DOUBLE_EQ(RoundDecimals(-12.125, 2, true), -12.125);
  EXPECT_DOUBLE_EQ(RoundDecimals(0.0011, 2, true), 0.0011);
}

TEST(ValidChars, ReadsItemsRangesAndTheCommaItself) {
  // A comma standing where an item is due is the comma itself, so this reads as A..C, minus,
  // comma, point and x.
  auto set = ReadValidChars("A..C,-,,,.,x");
  ASSERT_TRUE(set);
  for (char c : std::string("ABC-,.x")) EXPECT_TRUE(set->Contains(c)) << c;
  for (char c : std::string("Da;")) EXPECT_FALSE(set->Contains(c)) << c;
  // "ab" is neither one character nor a range, and one bad item refuses the whole list.
  EXPECT_FALSE(ReadValidChars("A..Z,ab"));
  // The range runs from code 44 to 48, and the slash is 47.
  EXPECT_TRUE(ReadValidChars(",..0")->Contains('/'));  // a range that starts with the comma
  // An empty list is valid and gives an empty set, which differs from a refused list.
  EXPECT_TRUE(ReadValidChars("")->operator==(TCharSet()));
}

TEST(ValidChars, EveryPresetListReads) {
  // The loop ends at ntDec2, so a type added after it is not checked until this bound moves.
  for (int t = 0; t <= int(TNumericType::ntDec2); ++t) {
    const TEditPreset p = NumericTypePreset(TNumericType(t));
    if (p.ValidChars) {
      EXPECT_TRUE(ReadValidChars(*p.ValidChars)) << "numeric type " << t;
    }
  }
  for (int t = 0; t <= int(TATODataType::atWebAddress); ++t) {
    const TEditPreset p = ATODataTypePreset(TATODataType(t));
    if (p.ValidChars) {
      EXPECT_TRUE(ReadValidChars(*p.ValidChars)) << "ATO type " << t;
    }
  }
  // The lists hold their quoted characters, commas and quotation marks included.
  const TCharSet text = *ReadValidChars(*ATODataTypePreset(TATODataType::atText).ValidChars);
  for (char c : std::string("Az9!@$%&*()-=[];:'\",.? /")) EXPECT_TRUE(text.Contains(c)) << c;
  EXPECT_FALSE(text.Contains('#'));
  const TCharSet none = *ReadValidChars(*NumericTypePreset(TNumericType::ntNone).ValidChars);
  for (char c : std::string("`#_{}|\\,")) EXPECT_TRUE(none.Contains(c)) << c;
  EXPECT_FALSE(none.Contains('*'));
}

}  // namespace
}  // namespace zm
