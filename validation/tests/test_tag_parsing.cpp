// Reading tag lines: sections, items, continuation lines, faults; the tag
// lists and the group columns.
#include <gtest/gtest.h>

#include "TestControllers.h"
#include "validation/ScheduleValidation.h"
#include "validation/TagItemList.h"
#include "validation/TagKey.h"
#include "validation/TagMultiValueList.h"

namespace zm {
namespace {

using test::TextRow;
using Lines = std::vector<std::string>;

std::vector<std::pair<std::string, std::string>> TagsAndValues(const TTagItemList &Items) {
  std::vector<std::pair<std::string, std::string>> R;
  for (int i = 0; i < Items.Count(); ++i) R.emplace_back(Items.Items(i)->Tag, Items.Items(i)->Value);
  return R;
}

test::TRowValidation MakeController() { return test::TRowValidation({TextRow("AWR"), TextRow("GSN")}); }

TEST(TagParsing, SplitsTextIntoItems) {
  struct Case {
    Lines In;
    std::vector<std::pair<std::string, std::string>> Out;
  };
  const Case Cases[] = {
      {{"^GSNSMITH", "JONES"}, {{"GSN", "SMITH JONES"}}},
      {{"^GSN", "JONES"}, {{"GSN", "JONES"}}},  // no blank after an empty value
      {{"^AAA1^BBB2"}, {{"AAA", "1"}, {"BBB", "2"}}},
      {{"^awrDI", "^GSN  x "}, {{"awr", "DI"}, {"GSN", "  x "}}},  // case and blanks kept
      {{"^ZZZ"}, {{"ZZZ", ""}}},
      {{"^GSNa\tb", "^AWR\x01x\x7F"}, {{"GSN", "a\tb"}, {"AWR", "\x01x\x7F"}}},  // other control characters kept
  };
  for (const Case &C : Cases) {
    auto V = MakeController();
    V.LoadTagFile(C.In);
    EXPECT_EQ(TagsAndValues(V.Items), C.Out) << C.In[0];
  }
}

// A "^" or LF anywhere after the first character of a line, in lines of
// every length around the eight characters read at once: each "^" starts an
// item, each LF is dropped.
TEST(TagParsing, BreaksAtEveryPlaceOfALine) {
  for (size_t Length = 5; Length <= 20; ++Length)
    for (size_t At = 4; At < Length; ++At) {
      std::string Line = "^GSN" + std::string(Length - 4, 'v');
      Line[At] = '\n';
      auto V = MakeController();
      V.LoadTagFile({Line});
      EXPECT_EQ(TagsAndValues(V.Items), (std::vector<std::pair<std::string, std::string>>{
                                            {"GSN", std::string(Length - 5, 'v')}}))
          << Length << " " << At;
      if (At + 3 >= Length) continue;  // a tag needs three characters
      Line = "^GSN" + std::string(Length - 4, 'v');
      Line[At] = '^';
      V.LoadTagFile({Line});
      EXPECT_EQ(TagsAndValues(V.Items), (std::vector<std::pair<std::string, std::string>>{
                                            {"GSN", std::string(At - 4, 'v')},
                                            {"vvv", std::string(Length - At - 4, 'v')}}))
          << Length << " " << At;
    }
  // An LF inside the tag of a line of five characters and more; a line of
  // four whose last character is an LF has a tag of two.
  for (size_t Length = 5; Length <= 20; ++Length)
    for (size_t At = 1; At <= 3; ++At) {
      std::string Line = "^GSN" + std::string(Length - 5, 'v');
      Line.insert(At, "\n");
      auto V = MakeController();
      V.LoadTagFile({Line});
      EXPECT_EQ(TagsAndValues(V.Items), (std::vector<std::pair<std::string, std::string>>{
                                            {"GSN", std::string(Length - 5, 'v')}}))
          << Length << " " << At;
    }
  auto V = MakeController();
  EXPECT_THROW(V.LoadTagFile({"^GS\n"}), Exception);
}

// Packed tags: a text and its view alike; upper-cased, only the ASCII
// letters "a" to "z" change, at every place of the tag, whatever the other
// two characters are.
TEST(TagKeys, PackedUpperCaseChangesOnlyAsciiLetters) {
  for (int Byte = 0; Byte < 256; ++Byte)
    for (size_t At = 0; At < 3; ++At)
      for (const char *Others : {"AAA", "zzz", "\x80\xFF`", "{@~"}) {
        std::string Tag = Others;
        Tag[At] = static_cast<char>(Byte);
        std::string Upper = Tag;
        for (char &C : Upper)
          if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
        EXPECT_EQ(PackUpperTag(Tag), PackTag(Upper)) << Byte << " " << At << " " << Others;
        // A text and a view of it pack alike.
        EXPECT_EQ(PackTag(Tag), PackTag(std::string_view(Tag)));
        EXPECT_EQ(PackUpperTag(Tag), PackUpperTag(std::string_view(Tag)));
      }
}

TEST(TagParsing, DescriptionsComeFromTheSpecification) {
  auto V = MakeController();
  V.LoadTagFile({"^AWRDI", "^awrDI", "^QQQ", "^ZZZ", "^ZZZ"});
  ASSERT_EQ(V.Items.Count(), 5);
  EXPECT_EQ(V.Items.Items(0)->Description, "Field AWR");
  EXPECT_EQ(V.Items.Items(1)->Description, "Invalid / unknown item");  // exact look-up
  EXPECT_EQ(V.Items.Items(2)->Description, "Invalid / unknown item");
  EXPECT_EQ(V.Items.Items(3)->Description, "Invalid / unknown item");  // only the last ZZZ
  EXPECT_EQ(V.Items.Items(4)->Description, "End of file");
}

TEST(TagParsing, FaultsRaiseTheirTexts) {
  auto V = MakeController();
  try {
    V.LoadTagFile({});
    FAIL();
  } catch (const Exception &E) {
    EXPECT_STREQ(E.what(), "Tag file is invalid");
  }
  try {
    V.LoadTagFile({"x^AWR"});
    FAIL();
  } catch (const Exception &E) {
    EXPECT_STREQ(E.what(), "Tag file is invalid");
  }
  try {
    V.LoadTagFile({"^AWRDI", "^AB", "^ZZZ"});
    FAIL();
  } catch (const Exception &E) {
    EXPECT_STREQ(E.what(), "Invalid tag value found. Tag is not 3 characters in length");
  }
  // The items read before the fault stay.
  ASSERT_EQ(V.Items.Count(), 1);
  EXPECT_EQ(V.Items.Items(0)->Tag, "AWR");
}

TEST(TagParsing, ScheduleSectionsGoToTheirControllers) {
  auto V = MakeController();
  V.LoadTagFile({"^AWRDI", "^XXXZ", "^GSI123", "^ZZZ", "^ZZZ"});
  EXPECT_EQ(TagsAndValues(V.Items), (std::vector<std::pair<std::string, std::string>>{
                                        {"AWR", "DI"}, {"ZZZ", ""}, {"ZZZ", ""}}));
  ASSERT_EQ(V.Schedules().Count(), 1);
  TScheduleValidation *Z = V.Schedules().Items(0);
  EXPECT_EQ(TagsAndValues(Z->Items),
            (std::vector<std::pair<std::string, std::string>>{{"XXX", "Z"}, {"GSI", "123"}}));
  EXPECT_EQ(Z->Parent, &V);
  EXPECT_EQ(Z->GetScheduleName(), "Z");
  EXPECT_EQ(V.GetScheduleNames(), Lines{"Z"});

  // A new load replaces the sections.
  V.LoadTagFile({"^AWRDI", "^ZZZ"});
  EXPECT_EQ(V.Schedules().Count(), 0);
  EXPECT_TRUE(V.GetScheduleNames().empty());
}

TEST(TagParsing, ScheduleNamesAndTheirFaults) {
  auto V = MakeController();
  V.LoadTagFile({"^AWRDI", "^XXXbh", "^ZZZ", "^XXXBH", "^ZZZ", "^ZZZ"});
  EXPECT_EQ(V.GetScheduleNames(), (Lines{"bh", "BH"}));
  EXPECT_NE(dynamic_cast<TBHScheduleValidation *>(V.Schedules().Items(0)), nullptr);
  EXPECT_EQ(V.GetSchedulesByName("BH").Count(), 1);  // the name is compared exactly
  EXPECT_EQ(V.GetSchedulesByName("BH").Items(0), V.Schedules().Items(1));

  try {
    V.LoadTagFile({"^AWRDI", "^XXXb", "^ZZZ"});
    FAIL();
  } catch (const EUnknownSchedule &E) {
    EXPECT_STREQ(E.what(), "Unknown schedule \"B\" found in ELS file.");
  }
  // Nothing of the earlier load is left to validate.
  EXPECT_EQ(V.Items.Count(), 0);
  EXPECT_EQ(V.Schedules().Count(), 0);
  EXPECT_EQ(V.TagLines, Lines{"^AWRDI"});
  try {
    V.LoadTagFile({"^AWRDI", "^XXX L", "^ZZZ"});  // nothing is trimmed
    FAIL();
  } catch (const EUnknownSchedule &E) {
    EXPECT_STREQ(E.what(), "Unknown schedule \" L\" found in ELS file.");
  }

  V.LoadTagFile({"^AWRDI", "^XXXA", "^AEBx", "^ZZZ"});
  TScheduleValidation *A = V.Schedules().Items(0);
  try {
    A->LoadTagFile({"^XXXL"});
    FAIL();
  } catch (const Exception &E) {
    EXPECT_STREQ(E.what(), "Can not add a schedule to a schedule");
  }
  try {
    A->GetScheduleNames();
    FAIL();
  } catch (const Exception &E) {
    EXPECT_STREQ(E.what(), "GetScheduleNames may not be called from within a schedule");
  }
}

TEST(TagParsing, TagPresentSearchesTheRawLines) {
  auto V = MakeController();
  V.LoadTagFile({"^AWRDI x^GSN", "^ZZZ"});
  EXPECT_TRUE(V.TagPresent("gsn"));  // upper-cased, then a substring search
  EXPECT_TRUE(V.TagPresent("ZZZ"));
  EXPECT_FALSE(V.TagPresent("ABB"));
  // A "^" inside a continuation line counts; text without one does not.
  V.LoadTagFile({"^AWRDI", "more text ^fct", "^ZZZ"});
  EXPECT_FALSE(V.TagPresent("FCT"));  // the lines are searched as they stand
  V.LoadTagFile({"^AWRDI", "more text ^FCT", "^ZZZ"});
  EXPECT_TRUE(V.TagPresent("fct"));
  EXPECT_FALSE(V.TagPresent("MOR"));
  EXPECT_TRUE(V.TagPresent("AWR"));
}

// A tag of another length than three is looked for in the joined lines too:
// the first question of a load, and one after a shorter section was asked.
TEST(TagParsing, TagPresentOfAnyLengthSearchesTheJoinedLines) {
  const Lines Loaded{"^AWRDI x^GSNSMITH", "JONES ^fct", "^ZZZ"};
  const struct {
    const char *Tag;
    bool Present;
  } Cases[] = {
      {"A", true},       {"g", true},       {"F", false},  // only the lower-case "^fct"
      {"aw", true},      {"ZZ", true},      {"DI", false},
      {"AWRD", true},    {"gsns", true},    {"AWRX", false}, {"ZZZ\r", true},
      {"GSNSMI", true},  {"awrdi ", true},  {"JONES ", false},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.Tag);
    // The text joined for a shorter section is joined again, longer, for the next load.
    auto Again = MakeController();
    Again.LoadTagFile({"^AWRDI x^GSNSMITH"});
    EXPECT_FALSE(Again.TagPresent("GSNSMITH AND MORE THAN SIXTEEN"));
    Again.LoadTagFile(Loaded);
    EXPECT_EQ(Again.TagPresent(C.Tag), C.Present);
    auto Fresh = MakeController();
    Fresh.LoadTagFile(Loaded);
    EXPECT_EQ(Fresh.TagPresent(C.Tag), C.Present);
  }
}

TEST(TagLists, ItemListLookUps) {
  TTagItemList L;
  TTagItemDetail *A = L.New();
  A->Tag = "AAA";
  TTagItemDetail *B = L.New();
  B->Tag = "BBB";
  EXPECT_EQ(A->Owner, &L);
  EXPECT_EQ(L.IndexOfTag("BBB"), 1);
  EXPECT_EQ(L.IndexOfTag("bbb"), -1);
  EXPECT_EQ(A->NextItem(), B);
  EXPECT_EQ(B->NextItem(), nullptr);
  TTagItemDetail Loose;
  EXPECT_EQ(L.NextAfter(&Loose), nullptr);
  EXPECT_THROW(L.Items(2), EListError);
}

TEST(TagLists, ClearedListsHandOutEmptyItemsAndRows) {
  TTagItemList L;
  TTagItemDetail *A = L.New();
  A->Tag = "AAA";
  A->Value = "a value longer than a short text";
  A->Description = "Field A";
  L.Clear();
  EXPECT_EQ(L.Count(), 0);
  TTagItemDetail *B = L.New();
  EXPECT_EQ(B->Tag, "");
  EXPECT_EQ(B->Value, "");
  EXPECT_EQ(B->Description, "");
  EXPECT_EQ(B->Owner, &L);
  EXPECT_EQ(B->NextItem(), nullptr);

  TAssociatedGroupList G;
  G.TagNames = {"GLU", "GLV"};
  TTagItemDetail Item;
  Item.Tag = "GLU";
  Item.Value = "ROAD";
  G.AddToRow(Item, 1);
  G.ClearRows();
  Item.Value = "AGRI";
  G.AddToRow(Item, 1);
  ASSERT_EQ(G.RowCount(), 2);
  EXPECT_EQ(G.Rows(0)->Count(), 0);
  ASSERT_EQ(G.Rows(1)->Count(), 1);
  EXPECT_EQ(G.TagValues("GLU"), (Lines{"", "AGRI"}));
}

// A cleared list keeps its items aside for the next fill: they must never
// show through the look-ups, and items added afterwards keep their order.
TEST(TagLists, ItemsKeptAsideStayOutOfTheList) {
  TTagItemList L;
  for (const char *Tag : {"AAA", "BBB", "CCC"}) L.New()->Tag = Tag;
  L.Clear();
  TTagItemDetail *A = L.NewToFill();  // the first item again, its texts as they were
  EXPECT_EQ(A->Tag, "AAA");
  EXPECT_EQ(A->Owner, &L);
  auto Own = std::make_unique<TTagItemDetail>();
  Own->Tag = "DDD";
  TTagItemDetail *D = L.Add(std::move(Own));
  EXPECT_EQ(L.Count(), 2);
  EXPECT_EQ(L.Items(1), D);
  EXPECT_EQ(D->NextItem(), nullptr);
  EXPECT_EQ(A->NextItem(), D);
  EXPECT_EQ(L.IndexOfTag("BBB"), -1);
  EXPECT_EQ(L.IndexOfTag("CCC"), -1);
  EXPECT_EQ(L.FindTag("DDD"), D);
  EXPECT_THROW(L.Items(2), EListError);
  TTagItemDetail *Next = L.New();  // an item kept aside, emptied
  EXPECT_EQ(Next->Tag, "");
  EXPECT_EQ(L.Count(), 3);
  EXPECT_EQ(D->NextItem(), Next);
}

// Loading again reuses the items of the last load: every item must come out
// as the lines give it, also where the caller changed an item in between.
TEST(TagParsing, LoadingAgainGivesTheItemsOfTheNewLines) {
  auto V = MakeController();
  V.LoadTagFile(Lines{"^AWRDI", "^GSNSMITH", "^XYZ1", "^ZZZ"});
  V.Items.Items(0)->Description = "changed";
  V.Items.Items(1)->Value = "changed";
  V.LoadTagFile(Lines{"^AWRDI", "^GSNJONES", "^ZZZ", "^XYZ1"});
  EXPECT_EQ(TagsAndValues(V.Items),
            (std::vector<std::pair<std::string, std::string>>{{"AWR", "DI"}, {"GSN", "JONES"}, {"ZZZ", ""}, {"XYZ", "1"}}));
  EXPECT_EQ(V.Items.Items(0)->Description, "Field AWR");
  EXPECT_EQ(V.Items.Items(2)->Description, "Invalid / unknown item");
  EXPECT_EQ(V.Items.Items(3)->Description, "Invalid / unknown item");
  V.LoadTagFile(Lines{"^AWRDI", "^ZZZ"});
  EXPECT_EQ(V.Items.Count(), 2);
  EXPECT_EQ(V.Items.Items(1)->Description, "End of file");
  EXPECT_EQ(V.Items.Items(1)->NextItem(), nullptr);
}

TEST(TagLists, GroupRowsAndColumns) {
  TAssociatedGroupList G;
  G.TagNames = {"GLU", "GLV", "GLW"};
  TTagItemDetail Item;
  auto Put = [&](const char *Tag, const char *Value, int Row) {
    Item.Tag = Tag;
    Item.Value = Value;
    G.AddToRow(Item, Row);
  };
  Put("GLU", "ROAD", 0);
  Put("GLV", "DSL", 0);
  Put("GLU", "AGRI", 2);  // row 1 is made empty on the way
  Put("GLV", "LPG", 2);
  EXPECT_EQ(G.RowCount(), 3);
  EXPECT_NE(G.Rows(0)->Items(0), &Item);  // rows hold copies
  EXPECT_EQ(G.TagValues("GLV"), (Lines{"DSL", "", "LPG"}));
  EXPECT_EQ(G.TagValues("glv"), (Lines{"", "", ""}));  // found in TagNames, but rows compare exactly
  EXPECT_EQ(G.TagValues("GLW"), (Lines{"", "", ""}));
  try {
    G.TagValues("FGO");
    FAIL();
  } catch (const Exception &E) {
    EXPECT_STREQ(E.what(), "Unknown or invalid tag found in TagValues function");
  }
  G.ClearRows();
  EXPECT_EQ(G.RowCount(), 0);
  EXPECT_EQ(G.TagNames.size(), 3u);
}

TEST(TagLists, MultiValueListFindsTagsWithoutRegardToCase) {
  TTagMultiValueList L;
  auto D = std::make_unique<TTagMultiValueDetail>();
  D->Tag = "GLU";
  D->Values = {"ROAD"};
  L.Add(std::move(D));
  ASSERT_NE(L.ValuesOf("glu"), nullptr);
  EXPECT_EQ(*L.ValuesOf("glu"), Lines{"ROAD"});
  EXPECT_EQ(L.ValuesOf("GLV"), nullptr);
  L.Clear();
  EXPECT_EQ(L.Count(), 0);
}

}  // namespace
}  // namespace zm
