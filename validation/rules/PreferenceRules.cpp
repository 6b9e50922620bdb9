/*
 * Checks a request to change preferences: which actions are chosen, whether the attached schedules
 * fit them, and whether the preference lists and the client's identity and name are filled
 * consistently. Action fields count as chosen only when they are exactly "Y". Single values are
 * tested directly, while lists go through the helpers ListContains, CountOf, ValueAt,
 * AllValuesBlank and AnyValueBlank. The rules are independent and report through AppendMessage, so
 * one request can fail several.
 */
#include "validation/rules/PreferenceRules.h"

#include <algorithm>

#include "validation/rules/RuleLists.h"

namespace zm {

bool RuleV1621(std::string_view GRR, std::string_view GRS, std::string_view GRT, std::string_view GRU,
               std::string &Messages, bool AddLineBreak) {
  // One "Y" among the four is enough to pass; empty and "N" both count as not chosen.
  return AppendMessage(GRR != "Y" && GRS != "Y" && GRT != "Y" && GRU != "Y", AddLineBreak,
                       "V1621 - No action specified", Messages);
}

bool RuleV1622A(std::string_view GRR, std::string_view GRS, std::string &Messages, bool AddLineBreak) {
  // This pair is judged apart from GRT and GRU, which V1622B covers, so "Y" in both GRR and GRT
  // breaks neither rule.
  return AppendMessage(GRR == "Y" && GRS == "Y", AddLineBreak,
                       "V1622A - Cannot be updated and deleted in the same request", Messages);
}

bool RuleV1622B(std::string_view GRT, std::string_view GRU, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(GRT == "Y" && GRU == "Y", AddLineBreak,
                       "V1622B - Cannot be updated and deleted in the same request", Messages);
}

bool RuleV1623(const TRuleList &GRW, const TRuleList &GRX, std::string &Messages, bool AddLineBreak) {
  // A position missing from one of the lists reads as an empty entry.
  const std::size_t count = std::max(GRW.size(), GRX.size());
  // Compares each position with the later ones and stops both loops at the first match. GRW {A, B,
  // A} with GRX {1, 2, 1} fails at positions 0 and 2; with GRX {1, 2, 3} it passes, because both
  // entries of a pair must repeat.
  bool failed = false;
  for (std::size_t i = 0; i < count && !failed; ++i)
    for (std::size_t j = i + 1; j < count && !failed; ++j)
      failed = ValueAt(GRW, i) == ValueAt(GRW, j) && ValueAt(GRX, i) == ValueAt(GRX, j);
  return AppendMessage(failed, AddLineBreak,
                       "V1623 - A combination of Role and Correspondence type selected more than once", Messages);
}

bool RuleV1624A(std::string_view GRR, std::string_view GRS, std::string_view GRT, std::string_view GRU,
                const TRuleList &ScheduleNames, std::string &Messages, bool AddLineBreak) {
  // Applies only when GRS is the sole action chosen: another "Y" may need a schedule, as V1624B
  // and V1624C show.
  const bool failed = GRS == "Y" && GRR != "Y" && GRT != "Y" && GRU != "Y" &&
                      (ListContains(ScheduleNames, "L") || ListContains(ScheduleNames, "Z"));
  return AppendMessage(failed, AddLineBreak, "V1624A - Schedule not required", Messages);
}

bool RuleV1624B(std::string_view GRR, const TRuleList &ScheduleNames, std::string &Messages, bool AddLineBreak) {
  // Only the absence of "L" is tested here; more than one is left to V1624D.
  return AppendMessage(GRR == "Y" && !ListContains(ScheduleNames, "L"), AddLineBreak,
                       "V1624B - Agent preferences required", Messages);
}

bool RuleV1624C(std::string_view GRT, std::string_view GRU, const TRuleList &ScheduleNames, std::string &Messages,
                bool AddLineBreak) {
  // Either action calls for a "Z" schedule, and one entry satisfies both.
  return AppendMessage((GRT == "Y" || GRU == "Y") && !ListContains(ScheduleNames, "Z"), AddLineBreak,
                       "V1624C - Client details required", Messages);
}

bool RuleV1624D(const TRuleList &ScheduleNames, std::string &Messages, bool AddLineBreak) {
  // None at all passes here.
  return AppendMessage(CountOf(ScheduleNames, "L") > 1, AddLineBreak,
                       "V1624D - Only one Agent Intermediary preference schedule allowed", Messages);
}

bool RuleV1624E(const TRuleList &ScheduleNames, std::string &Messages, bool AddLineBreak) {
  // The limit is inclusive: 50 entries pass and 51 fail.
  return AppendMessage(CountOf(ScheduleNames, "Z") > 50, AddLineBreak,
                       "V1624E - Maximum of 50 Client preference schedules allowed", Messages);
}

bool RuleV1628(std::string_view ParentGRU, const TRuleList &GRW, const TRuleList &GRX, const TRuleList &GRY,
               std::string &Messages, bool AddLineBreak) {
  // One non-blank value in any of the three lists is enough to fail. ParentGRU is tested first, so
  // the lists are not read for other requests.
  const bool failed = ParentGRU == "Y" && (!AllValuesBlank(&GRW) || !AllValuesBlank(&GRX) || !AllValuesBlank(&GRY));
  return AppendMessage(failed, AddLineBreak, "V1628 - Preferences not required when deleting a clients preferences",
                       Messages);
}

bool RuleV1629(std::string_view ParentGRT, std::string_view GSI, std::string_view GSK, const TRuleList &GRW,
               const TRuleList &GRX, const TRuleList &GRY, std::string &Messages, bool AddLineBreak) {
  // Stricter than the reverse of V1628: a single blank value in any list fails, not just wholly
  // blank lists. Without GSI or GSK the rule stays silent, and V1634 reports that both are
  // missing.
  const bool failed = ParentGRT == "Y" && (!GSI.empty() || !GSK.empty()) &&
                      (AnyValueBlank(&GRW) || AnyValueBlank(&GRX) || AnyValueBlank(&GRY));
  return AppendMessage(failed, AddLineBreak, "V1629 - Preferences required when adding a clients preferences",
                       Messages);
}

bool RuleV1634(std::string_view GSK, std::string_view GSI, std::string &Messages, bool AddLineBreak) {
  // Either identifier alone is enough; having both also passes.
  return AppendMessage(GSK.empty() && GSI.empty(), AddLineBreak, "V1634 - ABN and TFN missing", Messages);
}

bool RuleV1635A(std::string_view GSJ, std::string_view GSI, std::string &Messages, bool AddLineBreak) {
  // GSJ depends on GSI just as GSL depends on GSK in V1635B; an identifier without its dependent
  // field passes.
  return AppendMessage(!GSJ.empty() && GSI.empty(), AddLineBreak, "V1635A - Australian Business Number absent",
                       Messages);
}

bool RuleV1635B(std::string_view GSK, std::string_view GSL, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(!GSL.empty() && GSK.empty(), AddLineBreak, "V1635B - Tax File Number Absent", Messages);
}

bool RuleV1636A(std::string_view GSN, std::string_view GSR, std::string &Messages, bool AddLineBreak) {
  // Together with V1636B this demands exactly one of GSN and GSR: none fails here, both fail
  // there.
  return AppendMessage(GSN.empty() && GSR.empty(), AddLineBreak, "V1636A - Name details required", Messages);
}

bool RuleV1636B(std::string_view GSN, std::string_view GSR, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(!GSN.empty() && !GSR.empty(), AddLineBreak,
                       "V1636B - Individual and non-individual name present", Messages);
}

bool RuleV1637A(std::string_view GSM, std::string_view GSN, std::string_view GSP, std::string_view GSQ,
                std::string_view GSO, std::string &Messages, bool AddLineBreak) {
  // Any one of the four other name parts makes GSN mandatory. With all of them empty the rule
  // passes, and V1636A decides whether a name is needed at all.
  const bool failed = (!GSM.empty() || !GSP.empty() || !GSQ.empty() || !GSO.empty()) && GSN.empty();
  return AppendMessage(failed, AddLineBreak, "V1637A - Family Name not present", Messages);
}

bool RuleV1637B(std::string_view GSP, std::string_view GSQ, std::string &Messages, bool AddLineBreak) {
  // GSQ needs GSP, as well as the GSN that V1637A asks for, so GSQ filled on its own fails both
  // rules.
  return AppendMessage(!GSQ.empty() && GSP.empty(), AddLineBreak, "V1637B - First name must be present", Messages);
}

}  // namespace zm
