/*
 * Runs the wording checks on short texts that lie just inside or just outside what each one
 * accepts. Most checks share one signature, text in and bool out, so a single table drives them,
 * and the suffix comparison with its two arguments has a test of its own. A last test uses very
 * long texts with the match at the end. The checks are called directly, without a controller or
 * tag lines, and the cases share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "validation/rules/WordingChecks.h"

namespace zm {
namespace {

struct WordingCase {
  const char *Check;
  // A plain function pointer, so a check can join the table only if it takes one string_view and
  // returns bool.
  bool (*Test)(std::string_view);
  std::string Text;
  bool Found;
};

TEST(WordingChecks, EdgeCases) {
  // Many pairs differ by one detail. "Trustee  for" fails through its second blank, while " miss
  // Jones " still has a title. "Mrs-Smith" fails because a hyphen does not end the word. The byte
  // \xC8 lies outside ASCII and must not count as a letter; where char is signed it is negative,
  // so it cannot go to the C character functions without a cast.
  const WordingCase cases[] = {
      {"Representative", HasRepresentativeWords, "Estate of J Smith Exec for", true},
      {"Representative", HasRepresentativeWords, "rep for J Smith", true},
      {"Representative", HasRepresentativeWords, "Trustee  for", false},
      {"Title", HasTitleWord, "Mr John Smith", true},
      {"Title", HasTitleWord, " miss  Jones ", true},
      {"Title", HasTitleWord, "Mrs-Smith", false},
      {"Title", HasTitleWord, "Mister", false},
      {"Trustee", HasTrusteeWords, "Estate of J Smith exec", true},
      {"Trustee", HasTrusteeWords, "the tte of X", true},
      {"Trustee", HasTrusteeWords, "Executor", false},
      {"Suffix", HasSuffixWord, "John Smith Jnr", true},
      {"Suffix", HasSuffixWord, "Henry IV", true},
      {"Suffix", HasSuffixWord, "Ivan Smith", false},
      {"NoAlphanumeric", HasNoAlphanumeric, "", true},
      {"NoAlphanumeric", HasNoAlphanumeric, "- '", true},
      {"NoAlphanumeric", HasNoAlphanumeric, "-1", false},
      {"NoAlphanumeric", HasNoAlphanumeric, "\xC8", true},
      {"DigitsAndBlanks", IsAllDigitsAndBlanks, "123 456", true},
      {"DigitsAndBlanks", IsAllDigitsAndBlanks, "123 A", false},
      {"DigitsAndBlanks", IsAllDigitsAndBlanks, "  ", false},
      {"DigitsAndBlanks", IsAllDigitsAndBlanks, "12\t3", false},
      {"RepeatedSymbol", HasRepeatedSymbol, "O''Brien", true},
      {"RepeatedSymbol", HasRepeatedSymbol, "Smith--Jones", true},
      {"RepeatedSymbol", HasRepeatedSymbol, "J  Smith", true},
      {"RepeatedSymbol", HasRepeatedSymbol, "Smith ", false},
      {"RepeatedSymbol", HasRepeatedSymbol, "Lloyd", false},
      {"RepeatedSymbol", HasRepeatedSymbol, "John Smith", false},
      {"TripleLetter", HasTripleLetter, "aaab", true},
      {"TripleLetter", HasTripleLetter, "aAa", true},
      {"TripleLetter", HasTripleLetter, "aab", false},
      {"TripleLetter", HasTripleLetter, "111", false},
      {"SpaceHyphenSpace", HasSpaceHyphenSpace, "Smith - Jones", true},
      {"SpaceHyphenSpace", HasSpaceHyphenSpace, "Smith-Jones", false},
      {"SpaceHyphenSpace", HasSpaceHyphenSpace, "Smith -Jones", false},
      {"TradingAs", EndsWithTradingAs, "J Smith T/A", true},
      {"TradingAs", EndsWithTradingAs, "T/A", true},
      {"TradingAs", EndsWithTradingAs, "j smith t/a partnership ", true},
      {"TradingAs", EndsWithTradingAs, "J Smith T/A Bakery", false},
      {"TradingAs", EndsWithTradingAs, "JT/A", false},
      {"Partnership", EndsWithPartnership, "Smith and Jones P/Ship", true},
      {"Partnership", EndsWithPartnership, "Smith P'ship", true},
      {"Partnership", EndsWithPartnership, "Pship", false},
      {"StateCode", IsStateCode, " nsw ", true},
      {"StateCode", IsStateCode, "NSW 2000", false},
      {"ContainsState", ContainsStateCode, "12 Main St N S W", true},
      {"ContainsState", ContainsStateCode, "Parramatta NSW 2150", true},
      {"ContainsState", ContainsStateCode, "VIC", true},
      {"ContainsState", ContainsStateCode, "W A", true},
      {"ContainsState", ContainsStateCode, "Perth  wa", true},
      {"ContainsState", ContainsStateCode, "Victoria", false},
      {"ContainsState", ContainsStateCode, "Newcastle", false},
      {"ContainsState", ContainsStateCode, "", false},
      {"Digit", ContainsDigit, "Unit 4", true},
      {"Digit", ContainsDigit, "Four", false},
      {"AsAbove", ContainsAsAbove, "Same AS ABOVE", true},
      {"AsAbove", ContainsAsAbove, "as above", false},
  };
  // The square brackets in the failure text make leading and trailing blanks visible.
  for (const WordingCase &c : cases) EXPECT_EQ(c.Test(c.Text), c.Found) << c.Check << " of [" << c.Text << "]";
}

TEST(WordingChecks, EndsWithTextIgnoresCase) {
  // The suffix is the first argument and the text the second.
  EXPECT_TRUE(EndsWithText("t/a", "J SMITH T/A"));
  // A suffix longer than the text must give false, so the lengths have to be compared before the
  // end of the text is cut out.
  EXPECT_FALSE(EndsWithText("LONGER SUFFIX", "T/A"));
  EXPECT_TRUE(EndsWithText("", ""));
}

// The checks look at every position of a long text.
TEST(WordingChecks, LongTexts) {
  // The double hyphen fills the last two of 100003 characters. The long run of "a" before it must
  // not count, since a repeated letter is no repeated symbol.
  const std::string longText = std::string(100000, 'a') + "b--";
  EXPECT_TRUE(HasRepeatedSymbol(longText));
  EXPECT_TRUE(ContainsStateCode(std::string(50000, 'x') + " QLD"));
  EXPECT_TRUE(HasSpaceHyphenSpace(std::string(100000, 'x') + " - "));
}

}  // namespace
}  // namespace zm
