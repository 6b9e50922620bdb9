// Fields by number, multi-value fields and worksheet pages of the store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "returndata/tests/TestForm.h"

namespace zm::test {
namespace {

// The caller names E and the compiler deduces F. An exception of an unrelated type isn't caught
// and fails the test, so a match proves both the type and the text. The fallback text makes a
// missing exception show up as a mismatch.
template <class E, class F>
std::string MessageOf(F f) {
  try {
    f();
  } catch (const E &e) {
    return e.what();
  }
  return "(nothing raised)";
}

TEST(FieldStore, ReadingPastTheEndGivesEmptyTextWithoutGrowing) {
  auto form = TTestForm::Create();
  // Writing field 2 creates fields 0 to 2, hence the count of 3, which the read of field 40 must
  // leave alone.
  form->SetFieldValue(2, "c");
  EXPECT_EQ(form->GetFieldValue(40), "");
  EXPECT_EQ(form->FieldCount(), 3);
}

TEST(FieldStore, WritingGrowsWithEmptyFieldsAndKeepsTheValueUntrimmed) {
  auto form = TTestForm::Create();
  form->SetFieldValue(2, "c");
  form->SetFieldValue(20, "x");
  // The count is the highest field written plus one: 20 gives 21, with 3 to 19 filled in as empty.
  EXPECT_EQ(form->FieldCount(), 21);
  for (int i = 3; i < 20; ++i) EXPECT_EQ(form->GetFieldValue(i), "") << i;
  EXPECT_EQ(form->GetFieldValue(20), "x");
  form->SetFieldValue(4, " 12 ");
  EXPECT_EQ(form->GetFieldValue(4), " 12 ");
}

TEST(FieldStore, CheckBoxIsTickedOnlyForExactlyY) {
  auto form = TTestForm::Create();
  // The stored text is compared as it stands, so a lower-case letter or a leading blank leaves the
  // box unticked.
  for (const char *text : {"y", "Yes", "N", "", " Y"}) {
    form->SetFieldValue(1, text);
    EXPECT_FALSE(form->GetFieldBool(1)) << text;
  }
  // The flag has no storage of its own: it is written as "Y" or "N" into the same field that
  // GetFieldValue reads.
  form->SetFieldBool(17, true);
  EXPECT_EQ(form->GetFieldValue(17), "Y");
  EXPECT_TRUE(form->GetFieldBool(17));
  form->SetFieldBool(17, false);
  EXPECT_EQ(form->GetFieldValue(17), "N");
  form->SetFieldYes(3);
  form->SetFieldNo(4);
  EXPECT_EQ(form->GetFieldValue(3), "Y");
  EXPECT_EQ(form->GetFieldValue(4), "N");
}

TEST(FieldStore, MultiValueListIsOwnedByTheStoreAndRefusesText) {
  auto form = TTestForm::Create();
  // Asking for the list is itself a write: it grows the store to twelve fields and attaches an
  // empty list to field 11. Read as text, such a field is empty. ReadMultiValue is the call that
  // changes nothing.
  TFieldList &list = form->GetMultiValue(11);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(form->FieldCount(), 12);
  EXPECT_EQ(form->GetFieldValue(11), "");
  list.Add("ROAD");
  EXPECT_EQ(&form->GetMultiValue(11), &list);  // the same list, changed in place
  EXPECT_EQ(form->GetMultiValue(11).Texts(), std::vector<std::string>{"ROAD"});

  // Text into a list field: a plain exception, not EDataTypeException.
  try {
    form->SetFieldValue(11, "a");
    FAIL() << "accepted text into a list";
  } catch (const EDataTypeException &) {
    FAIL() << "raised EDataTypeException";
  } catch (const Exception &e) {
    EXPECT_STREQ(e.what(), "Invalid data type for tag 11");
  }
  // The refused write must not have touched the list.
  EXPECT_EQ(form->GetMultiValue(11).Texts(), std::vector<std::string>{"ROAD"});
}

TEST(FieldStore, ListAccessToATextFieldRaisesDataTypeException) {
  auto form = TTestForm::Create();
  // A field holding text can't be turned into a list, neither by setting nor by asking for one.
  // Both calls raise before the text is changed.
  form->SetFieldValue(4, "x");
  EXPECT_EQ(MessageOf<EDataTypeException>([&] { form->SetMultiValue(4, {"a"}); }),
            "Invalid data type for tag 4");
  EXPECT_EQ(MessageOf<EDataTypeException>([&] { form->GetMultiValue(4); }),
            "Invalid data type for tag 4");
  EXPECT_EQ(form->GetFieldValue(4), "x");
}

TEST(FieldStore, ReadMultiValueLeavesTheStoreAsItWas) {
  auto form = TTestForm::Create();
  form->SetFieldValue(2, "c");
  EXPECT_TRUE(form->ReadMultiValue(11).empty());
  EXPECT_EQ(form->FieldCount(), 3);  // nothing grew, no list attached
  // Writing field 5 also creates fields 3 and 4 as empty entries; field 4 is read further down as
  // an entry that exists but has no list.
  form->SetMultiValue(5, {"ROAD", "DSL"});
  EXPECT_EQ(form->ReadMultiValue(5), (std::vector<std::string>{"ROAD", "DSL"}));
  EXPECT_TRUE(form->ReadMultiValue(4).empty());  // an empty entry without a list
  EXPECT_EQ(form->GetFieldValue(4), "");
  EXPECT_EQ(MessageOf<EDataTypeException>([&] { form->ReadMultiValue(2); }), "Invalid data type for tag 2");
}

TEST(FieldStore, SetMultiValueCopiesTheTexts) {
  auto form = TTestForm::Create();
  std::vector<std::string> values{"a", "b"};
  form->SetMultiValue(7, values);
  // Changing the caller's vector after the call must not show in the store.
  values.push_back("c");
  EXPECT_EQ(form->GetMultiValue(7).Texts(), (std::vector<std::string>{"a", "b"}));
  // A second call replaces the texts; it doesn't add to them.
  form->SetMultiValue(7, {"z"});
  EXPECT_EQ(form->GetMultiValue(7).Texts(), std::vector<std::string>{"z"});
}

TEST(FieldStore, PageFieldsNeedACurrentPage) {
  auto form = TTestForm::Create();
  const std::string text = "Current worksheet page has not been initialised";
  // Numbers from 500 up belong to the current worksheet page, with 500 as its entry 0. Reading,
  // writing, list and check box access all need a page, and even setting an empty list raises
  // without one.
  EXPECT_EQ(MessageOf<EWorksheetNotDefined>([&] { form->GetFieldValue(500); }), text);
  EXPECT_EQ(MessageOf<EWorksheetNotDefined>([&] { form->SetFieldValue(501, "v"); }), text);
  EXPECT_EQ(MessageOf<EWorksheetNotDefined>([&] { form->GetMultiValue(502); }), text);
  EXPECT_EQ(MessageOf<EWorksheetNotDefined>([&] { form->SetMultiValue(502, {}); }), text);
  EXPECT_EQ(MessageOf<EWorksheetNotDefined>([&] { form->GetFieldBool(503); }), text);
}

TEST(FieldStore, PageListFieldGrowsThePageAndReportsThePageIndex) {
  auto form = TTestForm::Create();
  form->SelectWorksheetPage(0, 0);
  form->SetFieldValue(500, "title");
  form->SetFieldValue(501, "b");
  // Field 503 is page entry 3, so the page grows to four entries. Entry 2 was skipped and stays
  // null, and the form's own fields aren't touched, which is why FieldCount is still 0.
  form->GetMultiValue(503);
  ASSERT_EQ(form->Page()->Count(), 4);
  EXPECT_NE(form->Page()->Values(3), nullptr);
  EXPECT_EQ(form->Page()->Values(2), nullptr);
  EXPECT_EQ(form->FieldCount(), 0);

  // The two errors count differently. Text into a list reports the index within the page, 502 -
  // 500 = 2, while list access to a text field reports the full number, 501.
  form->GetMultiValue(502);
  EXPECT_EQ(MessageOf<Exception>([&] { form->SetFieldValue(502, "v"); }),
            "Invalid data type for tag 2");
  form->SetFieldValue(501, "");
  form->SetFieldValue(501, "t");
  EXPECT_EQ(MessageOf<EDataTypeException>([&] { form->GetMultiValue(501); }),
            "Invalid data type for tag 501");
}

TEST(FieldStore, NumbersOutsideTheListsRaiseTheListIndexError) {
  auto form = TTestForm::Create();
  struct Case {
    const char *name;
    std::function<void()> call;
    const char *message;
  };
  // All cases share one form and run in this order, so each starts from what the earlier ones
  // left. The page entry cases select a page first, since otherwise the missing page would be
  // raised instead of the index error. The index reported is the one within the page: 2000000000 -
  // 500 = 1999999500.
  std::vector<Case> cases = {
      {"get -1", [&] { form->GetFieldValue(-1); }, "List index out of bounds (-1)"},
      {"set -5", [&] { form->SetFieldValue(-5, "x"); }, "List index out of bounds (-5)"},
      {"list -2", [&] { form->GetMultiValue(-2); }, "List index out of bounds (-2)"},
      {"worksheet -1", [&] { form->SelectWorksheet(-1); }, "List index out of bounds (-1)"},
      {"page -3", [&] { form->SelectWorksheetPage(0, -3); }, "List index out of bounds (-3)"},
      {"delete -1", [&] { form->DeleteWorksheetPage(0, -1); }, "List index out of bounds (-1)"},
      // Beyond the data file's limits: refused rather than grown.
      {"page entry 65535", [&] { form->SelectWorksheetPage(0, 0); form->SetFieldValue(500 + 65535, "x"); },
       "List index out of bounds (65535)"},
      {"huge page entry", [&] { form->SelectWorksheetPage(0, 0); form->GetMultiValue(2000000000); },
       "List index out of bounds (1999999500)"},
      {"worksheet 256", [&] { form->SelectWorksheetPage(256, 0); }, "List index out of bounds (256)"},
      {"page 65536", [&] { form->SelectWorksheetPage(1, 65536); }, "List index out of bounds (65536)"},
  };
  for (const Case &c : cases) EXPECT_EQ(MessageOf<EListError>(c.call), c.message) << c.name;
  // The last entry a page can hold is accepted.
  form->SelectWorksheetPage(0, 0);
  // Entry 65534 is accepted and 65535 is refused above, so a page holds at most 65535 entries.
  form->SetFieldValue(500 + 65534, "last");
  EXPECT_EQ(form->GetFieldValue(500 + 65534), "last");
}

TEST(Worksheets, SelectingAPageCreatesGapsAsAbsent) {
  auto form = TTestForm::Create();
  // Selecting page 3 of worksheet 1 makes two worksheet slots and four pages, but only the
  // selected page is really created. Slot 0 and pages 0 to 2 are null, so code that walks them
  // must check for null.
  form->SelectWorksheetPage(1, 3);
  ASSERT_EQ(form->WorksheetSlots(), 2u);
  EXPECT_EQ(form->WorksheetAt(0), nullptr);
  const TWorksheet *ws = form->WorksheetAt(1);
  ASSERT_NE(ws, nullptr);
  ASSERT_EQ(ws->size(), 4u);
  EXPECT_EQ((*ws)[0], nullptr);
  EXPECT_EQ((*ws)[2], nullptr);
  EXPECT_EQ((*ws)[3].get(), form->Page());
  EXPECT_EQ(form->Page()->Count(), 0);

  // After the count Worksheet() is null, yet the current page is kept, so field 500 still goes to
  // page 3.
  EXPECT_EQ(form->WorksheetPageCount(1), 4);
  EXPECT_EQ(form->Worksheet(), nullptr);
  form->SetFieldValue(500, "p3");  // still page 3
  EXPECT_EQ((*ws)[3]->Strings(0), "p3");
}

TEST(Worksheets, SelectWorksheetKeepsThePageAndDeselectDropsBoth) {
  auto form = TTestForm::Create();
  form->SelectWorksheetPage(0, 1);
  form->SetFieldValue(500, "t");
  // Worksheet 4 becomes the selection while page fields go on using page 1 of worksheet 0.
  // Worksheet and page are separate state, and only deselecting clears both here.
  EXPECT_EQ(form->SelectWorksheet(4), 4);
  EXPECT_EQ(form->GetFieldValue(500), "t");
  form->DeselectWorksheet();
  EXPECT_EQ(form->Worksheet(), nullptr);
  EXPECT_THROW(form->GetFieldValue(500), EWorksheetNotDefined);
}

TEST(Worksheets, DeletingThePageMovesLaterPagesDown) {
  auto form = TTestForm::Create();
  for (int p = 0; p < 3; ++p) {
    form->SelectWorksheetPage(1, p);
    form->SetFieldValue(500, "page " + std::to_string(p));
  }
  // The page to be deleted is made current first, so that deleting it must also clear the current
  // page; page fields then raise instead of reaching a removed page.
  form->SelectWorksheetPage(1, 1);
  form->DeleteWorksheetPage(1, 1);
  EXPECT_THROW(form->GetFieldValue(500), EWorksheetNotDefined);
  std::vector<std::string> titles;
  form->ListWorksheetPages(1, titles);
  // Page 2 has moved into position 1, so page numbers held by a caller are out of date after a
  // delete.
  EXPECT_EQ(titles, (std::vector<std::string>{"page 0", "page 2"}));

  // An index past the end is ignored, whereas a negative one raises EListError.
  form->DeleteWorksheetPage(1, 7);  // past the end: nothing happens
  EXPECT_EQ(form->WorksheetPageCount(1), 2);

  form->SelectWorksheetPage(1, 0);
  form->DeleteWorksheetPage(1, 1);  // not the current page
  EXPECT_EQ(form->GetFieldValue(500), "page 0");
}

TEST(Worksheets, ListingPagesRestoresTheSelection) {
  auto form = TTestForm::Create();
  form->SelectWorksheetPage(2, 0);
  form->SetFieldValue(500, "A");
  form->SelectWorksheetPage(2, 1);
  form->SetFieldValue(500, "B");
  form->SelectWorksheetPage(0, 1);
  form->SetFieldValue(500, "own");

  // The old entry shows that the list is emptied before it is filled. Each title is the text of
  // field 500 on its page.
  std::vector<std::string> titles{"stale"};
  form->ListWorksheetPages(2, titles);
  EXPECT_EQ(titles, (std::vector<std::string>{"A", "B"}));
  // Listing has to visit the pages of worksheet 2, so the caller's own worksheet and page must be
  // put back afterwards.
  EXPECT_EQ(form->GetFieldValue(500), "own");
  EXPECT_EQ(form->Worksheet(), form->WorksheetAt(0));

  // Without a selection, nothing is selected afterwards.
  form->DeselectWorksheet();
  form->ListWorksheetPages(2, titles);
  EXPECT_EQ(form->Worksheet(), nullptr);
  EXPECT_EQ(form->Page(), nullptr);
}

TEST(Worksheets, ListingAWorksheetWithAGapRaises) {
  auto form = TTestForm::Create();
  // Selecting page 2 directly leaves pages 0 and 1 absent. Listing doesn't skip such a gap but
  // raises, so it suits only worksheets whose pages were all created.
  form->SelectWorksheetPage(3, 2);
  form->DeselectWorksheet();
  std::vector<std::string> titles;
  EXPECT_THROW(form->ListWorksheetPages(3, titles), EWorksheetNotDefined);
}

}  // namespace
}  // namespace zm::test

namespace zm::test {
namespace {

// A fresh form for each call makes the key depend on the contents alone. The key starts empty
// because AppendContentKey adds to the string it is given.
std::string KeyOf(const std::function<void(TTestForm &)> &Fill) {
  auto form = TTestForm::Create();
  Fill(*form);
  std::string key;
  form->AppendContentKey(key);
  return key;
}

// Stores that read differently never share a key, however their texts and
// lists would run together; stores filled alike always do.
TEST(ContentKey, StoresThatReadDifferentlyHaveDifferentKeys) {
  using TFill = std::function<void(TTestForm &)>;
  // Neighbouring rows differ in just one respect: a text split over two fields or two list
  // entries, an empty list against an empty text, or the same "ab" in a field and on a page. The
  // explicit length in std::string("a\0b", 3) is needed because the text would otherwise end at
  // the zero byte. The long runs are 239, 240 and 241 bytes.
  const std::vector<TFill> stores{
      [](TTestForm &) {},
      [](TTestForm &f) { f.SetFieldValue(0, ""); },
      [](TTestForm &f) { f.SetFieldValue(1, ""); },
      [](TTestForm &f) { f.SetFieldValue(0, "ab"); },
      [](TTestForm &f) { f.SetFieldValue(0, "a"), f.SetFieldValue(1, "b"); },
      [](TTestForm &f) { f.SetFieldValue(0, std::string("a\0b", 3)); },
      [](TTestForm &f) { f.SetFieldValue(0, std::string(0xEF, 'a')); },
      [](TTestForm &f) { f.SetFieldValue(0, std::string(0xF0, 'a')); },
      [](TTestForm &f) { f.SetFieldValue(0, std::string(0xF1, 'a')); },
      [](TTestForm &f) { f.SetFieldValue(0, std::string(0xF1, '\xF1')); },
      [](TTestForm &f) { f.GetMultiValue(0); },
      [](TTestForm &f) { f.SetMultiValue(0, {"a", "b"}); },
      [](TTestForm &f) { f.SetMultiValue(0, {"ab"}); },
      [](TTestForm &f) { f.SetMultiValue(0, {"a"}), f.SetFieldValue(1, "b"); },
      [](TTestForm &f) { f.GetMultiValue(0).AddValues(std::make_unique<TFieldList>()); },
      // A text beside a list: the data file drops it, but the field reads it.
      [](TTestForm &f) { f.GetMultiValue(0).Add("a"), f.Store().Put(0, "t"); },
      [](TTestForm &f) { f.SelectWorksheetPage(0, 0); },
      [](TTestForm &f) { f.SelectWorksheetPage(0, 1); },
      [](TTestForm &f) { f.SelectWorksheetPage(1, 0); },
      [](TTestForm &f) { f.SelectWorksheetPage(0, 0), f.SetFieldValue(500, "ab"); },
      [](TTestForm &f) { f.SelectWorksheetPage(0, 0), f.SetFieldValue(0, "ab"); },
  };
  std::vector<std::string> keys;
  for (const TFill &fill : stores) keys.push_back(KeyOf(fill));
  for (size_t i = 0; i < keys.size(); ++i) {
    // Filling a second form the same way must give the same key, so nothing such as an address may
    // enter it.
    EXPECT_EQ(KeyOf(stores[i]), keys[i]) << i;
    // Starting at i + 1 compares each pair once, 210 pairs for the 21 stores.
    for (size_t j = i + 1; j < keys.size(); ++j) EXPECT_NE(keys[i], keys[j]) << i << " and " << j;
  }
}

}  // namespace
}  // namespace zm::test
