// The form of a finding, the findings list, the events and stop-at-first.
#include <gtest/gtest.h>

#include "TestControllers.h"
#include "validation/ScheduleValidation.h"

namespace zm {
namespace {

using Lines = std::vector<std::string>;
using test::TextRow;

// The schedules' XXX entries list codes whose rows come with later rule
// files; until then each gives "Unknown VEdit <code>". Checks of the schedule
// frame look past those findings.
Lines Known(const Lines &L) {
  Lines R;
  for (const std::string &S : L)
    if (S.find("Unknown VEdit") == std::string::npos) R.push_back(S);
  return R;
}

struct TRecorder {
  std::vector<std::string> Events;
  void Attach(TValidationControl &V) {
    V.SetOnBeforeValidate([this](TValidationControl *S) { Events.push_back("before " + Name(S)); });
    V.SetOnAfterValidate([this](TValidationControl *S) { Events.push_back("after " + Name(S)); });
    V.SetOnError([this](const std::string &Code, const std::string &Msg, const std::string &Tag) {
      Events.push_back("error " + Code + "|" + Msg + "|" + Tag);
    });
  }
  static std::string Name(TValidationControl *S) { return S->IsSchedule() ? S->GetScheduleName() : "main"; }
};

TEST(Findings, CodeIsPutInFrontUnlessTheMessageBeginsWithIt) {
  struct Case {
    const char *Code, *Message, *Finding;
  };
  const Case Cases[] = {
      {"V20", "V20 - Invalid TFN", "V20 - Invalid TFN"},
      {"V5", "Tag missing or out of sequence in associated group (A-B)",
       "V5 - Tag missing or out of sequence in associated group (A-B)"},
      {"V253", "v253 lower", "V253 - v253 lower"},  // compared exactly
      {"", "Free text cannot contain the characters ^ and ~", "Free text cannot contain the characters ^ and ~"},
      {"V210C", "V210C - Australian address details incomplete (Postal address - suburb)",
       "V210C - Australian address details incomplete (Postal address)"},
      {"V210A", "Unknown address group tag PAS", "V210A - Unknown address group tag PAS"},
  };
  for (const Case &C : Cases) {
    test::TRowValidation V({});
    V.AddError(C.Code, C.Message, "TAG");
    EXPECT_EQ(V.Messages, Lines{C.Finding}) << C.Message;
  }
}

TEST(Findings, EachTextIsListedOnceButReportedEveryTime) {
  test::TRowValidation V({});
  TRecorder R;
  R.Attach(V);
  V.Valid = true;
  V.AddError("M501", "M501 - Name (X)", "GSN");
  EXPECT_TRUE(V.Valid);  // notes leave the return valid
  V.AddError("M501", "M501 - NAME (x)", "GSN");
  V.AddError("v9", "odd", "ABC");  // a lower-case v is a note too
  EXPECT_TRUE(V.Valid);
  V.AddError("V9", "V9 - Invalid text characters (X)\r", "ABC");
  EXPECT_FALSE(V.Valid);
  EXPECT_EQ(V.Messages, (Lines{"M501 - Name (X)", "v9 - odd", "V9 - Invalid text characters (X)\r"}));
  EXPECT_EQ(R.Events.size(), 4u);
  EXPECT_EQ(R.Events[1], "error M501|M501 - NAME (x)|GSN");
  // The list as the caller leaves it counts: emptied, a text is listed again.
  V.Messages.clear();
  V.AddError("M501", "M501 - name (x)", "GSN");
  EXPECT_EQ(V.Messages, Lines{"M501 - name (x)"});
}

TEST(Findings, ManyFindingsKeepTheirFirstOrder) {
  test::TRowValidation V({});
  Lines Expected;
  for (int Round = 0; Round < 2; ++Round)
    for (int i = 0; i < 500; ++i) {
      const std::string Message = (Round ? "m" : "M") + std::to_string(i);
      V.AddError("N" + std::to_string(i % 7), Message, "TAG");
      if (!Round) Expected.push_back("N" + std::to_string(i % 7) + " - " + Message);
    }
  EXPECT_EQ(V.Messages, Expected);
}

TEST(Findings, StopOnFirstErrorEndsTheRunAtTheFirstVFinding) {
  // V3 for QQQ comes before V17 for MMM; the M note of AAA does not stop the run.
  test::TRowValidation V({test::TRow{"MMM", "Y", "Text", "", "", "Must", "", "", "", ""},
                          TextRow("AAA", "", "M501")});
  V.LoadTagFile({"^AAAXXXX", "^QQQ1", "^ZZZ"});
  TRecorder R;
  R.Attach(V);
  V.StopOnFirstError = true;
  EXPECT_FALSE(V.Validate());
  EXPECT_EQ(V.Messages, Lines{"V3 - Invalid tag (QQQ)"});
  EXPECT_EQ(R.Events, (Lines{"before main", "error V3|V3 - Invalid tag (QQQ)|QQQ", "after main"}));

  V.StopOnFirstError = false;
  R.Events.clear();
  EXPECT_FALSE(V.Validate());
  EXPECT_EQ(V.Messages, (Lines{"V3 - Invalid tag (QQQ)", "V17 - Mandatory field not present or complete (Must)",
                               "M501 - Name field contains repeated alphas (Field AAA)"}));

  // Only notes: the run goes to its end and stays valid.
  V.LoadTagFile({"^MMMx", "^AAAXXXX", "^ZZZ"});
  V.StopOnFirstError = true;
  EXPECT_TRUE(V.Validate());
  EXPECT_EQ(V.Messages, Lines{"M501 - Name field contains repeated alphas (Field AAA)"});
}

TEST(Findings, OtherExceptionsPassOutWithoutTheAfterEvent) {
  // A group range whose end tag no later entry carries.
  test::TRowValidation V({test::TRow{"AAA", "", "Text", "2", "AAA-QQQ", "A", "", "", "", ""}});
  V.LoadTagFile({"^AAA1", "^ZZZ"});
  TRecorder R;
  R.Attach(V);
  try {
    V.Validate();
    FAIL();
  } catch (const Exception &E) {
    EXPECT_STREQ(E.what(), "End tag \"QQQ\" in multivalue group in ELS spec not found");
  }
  EXPECT_FALSE(V.Valid);
  EXPECT_EQ(R.Events, Lines{"before main"});
}

TEST(Schedules, FindingsAndEventsOfScheduleControllers) {
  // Schedule A without AEB: V17 inside the schedule. The main section's own
  // finding V3 comes first; the schedule's findings are appended after.
  test::TRowValidation V({TextRow("AWR")});
  TRecorder R;
  R.Attach(V);  // before the load: the schedules take the events from AddSchedule
  V.LoadTagFile({"^AWRCR", "^QQQ", "^XXXA", "^ZZZ"});  // a return type that may carry A
  EXPECT_FALSE(V.Validate());
  EXPECT_EQ(Known(V.Messages), (Lines{"V3 - Invalid tag (QQQ)",
                                      "V17 - Mandatory field not present or complete (Text of other attachments)"}));
  EXPECT_EQ(Known(R.Events), (Lines{"before main", "error V3|V3 - Invalid tag (QQQ)|QQQ", "before A",
                             "error V17|V17 - Mandatory field not present or complete (Text of other attachments)|AEB",
                             "after A", "after main"}));
}

TEST(Schedules, NoDuplicateTestAcrossControllersAndStopAfterTheFirstInvalidSchedule) {
  test::TRowValidation V({TextRow("AWR")});
  V.LoadTagFile({"^AWRCR", "^XXXA", "^ZZZ", "^XXXA", "^ZZZ"});
  EXPECT_FALSE(V.Validate());
  const std::string V17 = "V17 - Mandatory field not present or complete (Text of other attachments)";
  const std::string V76 = "V76 - No data should appear after tag ZZZ";
  EXPECT_EQ(Known(V.Messages), (Lines{V76, V17, V17}));

  // Leave the main section without findings of its own: the run stops after
  // the first schedule, which is invalid.
  V.StopOnFirstError = true;
  V.Items.Clear();
  V.Items.New()->Tag = "ZZZ";
  EXPECT_FALSE(V.Validate());
  // Without its AWR the main section names no return type that may carry A.
  EXPECT_EQ(Known(V.Messages), (Lines{V17, "V368 - Schedule type is not valid for this return form"}));
  EXPECT_FALSE(V.Schedules().Items(0)->StopOnFirstError);  // a schedule never stops
}

TEST(Schedules, TestFlagAndEventsReachEverySchedule) {
  test::TRowValidation V({TextRow("AWR")});
  V.SetTestReturn(true);  // before the load, as the library does
  V.LoadTagFile({"^AWRDI", "^XXXL", "^ZZZ", "^ZZZ"});
  EXPECT_TRUE(V.Schedules().Items(0)->TestReturn);
  V.SetTestReturn(false);
  EXPECT_FALSE(V.Schedules().Items(0)->TestReturn);
  int Calls = 0;
  V.SetOnError([&](const std::string &, const std::string &, const std::string &) { ++Calls; });
  V.Schedules().Items(0)->AddError("V1", "x", "T");
  EXPECT_EQ(Calls, 1);
  V.SetOnError(nullptr);
  V.Schedules().Items(0)->AddError("V1", "x", "T");
  EXPECT_EQ(Calls, 1);
}

}  // namespace
}  // namespace zm
