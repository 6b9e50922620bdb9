/*
 * Checks the answers of an ABN/TFN application against one another. Each rule takes the answers as
 * text, works out the one condition that means failure, and passes it to AppendMessage with the
 * wording, the caller's AddLineBreak and the caller's Messages; its result is the rule's result.
 * The rules keep no state and do not call each other, so none relies on another having run first.
 * Several come in pairs, where A catches an answer that is needed but missing and B one that is
 * given but not wanted. An empty text means that nothing was entered.
 */
#include "validation/rules/RegistrationApplicationRules.h"

#include "validation/rules/RuleDates.h"
#include "validation/rules/RuleLists.h"

namespace zm {

namespace {

// Both dates present, and the first earlier than the second.
bool EarlierThan(std::string_view First, std::string_view Second) {
  // The empty tests keep a missing date out of the comparison: read as the zero date in 1899, it
  // would count as earlier than a present-day date and raise a message. The comparison is strict,
  // so two equal dates pass.
  return !First.empty() && !Second.empty() && Date8ToDateTime(First) < Date8ToDateTime(Second);
}

// The first day of the GST: 1 July 2000.
TDate GSTStart() { return EncodeDate(2000, 7, 1); }

}  // namespace

// An empty DZE is also different from "OTH", so an FGK entered without any language code fails
// too.
bool RuleV479B(std::string_view FGK, std::string_view DZE, std::string_view Description, std::string &Messages,
               bool AddLineBreak) {
  return AppendMessage(!FGK.empty() && DZE != "OTH", AddLineBreak,
                       "V479B - Description of other preferred language not required (", Description, ")", Messages);
}

// Only filled entries count: "Y" with one name and one blank entry gives 1 and fails, two names
// give 2 and pass. With no name the count is 0 and this rule passes, because V430B reports that
// case.
bool RuleV488A(std::string_view FCJ, const TRuleList &DYP, std::string_view Description, std::string &Messages,
               bool AddLineBreak) {
  return AppendMessage(FCJ == "Y" && CountNonEmpty(DYP) == 1, AddLineBreak,
                       "V488A - More than one trading name is required (", Description, ")", Messages);
}

// One name or none passes with "N". An empty FCJ passes here whatever the count; V430A asks for
// the missing answer.
bool RuleV488B(std::string_view FCJ, const TRuleList &DYP, std::string_view Description, std::string &Messages,
               bool AddLineBreak) {
  return AppendMessage(FCJ == "N" && CountNonEmpty(DYP) > 1, AddLineBreak,
                       "V488B - Not more than one trading name is required (", Description, ")", Messages);
}

// Either reason is enough to need the address: FHZ "Y", or DZZ "5" whatever FHZ says. So FHZ "N"
// with DZZ "5" and no address still fails.
bool RuleV489A(std::string_view FHZ, std::string_view DZZ, std::string_view DYW, std::string_view Description,
               std::string &Messages, bool AddLineBreak) {
  return AppendMessage(DYW.empty() && (FHZ == "Y" || DZZ == "5"), AddLineBreak,
                       "V489A - Email address of applicant required (", Description, ")", Messages);
}

// The exact counterpart of V489A for an FHZ of "N": DZZ "5" has to be excluded here, or an address
// that V489A demands would be rejected. An empty FHZ passes.
bool RuleV489B(std::string_view FHZ, std::string_view DZZ, std::string_view DYW, std::string_view Description,
               std::string &Messages, bool AddLineBreak) {
  return AppendMessage(FHZ == "N" && DZZ != "5" && !DYW.empty(), AddLineBreak,
                       "V489B - Email address not required (", Description, ")", Messages);
}

// One filled family name in the column is enough; an empty column fails just like one with only
// blank entries.
bool RuleV490(const TRuleList &FIG, std::string_view Description, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(CountNonEmpty(FIG) == 0, AddLineBreak,
                       "V490 - Nominated contact for applicant - family name must be present (", Description, ")",
                       Messages);
}

// Looks at a single contact: once FIF or FIH is filled, FIG must be too. A wholly blank contact
// passes, leaving it to V490 to insist on at least one name.
bool RuleV491(std::string_view FIF, std::string_view FIH, std::string_view FIG, std::string_view Description,
              std::string &Messages, bool AddLineBreak) {
  return AppendMessage(FIG.empty() && (!FIF.empty() || !FIH.empty()), AddLineBreak,
                       "V491 - Nominated contact for applicant - family name must be present (", Description, ")",
                       Messages);
}

// A count of 0 passes here because V490 already reports it, so a form without contacts does not
// get two messages for one gap.
bool RuleV492A(std::string_view FIB, const TRuleList &FIG, std::string_view Description, std::string &Messages,
               bool AddLineBreak) {
  return AppendMessage(FIB == "Y" && CountNonEmpty(FIG) == 1, AddLineBreak,
                       "V492A - More than one nominated contact for applicant required (", Description, ")",
                       Messages);
}

// Blank entries are not counted, so "N" with one family name and two blanks passes.
bool RuleV492B(std::string_view FIB, const TRuleList &FIG, std::string_view Description, std::string &Messages,
               bool AddLineBreak) {
  return AppendMessage(FIB == "N" && CountNonEmpty(FIG) > 1, AddLineBreak,
                       "V492B - More than one nominated contact for applicant not required (", Description, ")",
                       Messages);
}

// Fails only on an explicit "Y"; an unanswered DZO raises neither this message nor that of V493B.
bool RuleV493A(std::string_view DZO, std::string_view DZQ, std::string_view Description, std::string &Messages,
               bool AddLineBreak) {
  return AppendMessage(DZO == "Y" && DZQ.empty(), AddLineBreak,
                       "V493A - List states or territories in which you have business locations required (",
                       Description, ")", Messages);
}

bool RuleV493B(std::string_view DZO, std::string_view DZQ, std::string_view Description, std::string &Messages,
               bool AddLineBreak) {
  return AppendMessage(DZO == "N" && !DZQ.empty(), AddLineBreak,
                       "V493B - List of states or territories in which you have business locations not required (",
                       Description, ")", Messages);
}

// The voluntary question matters only after FGM "N". Any non-empty FAA satisfies the rule, since
// its value is not checked here.
bool RuleV494A(std::string_view FGM, std::string_view FAA, std::string_view Description, std::string &Messages,
               bool AddLineBreak) {
  return AppendMessage(FGM == "N" && FAA.empty(), AddLineBreak,
                       "V494A - Response to voluntary GST registration question required (", Description, ")",
                       Messages);
}

bool RuleV494B(std::string_view FGM, std::string_view FAA, std::string_view Description, std::string &Messages,
               bool AddLineBreak) {
  return AppendMessage(FGM == "Y" && !FAA.empty(), AddLineBreak,
                       "V494B - Response to voluntary GST question not required (", Description, ")", Messages);
}

// One "Y" is enough, so FGM "N" with FAA "Y" and no DZZ fails.
bool RuleV495A(std::string_view FGM, std::string_view FAA, std::string_view DZZ, std::string_view Description,
               std::string &Messages, bool AddLineBreak) {
  return AppendMessage(DZZ.empty() && (FGM == "Y" || FAA == "Y"), AddLineBreak,
                       "V495A - Annual turnover range required (", Description, ")", Messages);
}

// Both answers must be "N" before a turnover counts as unwanted. With FGM "N" and FAA still empty
// the rule passes, and V494A asks for FAA first.
bool RuleV495B(std::string_view FGM, std::string_view FAA, std::string_view DZZ, std::string_view Description,
               std::string &Messages, bool AddLineBreak) {
  return AppendMessage(FGM == "N" && FAA == "N" && !DZZ.empty(), AddLineBreak,
                       "V495B - Annual turnover range not required. (", Description, ")", Messages);
}

// A cessation on the required date itself passes, and so does a form that lacks either date.
bool RuleV498(std::string_view FIC, std::string_view FFJ, std::string_view Description, std::string &Messages,
              bool AddLineBreak) {
  return AppendMessage(EarlierThan(FIC, FFJ), AddLineBreak,
                       "V498 - Short term business activities less than 3 months - expected date of cessation cannot "
                       "be earlier than the ABN/TFN required date (",
                       Description, ")", Messages);
}

bool RuleV499A(std::string_view FFK, std::string_view FFJ, std::string_view Description, std::string &Messages,
               bool AddLineBreak) {
  return AppendMessage(EarlierThan(FFK, FFJ), AddLineBreak,
                       "V499A - The date on which you became or will become eligible to claim input tax credits "
                       "cannot be earlier than the ABN/TFN required date (",
                       Description, ")", Messages);
}

// Measured against a fixed day instead of FFJ, so it works without FFJ and can fail together with
// V499A. 30 June 2000 fails, 1 July 2000 passes. A filled FFK that is no date reads as a day in
// 1899 and fails.
bool RuleV499B(std::string_view FFK, std::string_view Description, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(!FFK.empty() && Date8ToDateTime(FFK) < GSTStart(), AddLineBreak,
                       "V499B -The date on which you became or will become eligible to claim input tax credits "
                       "cannot be earlier than 1 July 2000 (",
                       Description, ")", Messages);
}

// Together with V571B this makes area code and number stand or fall as a pair: both filled or both
// empty passes.
bool RuleV571A(std::string_view DJB, std::string_view DJC, std::string_view Description, std::string &Messages,
               bool AddLineBreak) {
  return AppendMessage(!DJB.empty() && DJC.empty(), AddLineBreak, "V571A - Contact person's fax number required (",
                       Description, ")", Messages);
}

bool RuleV571B(std::string_view DJC, std::string_view DJB, std::string_view Description, std::string &Messages,
               bool AddLineBreak) {
  return AppendMessage(!DJC.empty() && DJB.empty(), AddLineBreak, "V571B - Contact person's fax area code required (",
                       Description, ")", Messages);
}

bool RuleV1099A(std::string_view FJL, std::string_view FFK, std::string_view FGM, std::string_view FAA,
                std::string &Messages, bool AddLineBreak) {
  return AppendMessage(FJL == "N" && FFK.empty() && (FGM == "Y" || FAA == "Y"), AddLineBreak,
                       "Date you become eligible to claim input tax credits required", Messages);
}

bool RuleV1099B(std::string_view FJL, std::string_view FFK, std::string_view FGM, std::string_view FAA,
                std::string &Messages, bool AddLineBreak) {
  return AppendMessage(FJL == "N" && !FFK.empty() && (FGM == "N" || FAA == "N"), AddLineBreak,
                       "Date you became eligible to claim input credits not required", Messages);
}

// Anything but "Y" in FLG counts as no request, so FTT "N" with an empty FLG fails. An empty FTT
// passes.
bool RuleV1178(std::string_view FTT, std::string_view FLG, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(FTT == "N" && FLG != "Y", AddLineBreak, "No request for TFN or ABN present", Messages);
}

bool RuleV1195(std::string_view FTT, std::string_view FAR, std::string_view FCQ, std::string_view FGM,
               std::string_view IJA, std::string &Messages, bool AddLineBreak) {
  // Four answers become mandatory once FTT is "Y", and one gap is enough to fail. The message is
  // the same whichever is missing, and it appears once even if all four are.
  const bool failed = FTT == "Y" && (FAR.empty() || FCQ.empty() || FGM.empty() || IJA.empty());
  return AppendMessage(failed, AddLineBreak, "Insufficient information supplied for ABN application", Messages);
}

}  // namespace zm
