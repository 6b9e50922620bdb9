// The edit-code dispatch: the tables, unknown codes, conditions, the inputs
// and the BH loops.
#include <gtest/gtest.h>

#include <algorithm>

#include "TestControllers.h"
#include "validation/EditCodeDispatch.h"
#include "validation/ScheduleValidation.h"

namespace zm {

// Declared outside the unnamed namespace below, since a declaration inside it would name a
// different, file-local function and fail to link.
void AddEditRowsGeneral(TEditCodeTable &VTable, TEditCodeTable &MTable);  // EditCodeRows.cpp

namespace {

using Lines = std::vector<std::string>;
using test::TextRow;

TEST(EditTables, HoldTheRowsOfThisSubsystem) {
  // The general row set; the rule catalogues bring their own row sets.
  TEditCodeTable GeneralV, GeneralM;
  // Local tables keep the count to this row set. VEditTable() also holds the rows of the rule
  // catalogues, so its total would not show whether 58 is right.
  AddEditRowsGeneral(GeneralV, GeneralM);
  EXPECT_EQ(GeneralV.Count(), 58);
  EXPECT_EQ(GeneralM.Count(), 9);
  EXPECT_EQ(MEditTable().Count(), 9);
  for (const char *Code : {"V11", "V35", "V77", "V451", "V210K", "V1934H", "V1935"})
    EXPECT_NE(VEditTable().Find(Code), nullptr) << Code;
  EXPECT_EQ(VEditTable().Find("v11"), nullptr);  // exact
  EXPECT_EQ(VEditTable().Find("V210J"), nullptr);
  TEditCodeTable T;
  // A null rule is fine here because the row is only added, never run. The second Add must throw,
  // so a code cannot silently get two rows.
  T.Add(CustomRow("V1", {}, nullptr));
  EXPECT_THROW(T.Add(CustomRow("V1", {}, nullptr)), Exception);
}

TEST(EditDispatch, UnknownCodesAreFindings) {
  // The extra blanks test the splitting of the code text. Findings come in listed order, V codes
  // before notes, and N1 leaves no trace.
  test::TRowValidation V({TextRow("AAA", " v20  V9999 V11 ", "N1 M999 M501")});
  V.LoadTagFile({"^AAAx", "^ZZZ"});
  EXPECT_FALSE(V.Validate());
  EXPECT_EQ(V.Messages, (Lines{"v20 - Unknown VEdit v20", "V9999 - Unknown VEdit V9999",
                               "V11 - Value for data type Date8 is not in the format DDMMCCYY or it is not a valid date (Field AAA)",
                               "M999 - Unknown Note M999"}));
  // Only the lower-case code and the notes: a valid return.
  test::TRowValidation W({TextRow("AAA", "v20", "M999")});
  // Both messages are recorded although Validate returns true, so an empty message list is not the
  // same as a valid return.
  W.LoadTagFile({"^AAAx", "^ZZZ"});
  EXPECT_TRUE(W.Validate());
  EXPECT_EQ(W.Messages, (Lines{"v20 - Unknown VEdit v20", "M999 - Unknown Note M999"}));
}

// V35 compares a value with the code list exactly: every character, the
// case and the length count.
TEST(EditDispatch, ValidValuesComparedExactly) {
  const struct {
    const char *Value;
    bool Valid;
  } Cases[] = {{"DSL", true}, {"LIKE", true}, {"BIOD", true}, {"CNG", true}, {"dsl", false}, {"DSLX", false},
               {"DS", false}, {"D", false}, {"LIKF", false}, {"XIKE", false}, {"LKIE", false}, {"CNG ", false},
               {"BIODBIOD", false}, {"LIKELIKE1", false}, {"", true}};
  // TextRow passes no list of values, so V35 has to find the accepted codes through the tag GLV.
  // The empty value passes because V35 has nothing to compare.
  test::TRowValidation V({TextRow("GLV", "V35")});
  for (const auto &C : Cases) {
    V.LoadTagFile({std::string("^GLV") + C.Value, "^ZZZ"});
    EXPECT_EQ(V.Validate(), C.Valid) << C.Value;
  }
  // Ranges: "1..999" and "001..999" (whose values have three digits).
  const struct {
    const char *Tag, *Value;
    bool Valid;
  } Ranges[] = {{"FCT", "1", true},    {"FCT", "999", true},  {"FCT", "030", true},  {"FCT", "0", false},
                {"FCT", "1000", false}, {"FCT", "+5", true},   {"FCT", "5x", false},  {"FCT", "1234567890", false},
                {"ECY", "001", true},   {"ECY", "1", false},   {"ECY", "999", true},  {"ECY", "0001", false},
                {"ECY", "010", true},   {"ECY", "10", false},  {"ECY", "000", false}, {"ECY", "1000", false},
                {"ECY", "0100", false}, {"FCT", "0999", true}};
  // FCT is judged by its number, so 030, +5 and 0999 pass while 0 and 1000 fail. ECY must also
  // have exactly three digits: 010 passes, but 10 and 0100 fail.
  test::TRowValidation W({TextRow("FCT", "V35"), TextRow("ECY", "V35")});
  for (const auto &C : Ranges) {
    W.LoadTagFile({std::string("^") + C.Tag + C.Value, "^ZZZ"});
    W.Validate();
    // Only V35 is looked for, so a finding of another kind on these values cannot decide the case.
    const bool V35 = std::any_of(W.Messages.begin(), W.Messages.end(),
                                 [](const std::string &M) { return M.starts_with("V35 - "); });
    EXPECT_EQ(!V35, C.Valid) << C.Tag << C.Value;
  }
}

TEST(EditDispatch, ConditionsOfTheRows) {
  // V11 on an absent field gives nothing; V117J runs in the main controller only.
  test::TRowValidation V({TextRow("DAT", "V11"), TextRow("BWU", "V117J")});
  V.LoadTagFile({"^BWUOTH", "^ZZZ"});
  V.Validate();
  EXPECT_EQ(V.Messages, Lines{"V117J - Details of health fund required"});
  V.LoadTagFile({"^BWUOTH", "^XXXA", "^AEBx", "^BWUOTH", "^ZZZ"});
  TScheduleValidation *A = V.Schedules().Items(0);
  // The XXX line is item 0 and AEB item 1. The assertion stops the test if that numbering changes,
  // before the code runs on the wrong item.
  ASSERT_EQ(A->Items.Items(2)->Tag, "BWU");
  // The code is handed over directly, so the result does not depend on what the schedule's
  // specification lists for BWU. The value OTH gave a finding in the main controller above.
  A->RunVEdits(*A->Items.Items(2), {"V117J"});
  EXPECT_EQ(A->Messages, Lines{});
}

TEST(EditDispatch, M506LooksAtTheNextItemOfTheSameTag) {
  const std::string Line38(38, 'a');
  // Two occurrences are allowed so that the second GSR line adds no finding, and OTH has a row so
  // that it is a known tag.
  test::TRowValidation V({TextRow("GSR", "", "M506", "2"), TextRow("OTH")});
  const std::string Note = "M506 - Words are not to be split between name lines 1 and two (Field GSR)";
  V.LoadTagFile({"^GSR" + Line38, "^GSRx", "^ZZZ"});
  V.Validate();
  EXPECT_EQ(V.Messages, Lines{Note});
  V.LoadTagFile({"^GSR" + Line38, "^OTHx", "^ZZZ"});  // followed by another tag
  V.Validate();
  EXPECT_EQ(V.Messages, Lines{});
  V.LoadTagFile({"^GSR" + Line38, "^ZZZ"});  // ZZZ follows
  V.Validate();
  EXPECT_EQ(V.Messages, Lines{});
}

TEST(EditDispatch, AddressCodesNeedAnAddressGroup) {
  test::TRowValidation V({TextRow("PA1", "V210C V210K"), TextRow("SUB"), TextRow("STA"), TextRow("PCD"),
                          TextRow("CTY")});
  // SUB and PCD are absent, which makes the Australian address incomplete, and the lower-case
  // country must still be recognised as Australia.
  V.LoadTagFile({"^PA1x", "^STANSW", "^CTYaustralia", "^ZZZ"});
  V.Validate();
  EXPECT_EQ(V.Messages, (Lines{"V210C - Unknown address group tag PA1", "V210K - Unknown address group tag PA1"}));

  // The test controller hands out these tags only when there are exactly six, so the unused second
  // address line stays in as an empty string. Validate then runs again on the lines already loaded
  // and starts a fresh message list.
  V.AddressTags = {"PA1", "", "SUB", "STA", "PCD", "CTY"};
  V.Validate();
  // The findings are cut at the first " - " after the code.
  EXPECT_EQ(V.Messages, (Lines{"V210C - Australian address details incomplete (Field PA1)",
                               "V210K - Country cannot be Australia (Field PA1)"}));
}

// ---- The BH loops ----------------------------------------------------------------

struct TBHCall {
  std::string FBH;
  Lines FEJ;
};
// RecordingRule is a free function, so its record of calls and its failure setting live outside
// it. SetUp resets both before each test.
std::vector<TBHCall> Calls;
// The index of the call that fails, counted from 0. With -1 no call fails, and 99 makes every call
// fail.
int FailOnCall = -1;

bool RecordingRule(std::string_view FBH, const std::vector<std::string> &FEJ, std::string &Messages, bool) {
  Calls.push_back({std::string(FBH), FEJ});
  // The call has already been added, so size minus one is its own index. The text below uses the
  // size itself: FailOnCall = 1 writes "[2]".
  const bool Failed = static_cast<int>(Calls.size()) - 1 == FailOnCall || FailOnCall == 99;
  if (Failed) Messages += "[" + std::to_string(Calls.size()) + "]";
  return Failed;
}

struct BHLoops : ::testing::Test {
  test::TRowValidation V{{TextRow("FBH")}};
  TTagItemDetail Item;
  void SetUp() override {
    Calls.clear();
    FailOnCall = -1;
  }
  // Runs a row without the tables or Validate, checking its condition first as a precondition of
  // Run. An empty result can mean that the row did not apply, that no call was made or that no
  // call failed, so the tests look at Calls as well.
  std::string RunLoop(TBHLoop Loop) {
    const TEditRow Row = BHEditRow("V480X", Loop, RecordingRule, EditInput::Val("FBH"), EditInput::BHAll("FEJ"));
    TEditCall Call{V, Item};
    std::string Messages;
    if (EditRowApplies(Row, Call)) Row.Run(Call, Messages);
    return Messages;
  }
};

TEST_F(BHLoops, WithoutBHSchedules) {
  V.LoadTagFile({"^FBHPRV", "^XXXbh", "^FEJPOC", "^ZZZ", "^ZZZ"});  // "bh" is not "BH"
  // Without a BH schedule this loop still calls the rule once, with the main form's FBH and an
  // empty FEJ list. The other two loops make no call.
  RunLoop(TBHLoop::EveryOrOnceWithout);
  ASSERT_EQ(Calls.size(), 1u);
  EXPECT_EQ(Calls[0].FBH, "PRV");
  EXPECT_EQ(Calls[0].FEJ, Lines{});
  Calls.clear();
  RunLoop(TBHLoop::Every);
  RunLoop(TBHLoop::UntilFailure);
  EXPECT_TRUE(Calls.empty());
}

TEST_F(BHLoops, EveryBHScheduleInOrder) {
  V.LoadTagFile({"^FBHPRV", "^XXXBH", "^FEJPOC", "^FEJDTC", "^ZZZ", "^XXXBH", "^FEJTET", "^ZZZ", "^ZZZ"});
  FailOnCall = 99;
  EXPECT_EQ(RunLoop(TBHLoop::Every), "[1][2]");  // one finding for both calls
  ASSERT_EQ(Calls.size(), 2u);
  EXPECT_EQ(Calls[0].FEJ, (Lines{"POC", "DTC"}));
  EXPECT_EQ(Calls[1].FEJ, Lines{"TET"});
  Calls.clear();
  EXPECT_EQ(RunLoop(TBHLoop::UntilFailure), "[1]");
  EXPECT_EQ(Calls.size(), 1u);
  Calls.clear();
  // The first call passes, so the loop goes on to the second schedule and stops at its failure.
  FailOnCall = 1;
  EXPECT_EQ(RunLoop(TBHLoop::UntilFailure), "[2]");
  EXPECT_EQ(Calls.size(), 2u);
  // Inside a schedule controller the loops do nothing.
  Calls.clear();
  // The condition alone is checked: EditRowApplies must refuse the row before any rule is called.
  TEditCall InSchedule{*V.Schedules().Items(0), Item};
  EXPECT_FALSE(EditRowApplies(BHEditRow("V480X", TBHLoop::Every, RecordingRule, EditInput::Val("FBH"),
                                        EditInput::BHAll("FEJ")),
                              InSchedule));
}

TEST(EditInputs, ScheduleNamesParentValuesAndColumns) {
  test::TRowValidation V({TextRow("FBH")});
  V.LoadTagFile({"^FBHPRV", "^XXXZ", "^ZZZ", "^XXXL", "^ZZZ", "^ZZZ"});
  TTagItemDetail Item;
  TScheduleValidation *Z = V.Schedules().Items(0);
  TEditCall InZ{*Z, Item};
  TEditCall InMain{V, Item};
  // The schedule names come from the main form in file order, even when asked for from inside
  // schedule Z.
  EXPECT_EQ(EditInput::MainScheduleNames.Get(InZ), (Lines{"Z", "L"}));
  EXPECT_EQ(EditInput::MainScheduleNames.Get(InMain), (Lines{"Z", "L"}));
  EXPECT_EQ(EditInput::ParentVal("FBH").Get(InZ), "PRV");
  // The main controller has no parent, so the result is empty although its own FBH holds PRV.
  EXPECT_EQ(EditInput::ParentVal("FBH").Get(InMain), "");
  EXPECT_EQ(EditInput::Col("GLU").Get(InMain), Lines{});  // no group
  EXPECT_EQ(EditInput::External("ELSRegNo").Get(InMain), "");
}

}  // namespace
}  // namespace zm
