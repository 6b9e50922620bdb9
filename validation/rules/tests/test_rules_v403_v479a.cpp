// The registration and report-request rules (V403 to V479A), run through the
// edit-code dispatch on tag text.
#include <gtest/gtest.h>

#include <map>

#include "validation/ValidationControl.h"
#include "validation/rules/RuleClock.h"
#include "validation/rules/tests/DispatchCases.h"

namespace zm {
namespace {

using Lines = std::vector<std::string>;
using test::Date8;
using test::RunDispatchCases;

// Both rules stay quiet while their group is empty, and a single filled field makes the required
// ones due. V403 then needs FEK and FEM, so FEL alone fails and FEL may be left out. V404 needs
// FDY, FEA, FEN, FEG and FEJ, while FDX, FDZ, FED and FEI are optional, even though the code is
// listed on FDX here.
TEST(RegistrationRules, NamesOfAssociatedNonIndividualsAndIndividuals) {
  const std::string V403 = "V403 - Non-individual name details incomplete (Field FEK)";
  const std::string V404 = "V404 - Associated individual details incomplete (Field FDX)";
  RunDispatchCases({
      {"V403 all empty", "V403", "FEK", {}, ""},
      {"V403 name and position", "V403", "FEK", {"FEKACME", "FEMDIR"}, ""},
      {"V403 only FEL", "V403", "FEK", {"FEL123456782"}, V403},
      {"V403 only FEK", "V403", "FEK", {"FEKACME"}, V403},
      {"V404 all empty", "V404", "FDX", {}, ""},
      {"V404 only FEJ", "V404", "FDX", {"FEJPOC"}, V404},
      {"V404 FEJ missing", "V404", "FDX", {"FDYSMITH", "FEAJOHN", "FEN01011970", "FEGM"}, V404},
      {"V404 five needed", "V404", "FDX", {"FDYSMITH", "FEAJOHN", "FEN01011970", "FEGM", "FEJPOC"}, ""},
      {"V404 all nine", "V404", "FDX",
       {"FDXMR", "FDYSMITH", "FDZJR", "FEAJOHN", "FEDPAUL", "FEI123456782", "FEN01011970", "FEGM", "FEJPOC"}, ""},
  });
}

// The reason code in FFB decides which details belong on the form. OTH needs FFO, RER allows FFI
// and CCT allows FFH. The code is matched exactly: "oth" is not OTH, so V405B reports details
// given beside it. V406A applies when FTT is Y and then needs FFB, FLE and GSA.
TEST(RegistrationRules, ReasonCodeAndItsDetails) {
  RunDispatchCases({
      {"V405A OTH without details", "V405A", "FFB", {"FFBOTH"},
       "V405A - Details of reason for use of 'other code' required (Field FFB)"},
      {"V405A OTH with details", "V405A", "FFB", {"FFBOTH", "FFOx"}, ""},
      {"V405B details with oth", "V405B", "FFO", {"FFOx", "FFBoth"},
       "V405B - Details of reason for use of other code not required (Field FFO)"},
      {"V405B details with OTH", "V405B", "FFO", {"FFOx", "FFBOTH"}, ""},
      {"V406A GSA missing", "V406A", "FTT", {"FTTY", "FFBNEW", "FLEx"},
       "V406A - Required information missing for ABN application"},
      {"V406A complete", "V406A", "FTT", {"FTTY", "FFBNEW", "FLEx", "GSAx"}, ""},
      {"V406A no ABN asked", "V406A", "FTT", {"FTTN"}, ""},
      {"V409 not RER", "V409", "FFI", {"FFI53004085616", "FFBCCT"},
       "V409 - Previous owner's ABN not required (Field FFI)"},
      {"V409 RER", "V409", "FFI", {"FFI53004085616", "FFBRER"}, ""},
      {"V410 not CCT", "V410", "FFH", {"FFH53004085616", "FFBRER"},
       "V410 - ABN of previous structure not required (Field FFH)"},
      {"V410 CCT", "V410", "FFH", {"FFH53004085616", "FFBCCT"}, ""},
  });
}

TEST(RegistrationRules, DateTheNumberIsNeededAgainstTheRuleClock) {
  const TDate Today = EncodeDate(2008, 7, 15);
  // Pins the clock for the whole test, because V416B counts its 180 days from today.
  const TScopedToday Fixed(Today);
  const std::string V416B =
      "V416B - Date ABN/TFN required cannot be greater than today's date plus 180 days (Field FFJ)";
  // Both limits are tested on either side. 31121799 is the last day V416A refuses and 01011800 the
  // first it accepts. For V416B, 180 days after 15 July 2008 is 11 January 2009, which passes, and
  // 12 January fails. Text that is no date gives no finding, even 31021799, whose year alone would
  // be too early.
  RunDispatchCases({
      {"V416A 1799", "V416A", "FFJ", {"FFJ31121799"},
       "V416A - Date ABN/TFN required must be later than 1799 (Field FFJ)"},
      {"V416A 1800", "V416A", "FFJ", {"FFJ01011800"}, ""},
      {"V416A empty", "V416A", "FFJ", {}, ""},
      {"V416A not a date", "V416A", "FFJ", {"FFJ31021799"}, ""},
      {"V416B 181 days", "V416B", "FFJ", {"FFJ" + Date8(Today + 181)}, V416B},
      {"V416B 180 days", "V416B", "FFJ", {"FFJ" + Date8(Today + 180)}, ""},
      {"V416B not a date", "V416B", "FFJ", {"FFJ99999999"}, ""},
  });
}

// The A and B codes look at the same pair of fields from opposite sides: A reports a missing
// partner and B one that is not wanted. The trading name rules count filled DYP lines only, so two
// empty lines need no answer in FCJ, and for V430B one name beside an empty line is enough. V479A
// asks for FGK when DZE is exactly OTH, and "oth" passes.
TEST(RegistrationRules, TradingNamesPreviousSurnameAndLanguage) {
  RunDispatchCases({
      {"V430A names without answer", "V430A", "FCJ", {"DYPA", "DYPB"},
       "V430A - Response to more than one trading name question required (Field FCJ)"},
      {"V430A empty names", "V430A", "FCJ", {"DYP", "DYP"}, ""},
      {"V430A names with answer", "V430A", "FCJ", {"DYPA", "DYPB", "FCJY"}, ""},
      {"V430B answer without names", "V430B", "FCJ", {"FCJY", "DYP"},
       "V430B - Response to more than one trading name not required (Field FCJ)"},
      {"V430B answer with a name", "V430B", "FCJ", {"FCJY", "DYP", "DYPB"}, ""},
      {"V471A Y without surname", "V471A", "BFG", {"BFGY"}, "V471A - Taxpayer previous surname required"},
      {"V471A Y with surname", "V471A", "BFG", {"BFGY", "ABTJONES"}, ""},
      {"V471B N with surname", "V471B", "BFG", {"BFGN", "ABTJONES"}, "V471B - Previous surname not required "},
      {"V471B Y with surname", "V471B", "BFG", {"BFGY", "ABTJONES"}, ""},
      {"V479A OTH without language", "V479A", "DZE", {"DZEOTH"},
       "V479A - Other preferred language required (Field DZE)"},
      {"V479A OTH with language", "V479A", "DZE", {"DZEOTH", "FGKWelsh"}, ""},
      {"V479A oth", "V479A", "DZE", {"DZEoth"}, ""},
  });
}

// BGA, BKK and BKL each mark a kind of request with a capital Y, and V452 wants at least one of
// them, so a small y does not count. BKK and BKL exclude each other under V453. In the pairs, the
// A code goes from the request to its details and the B code from the details back to the request:
// BKL with Y needs BGE, and BGE without BKL is reported. For V457A, type CL also needs a client
// list, while AS does not.
TEST(ReportRequestRules, KindsOfRequestAndTheirDetails) {
  RunDispatchCases({
      {"V452 none", "V452", "BGA", {}, "V452 - A type of request must be present."},
      {"V452 small y", "V452", "BGA", {"BGAy"}, "V452 - A type of request must be present."},
      {"V452 only BKL", "V452", "BGA", {"BKLY"}, ""},
      {"V453 BKK and BKL", "V453", "BKK", {"BKKY", "BKLY"}, "V453 - Invalid combination of requests."},
      {"V453 BKK alone", "V453", "BKK", {"BKKY"}, ""},
      {"V457A CL without list", "V457A", "BGA", {"BGAY", "BGBCL"},
       "V457A - Type of solicited report and type of client list must be present"},
      {"V457A no report type", "V457A", "BGA", {"BGAY"},
       "V457A - Type of solicited report and type of client list must be present"},
      {"V457A AS without list", "V457A", "BGA", {"BGAY", "BGBAS"}, ""},
      {"V457B type without request", "V457B", "BGA", {"BGBAS"}, "V457B - Check type of request"},
      {"V457B type with request", "V457B", "BGA", {"BGAY", "BGBAS"}, ""},
      {"V458A no answer", "V458A", "BKK", {"BKKY", "BKMER"},
       "V458A - Type of unsolicited report and answer to  unsolicited report question must be present"},
      {"V458A complete", "V458A", "BKK", {"BKKY", "BKMER", "BGDY"}, ""},
      {"V458B answer without request", "V458B", "BKK", {"BGDY"}, "V458B - Check type of request "},
      {"V458B answer with request", "V458B", "BKK", {"BKKY", "BGDY"}, ""},
      {"V460A no number", "V460A", "BKL", {"BKLY"},
       "V460A - Nominate an ELS primary transmitter number must be present"},
      {"V460A number", "V460A", "BKL", {"BKLY", "BGE12345"}, ""},
      {"V460B number without request", "V460B", "BKL", {"BGE12345"},
       "V460B - Check request to nominate an ELS primary transmitter number"},
      {"V460B number with request", "V460B", "BKL", {"BKLY", "BGE12345"}, ""},
      {"V461 nomination alone", "V461", "BKL", {"BKLY"}, ""},
      {"V461 nomination with report type", "V461", "BKL", {"BKLY", "BKMER"}, "V461 - Check type request"},
  });
}

// These codes must be known to the dispatch although they report nothing. All seven run on the
// same filled form, so the empty result does not come from missing values.
TEST(ReportRequestRules, CodesThatNeverFailHaveRows) {
  const Lines Full{"AWRTR", "BGF2008", "AATx", "BKKY", "BKLY", "BGE12345", "AAE00013000"};
  RunDispatchCases({
      {"V450", "V450", "AWR", Full, ""},
      {"V454", "V454", "AWR", Full, ""},
      {"V455", "V455", "AWR", Full, ""},
      {"V459", "V459", "AWR", Full, ""},
      {"V463", "V463", "AWR", Full, ""},
      {"V468", "V468", "AWR", Full, ""},
      {"V469", "V469", "AWR", Full, ""},
  });
}

// A controller that answers the external values and records the names asked.
class TExternalValidation : public test::TRowValidation {
 public:
  using TRowValidation::TRowValidation;
  // The answers by name. A case must fill this before Validate, because the rules ask during the
  // run.
  std::map<std::string, std::string> External;
  // The names in the order they were asked, so a test can check the sequence as well as the set.
  Lines Asked;
  void GetExternalValue(const std::string &Name, std::string &Value) override {
    Asked.push_back(Name);
    // For a name the case did not list, the index operator adds an entry with an empty string, so
    // the rule sees an empty value and not an error. The V464 case without any values relies on
    // this.
    Value = External[Name];
  }
};

struct TExternalCase {
  const char *Name;
  const char *Code;
  Lines TagLines;
  std::map<std::string, std::string> External;
  Lines Findings;
};

// V456 checks the gateway address together with the lodgment office, and V464 compares the
// nominated number in BGE with the sender's own registration number. Both depend on values from
// outside the form, which the controller above supplies.
TEST(ReportRequestRules, GatewayAndSelfNominationReadExternalValues) {
  const std::string V456 = "V456 - Request for report submitted to unauthorised gateway";
  const std::string V464 = "V464 - Self nomination is not allowed";
  // ATOTEST passes with any office name shown, here XYZ. "atomel" with GEL passes in small
  // letters, the same gateway with SYD fails, and the unlisted ATOXYZ fails too. BGD counts as a
  // request with Y or N, so X ends without a finding even at an unknown gateway. V464 reports
  // equal numbers, and two empty values are equal.
  const TExternalCase Cases[] = {
      {"V456 test gateway", "V456", {"^BGAY"}, {{"CEGAddress", "ATOTEST"}, {"LodgementOffice", "XYZ"}}, {}},
      {"V456 gateway with its office", "V456", {"^BGDN"}, {{"CEGAddress", "atomel"}, {"LodgementOffice", "GEL"}}, {}},
      {"V456 office of another gateway", "V456", {"^BGAY"},
       {{"CEGAddress", "ATOMEL"}, {"LodgementOffice", "SYD"}}, {V456}},
      {"V456 unknown gateway", "V456", {"^BGDY"}, {{"CEGAddress", "ATOXYZ"}}, {V456}},
      {"V456 no request", "V456", {"^BGDX"}, {{"CEGAddress", "ATOXYZ"}}, {}},
      {"V464 own number", "V464", {"^BGE12345"}, {{"ELSRegNo", "12345"}}, {V464}},
      {"V464 another number", "V464", {"^BGE12345"}, {{"ELSRegNo", "54321"}}, {}},
      {"V464 both empty", "V464", {}, {}, {V464}},
  };
  for (const TExternalCase &C : Cases) {
    SCOPED_TRACE(C.Name);
    // A new controller for each case keeps Asked and the messages apart. The code under test is
    // listed on BGA in both groups of cases, while the BGD and BGE rows only make those values
    // readable.
    TExternalValidation V({test::TextRow("BGA", C.Code), test::TextRow("BGD"), test::TextRow("BGE")});
    V.External = C.External;
    Lines TagLines = C.TagLines;
    TagLines.push_back("^ZZZ");
    V.LoadTagFile(TagLines);
    V.Validate();
    EXPECT_EQ(V.Messages, C.Findings);
    // V456 asks for the office first and then the address, even when there is no request to judge.
    // Code is a plain character pointer, so it is wrapped in a string to compare the text and not
    // the address. The brackets around the list of two names keep its comma from splitting the
    // macro's arguments.
    EXPECT_EQ(V.Asked, std::string(C.Code) == "V456" ? (Lines{"LodgementOffice", "CEGAddress"}) : Lines{"ELSRegNo"});
  }
}

}  // namespace
}  // namespace zm
