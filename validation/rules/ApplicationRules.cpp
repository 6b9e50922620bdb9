/*
 * Checks that the tags filled in an application fit the kind of applicant. Small predicates on
 * FBH, FTT and FLG sort the applicant; a rule combines them, or an FJL answer, with a test for
 * filled or empty tags and hands the outcome and a fixed text to AppendMessage. The texts carry no
 * rule number. An applicant outside a rule's group passes it, so several rules complement each
 * other: what one demands of a group, another forbids to a different group.
 */
#include "validation/rules/ApplicationRules.h"

#include "validation/rules/RuleMessages.h"
#include "validation/rules/RulePresence.h"

namespace zm {

namespace {

// The match is exact and case-sensitive. An empty FBH is not "IND", so the rules that negate this
// treat a blank entity type as a non-individual.
bool Individual(string_view FBH) { return FBH == "IND"; }
// A TFN-only application: no ABN asked for, a tax file number asked for.
bool TFNOnly(string_view FTT, string_view FLG) { return FTT == "N" && FLG == "Y"; }
// An ABN application of a non-individual.
bool NonIndividualABN(string_view FTT, string_view FBH) { return FTT == "Y" && !Individual(FBH); }

}  // namespace

// Applies to an individual whatever FTT says, and one filled tag of the nine is enough to fail.
bool RuleV322(string_view FBH, string_view DZF, string_view DZG, string_view DZH, string_view FLF, string_view FCV,
              string_view DZL, string_view GSH, string_view FHY, string_view FII, std::string &Messages,
              bool AddLineBreak) {
  return AppendMessage(Individual(FBH) && AnySet({DZF, DZG, DZH, FLF, FCV, DZL, GSH, FHY, FII}), AddLineBreak,
                       "Data not required for an individual", Messages);
}

// One blank among the nine tags fails a non-individual that asks for an ABN; with FTT other than
// "Y" the blanks don't matter.
bool RuleV325(string_view FTT, string_view FBH, string_view DZF, string_view DZG, string_view DZH, string_view FHZ,
              string_view FLF, string_view DZO, string_view FII, string_view DZU, string_view FCV,
              std::string &Messages, bool AddLineBreak) {
  return AppendMessage(NonIndividualABN(FTT, FBH) && AnyEmpty({DZF, DZG, DZH, FHZ, FLF, DZO, FII, DZU, FCV}),
                       AddLineBreak, "Non-individual data is incomplete", Messages);
}

// Counterpart of V392: the four name tags demanded there of an individual (ABD, ABF, ABG, ABQ) are
// among the seven forbidden here.
bool RuleV389(string_view FTT, string_view FBH, string_view ABE, string_view ABF, string_view BAW, string_view ABG,
              string_view BBB, string_view ABQ, string_view ABD, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(NonIndividualABN(FTT, FBH) && AnySet({ABE, ABF, BAW, ABG, BBB, ABQ, ABD}), AddLineBreak,
                       "Data not required for a non-individual", Messages);
}

bool RuleV390(string_view FJL, string_view FBH, string_view AAD, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(FJL == "N" && Individual(FBH) && AAD.empty(), AddLineBreak, "Tax file number required",
                       Messages);
}

// First step for a non-individual with FJL "N": a blank FLA fails here, and once FLA is "N" the
// rules V396B and V396D apply instead.
bool RuleV391(string_view FJL, string_view FBH, string_view FLA, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(FJL == "N" && !Individual(FBH) && FLA.empty(), AddLineBreak,
                       "Response required to tax file number question", Messages);
}

bool RuleV392(string_view FBH, string_view ABD, string_view ABF, string_view ABG, string_view ABQ,
              std::string &Messages, bool AddLineBreak) {
  return AppendMessage(Individual(FBH) && AnyEmpty({ABD, ABF, ABG, ABQ}), AddLineBreak,
                       "Individual name details are incomplete", Messages);
}

// V394A, V394B and V394C divide the tags a TFN-only application must leave blank into three lists,
// one per message. FLF and FCV are in none of them because V395 demands both; adding either to a
// list would leave such an application no way to pass.
bool RuleV394A(string_view FTT, string_view FLG, string_view AAD, string_view ABD, string_view ABE, string_view ABF,
               string_view ABG, string_view BAW, string_view BBB, string_view ABQ, string_view DZG, string_view DZF,
               string_view DZH, string_view FHZ, string_view DYW, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(
      TFNOnly(FTT, FLG) && AnySet({AAD, ABD, ABE, ABF, ABG, BAW, BBB, ABQ, DZG, DZF, DZH, FHZ, DYW}), AddLineBreak,
      "Applicant details not required for TFN only application", Messages);
}

bool RuleV394B(string_view FTT, string_view FLG, string_view FFB, string_view FFO, string_view FFI, string_view FFH,
               string_view FIC, string_view FLE, string_view ABV, string_view BFE, string_view ANH, string_view HFC,
               std::string &Messages, bool AddLineBreak) {
  return AppendMessage(TFNOnly(FTT, FLG) && AnySet({FFB, FFO, FFI, FFH, FIC, FLE, ABV, BFE, ANH, HFC}), AddLineBreak,
                       "New registration details or bank account details not required for TFN only applications",
                       Messages);
}

bool RuleV394C(string_view FTT, string_view FLG, string_view DZO, string_view DZQ, string_view FII, string_view DZU,
               string_view FAR, string_view FCQ, string_view FGM, string_view FAA, string_view FFK, string_view DZZ,
               string_view IKL, string_view FAC, string_view FAJ, string_view IJA, std::string &Messages,
               bool AddLineBreak) {
  return AppendMessage(
      TFNOnly(FTT, FLG) && AnySet({DZO, DZQ, FII, DZU, FAR, FCQ, FGM, FAA, FFK, DZZ, IKL, FAC, FAJ, IJA}),
      AddLineBreak, "Business activity details not required for TFN only applications", Messages);
}

bool RuleV395(string_view FTT, string_view FLG, string_view FLF, string_view FCV, std::string &Messages,
              bool AddLineBreak) {
  return AppendMessage(TFNOnly(FTT, FLG) && (FLF.empty() || FCV.empty()), AddLineBreak,
                       "Insufficient information provided for TFN application", Messages);
}

// With FLA "N", a filled AAD fails here and a blank FLG fails V396D, so one application can get
// both messages.
bool RuleV396B(string_view FJL, string_view FBH, string_view FLA, string_view AAD, std::string &Messages,
               bool AddLineBreak) {
  return AppendMessage(FJL == "N" && !Individual(FBH) && FLA == "N" && !AAD.empty(), AddLineBreak,
                       "Tax file number not required", Messages);
}

bool RuleV396D(string_view FJL, string_view FBH, string_view FLA, string_view FLG, std::string &Messages,
               bool AddLineBreak) {
  return AppendMessage(FJL == "N" && !Individual(FBH) && FLA == "N" && FLG.empty(), AddLineBreak,
                       "Response required to application for a tax file number question", Messages);
}

// An answer of "N" fails as much as "Y", since only blanks are accepted. TFNOnly needs FLG "Y", so
// an individual can't make a TFN-only application without failing here.
bool RuleV397A(string_view FBH, string_view FLA, string_view FLG, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(Individual(FBH) && (!FLA.empty() || !FLG.empty()), AddLineBreak,
                       "An Individual cannot respond to non-individual questions", Messages);
}

}  // namespace zm
