/*
 * Checks number texts in both directions: tables pin what FloatToStr writes and which spellings
 * TryStrToFloat takes, then the two are chained to show a written text reads back as the same
 * double.
 */
#include <gtest/gtest.h>

#include <limits>

#include "fieldaccess/FloatText.h"

namespace zm {
namespace {

// Rounding to 15 digits turns 0.1 + 0.2 into 0.3, and negative zero loses its sign. The edge cases
// bracket the switch to an exponent: 999999999999999 and 0.0001 stay plain, 1e15 and 0.00001 do
// not.
TEST(FloatToStr, GeneralFormatWithFifteenDigits) {
  const struct {
    double value;
    const char *text;
  } cases[] = {
      {2.5, "2.5"},
      {-2.5, "-2.5"},
      {100, "100"},
      {0, "0"},
      {-0.0, "0"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {123456789012345.0, "123456789012345"},
      {999999999999999.0, "999999999999999"},
      {1e15, "1E15"},
      {1234567890123456.0, "1.23456789012346E15"},
      {0.0001, "0.0001"},
      {0.00012345, "0.00012345"},
      {0.00001, "1E-5"},
      {-1.5e-7, "-1.5E-7"},
      {1.5e300, "1.5E300"},
      {std::numeric_limits<double>::infinity(), "INF"},
      {-std::numeric_limits<double>::infinity(), "-INF"},
      {std::numeric_limits<double>::quiet_NaN(), "NAN"},
  };
  for (const auto &c : cases) EXPECT_EQ(FloatToStr(c.value), c.text) << c.text;
}

TEST(TryStrToFloat, ReadsOnlyPointDecimals) {
  const struct {
    const char *text;
    bool ok;
    double value;
  } cases[] = {
      {"2.5", true, 2.5},     {" -2.5 ", true, -2.5}, {"+3", true, 3},      {".5", true, 0.5},
      {"5.", true, 5},        {"1.5E3", true, 1500},  {"1e-2", true, 0.01}, {"2,5", false, 0},
      {"", false, 0},         {".", false, 0},        {"1e", false, 0},     {"1.2.3", false, 0},
      {"inf", false, 0},      {"nan", false, 0},      {"0x10", false, 0},   {"$10", false, 0},
      {"1 000", false, 0},    {"--1", false, 0},      {"1e999", false, 0},
  };
  for (const auto &c : cases) {
    // No case holds -99, so finding it afterwards proves that a refused text left the caller's
    // variable untouched.
    double v = -99;
    EXPECT_EQ(TryStrToFloat(c.text, v), c.ok) << '"' << c.text << '"';
    if (c.ok) EXPECT_EQ(v, c.value) << c.text;
    else EXPECT_EQ(v, -99) << c.text;
  }
}

TEST(FloatText, RoundTripsWhatItWrites) {
  // Exact equality needs values of at most 15 significant digits; 1.0 / 3 would be cut and come
  // back different.
  for (double v : {2.5, -0.125, 1e15, 1.5e-7, 123456.789, 1e-300}) {
    double back = 0;
    ASSERT_TRUE(TryStrToFloat(FloatToStr(v), back)) << v;
    EXPECT_EQ(back, v);
  }
}

}  // namespace
}  // namespace zm
