/*
 * Tests a client-update request for clashing types of change, missing or surplus details and fuel
 * dates in the wrong order. A rule reduces its fields to one condition, true when the rule is
 * broken, and returns the result of AppendMessage for it. The detail rules split on BFF, one for
 * "Y" and one for "N", so a blank BFF triggers neither side. No rule relies on another having run,
 * yet several overlap on purpose of their fields, and one request can break more than one code.
 */
#include "validation/rules/ClientUpdateRules.h"

#include "validation/rules/RuleDates.h"
#include "validation/rules/RuleLists.h"

namespace zm {

namespace {

// Yes and No are not opposites: an empty flag, "y" or "Y " is neither. Replacing No(BFF) by
// !Yes(BFF) would make the non-individual rules fire on a blank BFF.
bool Yes(std::string_view Flag) { return Flag == "Y"; }
bool No(std::string_view Flag) { return Flag == "N"; }

// One "Y" is enough; "N", blanks and other texts count the same. An empty list gives false.
bool AnyYes(TTextArray Flags) {
  for (std::string_view F : Flags)
    if (Yes(F)) return true;
  return false;
}

// Only a zero-length text is missing; a text of spaces counts as given, since nothing is trimmed
// here.
bool AnyEmpty(TTextArray Texts) {
  for (std::string_view T : Texts)
    if (T.empty()) return true;
  return false;
}

// Not the reverse of AnyEmpty: for {"A", ""} both return true.
bool AnyGiven(TTextArray Texts) {
  for (std::string_view T : Texts)
    if (!T.empty()) return true;
  return false;
}

}  // namespace

// ---- Types of change -------------------------------------------------------------

bool RuleV1924A(std::string_view BFG, std::string_view BFH, std::string_view BFI, std::string_view BFJ,
                std::string_view BFK, std::string_view BFL, std::string_view BFM, std::string_view FPE,
                std::string_view FPH, std::string_view FPC, std::string_view FPD, std::string_view FPI,
                std::string &Messages, bool AddLineBreak) {
  // Lists all twelve flags for a type of change. A new flag has to be added here and to the rule's
  // row, or a request with only that flag set would be told that its type of change is absent.
  return AppendMessage(!AnyYes({BFG, BFH, BFI, BFJ, BFK, BFL, BFM, FPE, FPH, FPC, FPD, FPI}), AddLineBreak,
                       "V1924A - Type of change must be present", Messages);
}

bool RuleV1924B(std::string_view BFJ, std::string_view BFI, std::string_view BFG, std::string_view BFH,
                std::string &Messages, bool AddLineBreak) {
  // Only BFJ is exclusive here; BFI, BFG and BFH may be combined with each other.
  return AppendMessage(Yes(BFJ) && AnyYes({BFI, BFG, BFH}), AddLineBreak, "V1924B - Invalid request combinations",
                       Messages);
}

bool RuleV1924C(std::string_view FPC, std::string_view FPD, std::string_view FPE, std::string_view FPH,
                std::string_view BFM, std::string &Messages, bool AddLineBreak) {
  // Two groups that must not mix: FPE and FPC on one side, FPH, FPD and BFM on the other. FPE with
  // FPC passes, FPE with BFM fails.
  return AppendMessage(AnyYes({FPE, FPC}) && AnyYes({FPH, FPD, BFM}), AddLineBreak,
                       "V1924C - Invalid request combinations", Messages);
}

bool RuleV1924D(std::string_view FPC, std::string_view FPD, std::string_view FPE, std::string_view FPH,
                std::string &Messages, bool AddLineBreak) {
  // The groups of V1924C without BFM, so whatever fails here fails V1924C too: FPE and FPH both
  // "Y" break both codes. Change the groups in both rules together.
  return AppendMessage(AnyYes({FPH, FPD}) && AnyYes({FPE, FPC}), AddLineBreak, "V1924D - Invalid request combinations",
                       Messages);
}

bool RuleV1924E(std::string_view FPI, std::string_view BFM, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(Yes(FPI) && Yes(BFM), AddLineBreak, "V1924E - Invalid request combinations ", Messages);
}

bool RuleV1924F(std::string_view BFG, std::string_view BFH, std::string_view BFI, std::string_view BFM,
                std::string_view FPC, std::string_view FPD, std::string_view FPE, std::string_view FPH,
                std::string_view FPI, std::string &Messages, bool AddLineBreak) {
  // BFJ, BFK and BFL are not in the list, so BFM may go with them as far as this rule is
  // concerned. BFM with FPI also breaks V1924E.
  return AppendMessage(Yes(BFM) && AnyYes({BFG, BFH, BFI, FPC, FPD, FPE, FPH, FPI}), AddLineBreak,
                       "V1924F - Invalid request combinations", Messages);
}

bool RuleV1924G(std::string_view BFK, std::string_view BFL, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(Yes(BFK) && Yes(BFL), AddLineBreak, "V1924G - Invalid request combinations", Messages);
}

// ---- Details of the entity ---------------------------------------------------------

bool RuleV1925A(std::string_view BFF, std::string_view BFH, std::string_view BFI, std::string_view BFJ,
                std::string_view AAD, std::string_view ABD, std::string_view ABF, std::string_view ABH,
                std::string_view ABQ, std::string &Messages, bool AddLineBreak) {
  // One missing detail of the five is enough. BFG is no trigger here; its details are checked by
  // V1933A, which does not ask for ABH.
  return AppendMessage(AnyYes({BFI, BFJ, BFH}) && Yes(BFF) && AnyEmpty({ABF, ABD, ABQ, AAD, ABH}), AddLineBreak,
                       "V1925A - Individual details required", Messages);
}

bool RuleV1925B(std::string_view BFF, std::string_view BFH, std::string_view BFI, std::string_view BFJ,
                std::string_view AAD, std::string_view ABH, std::string_view AAU, std::string &Messages,
                bool AddLineBreak) {
  // Same triggers as V1925A, with the single name AAU in place of ABF, ABD and ABQ.
  return AppendMessage(AnyYes({BFI, BFJ, BFH}) && No(BFF) && AnyEmpty({AAU, AAD, ABH}), AddLineBreak,
                       "V1925B - Non-individual details required ", Messages);
}

bool RuleV1925C(std::string_view FPC, std::string_view FPD, std::string_view FPE, std::string_view FPH,
                std::string_view FPI, std::string_view BFF, std::string_view ABF, std::string_view ABD,
                std::string_view ABQ, std::string_view IJC, std::string_view EBN, std::string_view AAD,
                std::string &Messages, bool AddLineBreak) {
  // Either EBN or AAD will do as identifier, so that part fails only when both are empty. V1932
  // covers the other end for the same five flags: with both given this rule can pass, but V1932
  // fails. Between them exactly one identifier is accepted.
  const bool incomplete = AnyEmpty({ABF, ABD, ABQ, IJC}) || (EBN.empty() && AAD.empty());
  return AppendMessage(AnyYes({FPC, FPD, FPE, FPH, FPI}) && Yes(BFF) && incomplete, AddLineBreak,
                       "V1925C - Individual details incomplete", Messages);
}

bool RuleV1925D(std::string_view FPC, std::string_view FPD, std::string_view FPE, std::string_view FPH,
                std::string_view FPI, std::string_view BFF, std::string_view AAU, std::string_view IJC,
                std::string_view EBN, std::string_view AAD, std::string &Messages, bool AddLineBreak) {
  // The identifier test matches V1925C and works with V1932 in the same way; keep the three in
  // step.
  const bool incomplete = AnyEmpty({AAU, IJC}) || (EBN.empty() && AAD.empty());
  return AppendMessage(AnyYes({FPC, FPD, FPE, FPH, FPI}) && No(BFF) && incomplete, AddLineBreak,
                       "V1925D - Non-individual details incomplete", Messages);
}

bool RuleV1925E(std::string_view BFF, std::string_view BFG, std::string_view ABT, std::string &Messages,
                bool AddLineBreak) {
  // Checks the previous name only; the current details of a BFG request are left to V1933A, so a
  // request lacking both breaks both codes.
  return AppendMessage(Yes(BFG) && Yes(BFF) && ABT.empty(), AddLineBreak,
                       "V1925E - Change of name requires previous individual name", Messages);
}

bool RuleV1925F(std::string_view BFF, std::string_view BFG, std::string_view APP, std::string &Messages,
                bool AddLineBreak) {
  return AppendMessage(Yes(BFG) && No(BFF) && APP.empty(), AddLineBreak,
                       "V1925F - Change of name requires previous non-individual name ", Messages);
}

bool RuleV1926A(std::string_view BFF, std::string_view AAU, std::string &Messages, bool AddLineBreak) {
  // Looks at no type-of-change flag, so a surplus AAU is refused whatever the request is.
  return AppendMessage(Yes(BFF) && !AAU.empty(), AddLineBreak, "V1926A - Non-individual details not required ",
                       Messages);
}

bool RuleV1926B(std::string_view BFF, std::string_view ABF, std::string_view ABD, std::string_view ABQ,
                std::string &Messages, bool AddLineBreak) {
  // A single stray field must be caught, hence AnyGiven and not !AnyEmpty: with ABF filled and ABD
  // and ABQ blank, !AnyEmpty would be false and the field would slip through.
  return AppendMessage(No(BFF) && AnyGiven({ABF, ABD, ABQ}), AddLineBreak, "V1926B - Individual details not required ",
                       Messages);
}

bool RuleV1927A(std::string_view BFM, std::string_view BFF, std::string_view ABF, std::string_view ABD,
                std::string_view ABQ, std::string_view AAD, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(Yes(BFM) && Yes(BFF) && AnyEmpty({ABF, ABD, ABQ, AAD}), AddLineBreak,
                       "V1927A - Individual details incomplete ", Messages);
}

bool RuleV1927B(std::string_view BFF, std::string_view BFM, std::string &Messages, bool AddLineBreak) {
  // With BFM "Y", a BFF of "Y" leads to the detail check of V1927A, while "N" is refused outright,
  // so no non-individual details are checked for BFM.
  return AppendMessage(Yes(BFM) && No(BFF), AddLineBreak,
                       "V1927B - Cannot request taxpayer deceased for a non-individual entity ", Messages);
}

bool RuleV1928A(std::string_view BFL, std::string_view BFK, std::string_view BFF, std::string_view IJB,
                std::string_view BFY, std::string_view ABF, std::string_view ABD, std::string_view ABQ,
                std::string_view AAD, std::string &Messages, bool AddLineBreak) {
  // Reason, year and personal details share one message, which does not tell which of the six
  // fields is blank.
  return AppendMessage(AnyYes({BFL, BFK}) && Yes(BFF) && AnyEmpty({IJB, BFY, ABF, ABD, ABQ, AAD}), AddLineBreak,
                       "V1928A - Either reason, year or individual details incomplete ", Messages);
}

bool RuleV1928B(std::string_view BFL, std::string_view BFK, std::string_view BFF, std::string_view IJB,
                std::string_view BFY, std::string_view AAD, std::string_view AAU, std::string &Messages,
                bool AddLineBreak) {
  return AppendMessage(AnyYes({BFL, BFK}) && No(BFF) && AnyEmpty({IJB, BFY, AAD, AAU}), AddLineBreak,
                       "V1928B - Either reason, year or non-individual details incomplete ", Messages);
}

// ---- Fuel purchase dates -------------------------------------------------------------

// A text that is no date (the empty text too) reads as 0, the earliest date.
bool RuleV1930(std::string_view IJM, std::string_view IJN, std::string &Messages, bool AddLineBreak) {
  // Compared as dates because ddmmyyyy texts do not sort by time: "31012020" is greater than
  // "01022020" as text but is the earlier day. Equal dates pass, and so do two blanks (0 < 0 is
  // false). A blank IJN with a valid IJM fails.
  return AppendMessage(Date8ToDateTime(IJN) < Date8ToDateTime(IJM), AddLineBreak,
                       "V1930 - Fuel Purchase dates incorrect", Messages);
}

// ---- Identifiers of the request ---------------------------------------------------

bool RuleV1932(std::string_view FPE, std::string_view FPH, std::string_view FPI, std::string_view FPC,
               std::string_view FPD, std::string_view AAD, std::string_view EBN, std::string &Messages,
               bool AddLineBreak) {
  // Applies to individuals and non-individuals alike, as BFF is not looked at. Neither identifier
  // given passes here; V1925C and V1925D deal with that.
  return AppendMessage(AnyYes({FPE, FPH, FPI, FPC, FPD}) && !AAD.empty() && !EBN.empty(), AddLineBreak,
                       "V1932 - Delete TFN or ABN . ", Messages);
}

bool RuleV1933A(std::string_view BFG, std::string_view BFF, std::string_view ABF, std::string_view ABD,
                std::string_view ABQ, std::string_view AAD, std::string &Messages, bool AddLineBreak) {
  // Same four details as V1927A, but asked for by BFG instead of BFM.
  return AppendMessage(Yes(BFG) && Yes(BFF) && AnyEmpty({ABF, ABD, ABQ, AAD}), AddLineBreak,
                       "V1933A - Individual details required ", Messages);
}

bool RuleV1933B(std::string_view BFG, std::string_view BFF, std::string_view AAU, std::string_view AAD,
                std::string &Messages, bool AddLineBreak) {
  return AppendMessage(Yes(BFG) && No(BFF) && AnyEmpty({AAU, AAD}), AddLineBreak,
                       "V1933B - Non-individual details required ", Messages);
}

}  // namespace zm
