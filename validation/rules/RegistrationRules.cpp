/*
 * Checks names, reasons, dates and follow-up answers of a registration for completeness and
 * consistency. A rule receives the values as text, builds its failing condition with the presence
 * helpers or plain comparisons, and returns what AppendMessage makes of it, with the text going to
 * the caller's Messages. Many rules are tied to one trigger answer and pass when it is empty.
 * Apart from V416B, which reads the current day, the outcome depends on the arguments alone.
 */
#include "validation/rules/RegistrationRules.h"

#include "validation/rules/RuleClock.h"
#include "validation/rules/RuleDates.h"
#include "validation/rules/RuleLists.h"
#include "validation/rules/RulePresence.h"

namespace zm {

namespace {

// How far ahead the date an ABN or TFN is needed may lie.
constexpr TDate kDaysAhead = 180;

}  // namespace

// Any of the three values starts the check, but only FEK and FEM are mandatory. FEL alone fails,
// FEK with FEM passes, and three empty values pass.
bool RuleV403(std::string_view FEK, std::string_view FEL, std::string_view FEM, std::string_view Description,
              std::string &Messages, bool AddLineBreak) {
  return AppendMessage(AnySet({FEK, FEL, FEM}) && (FEK.empty() || FEM.empty()), AddLineBreak,
                       "V403 - Non-individual name details incomplete (", Description, ")", Messages);
}

// Nine values can start the check and five of them must then be filled. FDX, FDZ, FED and FEI are
// optional, yet entering just one of them makes the five mandatory. A wholly blank individual
// passes.
bool RuleV404(std::string_view FDX, std::string_view FDY, std::string_view FDZ, std::string_view FEA,
              std::string_view FED, std::string_view FEI, std::string_view FEN, std::string_view FEG,
              std::string_view FEJ, std::string_view Description, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(
      AnySet({FDX, FDY, FDZ, FEA, FED, FEI, FEN, FEG, FEJ}) && AnyEmpty({FDY, FEA, FEN, FEG, FEJ}), AddLineBreak,
      "V404 - Associated individual details incomplete (", Description, ")", Messages);
}

bool RuleV405A(std::string_view FFB, std::string_view FFO, std::string_view Description, std::string &Messages,
               bool AddLineBreak) {
  return AppendMessage(FFB == "OTH" && FFO.empty(), AddLineBreak,
                       "V405A - Details of reason for use of 'other code' required (", Description, ")", Messages);
}

// Takes FFO before FFB, the reverse of V405A. An empty FFB is not "OTH", so details without any
// reason code fail.
bool RuleV405B(std::string_view FFO, std::string_view FFB, std::string_view Description, std::string &Messages,
               bool AddLineBreak) {
  return AppendMessage(!FFO.empty() && FFB != "OTH", AddLineBreak,
                       "V405B - Details of reason for use of other code not required (", Description, ")", Messages);
}

// Applies only to FTT "Y", like V1195, but tests other fields; an incomplete application can fail
// both.
bool RuleV406A(std::string_view FTT, std::string_view FFB, std::string_view FLE, std::string_view GSA,
               std::string &Messages, bool AddLineBreak) {
  return AppendMessage(FTT == "Y" && AnyEmpty({FFB, FLE, GSA}), AddLineBreak,
                       "Required information missing for ABN application", Messages);
}

// FFI is accepted with "RER" only, and V410 accepts FFH with "CCT" only. As FFB holds one code, a
// form with both numbers fails at least one of the two rules.
bool RuleV409(std::string_view FFI, std::string_view FFB, std::string_view Description, std::string &Messages,
              bool AddLineBreak) {
  return AppendMessage(!FFI.empty() && FFB != "RER", AddLineBreak, "V409 - Previous owner's ABN not required (",
                       Description, ")", Messages);
}

bool RuleV410(std::string_view FFH, std::string_view FFB, std::string_view Description, std::string &Messages,
              bool AddLineBreak) {
  return AppendMessage(!FFH.empty() && FFB != "CCT", AddLineBreak, "V410 - ABN of previous structure not required (",
                       Description, ")", Messages);
}

// A text that is no date reads as 0, the zero date 30 December 1899: neither
// before 1800 nor after today plus 180 days, so both rules pass it.
bool RuleV416A(std::string_view FFJ, std::string_view Description, std::string &Messages, bool AddLineBreak) {
  // 31 December 1799 fails and 1 January 1800 passes.
  return AppendMessage(!FFJ.empty() && Date8ToDateTime(FFJ) < EncodeDate(1800, 1, 1), AddLineBreak,
                       "V416A - Date ABN/TFN required must be later than 1799 (", Description, ")", Messages);
}

// The limit moves with the clock, so a date refused today can pass on a later day. On 1 January of
// a common year the last accepted date is 30 June; 1 July fails. No empty test is needed, as an
// empty text reads as 0 and lies far before the limit.
bool RuleV416B(std::string_view FFJ, std::string_view Description, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(Date8ToDateTime(FFJ) > Today() + kDaysAhead, AddLineBreak,
                       "V416B - Date ABN/TFN required cannot be greater than today's date plus 180 days (",
                       Description, ")", Messages);
}

// One filled name is enough to require an answer in FCJ. Whether that answer fits the number of
// names is left to V488A and V488B.
bool RuleV430A(const TRuleList &DYP, std::string_view FCJ, std::string_view Description, std::string &Messages,
               bool AddLineBreak) {
  return AppendMessage(!AllEmpty(DYP) && FCJ.empty(), AddLineBreak,
                       "V430A - Response to more than one trading name question required (", Description, ")",
                       Messages);
}

// Any answer fails without a name, "N" as well as "Y". This covers the count of 0 that V488A lets
// through.
bool RuleV430B(std::string_view FCJ, const TRuleList &DYP, std::string_view Description, std::string &Messages,
               bool AddLineBreak) {
  return AppendMessage(!FCJ.empty() && AllEmpty(DYP), AddLineBreak,
                       "V430B - Response to more than one trading name not required (", Description, ")", Messages);
}

// Needs an explicit "Y"; with BFG empty, neither this rule nor V471B fails, whatever ABT holds.
bool RuleV471A(std::string_view BFG, std::string_view ABT, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(BFG == "Y" && ABT.empty(), AddLineBreak, "V471A - Taxpayer previous surname required",
                       Messages);
}

bool RuleV471B(std::string_view BFG, std::string_view ABT, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(BFG == "N" && !ABT.empty(), AddLineBreak, "V471B - Previous surname not required ", Messages);
}

// Accepts any text in FGK. V479B covers the reverse case, an FGK filled without "OTH".
bool RuleV479A(std::string_view DZE, std::string_view FGK, std::string_view Description, std::string &Messages,
               bool AddLineBreak) {
  return AppendMessage(DZE == "OTH" && FGK.empty(), AddLineBreak, "V479A - Other preferred language required (",
                       Description, ")", Messages);
}

}  // namespace zm
