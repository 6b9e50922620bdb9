/*
 * Checks that the answers in a withholding registration agree with each other. Most rules read one
 * field as a switch, then require or forbid the fields that depend on it; these come in A and B
 * pairs with opposite conditions. Values are compared as exact text, so "y" is not "Y". The rules
 * only read their arguments and report through AppendMessage, apart from V1632, which does
 * nothing.
 */
#include "validation/rules/PAYGRules.h"

#include "validation/rules/RuleDates.h"
#include "validation/rules/RuleMessages.h"

namespace zm {

bool RuleV1626A(std::string_view GSA, std::string_view GSB, std::string_view GSC, std::string_view GSD,
                std::string_view GSE, std::string_view GSG, std::string_view Description, std::string &Messages,
                bool AddLineBreak) {
  // One empty detail is enough to fail. HFD is not among them, since whether it is needed depends
  // on GSE; V1638A and V1638B check that.
  const bool failed = GSA == "Y" && (GSB.empty() || GSC.empty() || GSD.empty() || GSE.empty() || GSG.empty());
  return AppendMessage(failed, AddLineBreak, "V1626A - Pay As You Go (PAYG) withholding details incomplete (",
                       Description, ")", Messages);
}

bool RuleV1626B(std::string_view GSA, std::string_view GSB, std::string_view GSC, std::string_view GSD,
                std::string_view GSE, std::string_view HFD, std::string_view GSG, std::string_view Description,
                std::string &Messages, bool AddLineBreak) {
  // An empty GSA counts as not "Y", so a single filled detail fails even when GSA was left
  // unanswered.
  const bool failed = GSA != "Y" && (!GSB.empty() || !GSC.empty() || !GSD.empty() || !GSE.empty() ||
                                     !HFD.empty() || !GSG.empty());
  return AppendMessage(failed, AddLineBreak, "V1626B - Pay As You Go (PAYG) withholding details not required (",
                       Description, ")", Messages);
}

bool RuleV1627(std::string_view GSB, std::string_view Description, std::string &Messages, bool AddLineBreak) {
  // The emptiness test comes first because an empty text would otherwise convert to a date before
  // the limit. The limit itself is allowed: "20000630" fails and "20000701" passes.
  return AppendMessage(!GSB.empty() && Date8ToDateTime(GSB) < EncodeDate(2000, 7, 1), AddLineBreak,
                       "V1627 - Date registered for PAYG withholding incorrect (", Description, ")", Messages);
}

bool RuleV1630(std::string_view FTT, std::string_view GSA, std::string &Messages, bool AddLineBreak) {
  // With FTT "N" any answer in GSA fails, even "N"; only an empty GSA passes.
  return AppendMessage(FTT == "N" && !GSA.empty(), AddLineBreak, "Not eligible to register for PAYG ITW", Messages);
}

// The parameters are unnamed because none is used, and Messages stays untouched.
bool RuleV1632(std::string_view, int, std::string &, bool) { return false; }

bool RuleV1633A(std::string_view GSH, std::string_view FHY, std::string_view Description, std::string &Messages,
                bool AddLineBreak) {
  return AppendMessage(GSH == "Y" && FHY.empty(), AddLineBreak, "V1633A - ACN or ARBN details missing (", Description,
                       ")", Messages);
}

bool RuleV1633B(std::string_view GSH, std::string_view FHY, std::string_view Description, std::string &Messages,
                bool AddLineBreak) {
  // The reverse of V1633A: GSH cannot be both "Y" and not "Y", so at most one of the two fails.
  return AppendMessage(GSH != "Y" && !FHY.empty(), AddLineBreak, "V1633B - ACN or ARBN details not required (",
                       Description, ")", Messages);
}

bool RuleV1638A(std::string_view GSE, std::string_view HFD, std::string_view Description, std::string &Messages,
                bool AddLineBreak) {
  // Only "E" requires HFD and only "P", in V1638B, forbids it; with any other GSE, HFD may be
  // filled or empty.
  return AppendMessage(GSE == "E" && HFD.empty(), AddLineBreak,
                       "V1638A - Answer to How will the applicant provide payment summaries to it's payees required (",
                       Description, ")", Messages);
}

bool RuleV1638B(std::string_view GSE, std::string_view HFD, std::string_view Description, std::string &Messages,
                bool AddLineBreak) {
  return AppendMessage(
      GSE == "P" && !HFD.empty(), AddLineBreak,
      "V1638B - Answer to How will the applicant provide payment summaries to it's payees not required (",
      Description, ")", Messages);
}

}  // namespace zm
