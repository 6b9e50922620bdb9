/*
 * Checks the validation of single values by data type at three levels. The rule routines are run
 * from a table with their exact messages. DataTypeRule is then tested for choosing the right rule
 * and for what it does to the code and message it is handed, and DataTypeSurelyValid is compared
 * with it over many values. The last tests fix the special cases: empty values, free text and
 * unknown types.
 */
#include <gtest/gtest.h>

#include <string>

#include "validation/rules/DataTypeRule.h"
#include "validation/rules/DataTypeRules.h"
#include "validation/rules/tests/RuleCases.h"

namespace zm {
namespace {

using test::TRuleCase;

// value and description
template <auto Rule>
auto VD(std::string Value, std::string Description = "Field") {
  // The inputs are held as copies inside the lambda, so the case stays valid until the table is
  // run.
  return [=](std::string &M, bool L) { return Rule(Value, Description, M, L); };
}

// Passing and failing values lie close together, so each pair marks a border. 29022008 is a leap
// day while 31022008 cannot exist, 2359 is a time while 1260 has minute 60, and "1.25" is good for
// two decimals but not for three. For V44 a blank may lead but not follow, and
// 99999999999999999999 is beyond 64 bits.
TEST(DataTypeRules, PassingAndFailingValues) {
  // V7 takes a maximum length, where 0 means no limit, and V71 takes no description, so both are
  // called through their own lambdas instead of VD.
  test::RunRuleCases({
      {"V7 at the maximum", [](std::string &M, bool L) { return RuleV7("Name", "12345678", 8, M, L); }, ""},
      {"V7 over the maximum", [](std::string &M, bool L) { return RuleV7("Name", "123456789", 8, M, L); },
       "V7 - Maximum field length of 8 exceeded (Name)"},
      {"V7 without a maximum", [](std::string &M, bool L) { return RuleV7("Name", "123456789", 0, M, L); }, ""},
      {"V9 ok", VD<RuleV9>("Smith \"Jr\""), ""},
      {"V9 bad", VD<RuleV9>("A#1"), "V9 - Invalid text characters (Field)"},
      {"V11 ok", VD<RuleV11>("29022008"), ""},
      {"V11 bad", VD<RuleV11>("31022008"),
       "V11 - Value for data type Date8 is not in the format DDMMCCYY or it is not a valid date (Field)"},
      {"V12 ok", VD<RuleV12>("2359"), ""},
      {"V12 bad", VD<RuleV12>("1260"), "V12 - Value for data type Time4 is not in the format of HHMM (Field)"},
      {"V13 ok", VD<RuleV13>("1.25"), ""},
      {"V13 bad", VD<RuleV13>("1.5"), "V13 - Value for data type Dec2 is not in the format nnnnnnnn.nn (Field)"},
      {"V14 ok", VD<RuleV14>("1.250"), ""},
      {"V14 bad", VD<RuleV14>("1.25"), "V14 - Value for data type Dec3 is not in the format n.nnn (Field)"},
      {"V15 ok", VD<RuleV15>("O'Brien-Smith 2"), ""},
      {"V15 bad", VD<RuleV15>("Smith & Co"), "V15 - Invalid restricted name text characters (Field)"},
      {"V23 ok", VD<RuleV23>("1250"), ""},
      {"V23 bad", VD<RuleV23>("-1250"),
       "V23 - Value for data type $ is not in the form nnnnnnnn where n is a digit 0-9 (Field)"},
      {"V31 ok", VD<RuleV31>("1.25000"), ""},
      {"V31 bad", VD<RuleV31>("1.2500"), "V31 - Value for data type Dec5 is not in the format n.nnnnn  (Field)"},
      {"V37 ok", VD<RuleV37>("1.2500"), ""},
      {"V37 bad", VD<RuleV37>("1.25"), "V37 - Value for data type Dec4 is not in the format nnnn.nnnn (Field)"},
      {"V38 ok", VD<RuleV38>("12.50"), ""},
      {"V38 bad", VD<RuleV38>("1250"),
       "V38 - Value for data type $c is not in the form nnnnnnnn.nn where n is a digit 0-9 (Field)"},
      {"V40 ok", VD<RuleV40>("1250/L"), ""},
      {"V40 bad", VD<RuleV40>("1250/l"),
       "V40 - Value for data type $/L is not in the form nnnnnnnn with optional /L appended (Field)"},
      {"V42 ok", VD<RuleV42>("Smith_#1"), ""},
      {"V42 bad", VD<RuleV42>("Smith, J"), "V42 - Invalid name text characters (Field)"},
      {"V43 ok", VD<RuleV43>("Y"), ""},
      {"V43 small y", VD<RuleV43>("y"), "V43 - Value for data type Question (Field) is not [Y, N, NULL]"},
      {"V43 Yes", VD<RuleV43>("Yes"), "V43 - Value for data type Question (Field) is not [Y, N, NULL]"},
      {"V44 ok", VD<RuleV44>("-5"), ""},
      {"V44 leading blank", VD<RuleV44>(" 7"), ""},
      {"V44 64 bits", VD<RuleV44>("12345678901"), ""},
      {"V44 trailing blank", VD<RuleV44>("7 "), "V44 - Invalid integer field (Field)"},
      {"V44 fraction", VD<RuleV44>("12.5"), "V44 - Invalid integer field (Field)"},
      {"V44 too long", VD<RuleV44>("99999999999999999999"), "V44 - Invalid integer field (Field)"},
      {"V44 hexadecimal $", VD<RuleV44>("$1F"), "V44 - Invalid integer field (Field)"},
      {"V44 hexadecimal 0x", VD<RuleV44>("0x10"), "V44 - Invalid integer field (Field)"},
      {"V71 ok", [](std::string &M, bool L) { return RuleV71("12/3 King's Rd (rear)", M, L); }, ""},
      {"V71 bad", [](std::string &M, bool L) { return RuleV71("12 King St.", M, L); },
       "V71 - Invalid address text characters"},
  });
}

// Each bad value breaks the rule of its own type, so a type joined to the wrong rule shows up as a
// wrong code. Free text is left out because it has no code and is tested on its own below.
TEST(DataTypeRule, PicksTheRuleOfEachType) {
  struct Case {
    TELSDataType Type;
    const char *Bad;
    const char *Code;
  } cases[] = {
      {edtInteger, "x", "V44"},   {edtNameText, "*", "V42"}, {edtAddressText, ".", "V71"},
      {edtRstdNameText, "&", "V15"}, {edtText, "#", "V9"},   {edtQuestion, "y", "V43"},
      {edtDate8, "31022008", "V11"}, {edtDollar, "1.5", "V23"}, {edtDollarL, "/L", "V40"},
      {edtDollarC, "1", "V38"},   {edtTime4, "1260", "V12"}, {edtDec2, "1", "V13"},
      {edtDec3, "1", "V14"},      {edtDec4, "1", "V37"},     {edtDec5, "1", "V31"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Code);
    // The code starts as "old" to prove that DataTypeRule overwrites it.
    std::string code = "old", messages;
    EXPECT_TRUE(DataTypeRule("D", c.Bad, c.Type, code, messages));
    EXPECT_EQ(code, c.Code);
    EXPECT_TRUE(messages.starts_with(std::string(c.Code) + " - ")) << messages;
    // Unlike a bare rule routine, DataTypeRule takes no AddLineBreak argument; the message of a
    // coded type ends with the carriage return.
    EXPECT_EQ(messages.back(), '\r');
    EXPECT_EQ(DataTypeCode(c.Type), c.Code);
  }
}

// The quick test never passes a value the type's rule finds fault with.
TEST(DataTypeRule, SurelyValidOnlyWhereTheRuleFindsNothing) {
  // The values gather around the borders: numbers too long for 64 bits, the signs @ and [ that
  // stand next to A and Z, bytes above 127, and capital texts of eight and nine letters. "\xC1" is
  // kept apart from "BCD" because the hexadecimal escape would otherwise take in the B.
  const char *Values[] = {"12", "007", "999999999999999999", "9999999999999999999", "1234567890123456789012",
                          "-1", "+1", "1 ", " 1", "1.5", "x", "ROAD", "road", "A B", "#", "a^b", "~", "é",
                          "O'Brien", "1/L", "01072008", "Y", "\t", "Z", "AZ", "ROAD^", "ROA#", "@AB", "AB[",
                          "ABCDEFGH", "ABCDEFG\x80", "\xC1" "BCD", "ABCDEFGHI", "AB\x01"};
  for (int t = 0; t < 16; ++t)
    for (const char *Value : Values) {
      const auto Type = static_cast<TELSDataType>(t);
      // Only one direction is promised. When the quick test says no, the value may still be valid,
      // so there is nothing to compare.
      if (!DataTypeSurelyValid(Type, Value)) continue;
      std::string code, messages;
      EXPECT_FALSE(DataTypeRule("D", Value, Type, code, messages)) << t << " " << Value;
      EXPECT_EQ(messages, "") << t << " " << Value;
    }
  // These two keep the loop above from passing for nothing, as it would if the quick test always
  // said no.
  EXPECT_TRUE(DataTypeSurelyValid(edtInteger, "12"));
  EXPECT_TRUE(DataTypeSurelyValid(edtText, "ROAD"));
  // Each byte of a capital-letters value is tested: one byte off at each place.
  for (std::size_t Size = 1; Size <= 8; ++Size)
    for (std::size_t At = 0; At < Size; ++At)
      for (const char Off : {'@', '[', '^', '\x80', '\xC1', '\xDA', '\0'}) {
        // Sizes 1 to 8 give 36 places, and seven odd bytes at each make 252 values. The string
        // keeps its length even when the byte is 0.
        std::string Value(Size, 'Q');
        Value[At] = Off;
        std::string code, messages;
        const bool Faulty = DataTypeRule("D", Value, edtText, code, messages);
        // Whether the byte is a fault is left to the rule; only a value that is both surely valid
        // and faulty fails. The byte is printed as a number because some of them cannot be shown.
        EXPECT_FALSE(DataTypeSurelyValid(edtText, Value) && Faulty) << Size << " " << At << " " << int(Off);
      }
  // An unknown type makes the quick test answer no, where DataTypeRule raises.
  EXPECT_FALSE(DataTypeSurelyValid(static_cast<TELSDataType>(16), "1"));
}

// The digits have the right form but the day does not exist, so this shows that the calendar is
// checked too. It also fixes where the description goes and the closing carriage return.
TEST(DataTypeRule, Date8OfThirtyFirstFebruary) {
  std::string code, messages;
  EXPECT_TRUE(DataTypeRule("Declaration date", "31022008", edtDate8, code, messages));
  EXPECT_EQ(code, "V11");
  EXPECT_EQ(messages,
            "V11 - Value for data type Date8 is not in the format DDMMCCYY or it is not a valid date (Declaration "
            "date)\r");
}

// The code names the rule that was applied, not a failure, so a caller must go by the result.
TEST(DataTypeRule, AValidValueSetsTheCodeButNoMessage) {
  std::string code, messages;
  EXPECT_FALSE(DataTypeRule("D", "12", edtInteger, code, messages));
  EXPECT_EQ(code, "V44");
  EXPECT_EQ(messages, "");
}

// The loop runs past the known types, so an empty value must be let through before the type is
// looked at; otherwise the unknown ones would raise.
TEST(DataTypeRule, EmptyValueChangesNothingWhateverTheType) {
  for (int t = 0; t < 256; ++t) {
    std::string code = "keep", messages = "held";
    EXPECT_FALSE(DataTypeRule("D", "", static_cast<TELSDataType>(t), code, messages));
    EXPECT_EQ(code, "keep");
    EXPECT_EQ(messages, "held");
  }
}

// Free text differs from the coded types: its message replaces "held" instead of following it, has
// no line break, and the code is emptied whether the value passes or fails.
TEST(DataTypeRule, FreeTextReplacesMessagesAndHasNoCode) {
  std::string code = "V9", messages = "held";
  EXPECT_TRUE(DataTypeRule("D", "a^b", edtFreeText, code, messages));
  EXPECT_EQ(code, "");
  EXPECT_EQ(messages, "Free text cannot contain the characters ^ and ~");

  // Set again so that the passing call, too, is seen to empty the code.
  code = "V9";
  messages.clear();
  EXPECT_FALSE(DataTypeRule("D", "abc", edtFreeText, code, messages));
  EXPECT_EQ(code, "");
  EXPECT_EQ(messages, "");
}

TEST(DataTypeRule, UnknownTypeRaises) {
  std::string code, messages;
  try {
    DataTypeRule("D", "x", static_cast<TELSDataType>(16), code, messages);
    // Without this line the test would pass silently if nothing were raised.
    FAIL() << "no exception";
  } catch (const Exception &e) {
    EXPECT_STREQ(e.what(), "Unknown ATO data type");
  }
  EXPECT_THROW(DataTypeCode(static_cast<TELSDataType>(200)), EUnknownATODataType);
}

}  // namespace
}  // namespace zm
