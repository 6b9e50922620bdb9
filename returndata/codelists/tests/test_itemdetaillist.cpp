/*
 * Checks the code tables and the row and list classes under them. The first tests construct the
 * shipped tables and compare row counts, positions and lookups with known entries. The later ones
 * use TOneRowList, which wraps a single value text, to pin down how text is split into elements
 * and how a range accepts a value. The last test follows rows through adding, changing and
 * clearing, including the element list a row keeps after first use.
 */
#include "returndata/codelists/ItemDetailList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "returndata/codelists/F05ValidValuesList.h"
#include "returndata/codelists/F06ValidReturnsList.h"
#include "returndata/codelists/F08TitleList.h"
#include "returndata/codelists/F09SuffixList.h"
#include "returndata/codelists/F10GatewaysList.h"
#include "returndata/codelists/F11SchedulesList.h"

namespace zm {
namespace {

using Strings = std::vector<std::string>;

// Each count is read from a temporary that nobody calls Populate on, so the constructors must fill
// the tables themselves. Adding or removing a table row means changing the number here.
TEST(ItemDetailList, EachTableHasItsRowCount) {
  EXPECT_EQ(TF05ValidValuesList().Count(), 324);
  EXPECT_EQ(TF06ValidReturnsList().Count(), 31);
  EXPECT_EQ(TF08TitleList().Count(), 117);
  EXPECT_EQ(TF09SuffixList().Count(), 13);
  EXPECT_EQ(TF10GatewaysList().Count(), 4);
  EXPECT_EQ(TF11SchedulesList().Count(), 17);
}

TEST(ItemDetailList, SharedListsAnswerAsNewOnes) {
  const TF05ValidValuesList &f05 = TF05ValidValuesList::Shared();
  // Comparing addresses shows that two calls hand out one object rather than two equal ones.
  EXPECT_EQ(&f05, &TF05ValidValuesList::Shared());
  ASSERT_EQ(f05.Count(), 324);
  TF05ValidValuesList fresh;
  for (int32_t i = 0; i < fresh.Count(); ++i) {
    EXPECT_EQ(f05.Items(i).Code(), fresh.Items(i).Code());
    // Compares the split elements as well as the codes, so a shared list whose element lists were
    // built at another time must still give the same answers.
    EXPECT_EQ(f05.Items(i).ValueList(), fresh.Items(i).ValueList());
  }
  EXPECT_TRUE(f05.IsValidValue("ECY", "001"));
  EXPECT_FALSE(f05.IsValidValue("ECY", "1"));
  const TF06ValidReturnsList &f06 = TF06ValidReturnsList::Shared();
  EXPECT_EQ(f06.Count(), 31);
  EXPECT_TRUE(f06.IsValidValue("DI", "2008"));
  EXPECT_FALSE(f06.IsValidValue("DI", "2003"));
}

TEST(ItemDetailList, PopulateAgainRebuildsTheSameRows) {
  TF11SchedulesList list;
  // The constructor has already filled the list. Populate must empty it first, or the count would
  // be 34 instead of 17.
  list.Populate();
  EXPECT_EQ(list.Count(), 17);
  EXPECT_EQ(list.Items(16).Code(), "TR");
  EXPECT_EQ(list.Items(16).Values(), "BH");
}

TEST(ItemDetailList, TablesKeepTheirOrderAndCodes) {
  TF05ValidValuesList f05;
  EXPECT_EQ(f05.Items(0).Code(), "AAL");
  // 323 is the last index of 324 rows, so the first and last codes together catch a table that
  // lost or gained rows at either end.
  EXPECT_EQ(f05.Items(323).Code(), "XXX");
  TF08TitleList titles;
  EXPECT_EQ(titles.Items(0).Code(), "2LT");
  EXPECT_EQ(titles.Items(0).Values(), "Second Lieutenant");
  EXPECT_EQ(titles.Items(116).Code(), "WO2");
  EXPECT_EQ(titles.IndexOf("dr"), 37);
  EXPECT_EQ(titles.IndexOf("AIR CDRE"), 6);
  // The whole code must match: "DRX" begins with the existing code "DR" but is not found.
  EXPECT_EQ(titles.IndexOf("DRX"), -1);
  TF09SuffixList suffixes;
  EXPECT_EQ(suffixes.IndexOf("qc"), 11);
}

// Code and value are both case-sensitive here, unlike in GetValues and IndexOf. Width counts where
// the range is zero-padded: AAL takes "01" but neither "1" nor "001", while FCT takes both "7" and
// "007".
TEST(ItemDetailList, ValidValueLookupIsExact) {
  TF05ValidValuesList list;
  struct Case {
    const char *Code, *Value;
    bool Valid;
  } cases[] = {
      {"ECY", "001", true},  {"ECY", "999", true},   {"ECY", "1", false},
      {"ECY", "000", false}, {"ECY", "1000", false}, {"FCT", "7", true},
      {"FCT", "007", true},  {"FCT", "0", false},    {"GLU", "ROAD", true},
      {"GLU", "road", false}, {"glu", "ROAD", false}, {"ZZZ", "A", false},
      {"GLU", "", false},    {"XXX", "BH", true},    {"XXX", "S", true},
      {"AAL", "01", true},   {"AAL", "12", true},    {"AAL", "1", false},
      {"AAL", "001", false}, {"APD", "0800", true},  {"APD", "800", false},
      {"AGS", "127", true},  {"AGS", "15", false},   {"AGS", "140", true},
      {"FTE", "0", true},    {"IRP", "999999", true},
      // A code is read as a decimal number only.
      {"FCT", "$A", false},  {"FCT", "0x1", false},  {"FCT", "x10", false},
      {"IJB", "$7D0", false}, {"FCT", "1 ", false},  {"FCT", "-1", false},
  };
  for (const Case &c : cases) EXPECT_EQ(list.IsValidValue(c.Code, c.Value), c.Valid) << c.Code << " " << c.Value;

  TF06ValidReturnsList returns;
  EXPECT_TRUE(returns.IsValidValue("DI", "2008"));
  EXPECT_FALSE(returns.IsValidValue("DI", "2003"));
  TF10GatewaysList gateways;
  EXPECT_TRUE(gateways.IsValidValue("WAYMOUTH", "WAY"));
  EXPECT_FALSE(gateways.IsValidValue("UNKNOWN", "WAY"));
  TF11SchedulesList schedules;
  EXPECT_TRUE(schedules.IsValidValue("TR", "BH"));
  EXPECT_FALSE(schedules.IsValidValue("TR", "B"));
}

TEST(ItemDetailList, GetValuesIgnoresCaseAndCopiesTheElements) {
  TF05ValidValuesList list;
  // The marker entry serves twice: it must survive the failed lookup, and it must be gone after
  // the successful one, which replaces the contents instead of appending.
  Strings values{"untouched"};
  EXPECT_FALSE(list.GetValues("ZZZ", values));
  EXPECT_EQ(values, Strings{"untouched"});
  ASSERT_TRUE(list.GetValues("glu", values));
  EXPECT_EQ(values, (Strings{"ROAD", "AGRI", "ELEC", "FISH", "FSTY", "MARI", "MINE", "NURS", "SPEC",
                             "RAIL", "BURN"}));
}

// A one-row list for the value-text forms.
class TOneRowList final : public TItemDetailList {
 public:
  // The text is copied into Values_ first, so the caller's view need not outlive the constructor.
  // As the class is final, the virtual call reaches the Populate below.
  explicit TOneRowList(std::string_view Values) : Values_(Values) { Populate(); }
  void Populate() override {
    const TItemRow rows[] = {{"ROW", Values_}};
    Fill(rows);
  }

 private:
  std::string Values_;
};

// A blank inside an element ends it, so "Second Lieutenant" gives two elements. Two commas in a
// row give an empty element between them, whereas an empty text gives no elements at all.
TEST(ItemDetailList, ValueTextSplitting) {
  struct Case {
    const char *Values;
    Strings Elements;
  } cases[] = {
      {"T, P", {"T", "P"}},
      {"NOR, WAY", {"NOR", "WAY"}},
      {"Second Lieutenant", {"Second", "Lieutenant"}},
      {" \tA ,B\r\n", {"A", "B"}},
      {"1998,1999", {"1998", "1999"}},
      {"A,,B", {"A", "", "B"}},
      {"", {}},
  };
  for (const Case &c : cases) {
    TOneRowList list(c.Values);
    EXPECT_EQ(list.Items(0).ValueList(), c.Elements) << c.Values;
  }
}

// Padding depends on the lower bound: "03..10" wants two characters, so "03" passes and "3" fails,
// while "0..9" has a one-character bound and takes "5" as it is. Texts without exactly two numeric
// bounds, such as "A..Z", "1..5..7" and "..5", do not act as ranges.
TEST(ItemDetailList, RangeElements) {
  struct Case {
    const char *Values, *Value;
    bool Valid;
  } cases[] = {
      {"01, 03..10", "01", true},  {"01, 03..10", "03", true},  {"01, 03..10", "10", true},
      {"01, 03..10", "02", false}, {"01, 03..10", "3", false},  {"01, 03..10", "11", false},
      {"A..Z", "A", false},        {"1..5..7", "3", false},     {"..5", "3", false},
      {"-5..5", "-3", true},       {"1..999", "+7", true},      {"00..99", "5", false},
      {"00..99", "05", true},      {"0..9", "5", true},
  };
  for (const Case &c : cases) {
    TOneRowList list(c.Values);
    EXPECT_EQ(list.Items(0).IsValidValue(c.Value), c.Valid) << c.Values << " / " << c.Value;
  }
}

TEST(ItemDetailList, RowsAndIndexErrors) {
  TOneRowList list("A");
  auto row = std::make_unique<TItemDetail>();
  row->Set("NEW", "X..Y");
  // The list owns the row from here on and row is null, so the test reaches it through the list
  // afterwards.
  list.Add(std::move(row));
  // NewItem has already appended the row, so Set fills it in place.
  list.NewItem().Set("LAST", "1");
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.IndexOf("new"), 1);
  EXPECT_EQ(list.Items(2).Code(), "LAST");
  EXPECT_THROW(list.Items(3), EListError);
  EXPECT_THROW(list.Items(-1), EListError);
  try {
    list.Items(3);
  } catch (const EListError &e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (3)");
  }
  // Reading the elements here makes the row build and keep its list. The Set that follows must
  // drop that list, or the next check would still see "A".
  EXPECT_EQ(list.Items(0).ValueList(), Strings{"A"});
  list.Items(0).Set("ROW", "B, C");
  EXPECT_EQ(list.Items(0).ValueList(), (Strings{"B", "C"}));
  // Clearing a row empties its texts but leaves it in the list; clearing the list below removes
  // the rows themselves.
  list.Items(0).Clear();
  EXPECT_EQ(list.Items(0).Code(), "");
  EXPECT_TRUE(list.Items(0).ValueList().empty());
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_FALSE(list.IsValidValue("ROW", "A"));
}

}  // namespace
}  // namespace zm
