/*
 * Checks the search for a text by its beginning and the test for editing control keys, including
 * positions and characters at the edge of their ranges.
 */
#include "shell/common/ShellUtils.h"

#include <gtest/gtest.h>

namespace zm {
namespace {

TEST(FindStringByPrefix, MatchesTheBeginningOrTheGivenPosition) {
  const std::vector<std::string> list = {"xAB", "Abc", "abd"};
  // Case is ignored and the first match wins: Abc at 1 comes before abd at 2.
  EXPECT_EQ(FindStringByPrefix(list, "ab", 1), 1);
  EXPECT_EQ(FindStringByPrefix(list, "ab", 2), 0);  // "AB" from the 2nd character of xAB
  EXPECT_EQ(FindStringByPrefix(list, "abd", 1), 2);
  EXPECT_EQ(FindStringByPrefix(list, "", 1), -1);
  EXPECT_EQ(FindStringByPrefix(list, "zz", 2), -1);
  EXPECT_EQ(FindStringByPrefix(list, "ab", 9), 1);  // a position past every text
  EXPECT_EQ(FindStringByPrefix({}, "a", 1), -1);
}

TEST(IsEditingControlKey, OnlyCopyBackspacePasteCut) {
  // From 128 on, char(c) is negative where char is signed.
  for (int c = 0; c < 256; ++c)
    EXPECT_EQ(IsEditingControlKey(char(c)), c == 3 || c == 8 || c == 22 || c == 24) << c;
}

}  // namespace
}  // namespace zm
