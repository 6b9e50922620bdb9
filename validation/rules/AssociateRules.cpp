/*
 * Checks the positions held by associates, and a few company details, against the entity type in
 * FBH. A rule first asks whether FBH is in its own set of types, so other types pass, and then
 * looks for codes in the FEJ and FEM lists or for a BH entry among the schedule names. The result
 * goes to AppendMessage with the wording, mostly with the rule number written into the text. The
 * rules keep no state, and the sets of types differ from rule to rule, so a new entity type has to
 * be considered for them one by one.
 */
#include "validation/rules/AssociateRules.h"

#include "validation/rules/RuleLists.h"

namespace zm {

namespace {

// Entity types (FBH) of the rules.
const TTextArray kCompanies = {"PRV", "PUB", "PDF"};
// Used by V480K alone; V480B has its own list, so a change here doesn't reach it.
const TTextArray kPartnerships = {"LPT", "FPT", "PTR"};

bool HasBH(const TRuleList &ScheduleNames) { return ListContains(ScheduleNames, "BH"); }

}  // namespace

// Judges one FEJ and FEM pair, not lists. FEM must be blank whatever FEJ holds: for "PRV", FEJ
// "DTC" passes with no FEM but fails with FEM "TET".
bool RuleV480A(std::string_view ParentFBH, std::string_view FEJ, std::string_view FEM, std::string &Messages,
               bool AddLineBreak) {
  const bool failed =
      IsOneOf(ParentFBH, {"PRV", "PUB", "PDF", "OIE"}) && (IsNoneOf(FEJ, {"POC", "DTC", "OBC"}) || !FEM.empty());
  return AppendMessage(failed, AddLineBreak,
                       "Position held types must be 'public officer', 'office bearer' or 'director'", Messages);
}

// A missing BH schedule fails on its own, before the positions count: "PTR" with no "BH" among the
// names fails even with empty FEJ and FEM. Otherwise the rule looks for forbidden codes, so PRP
// passes and a blank position isn't reported.
bool RuleV480B(std::string_view FBH, const TRuleList &ScheduleNames, const TRuleList &FEJ, const TRuleList &FEM,
               std::string_view Description, std::string &Messages, bool AddLineBreak) {
  const bool failed = IsOneOf(FBH, {"FPT", "PTR"}) &&
                      (!HasBH(ScheduleNames) || AnyIsOneOf(FEJ, {"DTC", "TET", "POC", "OBC"}) ||
                       ListContains(FEM, "TET"));
  return AppendMessage(failed, AddLineBreak, "V480B - Position held type must be 'partner' (", Description, ")",
                       Messages);
}

// Same shape as V480B with the roles exchanged: PRP is now forbidden in both lists, and TET is the
// code left to pass.
bool RuleV480D(std::string_view FBH, const TRuleList &ScheduleNames, const TRuleList &FEJ, const TRuleList &FEM,
               std::string_view Description, std::string &Messages, bool AddLineBreak) {
  const bool failed = IsOneOf(FBH, {"DES", "FXT", "DST", "DTT", "DIT", "CMT", "PUT", "PQT", "HYT", "FUT"}) &&
                      (!HasBH(ScheduleNames) || AnyIsOneOf(FEJ, {"DTC", "PRP", "OBC", "POC"}) ||
                       ListContains(FEM, "PRP"));
  return AppendMessage(failed, AddLineBreak, "V480D - Position held type must be 'trustee' (", Description, ")",
                       Messages);
}

// Stricter on FEM than V480B and V480D: a filled entry of any kind fails, not just one particular
// code.
bool RuleV480E(std::string_view FBH, const TRuleList &ScheduleNames, const TRuleList &FEJ, const TRuleList &FEM,
               std::string_view Description, std::string &Messages, bool AddLineBreak) {
  const bool failed = IsOneOf(FBH, {"COP", "STR", "PUB", "PDF", "PRV", "UIE", "OIE"}) &&
                      (!HasBH(ScheduleNames) || AnyIsOneOf(FEJ, {"TET", "PRP"}) || CountNonEmpty(FEM) > 0);
  return AppendMessage(failed, AddLineBreak,
                       "V480E - Position held type must be 'office bearer' or 'public officer' or 'director' (",
                       Description, ")", Messages);
}

// The reverse of the schedule test in V480B, V480D and V480E: an individual fails because the
// schedule is there.
bool RuleV480G(std::string_view FBH, const TRuleList &ScheduleNames, std::string_view Description,
               std::string &Messages, bool AddLineBreak) {
  return AppendMessage(FBH == "IND" && HasBH(ScheduleNames), AddLineBreak,
                       "V480G - Associated Individual/Organisations Schedule not required (", Description, ")",
                       Messages);
}

// FIJ "Y" lifts the need for a DTC entry; a blank or any other answer doesn't. With an empty FEJ
// list, a company fails here unless FIJ is "Y", and fails V480I in either case.
bool RuleV480H(std::string_view FBH, std::string_view FIJ, const TRuleList &FEJ, std::string_view Description,
               std::string &Messages, bool AddLineBreak) {
  return AppendMessage(IsOneOf(FBH, kCompanies) && FIJ != "Y" && !ListContains(FEJ, "DTC"), AddLineBreak,
                       "V480H - There must be at least one 'director' of the company (", Description, ")", Messages);
}

bool RuleV480I(std::string_view FBH, const TRuleList &FEJ, std::string_view Description, std::string &Messages,
               bool AddLineBreak) {
  return AppendMessage(IsOneOf(FBH, kCompanies) && !ListContains(FEJ, "POC"), AddLineBreak,
                       "V480I - There must be a 'public officer' of the company (", Description, ")", Messages);
}

// Fails when PRP stands in one list while the other has no filled entry. For "PTR", FEJ {"PRP"}
// with a blank FEM fails, while PRP in both lists passes.
bool RuleV480K(std::string_view FBH, const TRuleList &FEJ, const TRuleList &FEM, std::string_view Description,
               std::string &Messages, bool AddLineBreak) {
  const bool failed = IsOneOf(FBH, kPartnerships) && ((ListContains(FEJ, "PRP") && CountNonEmpty(FEM) == 0) ||
                                                      (ListContains(FEM, "PRP") && CountNonEmpty(FEJ) == 0));
  return AppendMessage(
      failed, AddLineBreak,
      "V480K - A partnership requires details of at least two associated individuals or organisations (", Description,
      ")", Messages);
}

// One POC passes and two fail. Having none passes here too; for the kCompanies types V480I reports
// that.
bool RuleV480L(std::string_view FBH, const TRuleList &FEJ, std::string_view Description, std::string &Messages,
               bool AddLineBreak) {
  const bool failed =
      IsOneOf(FBH, {"PRV", "PUB", "PDF", "OIE", "STR", "COP", "UIE", "LPT", "CUT", "PTT", "CMT"}) &&
      CountOf(FEJ, "POC") > 1;
  return AppendMessage(failed, AddLineBreak, "V480L - More than one public officer indicated on Schedule BH. (",
                       Description, ")", Messages);
}

// Either tag is enough to pass; only both blank fails.
bool RuleV481(std::string_view FDY, std::string_view FEK, std::string_view Description, std::string &Messages,
              bool AddLineBreak) {
  return AppendMessage(
      FDY.empty() && FEK.empty(), AddLineBreak,
      "V481 - Details of individuals or organisations associated with the applicant must be included (", Description,
      ")", Messages);
}

bool RuleV482(std::string_view FED, std::string_view FEA, std::string_view Description, std::string &Messages,
              bool AddLineBreak) {
  return AppendMessage(!FED.empty() && FEA.empty(), AddLineBreak, "V482 - First name must be present (", Description,
                       ")", Messages);
}

// Ties FIJ to a POC entry together with V485B: a company with POC must answer, and an answer
// without POC fails there. The two need opposite states of FEJ, so one schedule can't fail both.
bool RuleV485A(std::string_view FBH, const TRuleList &FEJ, std::string_view FIJ, std::string_view Description,
               std::string &Messages, bool AddLineBreak) {
  return AppendMessage(IsOneOf(FBH, kCompanies) && ListContains(FEJ, "POC") && FIJ.empty(), AddLineBreak,
                       "V485A - Response required to public officer/director of the company question (", Description,
                       ")", Messages);
}

bool RuleV485B(std::string_view FIJ, const TRuleList &FEJ, std::string_view Description, std::string &Messages,
               bool AddLineBreak) {
  return AppendMessage(!FIJ.empty() && !ListContains(FEJ, "POC"), AddLineBreak,
                       "V485B - Response not required to public officer/director of the company question (",
                       Description, ")", Messages);
}

bool RuleV486(std::string_view FBH, std::string_view DZL, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(IsOneOf(FBH, kCompanies) && DZL.empty(), AddLineBreak, "V486 - ACN/ARBN of company required",
                       Messages);
}

// Complements V486: types outside kCompanies must leave FHY blank, while those inside must fill
// DZL.
bool RuleV487(std::string_view FBH, std::string_view FHY, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(IsNoneOf(FBH, kCompanies) && !FHY.empty(), AddLineBreak,
                       "ACN/ARBN of ultimate holding company not required", Messages);
}

}  // namespace zm
