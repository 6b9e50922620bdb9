// Tag structure, mandatory fields, length and data type, repeats and the
// rows of an associated group.
#include <gtest/gtest.h>

#include "TestControllers.h"

namespace zm {
namespace {

using Lines = std::vector<std::string>;
using test::TextRow;
using test::TRow;

Lines Findings(test::TRowValidation &V, const Lines &In) {
  V.LoadTagFile(In);
  V.Validate();
  return V.Messages;
}

TEST(TagStructure, InvalidMissingLateAndDuplicateTags) {
  test::TRowValidation V({TextRow("AWR"), TextRow("REP", "", "", "3")});
  EXPECT_EQ(Findings(V, {"^AWRDI", "^QQQ", "^awr"}),
            (Lines{"V3 - Invalid tag (QQQ)", "V3 - Invalid tag (awr)", "V4 - Missing tag ZZZ"}));  // no V8: awr has no entry
  EXPECT_EQ(Findings(V, {"^AWRDI", "^ZZZ", "^AWRDI", "^AWRDI"}),
            (Lines{"V76 - No data should appear after tag ZZZ", "V8 - Duplicate tag (AWR)"}));
  // Tags are the same without regard to case: the first one counts.
  EXPECT_EQ(Findings(V, {"^awrDI", "^AWRDI", "^ZZZ"}), (Lines{"V3 - Invalid tag (awr)", "V8 - Duplicate tag (AWR)"}));
  // A repeatable field is no duplicate.
  EXPECT_EQ(Findings(V, {"^REP1", "^REP2", "^ZZZ"}), Lines{});
}

TEST(MandatoryFields, AbsentEmptyAndBlankGroupValues) {
  test::TRowValidation V({
      TRow{"AAA", "Y", "Text", "", "", "First field", "", "", "", ""},
      TRow{"BBB", "Y", "Text", "", "", "", "", "", "", ""},  // no description: the tag is named
      TRow{"GLU", "Y", "Text", "20", "GLU-GLW", "Activity", "", "", "", ""},
      TRow{"GLV", "", "Text", "20", "GLU-GLW", "Fuel type", "", "", "", ""},
      TRow{"GLW", "", "Text", "20", "GLU-GLW", "Quantity", "", "", "", ""},
  });
  EXPECT_EQ(Findings(V, {"^AAA", "^GLUROAD", "^GLV", "^GLW", "^GLU ", "^GLV", "^GLW", "^GLUDSL", "^GLV", "^GLW",
                    "^ZZZ"}),
            (Lines{"V17 - Mandatory field not present or complete (First field)",
                   "V17 - Mandatory field not present or complete (BBB)",
                   "V17 - Mandatory field not present or complete (Activity)"}));
  EXPECT_EQ(Findings(V, {"^AAAx", "^BBBy", "^GLUROAD", "^GLV", "^GLW", "^ZZZ"}), Lines{});
}

TEST(DataTypes, LengthAndTypeFindingsEndWithACarriageReturn) {
  test::TRowValidation V({
      TRow{"NUM", "", "Integer", "", "", "Number", "", "3", "", ""},
      TRow{"DAT", "", "Date8", "", "", "Date", "", "8", "", ""},
      TRow{"FRE", "", "Free text", "", "", "Free", "", "", "", ""},
  });
  EXPECT_EQ(Findings(V, {"^NUM1234", "^DAT31022008", "^NUMx", "^NUM", "^ZZZ"}),
            (Lines{"V8 - Duplicate tag (NUM)",  // the tag checks come first
                   "V7 - Maximum field length of 3 exceeded (Number)\r",
                   "V11 - Value for data type Date8 is not in the format DDMMCCYY or it is not a valid date (Date)\r",
                   "V44 - Invalid integer field (Number)\r"}));
  // The free-text finding has no code: a note.
  EXPECT_TRUE(Findings(V, {"^FREa~b", "^ZZZ"}) == Lines{"Free text cannot contain the characters ^ and ~"});
  EXPECT_TRUE(V.Valid);
}

// A small claim-line form: a plain field, the group GLU-GLW, a plain field.
// GLV's V11 shows which values it was run on.
std::vector<TRow> GroupRows(const char *MaxRows) {
  return {
      TRow{"AWR", "", "Text", "", "", "Form", "", "", "", ""},
      TRow{"GLU", "", "Text", MaxRows, "GLU-GLW", "Activity", "", "", "", ""},
      TRow{"GLV", "", "Text", MaxRows, "GLU-GLW", "Fuel type", "", "", "V11", ""},
      TRow{"GLW", "", "Text", MaxRows, "GLU-GLW", "Quantity", "", "", "", ""},
      TRow{"FGO", "", "Text", "", "", "Date", "", "", "", ""},
  };
}

TEST(Groups, RowsSplitWhereATagRepeatsAnEarlierPosition) {
  test::TRowValidation V(GroupRows("20"));
  // The second row lacks GLV: V5, and GLV of that row runs on a substitute
  // (V11 on an empty value reports nothing; on "x" it fails).
  Findings(V, {"^AWRDI", "^GLUROAD", "^GLVx", "^GLW1", "^GLUAGRI", "^GLW2", "^GLUFISH", "^GLVy", "^GLW3", "^ZZZ"});
  EXPECT_EQ(V.Messages,
            (Lines{"V5 - Tag missing or out of sequence in associated group (GLU-GLW)",
                   "V11 - Value for data type Date8 is not in the format DDMMCCYY or it is not a valid date (Fuel type)"}));
}

TEST(Groups, APlainTagInsideTheGroupLandsInTheRow) {
  test::TRowValidation V(GroupRows("20"));
  EXPECT_EQ(Findings(V, {"^AWRDI", "^GLUROAD", "^GLV", "^FGOx", "^GLW1", "^ZZZ"}),
            Lines{"V5 - Tag missing or out of sequence in associated group (GLU-GLW)"});
}

TEST(Groups, TooManyRowsAndNoRows) {
  test::TRowValidation V(GroupRows("2"));
  EXPECT_EQ(Findings(V, {"^GLUa", "^GLV", "^GLW", "^GLUb", "^GLV", "^GLW", "^GLUc", "^GLV", "^GLW", "^ZZZ"}),
            Lines{"V55 - Number of occurrences for this field exceeded (GLU-GLW)"});
  // Without rows each group field runs once, on a substitute.
  test::TRowValidation W({TRow{"GLU", "", "Text", "2", "GLU-GLW", "Activity", "", "", "V1", ""},
                          TRow{"GLV", "", "Text", "2", "GLU-GLW", "Fuel type", "", "", "V2", ""},
                          TRow{"GLW", "", "Text", "2", "GLU-GLW", "Quantity", "", "", "V3", ""}});
  EXPECT_EQ(Findings(W, {"^ZZZ"}), (Lines{"V1 - Unknown VEdit V1", "V2 - Unknown VEdit V2", "V3 - Unknown VEdit V3"}));
  EXPECT_EQ(W.Group()->RowCount(), 0);
}

TEST(Groups, GroupFieldsRunFieldByFieldOverAllRows) {
  test::TRowValidation V({TRow{"GLU", "", "Text", "5", "GLU-GLV", "Activity", "", "", "V11", ""},
                          TRow{"GLV", "", "Text", "5", "GLU-GLV", "Fuel type", "", "", "V11", ""}});
  std::vector<std::string> Seen;
  V.SetOnError([&](const std::string &, const std::string &, const std::string &Tag) { Seen.push_back(Tag); });
  Findings(V, {"^GLUa", "^GLVb", "^GLUc", "^GLVd", "^ZZZ"});
  EXPECT_EQ(Seen, (Lines{"GLU", "GLU", "GLV", "GLV"}));
}

TEST(Repeats, ConsecutiveRepeatsRunAndCount) {
  test::TRowValidation V({TRow{"REP", "", "Text", "2", "", "Repeated", "", "", "V11", ""}, TextRow("OTH", "", "", "3")});
  std::vector<std::string> Seen;
  V.SetOnError([&](const std::string &Code, const std::string &, const std::string &) { Seen.push_back(Code); });
  EXPECT_EQ(Findings(V, {"^REPa", "^REPb", "^REPc", "^ZZZ"}),
            (Lines{"V11 - Value for data type Date8 is not in the format DDMMCCYY or it is not a valid date (Repeated)",
                   "V55 - Number of occurrences for this field exceeded (Repeated)"}));
  EXPECT_EQ(Seen, (Lines{"V11", "V11", "V11", "V55"}));
  // Separated by another tag, only the first run of repeats counts.
  Seen.clear();
  EXPECT_EQ(Findings(V, {"^REPa", "^OTH", "^REPb", "^OTH", "^REPc", "^ZZZ"}).size(), 1u);
  EXPECT_EQ(Seen, (Lines{"V11"}));
}

}  // namespace
}  // namespace zm
