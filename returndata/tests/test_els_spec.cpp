// ELS specification entries and lists, and the DI form's specification.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "returndata/DIFormSpecList.h"
#include "returndata/ELSFormSpecList.h"
#include "base/Errors.h"
#include "base/Text.h"

namespace zm {
namespace {

// The seventeen rows name sixteen types because edtDate8 appears twice, as "Date8" and "DATE8".
// The mixed spellings show that letter case doesn't matter.
TEST(ELSDataType, TextsInEitherCaseGiveTheSixteenTypes) {
  struct Case {
    const char *text;
    TELSDataType type;
  };
  const Case cases[] = {
      {"INTEGER", edtInteger},   {"Name Text", edtNameText},        {"address text", edtAddressText},
      {"Rstd name text", edtRstdNameText}, {"Text", edtText},       {"question", edtQuestion},
      {"Date8", edtDate8},       {"DATE8", edtDate8},               {"free text", edtFreeText},
      {"$", edtDollar},          {"$/l", edtDollarL},               {"$c", edtDollarC},
      {"time4", edtTime4},       {"Dec2", edtDec2},                 {"DEC3", edtDec3},
      {"dec4", edtDec4},         {"DEC5", edtDec5},
  };
  for (const Case &c : cases) EXPECT_EQ(TELSFormSpecDetail::DataTypeFromText(c.text), c.type) << c.text;
  // Blanks do matter: "DATE 8" and " TEXT" are refused, so the text is neither trimmed nor
  // squeezed before the lookup. The message quotes it in upper case, so "number" is reported as
  // NUMBER.
  for (const char *bad : {"NUMBER", "number", "", "DATE 8", " TEXT"}) {
    try {
      TELSFormSpecDetail::DataTypeFromText(bad);
      ADD_FAILURE() << bad;
    } catch (const Exception &e) {
      EXPECT_EQ(e.what(), "Unknown ATO data type " + UpperCase(bad));
    }
  }
}

TEST(ELSFormSpecDetail, SetReadsTheTenTexts) {
  TELSFormSpecDetail d;
  // The "m" stands for no fixed limit and is stored as 10000. Rule texts are split at runs of
  // blanks or tabs, so " N414\tN415 " gives two entries and no empty ones. GroupEndTag is the part
  // of the range after the dash.
  d.Set("GLU", "y", "Text", "m", "GLU-GLW", "Activity", "", "4", "V35  V1929 V1934A", " N414\tN415 ");
  EXPECT_EQ(d.Tag, "GLU");
  EXPECT_TRUE(d.Mandatory);
  EXPECT_EQ(d.DataType, edtText);
  EXPECT_EQ(d.MaxOccurs, 10000);
  EXPECT_EQ(d.GroupRange, "GLU-GLW");
  EXPECT_EQ(d.Description, "Activity");
  EXPECT_EQ(d.MaxLength, 4);
  EXPECT_EQ(d.VRules, (std::vector<std::string>{"V35", "V1929", "V1934A"}));
  EXPECT_EQ(d.NRules, (std::vector<std::string>{"N414", "N415"}));
  EXPECT_EQ(d.GroupEndTag(), "GLW");

  struct Case {
    const char *mandatory, *maxOccurs, *maxLength;
    bool isMandatory;
    int occurs, length;
  };
  // Only a single y in either case means mandatory, so "yes" doesn't. Numbers are plain decimal:
  // "$10", "0x8" and "x" fall back to 0, while " 7" gives 7 and "-3" stays negative.
  const Case cases[] = {
      {"Y", "20", "11", true, 20, 11},  {"", "", "", false, 0, 0},      {"N", "M", "x", false, 10000, 0},
      {"yes", "$10", "0x8", false, 0, 0}, {"n", " 7", "-3", false, 7, -3},
  };
  // The same entry is refilled each time, so the empty rule lists and end tag also prove that Set
  // drops what the earlier call stored.
  for (const Case &c : cases) {
    d.Set("ABC", c.mandatory, "INTEGER", c.maxOccurs, "", "", "", c.maxLength, "", "");
    EXPECT_EQ(d.Mandatory, c.isMandatory) << c.mandatory;
    EXPECT_EQ(d.MaxOccurs, c.occurs) << c.maxOccurs;
    EXPECT_EQ(d.MaxLength, c.length) << c.maxLength;
    EXPECT_TRUE(d.VRules.empty());
    EXPECT_TRUE(d.NRules.empty());
    EXPECT_EQ(d.GroupEndTag(), "");
  }
}

TEST(ELSFormSpecDetail, UnknownTypeRaisesAfterTagAndMandatoryAreStored) {
  TELSFormSpecDetail d;
  // A failed Set leaves the entry half filled: the tag and the mandatory flag are in place, but
  // the "3" never reaches MaxOccurs.
  EXPECT_THROW(d.Set("QQQ", "Y", "Number", "3", "", "", "", "4", "V1", ""), Exception);
  EXPECT_EQ(d.Tag, "QQQ");
  EXPECT_TRUE(d.Mandatory);
  EXPECT_EQ(d.MaxOccurs, 0);
  // An entry can be filled again after a failed Set without calling Clear first.
  d.Set("FEG", "", "TEXT", "", "FEG-FEJ", "", "", "", "", "");
  EXPECT_EQ(d.GroupEndTag(), "FEJ");
  d.Clear();
  EXPECT_EQ(d.Tag, "");
  EXPECT_EQ(d.GroupRange, "");
  EXPECT_FALSE(d.Mandatory);
  EXPECT_EQ(d.DataType, edtInteger);
}

TEST(DIFormSpecList, HoldsTheSeventeenRowsInOrder) {
  auto spec = TDIFormSpecList::Create();
  ASSERT_EQ(spec->Count(), 17);
  std::vector<std::string> tags;
  for (int i = 0; i < spec->Count(); ++i) tags.push_back(spec->Items(i)->Tag);
  EXPECT_EQ(tags, (std::vector<std::string>{"AWR", "ABB", "AAE", "GLS", "EBN", "ECY", "GLR", "GMD", "IJI",
                                            "IJO", "FQF", "FQG", "GLU", "GLV", "GLW", "FGO", "FCT"}));
  // Positions count from 0, so GLU, the thirteenth row, is at 12. Tags are matched in their exact
  // case; a miss gives -1 here and null from FindTag.
  EXPECT_EQ(spec->IndexOfTag("GLU"), 12);
  EXPECT_EQ(spec->IndexOfTag("glu"), -1);
  EXPECT_EQ(spec->FindTag("XYZ"), nullptr);
  EXPECT_THROW(spec->Items(17), EListError);

  for (int i = 0; i < spec->Count(); ++i) {
    const TELSFormSpecDetail *d = spec->Items(i);
    // These three tags are the only optional rows; a row added to the list must be mandatory or be
    // named here.
    const bool optional = d->Tag == "GLS" || d->Tag == "EBN" || d->Tag == "ECY";
    EXPECT_EQ(d->Mandatory, !optional) << d->Tag;
    EXPECT_EQ(d->Spare, "");
  }
  const TELSFormSpecDetail *glw = spec->FindTag("GLW");
  EXPECT_EQ(glw->DataType, edtInteger);
  EXPECT_EQ(glw->MaxOccurs, 20);
  EXPECT_EQ(glw->GroupRange, "GLU-GLW");
  EXPECT_EQ(glw->MaxLength, 11);
  EXPECT_TRUE(glw->VRules.empty());
  const TELSFormSpecDetail *aae = spec->FindTag("AAE");
  EXPECT_EQ(aae->VRules,
            (std::vector<std::string>{"V21", "V77", "V85", "V112A", "V112B", "V113", "V1211"}));
  EXPECT_EQ(aae->Description, "Tax agent number");
  const TELSFormSpecDetail *fgo = spec->FindTag("FGO");
  EXPECT_EQ(fgo->DataType, edtDate8);
  EXPECT_EQ(spec->FindTag("ECY")->Description, "Australian Business Number - Division Part");
  EXPECT_EQ(spec->FindTag("FCT")->NRules, std::vector<std::string>{"N190"});
  EXPECT_EQ(spec->FindTag("GLR")->NRules, (std::vector<std::string>{"N309", "N412", "N419"}));

  spec->Populate();  // refilling replaces, never appends
  EXPECT_EQ(spec->Count(), 17);
}

}  // namespace
}  // namespace zm
