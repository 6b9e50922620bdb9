// The client-detail, schedule, business and application rules (V173A to
// V397A), run through the edit-code dispatch on tag text.
#include <gtest/gtest.h>


#include "validation/ValidationControl.h"
#include "validation/rules/RuleClock.h"
#include "validation/rules/tests/DispatchCases.h"

namespace zm {
namespace {

using Lines = std::vector<std::string>;
using test::FindingsOf;
using test::Date8;
using test::RunDispatchCases;

// The date pinned for the tests that depend on the rule clock. Tag dates are written day, month,
// year, so Date8(kToday + 1) gives 16072008, the first date that counts as being in the future.
const TDate kToday = EncodeDate(2008, 7, 15);

// The two halves of a phone number are checked from both sides. V173A reports an area code in BOC
// without a number in BOD, and V173B reports the reverse, so BOC02 alone gives a finding for V173A
// and none for V173B. V238 pairs DYX with DYY and V239 pairs DYZ with DZA in the same way, and a
// complete pair passes both.
TEST(ContactRules, PhoneNumbers) {
  // A case holds its name, the edit code, the tag whose row lists that code, the tag lines of the
  // form and the expected message, where an empty string means no finding. The tag in "(Field
  // DYX)" is the one that lists the code, not the one that was filled: in the first V238 case only
  // DYY has a value.
  RunDispatchCases({
      {"V173A area code alone", "V173A", "BOC", {"BOC02"}, "V173A - Daytime phone number required"},
      {"V173A number alone", "V173A", "BOC", {"BOD55551234"}, ""},
      {"V173A both", "V173A", "BOC", {"BOC02", "BOD55551234"}, ""},
      {"V173B number alone", "V173B", "BOD", {"BOD55551234"}, "V173B - Daytime phone area code required"},
      {"V173B area code alone", "V173B", "BOD", {"BOC02"}, ""},
      {"V238 number alone", "V238", "DYX", {"DYY5551234"},
       "V238 - Business hours phone number is incomplete (Field DYX)"},
      {"V238 both", "V238", "DYX", {"DYX02", "DYY5551234"}, ""},
      {"V238 neither", "V238", "DYX", {}, ""},
      {"V239 area code alone", "V239", "DYZ", {"DYZ02"},
       "V239 - After hours phone number mustbe incomplete (Field DYZ)"},
      {"V239 both", "V239", "DYZ", {"DYZ02", "DZA5551234"}, ""},
  });
}

// V344 must tell a group without a row from a group whose row is empty, and it reports the second
// alone. The three rounds share one controller. The last one expects an empty list although the
// round before left a V344 message, so messages must not carry over from one round to the next.
TEST(ContactRules, PhoneNumberRequiredOnlyWhileTheGroupHasARow) {
  // The five tags name the same group, DYX-DZC, but DYX alone lists V344, so one empty row gives
  // one message and not five. The description "Phone DYX" is the text that the message shows in
  // its brackets.
  auto Group = [](const std::string &Tag) {
    return test::TRow{Tag, "", "Free text", "5", "DYX-DZC", "Phone " + Tag, "", "", Tag == "DYX" ? "V344" : "", ""};
  };
  test::TRowValidation V({Group("DYX"), Group("DYY"), Group("DYZ"), Group("DZA"), Group("DZC")});
  const std::string V344 = "V344 - Phone number required (Phone DYX)";
  V.LoadTagFile({"^ZZZ"});  // no row
  V.Validate();
  EXPECT_EQ(V.Messages, Lines{});
  V.LoadTagFile({"^DYX", "^DYY", "^DYZ", "^DZA", "^DZC", "^ZZZ"});  // one row, all empty
  V.Validate();
  EXPECT_EQ(V.Messages, Lines{V344});
  // One filled field is enough for the whole group: DYX, DYY, DYZ and DZA stay empty, and the
  // value in DZC clears the finding.
  V.LoadTagFile({"^DYX", "^DYY", "^DYZ", "^DZA", "^DZC0400123456", "^ZZZ"});  // DZC is read too
  V.Validate();
  EXPECT_EQ(V.Messages, Lines{});
}

// V176, V197 and V199 judge the form of a single field, while V235A, V235B and V382 judge which
// fields are present together. V176 therefore accepts an empty ABV and leaves the question of
// presence to the second kind.
TEST(ContactRules, BankAccounts) {
  const std::string V176 = "V176 - Bank/State/Branch number invalid";
  const std::string V197 = "V197 - Account name contains invalid characters";
  const std::string V199 = "V199 - Account number cannot contain apostrophe character or embedded spaces";
  // The blank after "type" belongs to the expected text. The V235B text below ends without one, so
  // the two must not be tidied to match.
  const std::string V235A = "V235A - BSB Number, Account Number and Account Name must be present for this request type ";
  const std::string V235B = "V235B - BSB Number, Account Number and Account Name are not needed for this request type";
  // V382 is all or nothing over four fields: ABV, BFE, ANH and HFC. V235A looks at the first
  // three, so the same form can satisfy V235A and still fail V382 when HFC is missing.
  const std::string V382 =
      "V382 - BSB number, account number, account name, and account held by details must be present (Field ABV)";
  // V176 wants six characters that form a decimal number from 12001 up: 012345 is 12345 and
  // passes, 012000 is one too low, and 12345 is a character short. $12345 has six characters, and
  // a Delphi-style conversion would read it as hexadecimal 74565, which is above the limit, so
  // this case makes sure the sign is refused. V235A and V235B apply to BKM with ER and split on
  // BGD: Y needs all three account fields, N allows none.
  RunDispatchCases({
      {"V176 six characters", "V176", "ABV", {"ABV012345"}, ""},
      {"V176 below 12001", "V176", "ABV", {"ABV012000"}, V176},
      {"V176 five characters", "V176", "ABV", {"ABV12345"}, V176},
      {"V176 no number", "V176", "ABV", {"ABVABCDEF"}, V176},
      {"V176 hexadecimal", "V176", "ABV", {"ABV$12345"}, V176},
      {"V176 empty", "V176", "ABV", {}, ""},
      {"V197 underscore", "V197", "ANH", {"ANHSmith_Jones"}, V197},
      {"V197 semicolon", "V197", "ANH", {"ANHJ;Smith"}, V197},
      {"V197 apostrophe and ampersand", "V197", "ANH", {"ANHO'Brien & Co"}, ""},
      {"V197 small letters", "V197", "ANH", {"ANHsmith"}, ""},
      {"V199 embedded blank", "V199", "BFE", {"BFE1234 5678"}, V199},
      {"V199 trailing blank", "V199", "BFE", {"BFE12345678 "}, V199},
      {"V199 apostrophe", "V199", "BFE", {"BFEO'1234"}, V199},
      {"V199 digits", "V199", "BFE", {"BFE12345678"}, ""},
      {"V235A no account name", "V235A", "BGD", {"BGDY", "BKMER", "ABV012345", "BFE1234"}, V235A},
      {"V235A all three", "V235A", "BGD", {"BGDY", "BKMER", "ABV012345", "BFE1234", "ANHSmith"}, ""},
      {"V235A answer N", "V235A", "BGD", {"BGDN", "BKMER"}, ""},
      {"V235A other request", "V235A", "BGD", {"BGDY", "BKMAS"}, ""},
      {"V235B account given", "V235B", "BGD", {"BGDN", "BKMER", "ANHSmith"}, V235B},
      {"V235B none given", "V235B", "BGD", {"BGDN", "BKMER"}, ""},
      {"V235B answer Y", "V235B", "BGD", {"BGDY", "BKMER", "ANHSmith"}, ""},
      {"V382 none", "V382", "ABV", {}, ""},
      {"V382 all four", "V382", "ABV", {"ABV012345", "BFE1234", "ANHSmith", "HFCS"}, ""},
      {"V382 BSB alone", "V382", "ABV", {"ABV012345"}, V382},
      {"V382 held by missing", "V382", "ABV", {"ABV012345", "BFE1234", "ANHSmith"}, V382},
  });
}

// Both rules search the text without regard to case. V210M finds the word "unknown" and quotes it
// in capitals, while "Known" does not count. V342 finds "PO Box" even inside "GPO Box 3" and in
// the middle of an address, but it needs the blank, so "Pobox 12" passes, and "Post Office Rd" is
// accepted as a street.
TEST(ContactRules, StreetAddresses) {
  const std::string V342 = "V342 - Business street address must be a physical location";
  // The optional sixth value is the description of the row. It takes the place of the default
  // "Field ADD" in the brackets of the message, which is how the trimming and cutting become
  // visible.
  RunDispatchCases({
      // The description is trimmed; the controller then cuts it at " - ".
      {"V210M upper-cased", "V210M", "ADD", {"ADDUnknown Street"},
       "V210M - \"UNKNOWN\" is not a vaild Address (Street address)", "Street address "},
      {"V210M cut description", "V210M", "ADD", {"ADDunknown"},
       "V210M - \"UNKNOWN\" is not a vaild Address (Business address)", "Business address - line 1"},
      {"V210M known", "V210M", "ADD", {"ADD12 Known St"}, ""},
      {"V342 PO Box", "V342", "ADD", {"ADDPO Box 12"}, V342},
      {"V342 GPO Box inside", "V342", "ADD", {"ADD12 Smith St GPO Box 3"}, V342},
      {"V342 private bag", "V342", "ADD", {"ADDprivate bag 7"}, V342},
      {"V342 Pobox", "V342", "ADD", {"ADDPobox 12"}, ""},
      {"V342 Post Office Rd", "V342", "ADD", {"ADD12 Post Office Rd"}, ""},
  });
}

// The three rules compare a date with the rule clock and report a date after today. Empty text and
// impossible dates such as 31022008, the 31st of February, give no finding here, because there is
// no date to compare.
TEST(ContactRules, DatesOfBirthAgainstTheRuleClock) {
  // The clock has to be pinned before the rules run, and the object must live until the end of the
  // test. Without it the rules would compare with the real date, and 16 July 2008 would no longer
  // lie in the future.
  const TScopedToday Today(kToday);
  const std::string Tomorrow = Date8(kToday + 1);
  // The limit itself is allowed: 15072008 passes V222A and 16072008 fails.
  RunDispatchCases({
      {"V222A empty", "V222A", "DOB", {}, ""},
      {"V222A not a date", "V222A", "DOB", {"DOB31022008"}, ""},
      {"V222A today", "V222A", "DOB", {"DOB" + Date8(kToday)}, ""},
      {"V222A tomorrow", "V222A", "DOB", {"DOB" + Tomorrow},
       "V222A - Date of birth must be less than or equal to today's date (Field DOB)"},
      // V237 reads FEN whatever tag lists it.
      {"V237 tomorrow", "V237", "FEJ", {"FEN" + Tomorrow},
       "V237 - Date of birth cannot be greater than today's date (Field FEJ)"},
      {"V237 not a date", "V237", "FEJ", {"FEN31022008"}, ""},
      {"V237 empty", "V237", "FEJ", {}, ""},
      // V312's message has no code of its own: the finding puts it in front.
      {"V312 tomorrow", "V312", "BNG", {"BNG" + Tomorrow},
       "V312 - Date of birth must be less than or equal to today's date (Field BNG)"},
      {"V312 not a date", "V312", "BNG", {"BNG31022008"}, ""},
  });
}

// V243A ties the title MR in FDX to the sex code M in FEG, and a missing sex code fails as well as
// F does. V243B refuses MS with M, accepts MISS with F, and leaves DR alone because that title
// fits either sex. The V243A cases list the code on FDX and on FEG, and the message names
// whichever tag lists it. V301D reports other names in BBB without a first name in ABG, but not
// the reverse.
TEST(ContactRules, TitlesAndFirstName) {
  RunDispatchCases({
      {"V243A MR M", "V243A", "FDX", {"FDXMR", "FEGM"}, ""},
      {"V243A MR no sex", "V243A", "FDX", {"FDXMR"}, "V243A - Title does not match sex code (Field FDX)"},
      {"V243A MR F", "V243A", "FEG", {"FDXMR", "FEGF"}, "V243A - Title does not match sex code (Field FEG)"},
      {"V243B MS M", "V243B", "FDX", {"FDXMS", "FEGM"}, "V243B - Title does not match sex code (Field FDX)"},
      {"V243B MISS F", "V243B", "FDX", {"FDXMISS", "FEGF"}, ""},
      {"V243B DR M", "V243B", "FDX", {"FDXDR", "FEGM"}, ""},
      {"V301D other names alone", "V301D", "ABG", {"BBBJames"}, "V301D - First name field is required"},
      {"V301D first name alone", "V301D", "ABG", {"ABGJohn"}, ""},
      {"V301D both", "V301D", "ABG", {"ABGJohn", "BBBJames"}, ""},
  });
}

// Repeated DZQ lines stand for several state codes on one form, and V375A and V375B look at all of
// them together. The other rules tie the turnover range in DZZ to the lodgment period in IKL and
// to the amounts in FAC and FAJ.
TEST(BusinessRules, StateCodesLodgmentPeriodAndTurnover) {
  const std::string V380A = "V380A - Response required to lodgment period (Field DZZ)";
  // V375A compares the codes exactly, so nsw and NSW are two different codes. V375B skips empty
  // entries, so ALL between two blank lines still stands alone. V380A needs IKL for range 3 but
  // not for 5 or 7, and text that is not a number is treated like a range that needs it. V380B
  // compares DZZ as text: 5 with a period is reported, while 05 is not. V383A needs both FAC and
  // FAJ once a range is given, and for V383B the amount in FAJ alone is enough to report a missing
  // range.
  RunDispatchCases({
      {"V375A repeated", "V375A", "DZQ", {"DZQNSW", "DZQVIC", "DZQNSW"},
       "V375A - There is more than one occurrence of the same state code (Field DZQ)"},
      {"V375A distinct", "V375A", "DZQ", {"DZQNSW", "DZQVIC", "DZQQLD"}, ""},
      {"V375A exact case", "V375A", "DZQ", {"DZQnsw", "DZQNSW"}, ""},
      {"V375B ALL and NSW", "V375B", "DZQ", {"DZQALL", "DZQNSW"},
       "V375B - Other state codes not required with ALL state code (Field DZQ)"},
      {"V375B ALL and empty entries", "V375B", "DZQ", {"DZQ", "DZQALL", "DZQ"}, ""},
      {"V380A range 3", "V380A", "DZZ", {"DZZ3"}, V380A},
      {"V380A range 3 with period", "V380A", "DZZ", {"DZZ3", "IKLQ"}, ""},
      {"V380A range 5", "V380A", "DZZ", {"DZZ5"}, ""},
      {"V380A range 7", "V380A", "DZZ", {"DZZ7"}, ""},
      {"V380A not a number", "V380A", "DZZ", {"DZZX"}, V380A},
      {"V380B range 5 with period", "V380B", "DZZ", {"DZZ5", "IKLQ"}, "V380B - Lodgment period not required (Field DZZ)"},
      {"V380B range 05", "V380B", "DZZ", {"DZZ05", "IKLQ"}, ""},
      {"V383A incomplete", "V383A", "DZZ", {"DZZ3", "FAC100"},
       "V383A - Data is incomplete when business turnover range is present (Field DZZ)"},
      {"V383A complete", "V383A", "DZZ", {"DZZ3", "FAC100", "FAJ200"}, ""},
      {"V383B without range", "V383B", "FAC", {"FAJ200"},
       "V383B - Data not required when business turnover range is absent (Field FAC)"},
      {"V383B with range", "V383B", "FAC", {"FAJ200", "DZZ3"}, ""},
  });
}

// These rules read the applicant type in FBH together with the answers in FTT, FLG, FJL and FLA.
// The type is matched exactly against IND: for V390 and V391 the value "ind" counts as a
// non-individual, so it escapes the first rule and is reported by the second.
TEST(ApplicationRules, IndividualNonIndividualAndTFNOnly) {
  // The list holds eight tags, and FCV is the ninth that V325 needs. The first two V325 cases
  // therefore differ in FCV alone, which proves that one missing field is enough for the finding.
  const Lines NineNonIndividual{"DZFx", "DZGx", "DZHx", "FHZx", "FLFx", "DZOx", "FIIx", "DZUx"};  // FCV apart
  // The copy is taken before FCV is added, so the shorter list stays incomplete for the case that
  // needs it.
  Lines AllNine = NineNonIndividual;
  AllNine.push_back("FCVx");
  // L is passed by value, so each call extends its own copy and the two shared lists stay as they
  // are for the other cases.
  auto With = [](Lines L, std::initializer_list<std::string> More) {
    L.insert(L.end(), More);
    return L;
  };
  // Most rules have a case that fails and one that changes a single answer to lift the finding. A
  // TFN only application is FTT with N and FLG with Y: V394A and V394B are lifted by FTT with Y,
  // V394C by FLG with N. V395 needs FCV beside FLF in such an application. V396B objects to a
  // number in AAD when FJL and FLA are both N, and changing FLA to Y makes the same number
  // acceptable.
  RunDispatchCases({
      {"V322 individual with FII", "V322", "FBH", {"FBHIND", "FIIx"}, "V322 - Data not required for an individual"},
      {"V322 individual alone", "V322", "FBH", {"FBHIND"}, ""},
      {"V322 company with FII", "V322", "FBH", {"FBHCO", "FIIx"}, ""},
      {"V325 FCV missing", "V325", "FBH", With(NineNonIndividual, {"FTTY", "FBHCO"}),
       "V325 - Non-individual data is incomplete"},
      {"V325 complete", "V325", "FBH", With(AllNine, {"FTTY", "FBHCO"}), ""},
      {"V325 no ABN", "V325", "FBH", {"FTTN", "FBHCO"}, ""},
      {"V389 company with ABD", "V389", "FBH", {"FTTY", "FBHCO", "ABDx"}, "V389 - Data not required for a non-individual"},
      {"V389 individual", "V389", "FBH", {"FTTY", "FBHIND", "ABDx"}, ""},
      {"V390 no TFN", "V390", "FBH", {"FJLN", "FBHIND"}, "V390 - Tax file number required"},
      {"V390 TFN given", "V390", "FBH", {"FJLN", "FBHIND", "AAD123456782"}, ""},
      {"V390 ind is no individual", "V390", "FBH", {"FJLN", "FBHind"}, ""},
      {"V391 company", "V391", "FBH", {"FJLN", "FBHCO"}, "V391 - Response required to tax file number question"},
      {"V391 ind", "V391", "FBH", {"FJLN", "FBHind"}, "V391 - Response required to tax file number question"},
      {"V391 individual", "V391", "FBH", {"FJLN", "FBHIND"}, ""},
      {"V392 ABQ missing", "V392", "FBH", {"FBHIND", "ABDx", "ABFx", "ABGx"},
       "V392 - Individual name details are incomplete"},
      {"V392 complete", "V392", "FBH", {"FBHIND", "ABDx", "ABFx", "ABGx", "ABQx"}, ""},
      {"V394A TFN only with DYW", "V394A", "FTT", {"FTTN", "FLGY", "DYWx"},
       "V394A - Applicant details not required for TFN only application"},
      {"V394A ABN asked", "V394A", "FTT", {"FTTY", "FLGY", "DYWx"}, ""},
      {"V394B TFN only with HFC", "V394B", "FTT", {"FTTN", "FLGY", "HFCx"},
       "V394B - New registration details or bank account details not required for TFN only applications"},
      {"V394B ABN asked", "V394B", "FTT", {"FTTY", "FLGY", "HFCx"}, ""},
      {"V394C TFN only with IJA", "V394C", "FTT", {"FTTN", "FLGY", "IJAx"},
       "V394C - Business activity details not required for TFN only applications"},
      {"V394C no TFN asked", "V394C", "FTT", {"FTTN", "FLGN", "IJAx"}, ""},
      {"V395 FCV missing", "V395", "FTT", {"FTTN", "FLGY", "FLFx"},
       "V395 - Insufficient information provided for TFN application"},
      {"V395 complete", "V395", "FTT", {"FTTN", "FLGY", "FLFx", "FCVx"}, ""},
      {"V396B TFN given", "V396B", "FJL", {"FJLN", "FBHCO", "FLAN", "AAD123456782"},
       "V396B - Tax file number not required"},
      {"V396B FLA Y", "V396B", "FJL", {"FJLN", "FBHCO", "FLAY", "AAD123456782"}, ""},
      {"V396D no FLG", "V396D", "FJL", {"FJLN", "FBHCO", "FLAN"},
       "V396D - Response required to application for a tax file number question"},
      {"V396D FLG given", "V396D", "FJL", {"FJLN", "FBHCO", "FLAN", "FLGY"}, ""},
      {"V397A individual with FLG", "V397A", "FBH", {"FBHIND", "FLGY"},
       "V397A - An Individual cannot respond to non-individual questions"},
      {"V397A company with FLG", "V397A", "FBH", {"FBHCO", "FLGY"}, ""},
  });
}

// ---- Schedules ----------------------------------------------------------------------

// A main form with AWR and the tags of V360 and V364, then the schedule
// sections of the lines.
Lines ScheduleFindings(const Lines &TagLines, const Lines &Codes) {
  // Only the AWR row lists the two codes, so each rule runs once for the main form. The other four
  // rows carry no code and are there so that the rules can read their values.
  test::TRowValidation V({test::TextRow("AWR", "V360 V364"), test::TextRow("AGS"), test::TextRow("AQM"),
                          test::TextRow("AQO"), test::TextRow("AQN")});
  Lines All = TagLines;
  // The cases close each schedule with a ^ZZZ of their own. This last one ends the main form, so a
  // case without schedules need not write any.
  All.push_back("^ZZZ");
  V.LoadTagFile(All);
  V.Validate();
  // The schedules bring rows with further edit codes, so the result is narrowed to the codes under
  // test. A caller must name every code whose silence it wants to prove.
  return FindingsOf(V.Messages, Codes);
}

// The main form can call for schedule A in two ways. V360 asks for it when AGS holds 125 but not
// when it holds 120 or text that is no number, and V364 asks for it when AQO or AQN is Y. The type
// is matched without regard to case, so "a" counts as A, while a schedule L does not help.
TEST(ScheduleRules, OtherAttachmentsScheduleA) {
  const std::string V360 = "V360 - Other attachments schedule absent";
  const std::string V364 = "V364 - Details of other attachments schedule must be present";
  struct TCase {
    const char *Name;
    Lines TagLines;
    Lines Findings;
  };
  // Both codes are asked for in every case, so a list with V360 alone also proves that V364 stayed
  // quiet, and the other way round.
  const TCase Cases[] = {
      {"AGS 125 with L only", {"^AWRCP", "^AGS125", "^XXXL", "^ZZZ"}, {V360}},
      {"AGS 125 with a", {"^AWRCR", "^AGS125", "^XXXa", "^AEBx", "^ZZZ"}, {}},
      {"AGS 120 without schedules", {"^AWRCR", "^AGS120"}, {}},
      {"AGS not a number", {"^AWRCR", "^AGSX"}, {}},
      {"AQO Y without A", {"^AWRCR", "^AQOY"}, {V364}},
      {"AQN Y with A", {"^AWRCR", "^AQNY", "^XXXA", "^AEBx", "^ZZZ"}, {}},
  };
  for (const TCase &C : Cases) {
    // Puts the case name into the failure text, since the expectation below is the same line for
    // all cases.
    SCOPED_TRACE(C.Name);
    EXPECT_EQ(ScheduleFindings(C.TagLines, {"V360", "V364"}), C.Findings);
  }
}

// V368 runs inside a schedule but compares its type with the return type in AWR of the main form,
// so the lines must give AWR before the first schedule.
TEST(ScheduleRules, ScheduleTypeOfTheReturnType) {
  // Each schedule's XXX entry lists V368; A's also V360 and V364, which do
  // nothing inside a schedule.
  const std::string V368 = "V368 - Schedule type is not valid for this return form";
  // CP accepts both L and Z. With two schedules in one form, this also shows that the rule copes
  // with more than one section.
  EXPECT_EQ(ScheduleFindings({"^AWRCP", "^XXXL", "^ZZZ", "^XXXZ", "^ZZZ"}, {"V368"}), Lines{});
  EXPECT_EQ(ScheduleFindings({"^AWRCP", "^XXXA", "^AEBx", "^ZZZ"}, {"V368"}), Lines{V368});
  // AGS 125 calls for schedule A and finds it. AQM with Y stands inside the schedule here, where
  // V364 must ignore it.
  EXPECT_EQ(ScheduleFindings({"^AWRCR", "^AGS125", "^XXXA", "^AEBx", "^AQMY", "^ZZZ"}, {"V360", "V364", "V368"}),
            Lines{});
  EXPECT_EQ(ScheduleFindings({"^AWRTR", "^XXXBH", "^ZZZ"}, {"V368"}), Lines{});
  // Without AWR there is no return type that could allow BH, so the schedule accepted for TR just
  // above is now refused.
  EXPECT_EQ(ScheduleFindings({"^XXXBH", "^ZZZ"}, {"V368"}), Lines{V368});  // no return type
}

TEST(ScheduleRules, AssociatedPersonsOfScheduleBH) {
  // Schedule BH lists V237, V243A and V243B on its associated persons, and
  // V403 and V404 (the registration rules) on both of its groups.
  const TScopedToday Today(kToday);
  // A repeated ^FEGF starts the second person, so the order of the lines decides which values
  // belong together. The first person fails V243A and V237 but has the five fields that V404
  // needs, and the second fails V404 alone because FEJ is missing.
  const Lines Findings = ScheduleFindings(
      {"^AWRTR", "^XXXBH",
       // A person: Mr but female, born tomorrow; complete otherwise.
       "^FEGF", "^FDXMR", "^FDYSMITH", "^FEAJOHN", "^FEN" + Date8(kToday + 1), "^FEJPOC",
       // A person: Ms and female, no position held code.
       "^FEGF", "^FDXMS", "^FDYJONES", "^FEAMARY", "^FEN01011970",
       // An organisation without a position held code.
       "^FEKACME PTY LTD", "^ZZZ"},
      {"V237", "V243A", "V243B", "V403", "V404"});
  // Findings come field by field and not person by person, so V243A of the first person and V404
  // of the second alternate under sex code and title. A group rule reports on every field that
  // lists it: V404 gives nine messages for one missing code and V403 gives three, which with two
  // of V243A and one of V237 makes fifteen. The outer brackets keep the commas of the list from
  // splitting the macro's arguments.
  EXPECT_EQ(Findings, (Lines{
                          "V243A - Title does not match sex code (Associated person - sex code)",
                          "V404 - Associated individual details incomplete (Associated person - sex code)",
                          "V243A - Title does not match sex code (Name of associated person - title)",
                          "V404 - Associated individual details incomplete (Name of associated person - title)",
                          "V404 - Associated individual details incomplete (Name of associated person - family name)",
                          "V404 - Associated individual details incomplete (Name of associated person - suffix)",
                          "V404 - Associated individual details incomplete (Name of associated person - first name)",
                          "V404 - Associated individual details incomplete (Name of associated person - other given names)",
                          "V237 - Date of birth cannot be greater than today's date (Associated person - date of birth)",
                          "V404 - Associated individual details incomplete (Associated person - date of birth)",
                          "V404 - Associated individual details incomplete (Associated person - tax file number)",
                          "V404 - Associated individual details incomplete (Associated person - position held code)",
                          "V403 - Non-individual name details incomplete (Associated organisation - non-individual name)",
                          "V403 - Non-individual name details incomplete (Associated organisation - tax file number)",
                          "V403 - Non-individual name details incomplete (Associated organisation - position held code)",
                      }));
}

}  // namespace
}  // namespace zm
