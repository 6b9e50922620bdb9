// The registration and client-request rules (V479B to V1195) run through the
// edit-code dispatch on tag text: the BH loops and schedule-only rows, the
// registration application and the client requests.
#include <gtest/gtest.h>

#include "CodeCases.h"

namespace zm {
namespace {

using test::RunCodeCases;
using Lines = std::vector<std::string>;

// Kept apart from the rows because the case with two BH schedules expects this text twice in a row
// as one string.
const std::string kPartner = "V480B - Position held type must be 'partner' (Field FBH)";

// FBH in the main form states the kind of entity, and each rule acts on certain kinds only; it
// then checks the positions held in the BH schedules, FEJ for individuals and FEM for
// organisations. An entity outside a rule's kinds passes whatever else is there, as IND does for
// V480B.
TEST(AssociateRows, PositionHeldTypesAgainstTheBHSchedules) {
  // An organisation's position counts against V480E even beside an allowed one: FEJ with DTC and
  // FEM with X fails, while DTC and POC, both in FEJ, pass.
  const std::string v480e =
      "V480E - Position held type must be 'office bearer' or 'public officer' or 'director' (Field FBH)";
  // V480K passes with a partner in each of FEJ and FEM. One partner in either list alone is too
  // few, but a schedule with no partner at all does not raise it.
  const std::string v480k =
      "V480K - A partnership requires details of at least two associated individuals or organisations (Field FBH)";
  // V480L fails from the second POC on; a single one beside a DTC passes.
  const std::string v480l = "V480L - More than one public officer indicated on Schedule BH. (Field FBH)";
  // A missing BH schedule has different effects: V480B and V480D report it, while V480H has
  // nothing to run on and stays silent. V480H accepts a director in either of two ways, a DTC
  // position or a public officer with FIJ set to Y; POC with FIJ set to N fails. With two failing
  // BH schedules, V480B joins both messages into one string, whereas V480I stops at the first, so
  // its row expects the text once.
  RunCodeCases({
      // V480B: no schedule at all, or none named BH; the BH schedule's FEJ and FEM lists.
      {"V480B no schedules", "V480B", "FBH", {"^FBHFPT"}, {kPartner}},
      {"V480B no BH schedule", "V480B", "FBH", {"^FBHFPT", "^XXXZ", "^ZZZ"}, {kPartner}},
      {"V480B partners only", "V480B", "FBH", {"^FBHFPT", "^XXXBH", "^FEJPRP", "^FEJPRP", "^ZZZ"}, {}},
      {"V480B a public officer", "V480B", "FBH", {"^FBHFPT", "^XXXBH", "^FEJPRP", "^FEJPOC", "^ZZZ"}, {kPartner}},
      {"V480B other entity", "V480B", "FBH", {"^FBHIND"}, {}},
      // Two BH schedules that both fail: both calls' messages form one finding.
      {"V480B two BH schedules", "V480B", "FBH",
       {"^FBHPTR", "^XXXBH", "^FEJDTC", "^ZZZ", "^XXXBH", "^FEMTET", "^ZZZ"}, {kPartner + kPartner}},
      {"V480D trust without BH", "V480D", "FBH", {"^FBHDES"},
       {"V480D - Position held type must be 'trustee' (Field FBH)"}},
      {"V480D trustees", "V480D", "FBH", {"^FBHDES", "^XXXBH", "^FEJTET", "^ZZZ"}, {}},
      {"V480E organisation position", "V480E", "FBH", {"^FBHPRV", "^XXXBH", "^FEJDTC", "^FEMX", "^ZZZ"}, {v480e}},
      {"V480E director and public officer", "V480E", "FBH", {"^FBHPRV", "^XXXBH", "^FEJDTC", "^FEJPOC", "^ZZZ"}, {}},
      {"V480G individual with BH", "V480G", "FBH", {"^FBHIND", "^XXXBH", "^FEJDTC", "^ZZZ"},
       {"V480G - Associated Individual/Organisations Schedule not required (Field FBH)"}},
      {"V480G individual alone", "V480G", "FBH", {"^FBHIND"}, {}},
      {"V480H no director", "V480H", "FBH", {"^FBHPUB", "^XXXBH", "^FEJPOC", "^FIJN", "^ZZZ"},
       {"V480H - There must be at least one 'director' of the company (Field FBH)"}},
      {"V480H public officer is director", "V480H", "FBH", {"^FBHPUB", "^XXXBH", "^FEJPOC", "^FIJY", "^ZZZ"}, {}},
      {"V480H without BH does not run", "V480H", "FBH", {"^FBHPUB"}, {}},
      // The stopping loops: one message for two failing BH schedules.
      {"V480I no public officer", "V480I", "FBH",
       {"^FBHPDF", "^XXXBH", "^FEJDTC", "^ZZZ", "^XXXBH", "^FEJDTC", "^ZZZ"},
       {"V480I - There must be a 'public officer' of the company (Field FBH)"}},
      {"V480I public officer", "V480I", "FBH", {"^FBHPDF", "^XXXBH", "^FEJPOC", "^ZZZ"}, {}},
      {"V480K partner without organisations", "V480K", "FBH", {"^FBHLPT", "^XXXBH", "^FEJPRP", "^FEM", "^ZZZ"},
       {v480k}},
      {"V480K partners of both kinds", "V480K", "FBH", {"^FBHLPT", "^XXXBH", "^FEJPRP", "^FEMPRP", "^ZZZ"}, {}},
      {"V480K no partners", "V480K", "FBH", {"^FBHLPT", "^XXXBH", "^FEJDTC", "^ZZZ"}, {}},
      {"V480K organisation partner alone", "V480K", "FBH", {"^FBHFPT", "^XXXBH", "^FEMPRP", "^ZZZ"}, {v480k}},
      {"V480L two public officers", "V480L", "FBH", {"^FBHCOP", "^XXXBH", "^FEJPOC", "^FEJPOC", "^ZZZ"}, {v480l}},
      {"V480L one public officer", "V480L", "FBH", {"^FBHCOP", "^XXXBH", "^FEJPOC", "^FEJDTC", "^ZZZ"}, {}},
      {"V485A no answer", "V485A", "FBH", {"^FBHPRV", "^XXXBH", "^FEJPOC", "^ZZZ"},
       {"V485A - Response required to public officer/director of the company question (Field FBH)"}},
      {"V485A answered", "V485A", "FBH", {"^FBHPRV", "^XXXBH", "^FEJPOC", "^FIJY", "^ZZZ"}, {}},
  });
}

// These rows depend on where the code stands: the same tags that fail inside ^XXXBH give no
// finding when the code is run on FEJ or FIJ of the main form.
TEST(AssociateRows, RulesInsideTheBHSchedule) {
  // V480A and V485B stand on the BH schedule's own specification and run
  // only there; FBH comes from the main form.
  const std::string v480a =
      "V480A - Position held types must be 'public officer', 'office bearer' or 'director'";
  // Only the start of the message. The row adds two different endings to it, because one unwanted
  // answer is reported twice, once for the position held and once for the question itself.
  const std::string v485b = "V485B - Response not required to public officer/director of the company question (";
  // V480A reads the entity first: PRP is refused under PRV and accepted under FPT. For V485B the
  // position decides, since FIJ with Y fails beside DTC and passes beside POC.
  RunCodeCases({
      {"V480A partner of a company", "V480A", "", {"^FBHPRV", "^XXXBH", "^FEJPRP", "^ZZZ"}, {v480a}},
      {"V480A public officer of a company", "V480A", "", {"^FBHPRV", "^XXXBH", "^FEJPOC", "^ZZZ"}, {}},
      {"V480A partner of a partnership", "V480A", "", {"^FBHFPT", "^XXXBH", "^FEJPRP", "^ZZZ"}, {}},
      {"V480A in the main form does nothing", "V480A", "FEJ", {"^FBHPRV", "^FEJPRP"}, {}},
      {"V485B answer without public officer", "V485B", "", {"^FBHPRV", "^XXXBH", "^FEJDTC", "^FIJY", "^ZZZ"},
       {v485b + "Associated person - position held code)",
        v485b + "If the position held is a Public Officer, is the Public Officer also a director of the company?)"}},
      {"V485B answer with public officer", "V485B", "", {"^FBHPRV", "^XXXBH", "^FEJPOC", "^FIJY", "^ZZZ"}, {}},
      {"V485B in the main form does nothing", "V485B", "FIJ", {"^FIJY"}, {}},
  });
}

// These rules stay within the main form and set one tag against another, so the rows need no
// schedule lines.
TEST(AssociateRows, NamesAndCompanyNumbers) {
  // V481 stands on FDY, an individual's family name, but an organisation name in FEK satisfies it
  // as well. The company numbers are in different tags: V486 wants DZL for a company, while V487
  // refuses FHY for an individual and allows it for PDF.
  RunCodeCases({
      {"V481 no associate", "V481", "FDY", {}, {"V481 - Details of individuals or organisations associated with the "
                                                "applicant must be included (Field FDY)"}},
      {"V481 organisation", "V481", "FDY", {"^FEKACME"}, {}},
      {"V482 other names without first name", "V482", "FED", {"^FEDJOHN"},
       {"V482 - First name must be present (Field FED)"}},
      {"V482 first name", "V482", "FED", {"^FEDJOHN", "^FEAMARY"}, {}},
      {"V486 company without ACN", "V486", "FBH", {"^FBHPUB"}, {"V486 - ACN/ARBN of company required"}},
      {"V486 company with ACN", "V486", "FBH", {"^FBHPUB", "^DZL004085616"}, {}},
      {"V487 company with holding company", "V487", "FBH", {"^FBHPDF", "^FHY004085616"}, {}},
      {"V487 individual with holding company", "V487", "FBH", {"^FBHIND", "^FHY004085616"},
       {"V487 - ACN/ARBN of ultimate holding company not required"}},
  });
}

// Codes ending in A mostly report something missing and those ending in B something not wanted, so
// the two halves of a pair use opposite answers. V571 is different: its halves mirror each other,
// DJB without DJC and DJC without DJB. Where a rule counts repeated tags, only filled values
// count: ^DYPX with an empty ^DYP is one trading name, and ^FIGSMITH with an empty ^FIG is one
// contact.
TEST(RegistrationRows, ApplicationDetails) {
  // Some rules weigh two answers. For V489B the email is unwanted with FHZ at N and range 4, but
  // range 5 allows it despite the N. For V495B a turnover range is unwanted only when neither
  // question is Y: FGM at N and FAA at N fails, FGM at Y passes. V1178 is content with either
  // request, so FTT at N passes once FLG is Y. The two V1195 rows differ only in ^IJAx, which
  // shows that this one detail is enough to make the application insufficient.
  RunCodeCases({
      {"V479B language not other", "V479B", "FGK", {"^FGKKlingon", "^DZEENG"},
       {"V479B - Description of other preferred language not required (Field FGK)"}},
      {"V479B other language", "V479B", "FGK", {"^FGKKlingon", "^DZEOTH"}, {}},
      {"V488A one trading name", "V488A", "FCJ", {"^FCJY", "^DYPX", "^DYP"},
       {"V488A - More than one trading name is required (Field FCJ)"}},
      {"V488A two trading names", "V488A", "FCJ", {"^FCJY", "^DYPX", "^DYPY"}, {}},
      {"V488B two trading names", "V488B", "FCJ", {"^FCJN", "^DYPX", "^DYPY"},
       {"V488B - Not more than one trading name is required (Field FCJ)"}},
      {"V489A turnover range 5", "V489A", "DYW", {"^DZZ5"},
       {"V489A - Email address of applicant required (Field DYW)"}},
      {"V489A email given", "V489A", "DYW", {"^FHZY", "^DYWa@b.au"}, {}},
      {"V489B email not wanted", "V489B", "DYW", {"^FHZN", "^DZZ4", "^DYWa@b.au"},
       {"V489B - Email address not required (Field DYW)"}},
      {"V489B range 5", "V489B", "DYW", {"^FHZN", "^DZZ5", "^DYWa@b.au"}, {}},
      {"V490 no FIG at all", "V490", "FIB", {"^FIBN"},
       {"V490 - Nominated contact for applicant - family name must be present (Field FIB)"}},
      {"V490 one family name", "V490", "FIB", {"^FIG", "^FIGSMITH"}, {}},
      {"V491 given name without family name", "V491", "FIF", {"^FIFJOHN"},
       {"V491 - Nominated contact for applicant - family name must be present (Field FIF)"}},
      {"V491 family name", "V491", "FIF", {"^FIFJOHN", "^FIGSMITH"}, {}},
      {"V492A one contact", "V492A", "FIB", {"^FIBY", "^FIGSMITH", "^FIG"},
       {"V492A - More than one nominated contact for applicant required (Field FIB)"}},
      {"V492B two contacts", "V492B", "FIB", {"^FIBN", "^FIGSMITH", "^FIGJONES"},
       {"V492B - More than one nominated contact for applicant not required (Field FIB)"}},
      {"V492B one contact", "V492B", "FIB", {"^FIBN", "^FIGSMITH"}, {}},
      {"V493A no states", "V493A", "DZO", {"^DZOY"},
       {"V493A - List states or territories in which you have business locations required (Field DZO)"}},
      {"V493B states not wanted", "V493B", "DZO", {"^DZON", "^DZQVIC"},
       {"V493B - List of states or territories in which you have business locations not required (Field DZO)"}},
      {"V494A no answer", "V494A", "FGM", {"^FGMN"},
       {"V494A - Response to voluntary GST registration question required (Field FGM)"}},
      {"V494B answer not wanted", "V494B", "FGM", {"^FGMY", "^FAAN"},
       {"V494B - Response to voluntary GST question not required (Field FGM)"}},
      {"V495A voluntary without range", "V495A", "FGM", {"^FGMN", "^FAAY"},
       {"V495A - Annual turnover range required (Field FGM)"}},
      {"V495B range not wanted", "V495B", "FGM", {"^FGMN", "^FAAN", "^DZZ1"},
       {"V495B - Annual turnover range not required. (Field FGM)"}},
      {"V495B one question yes", "V495B", "FGM", {"^FGMY", "^FAAN", "^DZZ1"}, {}},
      {"V571A no fax number", "V571A", "DJB", {"^DJB02"}, {"V571A - Contact person's fax number required (Field DJB)"}},
      {"V571A both", "V571A", "DJB", {"^DJB02", "^DJC12345678"}, {}},
      {"V571B no area code", "V571B", "DJC", {"^DJC12345678"},
       {"V571B - Contact person's fax area code required (Field DJC)"}},
      {"V1099A no date", "V1099A", "FJL", {"^FJLN", "^FAAY"},
       {"V1099A - Date you become eligible to claim input tax credits required"}},
      {"V1099A date given", "V1099A", "FJL", {"^FJLN", "^FAAY", "^FFK01072001"}, {}},
      {"V1099B date not wanted", "V1099B", "FJL", {"^FJLN", "^FGMN", "^FFK01072001"},
       {"V1099B - Date you became eligible to claim input credits not required"}},
      {"V1178 no request", "V1178", "FTT", {"^FTTN"}, {"V1178 - No request for TFN or ABN present"}},
      {"V1178 ABN requested", "V1178", "FTT", {"^FTTN", "^FLGY"}, {}},
      {"V1195 missing details", "V1195", "FTT", {"^FTTY", "^FARx", "^FCQx", "^FGMY"},
       {"V1195 - Insufficient information supplied for ABN application"}},
      {"V1195 all details", "V1195", "FTT", {"^FTTY", "^FARx", "^FCQx", "^FGMY", "^IJAx"}, {}},
  });
}

// V499B measures against a fixed day, whereas V498 and V499A compare two dates of the return. An
// empty value on either side leaves nothing to compare and passes, but a filled value that is not
// a date fails.
TEST(RegistrationRows, Dates) {
  // V498 compares FIC with FFJ and accepts equality: 2 January against 2 January passes and 1
  // January against 2 January fails.
  const std::string v498 = "V498 - Short term business activities less than 3 months - expected date of cessation "
                           "cannot be earlier than the ABN/TFN required date (Field FIC)";
  // V499A makes the same comparison with FFK in place of FIC.
  const std::string v499a = "V499A - The date on which you became or will become eligible to claim input tax "
                            "credits cannot be earlier than the ABN/TFN required date (Field FFK)";
  // The missing blank after the hyphen is part of the expected text.
  const std::string v499b = "V499B -The date on which you became or will become eligible to claim input tax credits "
                            "cannot be earlier than 1 July 2000 (Field FFK)";
  // 31022001 would lie after 1 July 2000 if only its year were read, yet it fails because 31
  // February does not exist. 3101200 has seven digits and so is no date either; V499A reports it
  // as if it were too early.
  RunCodeCases({
      {"V499B 30 June 2000", "V499B", "FFK", {"^FFK30062000"}, {v499b}},
      {"V499B 1 July 2000", "V499B", "FFK", {"^FFK01072000"}, {}},
      {"V499B no date", "V499B", "FFK", {"^FFK31022001"}, {v499b}},
      {"V499B empty", "V499B", "FFK", {}, {}},
      {"V498 cessation before", "V498", "FIC", {"^FIC01012008", "^FFJ02012008"}, {v498}},
      {"V498 same day", "V498", "FIC", {"^FIC02012008", "^FFJ02012008"}, {}},
      {"V498 FFJ empty", "V498", "FIC", {"^FIC01012008"}, {}},
      {"V498 FIC empty", "V498", "FIC", {"^FFJ02012008"}, {}},
      {"V498 FIC no date", "V498", "FIC", {"^FIC31022008", "^FFJ02012008"}, {v498}},
      {"V499A eligible before", "V499A", "FFK", {"^FFK01012008", "^FFJ02012008"}, {v499a}},
      {"V499A eligible after", "V499A", "FFK", {"^FFK03012008", "^FFJ02012008"}, {}},
      {"V499A FFK no date", "V499A", "FFK", {"^FFK3101200", "^FFJ02012008"}, {v499a}},
      {"V499A FFJ empty", "V499A", "FFK", {"^FFK01012008"}, {}},
  });
}

// Most of these rules let one request through only in company with another answer, so the rows
// come in pairs that add or change a single tag.
TEST(ClientRequestRows, AttachmentsAndRequests) {
  // Shared by the V1141 row only; V1142 applies the same kind of check to BGA and has its own
  // wording.
  const std::string v1141 = "V1141 - ELS activity Statement request is not valid for this taxagent number";
  // V513 runs when AAD equals APR. With no lines both are empty and therefore equal, so the A
  // schedule is demanded; ^AAD1 makes them differ and the rule stays silent. V1133 accepts FPC
  // when the client is being added, but an FPH request beside it makes it fail again. V1141
  // compares the agent number as text: 00001333 is refused, 1333 without its zeros is not, and no
  // number is looked at unless FPC is Y. V802 takes the tilde in "a~b" as the mark of an amended
  // value.
  RunCodeCases({
      {"V513 no attachments schedule", "V513", "AAD", {}, {"V513 - Other attachments schedule must be present"}},
      {"V513 attachments schedule", "V513", "AAD", {"^XXXA", "^AEBx", "^ZZZ"}, {}},
      {"V513 AAD differs from APR", "V513", "AAD", {"^AAD1"}, {}},
      {"V802 amended value", "V802", "AEB", {"^AEBa~b"}, {"V802 - Value cannot be amended (Field AEB)"}},
      {"V802 plain value", "V802", "AEB", {"^AEBab"}, {}},
      {"V1128C division without ABN", "V1128C", "ECY", {"^ECY001"}, {"V1128C - Australian Business Number absent"}},
      {"V1128C ABN", "V1128C", "ECY", {"^ECY001", "^EBN53004085616"}, {}},
      {"V1132 not an existing client", "V1132", "FPH", {"^FPHY"},
       {"V1132 - Transaction only valid for existing clients"}},
      {"V1132 existing client", "V1132", "FPH", {"^FPHY", "^FPIY"}, {}},
      {"V1133 neither existing nor added", "V1133", "FPC", {"^FPCY"},
       {"V1133 - Transaction valid only for existing or added clients"}},
      {"V1133 added client", "V1133", "FPC", {"^FPCY", "^FPEY"}, {}},
      {"V1133 added client and FPH", "V1133", "FPC", {"^FPCY", "^FPEY", "^FPHY"},
       {"V1133 - Transaction valid only for existing or added clients"}},
      {"V1136 add an existing client", "V1136", "FPI", {"^FPIY", "^FPEY"},
       {"V1136 - Transaction cannot add an existing client"}},
      {"V1139 report type not wanted", "V1139", "BGB", {"^BGBCS", "^BGCx"},
       {"V1139 - Type of client list report is not required"}},
      {"V1139 small letters", "V1139", "BGB", {"^BGBas", "^BGCx"}, {}},
      {"V1141 refused agent", "V1141", "FPC", {"^FPCY", "^AAE00001333"}, {v1141}},
      {"V1141 without leading zeros", "V1141", "FPC", {"^FPCY", "^AAE1333"}, {}},
      {"V1141 no request", "V1141", "FPC", {"^FPCN", "^AAE00001010"}, {}},
      {"V1142 refused agent", "V1142", "BGA", {"^BGAY", "^AAE00001118"},
       {"V1142 - Request not valid for this tax agent number"}},
  });
}

}  // namespace
}  // namespace zm
