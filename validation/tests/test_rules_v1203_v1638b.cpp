// The client-detail, email, preference and PAYG rules (V1203 to V1638B) run
// through the edit-code dispatch on tag text, and the schedules L, Z and BH
// running the codes that their specifications name.
#include <gtest/gtest.h>

#include <algorithm>

#include "CodeCases.h"
#include "validation/ScheduleValidation.h"

namespace zm {
namespace {

using test::RunCodeCases;
using Lines = std::vector<std::string>;

// A row holds a label, the code to run, the tag it stands on, the tag lines and the messages
// expected. The trailing true on some V1203 rows makes the return a test return, which reverses
// the outcome for the same number: 999999507 fails in production and passes in a test return, and
// 123456782 does the opposite.
TEST(ClientDetailRows, IdentifiersNamesAndCareOf) {
  const std::string v1213 = "V1213 - Address field contains incorrect care of reference (Field ADR)";
  // The two blanks before the bracket belong to the expected text, so tidying them would change
  // what the row asks for.
  const std::string v1214 = "V1214 - Address line 2 field contains care of reference  (Field ADR)";
  const std::string v1217 = "V1217 - Field NAM - Check individual name. (Must start with a letter)";
  // V1213 reads the first ADR value and V1214 the second, and they treat C/- differently: it is
  // the accepted form on the first line but is refused on the second. V1213 takes "co Smith" as a
  // care-of reference and lets "COLLINS ST" pass, so CO must stand as its own word, in either
  // case. Case matters for V1212, where only the capitals fail, but not for the title and suffix
  // codes, where "mr" and "jnr" are found.
  RunCodeCases({
      {"V1203 production, test TFN", "V1203", "TFN", {"^TFN999999507"},
       {"V1203 - Production returns cannot have test tax file numbers"}},
      {"V1203 production, production TFN", "V1203", "TFN", {"^TFN123456782"}, {}},
      {"V1203 test, empty", "V1203", "TFN", {}, {}, true},
      {"V1203 test, production TFN", "V1203", "TFN", {"^TFN123456782"},
       {"V1203 - Test returns cannot have production tax file numbers"}, true},
      {"V1203 test, test TFN", "V1203", "TFN", {"^TFN999999507"}, {}, true},
      {"V1212 as above", "V1212", "ADR", {"^ADRAS ABOVE"}, {"V1212 - 'AS ABOVE' is invalid (Field ADR)"}},
      {"V1212 small letters", "V1212", "ADR", {"^ADRas above"}, {}},
      {"V1213 C/- passes", "V1213", "ADR", {"^ADRC/- J SMITH"}, {}},
      {"V1213 C/O", "V1213", "ADR", {"^ADRC/O J SMITH"}, {v1213}},
      {"V1213 co and a name", "V1213", "ADR", {"^ADRco Smith"}, {v1213}},
      {"V1213 street beginning with CO", "V1213", "ADR", {"^ADRCOLLINS ST"}, {}},
      {"V1213 looks at the first value only", "V1213", "ADR", {"^ADR1 MAIN ST", "^ADRCARE OF J SMITH"}, {}},
      {"V1214 second value C/-", "V1214", "ADR", {"^ADR1 MAIN ST", "^ADRC/- J SMITH"}, {v1214}},
      {"V1214 first value C/-", "V1214", "ADR", {"^ADRC/- J SMITH", "^ADR1 MAIN ST"}, {}},
      {"V1214 one value", "V1214", "ADR", {"^ADRCARE OF J SMITH"}, {}},
      {"V1215 title code", "V1215", "TTL", {"^TTLmr"}, {}},
      {"V1215 no such title", "V1215", "TTL", {"^TTLMRX"}, {"V1215 - Check individual title code"}},
      {"V1216 suffix code", "V1216", "SFX", {"^SFXjnr"}, {}},
      {"V1216 no such suffix", "V1216", "SFX", {"^SFXJR"}, {"V1216 - Check individual suffix code"}},
      {"V1217 digit", "V1217", "NAM", {"^NAM2PAC"}, {v1217}},
      {"V1217 apostrophe", "V1217", "NAM", {"^NAM'ROURKE"}, {v1217}},
      {"V1217 empty", "V1217", "NAM", {}, {}},
      {"V1217 letter", "V1217", "NAM", {"^NAMo'Rourke"}, {}},
  });
}

// Each row runs a single rule, so an address only has to be right in the respect that rule looks
// at. "a.b@c" serves as a passing case for the dot rule although its domain has no dot.
TEST(EmailRows, AddressForms) {
  // The empty value passes every email rule.
  for (const char *Code : {"V1572A", "V1572B", "V1572C", "V1572D", "V1572E", "V1572F", "V1572G"})
    RunCodeCases({{std::string(Code) + " empty", Code, "EML", {}, {}}});
  const std::string v1572a = "V1572A - Invalid @ symbol in email address";
  const std::string v1572b = "V1572B - Invalid dot in email address";
  const std::string v1572d = "V1572D - Invalid characters in email address";
  // V1572A fails on an @ at either end or on a second one, and leaves a missing @ to V1572E.
  // V1572B likewise fails on a dot at the end or two dots together, while V1572G reports that
  // there is none. In the backslash row the doubled character is C++ escaping, so the address
  // holds a single backslash.
  RunCodeCases({
      {"V1572A leading @", "V1572A", "EML", {"^EML@b.com"}, {v1572a}},
      {"V1572A trailing @", "V1572A", "EML", {"^EMLa.b@"}, {v1572a}},
      {"V1572A two @", "V1572A", "EML", {"^EMLa@b@c.com"}, {v1572a}},
      {"V1572A one @", "V1572A", "EML", {"^EMLa@b.com"}, {}},
      {"V1572B trailing dot", "V1572B", "EML", {"^EMLa@b.com."}, {v1572b}},
      {"V1572B two dots", "V1572B", "EML", {"^EMLa@b..com"}, {v1572b}},
      {"V1572B one dot", "V1572B", "EML", {"^EMLa.b@c"}, {}},
      {"V1572C dot before @", "V1572C", "EML", {"^EMLa.@b.com"},
       {"V1572C - Invalid dot and @ symbol in email address"}},
      {"V1572D exclamation and ampersand", "V1572D", "EML", {"^EMLa!b&c@d.com"}, {}},
      {"V1572D semicolon", "V1572D", "EML", {"^EMLa;b@c.com"}, {v1572d}},
      {"V1572D backslash", "V1572D", "EML", {"^EMLa\\b@c.com"}, {v1572d}},
      {"V1572E no @", "V1572E", "EML", {"^EMLab.com"}, {"V1572E - Email address does not include an @ symbol"}},
      {"V1572F blank", "V1572F", "EML", {"^EMLa b@c.com"}, {"V1572F - Email address contains spaces"}},
      {"V1572G no dot", "V1572G", "EML", {"^EMLa@bcom"}, {"V1572G - Email address does not include a dot"}},
      {"V1572G dot", "V1572G", "EML", {"^EMLa@b.com"}, {}},
  });
}

// Builds Count empty schedules, each one an opening XXX line with the name and its own end tag.
// Sections("L", 2) gives ^XXXL, ^ZZZ, ^XXXL, ^ZZZ; a count of 0 gives no lines.
Lines Sections(const char *Name, int Count) {
  Lines L;
  // The explicit std::string is needed because two character pointers cannot be joined with +.
  for (int i = 0; i < Count; ++i) L.insert(L.end(), {std::string("^XXX") + Name, "^ZZZ"});
  return L;
}

// Some of these rules compare answers within the main form, others compare an answer with the
// schedules that follow it. The schedule rows therefore carry XXX and ZZZ lines, and what matters
// there is which schedule names occur.
TEST(PreferenceRows, RequestAndSchedules) {
  // The pair sits on both sides of the limit: 50 schedules must still pass and 51 is the first
  // count to fail.
  Lines fiftyZ = Sections("Z", 50), fiftyOneZ = Sections("Z", 51);
  // V1623 pairs the GRW and GRX values by position. Lines A, B, A, B give the pair A/B twice and
  // fail; A, B, A leaves the second pair as A with nothing, which differs from the first and
  // passes. For the schedules, GRS with Y refuses one that is present, GRR with Y needs an L even
  // when a Z is there, and GRU with Y needs a Z. V1634 is satisfied by an ABN alone, without a
  // TFN.
  RunCodeCases({
      {"V1621 no action", "V1621", "GRR", {"^GRRN"}, {"V1621 - No action specified"}},
      {"V1621 delete", "V1621", "GRR", {"^GRUY"}, {}},
      {"V1622A update and delete", "V1622A", "GRR", {"^GRRY", "^GRSY"},
       {"V1622A - Cannot be updated and deleted in the same request"}},
      {"V1622B update and delete", "V1622B", "GRT", {"^GRTY", "^GRUY"},
       {"V1622B - Cannot be updated and deleted in the same request"}},
      {"V1622B update only", "V1622B", "GRT", {"^GRTY", "^GRUN"}, {}},
      {"V1623 the same pair twice", "V1623", "GRW", {"^GRWA", "^GRXB", "^GRWA", "^GRXB"},
       {"V1623 - A combination of Role and Correspondence type selected more than once"}},
      {"V1623 second pair A and empty", "V1623", "GRW", {"^GRWA", "^GRXB", "^GRWA"}, {}},
      {"V1624A schedule not wanted", "V1624A", "GRS", {"^GRSY", "^XXXZ", "^ZZZ"}, {"V1624A - Schedule not required"}},
      {"V1624A no schedules", "V1624A", "GRS", {"^GRSY"}, {}},
      {"V1624B no L schedule", "V1624B", "GRR", {"^GRRY", "^XXXZ", "^ZZZ"}, {"V1624B - Agent preferences required"}},
      {"V1624B L schedule", "V1624B", "GRR", {"^GRRY", "^XXXL", "^ZZZ"}, {}},
      {"V1624C no Z schedule", "V1624C", "GRU", {"^GRUY"}, {"V1624C - Client details required"}},
      {"V1624C Z schedule", "V1624C", "GRU", {"^GRUY", "^XXXZ", "^ZZZ"}, {}},
      // V1624D and V1624E stand on the schedules' XXX entries and read the
      // main form's schedule names there.
      {"V1624D two L schedules", "V1624D", "", Sections("L", 2),
       {"V1624D - Only one Agent Intermediary preference schedule allowed"}},
      {"V1624D one L schedule", "V1624D", "", Sections("L", 1), {}},
      {"V1624E 50 Z schedules", "V1624E", "", fiftyZ, {}},
      {"V1624E 51 Z schedules", "V1624E", "", fiftyOneZ,
       {"V1624E - Maximum of 50 Client preference schedules allowed"}},
      {"V1634 neither", "V1634", "GSK", {}, {"V1634 - ABN and TFN missing"}},
      {"V1634 ABN", "V1634", "GSK", {"^GSI53004085616"}, {}},
      {"V1635A division without ABN", "V1635A", "GSI", {"^GSJ001"}, {"V1635A - Australian Business Number absent"}},
      {"V1635B CAC without TFN", "V1635B", "GSK", {"^GSL001"}, {"V1635B - Tax File Number Absent"}},
      {"V1635B TFN", "V1635B", "GSK", {"^GSL001", "^GSK123456782"}, {}},
      {"V1636A no name", "V1636A", "GSN", {}, {"V1636A - Name details required"}},
      {"V1636B both names", "V1636B", "GSN", {"^GSNSMITH", "^GSRACME"},
       {"V1636B - Individual and non-individual name present"}},
      {"V1637A title without family name", "V1637A", "GSN", {"^GSMMR"}, {"V1637A - Family Name not present"}},
      {"V1637A with family name", "V1637A", "GSN", {"^GSMMR", "^GSNSMITH"}, {}},
      {"V1637B other names without first", "V1637B", "GSP", {"^GSQANN"}, {"V1637B - First name must be present"}},
      {"V1637B first name", "V1637B", "GSP", {"^GSQANN", "^GSPJO"}, {}},
  });
}

// The tag is left empty where the code is to run from the Z schedule's own specification. The rule
// then joins two levels: the request (GRU or GRT) comes from the main form and the preferences
// from the schedule.
TEST(PreferenceRows, PreferencesOfAZSchedule) {
  const std::string v1628 = "V1628 - Preferences not required when deleting a clients preferences";
  const std::string v1629 = "V1629 - Preferences required when adding a clients preferences";
  // V1628 counts a value of blanks as no preference, so a delete request with "^GRW ", "^GRX " and
  // "^GRY " passes. V1629 asks for preferences only when the schedule identifies a client: with
  // GSI present, a missing GRY is enough to fail, but without GSI or GSK the same request passes
  // even though GRX and GRY are both missing.
  RunCodeCases({
      {"V1628 delete with preferences", "V1628", "", {"^GRUY", "^XXXZ", "^GRWA", "^GRX1", "^GRYA", "^ZZZ"}, {v1628}},
      {"V1628 delete with blank preferences", "V1628", "", {"^GRUY", "^XXXZ", "^GRW ", "^GRX ", "^GRY ", "^ZZZ"}, {}},
      {"V1628 update with preferences", "V1628", "", {"^GRUN", "^XXXZ", "^GRWA", "^GRX1", "^GRYA", "^ZZZ"}, {}},
      {"V1628 in the main form does nothing", "V1628", "GRW", {"^GRUY", "^GRWA"}, {}},
      {"V1629 add without GRY", "V1629", "", {"^GRTY", "^XXXZ", "^GSI53004085616", "^GRWA", "^GRX1", "^ZZZ"},
       {v1629}},
      {"V1629 add with preferences", "V1629", "",
       {"^GRTY", "^XXXZ", "^GSI53004085616", "^GRWA", "^GRX1", "^GRYA", "^ZZZ"}, {}},
      {"V1629 add without ABN or TFN", "V1629", "", {"^GRTY", "^XXXZ", "^GRWA", "^ZZZ"}, {}},
  });
}

// The A and B codes come in opposite pairs: A reports details that the answer calls for and that
// are missing, B reports details that are present although the answer rules them out.
TEST(PAYGRows, WithholdingRegistration) {
  const std::string v1626a = "V1626A - Pay As You Go (PAYG) withholding details incomplete (Field GSA)";
  // The two V1626A rows differ only in ^GSGx, so that one missing value makes the details
  // incomplete. The V1627 rows are neighbouring days, which fixes 1 July 2000 as the first date
  // accepted. HFD takes part in two rules: it is unwanted under V1626B when GSA is N, and V1638
  // wants it when GSE is E and refuses it when GSE is P.
  RunCodeCases({
      {"V1626A details missing", "V1626A", "GSA", {"^GSAY", "^GSB01072008", "^GSCx", "^GSDx", "^GSEE"}, {v1626a}},
      {"V1626A details complete", "V1626A", "GSA", {"^GSAY", "^GSB01072008", "^GSCx", "^GSDx", "^GSEE", "^GSGx"}, {}},
      {"V1626B details not wanted", "V1626B", "GSA", {"^GSAN", "^HFDx"},
       {"V1626B - Pay As You Go (PAYG) withholding details not required (Field GSA)"}},
      {"V1626B no details", "V1626B", "GSA", {"^GSAN"}, {}},
      {"V1627 30 June 2000", "V1627", "GSB", {"^GSB30062000"},
       {"V1627 - Date registered for PAYG withholding incorrect (Field GSB)"}},
      {"V1627 1 July 2000", "V1627", "GSB", {"^GSB01072000"}, {}},
      {"V1630 not eligible", "V1630", "GSA", {"^FTTN", "^GSAY"}, {"V1630 - Not eligible to register for PAYG ITW"}},
      {"V1630 TFN requested", "V1630", "GSA", {"^FTTY", "^GSAY"}, {}},
      {"V1632 never fails", "V1632", "AWR", {"^AWRx"}, {}},
      {"V1633A ACN missing", "V1633A", "GSH", {"^GSHY"}, {"V1633A - ACN or ARBN details missing (Field GSH)"}},
      {"V1633B ACN not wanted", "V1633B", "GSH", {"^GSHN", "^FHY004085616"},
       {"V1633B - ACN or ARBN details not required (Field GSH)"}},
      {"V1633B ACN wanted", "V1633B", "GSH", {"^GSHY", "^FHY004085616"}, {}},
      {"V1638A answer missing", "V1638A", "GSE", {"^GSEE"},
       {"V1638A - Answer to How will the applicant provide payment summaries to it's payees required (Field GSE)"}},
      {"V1638A answered", "V1638A", "GSE", {"^GSEE", "^HFDx"}, {}},
      {"V1638B answer not wanted", "V1638B", "GSE", {"^GSEP", "^HFDx"},
       {"V1638B - Answer to How will the applicant provide payment summaries to it's payees not required (Field "
        "GSE)"}},
  });
}

// Unlike the tables above, this runs a whole return through Validate(), so the codes must be
// reached from the schedules' specifications instead of being named by a row.
TEST(ScheduleSections, RunTheCodesTheirSpecificationsName) {
  // The main form's specification has the AWR row alone, so the title, suffix and name findings
  // below cannot come from the main form.
  test::TRowValidation V({test::TextRow("AWR")});
  // Three schedules in the order Z, L, BH, each closed by its own ^ZZZ; the last ^ZZZ closes the
  // return. Schedules() is indexed in that order below.
  V.LoadTagFile({"^AWRx", "^XXXZ", "^GSK999999507", "^GSMXYZ", "^ZZZ", "^XXXL", "^GRWA", "^GRX1", "^GRYA", "^GRWA",
                 "^GRX1", "^GRYA", "^ZZZ", "^XXXBH", "^FDXMR", "^FDZXX", "^FDYSMITH", "^FEJDTC", "^ZZZ", "^ZZZ"});
  // Has to be set before Validate(): 999999507 is a test number, which V1203 reports only in a
  // production return.
  V.SetTestReturn(false);
  V.Validate();
  // Looks for the whole text at any position, so further findings in a list, or another order, do
  // not fail the test.
  auto Has = [](const Lines &Found, const std::string &Text) {
    return std::find(Found.begin(), Found.end(), Text) != Found.end();
  };
  // The Z schedule has a test number in GSK, a title XYZ that is not in the code list, and no
  // name. The title without GSN gives V1637A, and having no name at all gives V1636A as well.
  const Lines &Z = V.Schedules().Items(0)->Messages;
  EXPECT_TRUE(Has(Z, "V1203 - Production returns cannot have test tax file numbers"));
  EXPECT_TRUE(Has(Z, "V1215 - Check individual title code"));
  EXPECT_TRUE(Has(Z, "V1637A - Family Name not present"));
  EXPECT_TRUE(Has(Z, "V1636A - Name details required"));
  // The L schedule repeats the pair GRW A with GRX 1, so the duplicate is found inside a schedule
  // too.
  EXPECT_TRUE(Has(V.Schedules().Items(1)->Messages,
                  "V1623 - A combination of Role and Correspondence type selected more than once"));
  // FDZ holds XX, which is no suffix code, while FDX holds the valid title MR.
  const Lines &BH = V.Schedules().Items(2)->Messages;
  EXPECT_TRUE(Has(BH, "V1216 - Check individual suffix code"));
  // V1215 was raised for the Z schedule, so its absence here also shows that each schedule keeps
  // its own list.
  EXPECT_FALSE(Has(BH, "V1215 - Check individual title code"));
  // The schedules' findings reach the return's list.
  EXPECT_TRUE(Has(V.Messages, "V1216 - Check individual suffix code"));
}

}  // namespace
}  // namespace zm
