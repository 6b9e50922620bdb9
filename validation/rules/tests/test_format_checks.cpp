/*
 * Exercises checks that return true for unacceptable text, so false in a row means the text is
 * well formed. One table runs edge cases through a common signature, with small adapters fixing
 * the extra arguments of the money and decimal checks. A second test requires empty text to pass,
 * and a third compares four character sets, code by code, with ranges written out here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "validation/rules/FormatChecks.h"

namespace zm {
namespace {

struct FormatCase {
  // Names the check in the failure output, since a std::function cannot say which function it
  // holds.
  const char *Check;
  std::function<bool(std::string_view)> IsInvalid;
  std::string Text;
  bool Invalid;
};

bool Money(std::string_view t) { return IsInvalidMoney(t, false, false); }
// The first flag permits a capital /L suffix without demanding it; digits must still come before
// it.
bool MoneyL(std::string_view t) { return IsInvalidMoney(t, true, false); }
// The second flag makes cents compulsory: 12.50 passes, while 1250 and 12.5 fail.
bool MoneyC(std::string_view t) { return IsInvalidMoney(t, false, true); }
// The number is an exact count of decimals, not a maximum, so 1.5 and 1.500 both fail for 2.
bool Dec2(std::string_view t) { return IsInvalidDecimal(t, 2); }
bool Dec5(std::string_view t) { return IsInvalidDecimal(t, 5); }

// A leading blank is refused in a date but accepted in a time and an integer. Date8ToDateTime is
// more lenient here and reads " 1012008" as 1 January 2008.
TEST(FormatChecks, EdgeCases) {
  // A time may have 99 as its hour, but 60 minutes are too many, so 9959 passes and 1260 fails.
  // Integers must fit a signed 64-bit value, whose maximum 9223372036854775807 still passes.
  const FormatCase cases[] = {
      {"Date8", IsInvalidDate8, "29022008", false},
      {"Date8", IsInvalidDate8, " 1012008", true},  // a blank is no digit
      {"Date8", IsInvalidDate8, "01010000", true},
      {"Date8", IsInvalidDate8, "29022007", true},
      {"Date8", IsInvalidDate8, "31022008", true},
      {"Date8", IsInvalidDate8, "0101200", true},
      {"Date8", IsInvalidDate8, "01012008 ", true},

      {"Time4", IsInvalidTime4, "2359", false},
      {"Time4", IsInvalidTime4, "9900", false},
      {"Time4", IsInvalidTime4, "9959", false},
      {"Time4", IsInvalidTime4, "0000", false},
      {"Time4", IsInvalidTime4, " 930", false},
      {"Time4", IsInvalidTime4, "1260", true},
      {"Time4", IsInvalidTime4, "123", true},
      {"Time4", IsInvalidTime4, "12:0", true},
      {"Time4", IsInvalidTime4, "-130", true},
      {"Time4", IsInvalidTime4, "$A30", true},  // no hexadecimal halves
      {"Time4", IsInvalidTime4, "12x5", true},

      {"Dec2", Dec2, "0.00", false},
      {"Dec2", Dec2, "1234567890.12", false},
      {"Dec2", Dec2, "1.5", true},
      {"Dec2", Dec2, "1.500", true},
      {"Dec2", Dec2, ".50", true},
      {"Dec2", Dec2, "1.", true},
      {"Dec2", Dec2, "1", true},
      {"Dec2", Dec2, "+1.00", true},
      {"Dec2", Dec2, "1.0.0", true},
      {"Dec5", Dec5, "1.23456", false},
      {"Dec5", Dec5, "1.2345", true},

      {"$", Money, "1250", false},
      {"$", Money, "-1250", true},
      {"$", Money, "12.50", true},
      {"$", Money, "1250/L", true},
      {"$/L", MoneyL, "1250", false},
      {"$/L", MoneyL, "1250/L", false},
      {"$/L", MoneyL, "1250/l", true},
      {"$/L", MoneyL, "/L", true},
      {"$/L", MoneyL, "12.50/L", true},
      {"$/L", MoneyL, "1250/LL", true},
      {"$C", MoneyC, "12.50", false},
      {"$C", MoneyC, "12.5", true},
      {"$C", MoneyC, ".50", true},
      {"$C", MoneyC, "1250", true},
      {"$C", MoneyC, "12.50/L", true},
      {"$C", MoneyC, "12.5x", true},
      {"$C", MoneyC, "1.2.50", true},

      {"Question", IsInvalidQuestion, "Y", false},
      {"Question", IsInvalidQuestion, "N", false},
      {"Question", IsInvalidQuestion, "y", true},
      {"Question", IsInvalidQuestion, "Yes", true},
      {"Question", IsInvalidQuestion, "N ", true},

      {"Integer", IsInvalidInteger, "0", false},
      {"Integer", IsInvalidInteger, "-5", false},
      {"Integer", IsInvalidInteger, "12345678901", false},
      {"Integer", IsInvalidInteger, " 7", false},
      {"Integer", IsInvalidInteger, "+7", false},
      {"Integer", IsInvalidInteger, "9223372036854775807", false},
      {"Integer", IsInvalidInteger, "7 ", true},
      {"Integer", IsInvalidInteger, "12.5", true},
      {"Integer", IsInvalidInteger, "1e3", true},
      {"Integer", IsInvalidInteger, "ten", true},
      {"Integer", IsInvalidInteger, "99999999999999999999", true},
      {"Integer", IsInvalidInteger, "$1F", true},
      {"Integer", IsInvalidInteger, "0x10", true},
      {"Integer", IsInvalidInteger, "-", true},

      {"FreeText", IsInvalidFreeText, "a^b", true},
      {"FreeText", IsInvalidFreeText, "a~b", true},
      {"FreeText", IsInvalidFreeText, "<#\\{}>\x01\xC8", false},
  };
  for (const FormatCase &c : cases)
    EXPECT_EQ(c.IsInvalid(c.Text), c.Invalid) << c.Check << " of [" << c.Text << "]";
}

TEST(FormatChecks, EmptyTextPassesEveryCheck) {
  // The element type is deduced from the list, so these functions must share one signature; the
  // decimal and money checks take more arguments and are called separately.
  for (auto check : {IsInvalidText, IsInvalidNameText, IsInvalidAddressText, IsInvalidRestrictedNameText,
                     IsInvalidFreeText, IsInvalidDate8, IsInvalidTime4, IsInvalidQuestion, IsInvalidInteger})
    EXPECT_FALSE(check(""));
  for (int n = 2; n <= 5; ++n) EXPECT_FALSE(IsInvalidDecimal("", n));
  EXPECT_FALSE(IsInvalidMoney("", false, false));
  EXPECT_FALSE(IsInvalidMoney("", true, false));
  EXPECT_FALSE(IsInvalidMoney("", false, true));
}

// Every character code against the four character sets, as ranges of codes.
TEST(FormatChecks, CharacterSetsOfTheTextTypes) {
  struct Set {
    const char *Name;
    bool (*IsInvalid)(std::string_view);
    // Both ends of a range belong to it. In the Name set 41 is followed by 45, so codes 42 to 44
    // (asterisk, plus and comma) are refused.
    std::vector<std::pair<int, int>> Allowed;
  } sets[] = {
      {"RstdName", IsInvalidRestrictedNameText, {{32, 32}, {39, 39}, {45, 45}, {48, 57}, {65, 90}, {97, 122}}},
      {"Address", IsInvalidAddressText, {{32, 32}, {38, 41}, {45, 45}, {47, 57}, {65, 90}, {97, 122}}},
      {"Text", IsInvalidText, {{32, 34}, {36, 42}, {44, 59}, {61, 61}, {63, 91}, {93, 93}, {97, 122}}},
      {"Name", IsInvalidNameText, {{32, 41}, {45, 59}, {61, 61}, {63, 93}, {95, 125}}},
  };
  for (const Set &s : sets) {
    // An unsigned char counter would wrap from 255 to 0 and the loop would not end.
    for (int code = 0; code < 256; ++code) {
      bool allowed = false;
      for (auto [lo, hi] : s.Allowed) allowed = allowed || (code >= lo && code <= hi);
      // A and b belong to each of the four sets, so the last character alone decides. The
      // std::string keeps code 0 as a real character. Codes from 128 up can become negative as
      // char and must still be refused, since the highest range ends at 125.
      const std::string text = std::string("Ab") + static_cast<char>(code);
      EXPECT_EQ(s.IsInvalid(text), !allowed) << s.Name << " code " << code;
    }
  }
  EXPECT_TRUE(IsInvalidText("#"));
  EXPECT_TRUE(IsInvalidText("_"));
  EXPECT_FALSE(IsInvalidText("\""));
  EXPECT_TRUE(IsInvalidNameText("*"));
  EXPECT_TRUE(IsInvalidNameText(","));
  EXPECT_FALSE(IsInvalidNameText("#_"));
  EXPECT_TRUE(IsInvalidAddressText("."));
  EXPECT_TRUE(IsInvalidAddressText(","));
  EXPECT_TRUE(IsInvalidRestrictedNameText("."));
  EXPECT_TRUE(IsInvalidRestrictedNameText("&"));
}

}  // namespace
}  // namespace zm
