/*
 * Pins down the edges of the text helpers: which bytes are trimmed, which letters fold, and where
 * the integer readers stop accepting. The general and the decimal reader get overlapping inputs,
 * so that their difference over hexadecimal shows.
 */
#include "base/Text.h"

#include <gtest/gtest.h>

using namespace zm;

TEST(Text, TrimRemovesControlCodesAndBlanks) {
  // The explicit length 10 counts every byte, control codes included.
  EXPECT_EQ(Trim(std::string("\x01 \tab c\r\n ", 10)), "ab c");
  EXPECT_EQ(Trim(""), "");
  EXPECT_EQ(TrimLeft("  a "), "a ");
  EXPECT_EQ(TrimRight("  a "), "  a");
}

TEST(Text, CaseMapsOnlyAsciiLetters) {
  EXPECT_EQ(UpperCase("ab\xe9z1"), "AB\xe9Z1");
  EXPECT_EQ(LowerCase("AB\xc9Z1"), "ab\xc9z1");
  EXPECT_TRUE(SameText("Abc", "aBC"));
  // These two bytes differ by 32 as ASCII letter pairs do, yet must not fold.
  EXPECT_FALSE(SameText("\xe9", "\xc9"));
  EXPECT_LT(CompareText("abc", "ABD"), 0);
  EXPECT_GT(CompareText("abcd", "ABC"), 0);
  EXPECT_TRUE(StartsText("hkey_", "HKEY_CURRENT_USER"));
  EXPECT_FALSE(StartsText("HKEY_CURRENT_USERS", "HKEY_CURRENT_USER"));
  // The literal is split because "\x01a" would be read as one longer hexadecimal escape.
  EXPECT_EQ(TrimView(" \x01" "a b\t"), "a b");
}

TEST(Text, GeneralIntegerReading) {
  // The rows pair each limit with its first refused neighbour; value is ignored where ok is false.
  struct Case { const char *text; bool ok; int32_t value; } cases[] = {
      {"12", true, 12},          {"  -7", true, -7},         {"+0", true, 0},
      {"-00", true, 0},          {"$1F", true, 31},          {"0x10", true, 16},
      {"X10", true, 16},         {"-$10", true, -16},        {"$FFFFFFFF", true, -1},
      {"2147483647", true, 2147483647},                      {"-2147483648", true, INT32_MIN},
      {"2147483648", false, 0},  {"$100000000", false, 0},   {"", false, 0},
      {" ", false, 0},           {"-", false, 0},            {"0x", false, 0},
      {"12 ", false, 0},         {"1.5", false, 0},          {"\t5", false, 0},
  };
  for (const auto &c : cases) {
    int32_t v = 99;
    EXPECT_EQ(TryStrToInt(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
  EXPECT_EQ(StrToIntDef("abc", -3), -3);
  int64_t big = 0;
  EXPECT_TRUE(TryStrToInt64("9223372036854775807", big));
  EXPECT_FALSE(TryStrToInt64("9223372036854775808", big));
}

TEST(Text, DecimalReadingRefusesHexadecimal) {
  int32_t v = 0;
  EXPECT_TRUE(TryStrToDecimalInt(" -12", v));
  EXPECT_EQ(v, -12);
  for (const char *bad : {"$1F", "0x10", "x1", "1e3", ""}) EXPECT_FALSE(TryStrToDecimalInt(bad, v)) << bad;
}
