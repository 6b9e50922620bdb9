/*
 * Exercises what the rules are built on: appending messages, converting dates, a current date that
 * can be fixed, and reading lists of values. Dates are whole days counted from 30 December 1899,
 * with 0 also serving as the answer for an unusable date. A fixed current date outlives the call
 * that sets it, so a test has to release it before others ask for the real one.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "validation/rules/RuleClock.h"
#include "validation/rules/RuleDates.h"
#include "validation/rules/RuleLists.h"
#include "validation/rules/RuleMessages.h"

namespace zm {
namespace {

TEST(AppendMessage, AppendsOnlyOnFailureAndBreaksWithOneCarriageReturn) {
  std::string messages = "x";
  EXPECT_FALSE(AppendMessage(false, true, "V1 - A", messages));
  EXPECT_EQ(messages, "x");
  EXPECT_TRUE(AppendMessage(true, true, "V1 - A", messages));
  EXPECT_EQ(messages, "xV1 - A\r");
  EXPECT_TRUE(AppendMessage(true, false, "V2 - (", "D", ")", messages));
  EXPECT_EQ(messages, "xV1 - A\rV2 - (D)");
}

// Unreadable text gives 0 instead of an exception, so a caller has to test for 0 before
// calculating with the result.
TEST(Date8ToDateTime, ReadsDayMonthYear) {
  struct Case {
    const char *Text;
    TDate Expected;
  } cases[] = {
      {"29022008", EncodeDate(2008, 2, 29)},
      {" 1012008", EncodeDate(2008, 1, 1)},  // the day " 1" reads as 1
      {"31122008", EncodeDate(2008, 12, 31)},
      {"29022007", 0},
      {"00012008", 0},
      {"31132008", 0},
      {"1234567", 0},
      {"", 0},
      {"-1012008", 0},  // a negative day
      {"01010000", 0},
      {"$1012008", 0},  // no hexadecimal parts
      {"0A012008", 0},
      {"010120080", 0},
  };
  for (const Case &c : cases) EXPECT_EQ(Date8ToDateTime(c.Text), c.Expected) << c.Text;
}

TEST(Dates, CountDaysFrom30December1899) {
  // This real day shares its number with the failure value, which is why DecodeDate refuses 0
  // further down.
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
  EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
  EXPECT_EQ(EncodeDate(2008, 2, 29), 39507);
  EXPECT_EQ(EncodeDate(1, 1, 1), -693593);
  EXPECT_EQ(EncodeDate(9999, 12, 31), 2958465);
  EXPECT_EQ(EncodeDate(10000, 1, 1), 0);
  EXPECT_EQ(EncodeDate(1900, 2, 29), 0);
  EXPECT_EQ(EncodeDate(2000, 2, 29), 36585);
  int32_t y = 0, m = 0, d = 0;
  ASSERT_TRUE(DecodeDate(39507, y, m, d));
  EXPECT_EQ(y * 10000 + m * 100 + d, 20080229);
  ASSERT_TRUE(DecodeDate(-693593, y, m, d));
  EXPECT_EQ(y * 10000 + m * 100 + d, 10101);
  EXPECT_FALSE(DecodeDate(0, y, m, d));
}

TEST(RuleClock, AFixedDateHoldsForItsScopeAndNests) {
  const TDate june = EncodeDate(2008, 6, 15);
  {
    // The object needs a name, because an unnamed temporary would release the date at the end of
    // the statement.
    TScopedToday fixed(june);
    EXPECT_EQ(Today(), june);
    {
      TScopedToday inner(june + 1);
      EXPECT_EQ(Today(), june + 1);
    }
    EXPECT_EQ(Today(), june);
  }
  // No scope object undoes this call, so ClearToday must follow or the date would leak into later
  // tests.
  SetToday(june - 1);
  EXPECT_EQ(Today(), june - 1);
  ClearToday();
}

TEST(RuleLists, ReadAndCompareExactly) {
  const TRuleList list = {"A", "", "b", "A"};
  EXPECT_EQ(ValueAt(list, 2), "b");
  // Index 4 is one past the end and reads as empty text, just like the real empty entry at index
  // 1.
  EXPECT_EQ(ValueAt(list, 4), "");
  EXPECT_EQ(CountOf(list, "A"), 2);
  EXPECT_EQ(CountOf(list, "a"), 0);
  EXPECT_TRUE(ListContains(list, "b"));
  EXPECT_FALSE(ListContains(list, "B"));
  EXPECT_EQ(CountNonEmpty(list), 3);
  EXPECT_FALSE(AllEmpty(list));
  EXPECT_TRUE(AllEmpty({}));
  EXPECT_TRUE(AllEmpty({"", ""}));
  EXPECT_TRUE(IsOneOf("MS", {"MRS", "MISS", "MS"}));
  EXPECT_FALSE(IsOneOf("ms", {"MRS", "MISS", "MS"}));
  EXPECT_TRUE(IsNoneOf("DR", {"MRS", "MISS", "MS"}));
  EXPECT_TRUE(AnyIsOneOf(list, {"x", "b"}));
  EXPECT_FALSE(AnyIsOneOf(list, {"x", "B"}));
}

// AnyValueBlank is true for a null pointer and for a list without entries, the reverse of an
// ordinary any-of search, which finds nothing there.
TEST(RuleLists, BlankTestsTrimAndTreatAnAbsentListAsBlank) {
  const TRuleList twoBlanks = {"  "};
  const TRuleList blankAndX = {" ", "x"};
  const TRuleList none;
  EXPECT_TRUE(AnyValueBlank(&twoBlanks));
  EXPECT_TRUE(AllValuesBlank(&twoBlanks));
  EXPECT_FALSE(AllValuesBlank(&blankAndX));
  EXPECT_TRUE(AnyValueBlank(&blankAndX));
  EXPECT_TRUE(AllValuesBlank(nullptr));
  EXPECT_TRUE(AnyValueBlank(nullptr));
  EXPECT_TRUE(AllValuesBlank(&none));
  EXPECT_TRUE(AnyValueBlank(&none));
  const TRuleList filled = {"a", "b"};
  EXPECT_FALSE(AnyValueBlank(&filled));
}

}  // namespace
}  // namespace zm

namespace zm {
namespace {

// Derives the date without using Today. tm_year counts from 1900 and tm_mon from 0, hence the
// additions.
TDate LocalDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// The clock answers the local date, asked again and again (it keeps the
// day's span), and a fixed date while one is set.
TEST(Today, IsTheLocalDateUnlessAFixedOneIsSet) {
  for (int i = 0; i < 3; ++i) {
    // Midnight may pass between these calls, so Today has to match the date read just before or
    // just after it.
    const TDate before = LocalDate(), today = Today(), after = LocalDate();
    EXPECT_TRUE(today == before || today == after) << today;
  }
  {
    TScopedToday fixed(EncodeDate(2008, 7, 1));
    EXPECT_EQ(Today(), EncodeDate(2008, 7, 1));
  }
  const TDate before = LocalDate(), today = Today(), after = LocalDate();
  EXPECT_TRUE(today == before || today == after) << today;
}

}  // namespace
}  // namespace zm
