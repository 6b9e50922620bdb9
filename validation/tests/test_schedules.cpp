// The schedule controllers and their specifications.
#include <gtest/gtest.h>

#include "TestControllers.h"
#include "base/Text.h"
#include "validation/ScheduleSpecLists.h"
#include "validation/ScheduleValidation.h"

namespace zm {
namespace {

using Lines = std::vector<std::string>;

// The XXX entries list codes whose rows come with later rule files; the
// checks here look past their "Unknown VEdit" findings.
Lines Known(const Lines &L) {
  Lines R;
  for (const std::string &S : L)
    if (S.find("Unknown VEdit") == std::string::npos) R.push_back(S);
  return R;
}

TEST(ScheduleSpecs, EntriesAsListed) {
  auto L = TLScheduleSpecList::Create();
  auto Z = TZScheduleSpecList::Create();
  auto BH = TBHScheduleSpecList::Create();
  auto A = TAScheduleSpecList::Create();
  EXPECT_EQ(L->Count(), 4);
  EXPECT_EQ(Z->Count(), 15);
  EXPECT_EQ(BH->Count(), 15);
  EXPECT_EQ(A->Count(), 2);
  EXPECT_TRUE(L->FindTag("GRX")->Mandatory);
  EXPECT_EQ(L->FindTag("GRX")->DataType, edtInteger);
  EXPECT_EQ(L->FindTag("GRX")->MaxOccurs, 49);
  EXPECT_EQ(Z->FindTag("GSR")->NRules, (Lines{"M501", "M502", "M503", "M506"}));
  EXPECT_EQ(Z->FindTag("GSM")->DataType, edtRstdNameText);
  EXPECT_EQ(BH->FindTag("IJR")->MaxOccurs, 10000);
  EXPECT_EQ(BH->FindTag("IJR")->GroupRange, "FEK-IJR");
  EXPECT_EQ(BH->FindTag("FIJ")->DataType, edtQuestion);
  EXPECT_EQ(BH->Items(14)->Tag, "IJR");
  EXPECT_TRUE(A->FindTag("AEB")->Mandatory);
  EXPECT_EQ(A->FindTag("AEB")->MaxLength, 0);
  EXPECT_EQ(A->FindTag("XXX")->VRules.size(), 7u);
}

TEST(ScheduleBuilder, NamesAreUpperCasedNotTrimmed) {
  EXPECT_NE(dynamic_cast<TLScheduleValidation *>(CreateScheduleValidation("l").get()), nullptr);
  EXPECT_NE(dynamic_cast<TZScheduleValidation *>(CreateScheduleValidation("Z").get()), nullptr);
  EXPECT_NE(dynamic_cast<TBHScheduleValidation *>(CreateScheduleValidation("bH").get()), nullptr);
  EXPECT_NE(dynamic_cast<TAScheduleValidation *>(CreateScheduleValidation("a").get()), nullptr);
  for (const char *Name : {"", "B", "A ", "bhx"}) {
    try {
      CreateScheduleValidation(Name);
      FAIL() << Name;
    } catch (const EUnknownSchedule &E) {
      EXPECT_EQ(std::string(E.what()), "Unknown schedule \"" + UpperCase(Name) + "\" found in ELS file.");
    }
  }
}

TEST(ScheduleControllers, NameGroups) {
  TZScheduleValidation Z;
  TBHScheduleValidation BH;
  TLScheduleValidation L;
  std::string F, G, O;
  Z.GetNameTags("GSQ", F, G, O);
  EXPECT_EQ((Lines{F, G, O}), (Lines{"GSN", "GSP", "GSQ"}));
  Z.GetNameTags("GSR", F, G, O);
  EXPECT_EQ((Lines{F, G, O}), (Lines{"", "", ""}));
  BH.GetNameTags("FEA", F, G, O);
  EXPECT_EQ((Lines{F, G, O}), (Lines{"FDY", "FEA", "FED"}));
  L.GetNameTags("GRW", F, G, O);
  EXPECT_EQ((Lines{F, G, O}), (Lines{"", "", ""}));
  std::string A[6] = {"x", "x", "x", "x", "x", "x"};
  BH.GetAddressTags("FEA", A[0], A[1], A[2], A[3], A[4], A[5]);
  EXPECT_EQ(Lines(A, A + 6), Lines(6, ""));
}

TEST(ScheduleControllers, ValidateTheirSections) {
  test::TRowValidation V({test::TextRow("AWR")});
  // A return of type CP may carry schedule Z but not A.
  V.LoadTagFile({"^AWRCP", "^XXXZ", "^GSNSMITH", "^GSRA", "^GSRB", "^GSRC", "^ZZZ", "^XXXA", "^ZZZ"});
  V.Validate();
  EXPECT_EQ(Known(V.Messages),
            (Lines{"V76 - No data should appear after tag ZZZ",
                   // Z: no ABN or TFN, both kinds of name, M505 on the absent
                   // first name, three GSR where two are allowed.
                   "V1634 - ABN and TFN missing", "V1636B - Individual and non-individual name present",
                   "M505 - First name field is blank (First Name)",
                   "V55 - Number of occurrences for this field exceeded (Non-Individual Name)",
                   // A: no AEB, and not a schedule of a CP return.
                   "V17 - Mandatory field not present or complete (Text of other attachments)",
                   "V368 - Schedule type is not valid for this return form"}));
  // A schedule section never gets V4 or V76 of its own.
  EXPECT_EQ(Known(V.Schedules().Items(1)->Messages),
            (Lines{"V17 - Mandatory field not present or complete (Text of other attachments)",
                   "V368 - Schedule type is not valid for this return form"}));
}

}  // namespace
}  // namespace zm
