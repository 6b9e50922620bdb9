// Help-context numbers to topic file names.
#include <gtest/gtest.h>

#include "shell/help/HelpTopicMap.h"

namespace zm {
namespace {

TEST(HelpTopicMap, NumbersToTopics) {
  // In the eight-digit rows that name a topic, the leading 99 gives V and 98 gives W, the next
  // four digits are copied, and the last two pick a letter, 00 for none: 99011201 splits into 99,
  // 0112 and 01, giving V0112A.htm.
  const std::pair<int32_t, const char *> Cases[] = {
      {0, "Front_page.htm"},        {116, "Validation.htm"},       {1049, "PDF_options.htm"},
      {15001, "Completing_the_form.htm"}, {15002, "Finalise_form.htm"},
      {99011201, "V0112A.htm"},     {99193408, "V1934H.htm"},      {98050100, "W0501.htm"},
      {99000300, "V0003.htm"},      {99001000, ""},                {99001002, "V0010B.htm"},
      {99015323, "V0153W.htm"},     {99015302, ""},                {97001200, ""},
      {-5, ""},                     {1, ""},
      // The ends of the lists and numbers just outside them.
      {99000100, "V0001.htm"},      {99000000, ""},                {99209100, "V2091.htm"},
      {99209200, ""},               {98101400, "W1014.htm"},       {98101500, ""},
      {98050000, ""},               {99208907, "V2089G.htm"},      {99208908, ""},
      {99021013, "V0210M.htm"},     {99021014, ""},                {98000000, ""},
  };
  THelpTopicMap_DI Map;
  for (const auto &[Number, Topic] : Cases) {
    // EXPECT lets the loop run on after a mismatch, so one run lists every wrong number.
    EXPECT_EQ(Map.GetTopic(Number), Topic) << Number;
    // The static form takes a file name too; an arbitrary one has to give the same topic.
    EXPECT_EQ(THelpTopicMap::GetTopic("any.chm", Number), Topic) << Number;
  }
}

// An exact total catches a topic dropped from or added to the lists that the sampled numbers miss.
TEST(HelpTopicMap, CoversTheListedTopics) { EXPECT_EQ(CoveredEditCodeTopicCount(), 1825); }

}  // namespace
}  // namespace zm
