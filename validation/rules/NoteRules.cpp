/*
 * Produces the M notes, which are raised when a condition applies to a value or to a group of
 * related fields. The functions work out that condition and pass it to Note, which builds the
 * message and returns the answer of AppendMessage. The functions keep no state and do not call
 * each other, so several notes can apply to the same item.
 */
#include "validation/rules/NoteRules.h"

#include "validation/rules/IdentifierChecks.h"
#include "validation/rules/RuleMessages.h"
#include "validation/rules/WordingChecks.h"

namespace zm {

namespace {

// These heads end in an open parenthesis that Note closes after the description, so "Surname"
// gives "M501 - Name field contains repeated alphas (Surname)". A new head must end the same way.
constexpr std::string_view kM501 = "M501 - Name field contains repeated alphas (";
constexpr std::string_view kM502 = "M502 - Name field contains repeated characters (";
constexpr std::string_view kM503 = "M503 - Name field contains all numerics (";
constexpr std::string_view kM505 = "M505 - First name field is blank (";
constexpr std::string_view kM506 = "M506 - Words are not to be split between name lines 1 and two (";
constexpr std::string_view kM569 = "M569 - If any refund is expected then account details are required (";
constexpr std::string_view kM570 = "M570 - Address does not contain @ or does not contain a full stop (";
constexpr std::string_view kM571 = "M571 - Preferred name field is blank (";

bool Note(bool Applies, std::string_view Head, std::string_view Description, std::string &Messages,
          bool AddLineBreak) {
  return AppendMessage(Applies, AddLineBreak, Head, Description, ")", Messages);
}

}  // namespace

bool RuleM501(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak) {
  return Note(HasTripleLetter(Value), kM501, Description, Messages, AddLineBreak);
}

bool RuleM502(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak) {
  return Note(HasRepeatedSymbol(Value), kM502, Description, Messages, AddLineBreak);
}

bool RuleM503(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak) {
  // IsAllDigits is false for an empty value and for one with a blank in it, such as "12 34", so
  // neither gets this note.
  return Note(IsAllDigits(Value), kM503, Description, Messages, AddLineBreak);
}

bool RuleM505(std::string_view FamilyName, std::string_view FirstName, std::string_view Description,
              std::string &Messages, bool AddLineBreak) {
  // The note needs a family name; when both names are empty it stays silent.
  return Note(!FamilyName.empty() && FirstName.empty(), kM505, Description, Messages, AddLineBreak);
}

bool RuleM506(std::string_view Line, std::string_view NextLine, std::string_view Description, std::string &Messages,
              bool AddLineBreak) {
  // The size test must come first, because it makes reading Line[37] valid. A word can only run on
  // when the line fills all 38 characters and ends in a non-blank; a next line that is empty or
  // one blank has nothing to continue it.
  const bool applies = Line.size() == 38 && Line[37] != ' ' && !NextLine.empty() && NextLine != " ";
  return Note(applies, kM506, Description, Messages, AddLineBreak);
}

bool RuleM569(std::string_view ABV, std::string_view BFE, std::string_view ANH, std::string_view Description,
              std::string &Messages, bool AddLineBreak) {
  // One filled field of the three is enough to suppress the note.
  return Note(ABV.empty() && BFE.empty() && ANH.empty(), kM569, Description, Messages, AddLineBreak);
}

bool RuleM570(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak) {
  // Either character missing is enough. An empty value has neither, so the note applies to it,
  // unlike the V1572 email rules, which pass an empty value.
  const bool applies = Value.find('@') == std::string_view::npos || Value.find('.') == std::string_view::npos;
  return Note(applies, kM570, Description, Messages, AddLineBreak);
}

bool RuleM571(std::string_view FIG, std::string_view FIH, std::string_view Description, std::string &Messages,
              bool AddLineBreak) {
  // FIH is missed only once FIG is filled; two empty fields raise nothing.
  return Note(!FIG.empty() && FIH.empty(), kM571, Description, Messages, AddLineBreak);
}

}  // namespace zm
