/*
 * Checks contact data: phone numbers, bank accounts, street addresses, birth dates, titles and
 * names. A rule turns its fields into one condition, true when the rule is broken, and returns the
 * result of AppendMessage for it, in many cases with the item's description in brackets.
 * Completeness is spread over several rules, so a blank field often passes one rule because
 * another one asks for it. Only the birth date rules depend on something besides their arguments:
 * the current date from Today().
 */
#include "validation/rules/ContactRules.h"

#include "base/Text.h"
#include "validation/rules/RuleClock.h"
#include "validation/rules/RuleDates.h"
#include "validation/rules/RuleLists.h"
#include "validation/rules/RuleMessages.h"
#include "validation/rules/RulePresence.h"

namespace zm {

namespace {

// True when one text is given without the other. Two blanks are no error here; V344 decides
// whether a phone number is needed at all.
bool ExactlyOneSet(std::string_view A, std::string_view B) { return A.empty() != B.empty(); }

// A date text that reads as a date after today; an empty or invalid text
// reads as 0 and never lies after today.
bool AfterToday(std::string_view Date8) { return Date8ToDateTime(Date8) > Today(); }

// "!", double quote, "$", "%", ",", ":", ";", "=", "?", "@", "[", "]", "_".
bool IsBarredInAccountName(char C) {
  // Whatever is not listed passes, spaces, hyphens and apostrophes included. V199 is stricter
  // about spaces and apostrophes, but for the account number.
  switch (C) {
    case '!': case '"': case '$': case '%': case ',': case ':': case ';':
    case '=': case '?': case '@': case '[': case ']': case '_':
      return true;
    default:
      return false;
  }
}

}  // namespace

// ---- Phone numbers ---------------------------------------------------------------

bool RuleV173A(std::string_view BOC, std::string_view BOD, std::string &Messages, bool AddLineBreak) {
  // Mirror of V173B. The pair is split so that the message can name the missing half; with both
  // blank neither fires.
  return AppendMessage(!BOC.empty() && BOD.empty(), AddLineBreak, "Daytime phone number required", Messages);
}

bool RuleV173B(std::string_view BOD, std::string_view BOC, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(!BOD.empty() && BOC.empty(), AddLineBreak, "Daytime phone area code required", Messages);
}

bool RuleV238(std::string_view DYX, std::string_view DYY, std::string_view Description, std::string &Messages,
              bool AddLineBreak) {
  return AppendMessage(ExactlyOneSet(DYX, DYY), AddLineBreak, "V238 - Business hours phone number is incomplete (",
                       Description, ")", Messages);
}

bool RuleV239(std::string_view DYZ, std::string_view DZA, std::string_view Description, std::string &Messages,
              bool AddLineBreak) {
  return AppendMessage(ExactlyOneSet(DYZ, DZA), AddLineBreak, "V239 - After hours phone number mustbe incomplete (",
                       Description, ")", Messages);
}

bool RuleV344(std::string_view DYX, std::string_view DYY, std::string_view DYZ, std::string_view DZA,
              std::string_view DZC, std::string_view Description, std::string &Messages, bool AddLineBreak) {
  // One filled field of the five is enough, even an area code alone: with only DYX given this rule
  // passes and V238 reports the incomplete number.
  return AppendMessage(!AnySet({DYX, DYY, DYZ, DZA, DZC}), AddLineBreak, "V344 - Phone number required (",
                       Description, ")", Messages);
}

// ---- Bank accounts -----------------------------------------------------------------

bool RuleV176(std::string_view ABV, std::string &Messages, bool AddLineBreak) {
  int32_t bsb = 0;
  // A text that is no number becomes -1 and so falls below the lower limit in the next test,
  // whatever the failed conversion left in bsb.
  if (!TryStrToDecimalInt(ABV, bsb)) bsb = -1;
  // Value and length are both needed: "12345" is above the limit but has only five characters and
  // fails, "012000" has six but is too low, "012001" passes. A blank ABV is no error here.
  return AppendMessage(!ABV.empty() && (bsb < 12001 || ABV.size() < 6), AddLineBreak,
                       "V176 - Bank/State/Branch number invalid", Messages);
}

bool RuleV197(std::string_view ANH, std::string &Messages, bool AddLineBreak) {
  bool barred = false;
  // Once a barred character is found the result stays true; an empty name passes.
  for (char C : ANH) barred = barred || IsBarredInAccountName(C);
  return AppendMessage(barred, AddLineBreak, "V197 - Account name contains invalid characters", Messages);
}

bool RuleV199(std::string_view BFE, std::string &Messages, bool AddLineBreak) {
  // Finds a space at either end as well as inside, since BFE is not trimmed first.
  return AppendMessage(BFE.find_first_of(" '") != std::string_view::npos, AddLineBreak,
                       "V199 - Account number cannot contain apostrophe character or embedded spaces", Messages);
}

bool RuleV235A(std::string_view BGD, std::string_view BKM, std::string_view ABV, std::string_view BFE,
               std::string_view ANH, std::string &Messages, bool AddLineBreak) {
  // Applies only to BKM "ER", and one blank field is enough to fail. A BGD other than "Y" or "N"
  // triggers neither this rule nor V235B.
  return AppendMessage(BKM == "ER" && BGD == "Y" && AnyEmpty({ABV, BFE, ANH}), AddLineBreak,
                       "V235A - BSB Number, Account Number and Account Name must be present for this request type ",
                       Messages);
}

bool RuleV235B(std::string_view BGD, std::string_view BKM, std::string_view ABV, std::string_view BFE,
               std::string_view ANH, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(BKM == "ER" && BGD == "N" && AnySet({ABV, BFE, ANH}), AddLineBreak,
                       "V235B - BSB Number, Account Number and Account Name are not needed for this request type",
                       Messages);
}

bool RuleV382(std::string_view ABV, std::string_view BFE, std::string_view ANH, std::string_view HFC,
              std::string_view Description, std::string &Messages, bool AddLineBreak) {
  // All four or none: ABV alone fails, four blanks pass. Without the AnySet test a form with no
  // bank account at all would be refused.
  return AppendMessage(
      AnySet({ABV, BFE, ANH, HFC}) && AnyEmpty({ABV, BFE, ANH, HFC}), AddLineBreak,
      "V382 - BSB number, account number, account name, and account held by details must be present (", Description,
      ")", Messages);
}

// ---- Street addresses ----------------------------------------------------------------

bool RuleV210M(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak) {
  // A search inside the upper-cased text, so "Unknown" in any case and at any place is found, even
  // as part of a longer address.
  return AppendMessage(UpperCase(Value).find("UNKNOWN") != std::string::npos, AddLineBreak,
                       "V210M - \"UNKNOWN\" is not a vaild Address (", TrimView(Description), ")", Messages);
}

bool RuleV342(std::string_view Value, std::string &Messages, bool AddLineBreak) {
  // The added space lets a term match at the very start of the address while still requiring it to
  // begin a word: "PO Box 5" becomes " PO BOX 5" and is found, "Depo Box 5" is not.
  const std::string padded = " " + UpperCase(Value);
  bool postal = false;
  // " GPO BOX" needs its own entry, because the leading space keeps " PO BOX" from matching inside
  // it.
  for (std::string_view Box : {" PO BOX", " GPO BOX", " LOCKED BAG", " PRIVATE BAG"})
    postal = postal || padded.find(Box) != std::string::npos;
  return AppendMessage(postal, AddLineBreak, "V342 - Business street address must be a physical location", Messages);
}

// ---- Dates of birth ----------------------------------------------------------------------

bool RuleV222A(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak) {
  // Today itself passes. V237 and V312 make the same test with their own wording, so a change to
  // AfterToday affects all three.
  return AppendMessage(AfterToday(Value), AddLineBreak,
                       "V222A - Date of birth must be less than or equal to today's date (", Description, ")",
                       Messages);
}

bool RuleV237(std::string_view FEN, std::string_view Description, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(AfterToday(FEN), AddLineBreak, "V237 - Date of birth cannot be greater than today's date (",
                       Description, ")", Messages);
}

bool RuleV312(std::string_view BNG, std::string_view Description, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(AfterToday(BNG), AddLineBreak, "Date of birth must be less than or equal to today's date (",
                       Description, ")", Messages);
}

// ---- Titles and names ----------------------------------------------------------------------

bool RuleV243A(std::string_view FDX, std::string_view FEG, std::string_view Description, std::string &Messages,
               bool AddLineBreak) {
  // A blank FEG fails too, as it differs from "M". Only the exact title "MR" is tested.
  return AppendMessage(FDX == "MR" && FEG != "M", AddLineBreak, "V243A - Title does not match sex code (",
                       Description, ")", Messages);
}

bool RuleV243B(std::string_view FDX, std::string_view FEG, std::string_view Description, std::string &Messages,
               bool AddLineBreak) {
  // As in V243A, a blank sex code counts as a mismatch. Titles outside the list are not checked
  // against FEG.
  return AppendMessage(IsOneOf(FDX, {"MRS", "MISS", "MS"}) && FEG != "F", AddLineBreak,
                       "V243B - Title does not match sex code (", Description, ")", Messages);
}

bool RuleV301D(std::string_view ABG, std::string_view BBB, std::string &Messages, bool AddLineBreak) {
  // ABG may stay blank as long as BBB is blank too.
  return AppendMessage(!BBB.empty() && ABG.empty(), AddLineBreak, "First name field is required", Messages);
}

}  // namespace zm
