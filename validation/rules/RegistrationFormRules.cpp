/*
 * Tests single answers, pairs of answers and columns of codes from the registration forms. Each
 * rule reduces its check to one failing condition and leaves the message and the result to
 * AppendMessage. The code lists at the top are shared data: they decide which entity types or FFB
 * codes a rule applies to, so changing a list changes the rules that read it. No rule depends on
 * another having run.
 */
#include "validation/rules/RegistrationFormRules.h"

#include "base/Text.h"
#include "validation/rules/RuleLists.h"

namespace zm {

namespace {

// Whether some code occurs more than once in the column, the entries
// compared after upper-casing; entries that are no code are not counted.
bool HasRepeatedCode(const TRuleList &Column, TTextArray Codes) {
  // The outer loop runs over the known codes, so seen starts again at 0 for each code and
  // different codes never add up.
  for (std::string_view Code : Codes) {
    int seen = 0;
    // The count rises only when the entry matches, because && skips the increment otherwise. For
    // CAT1, CAT2, cat1 it reaches 2 at the third entry and the search ends there.
    for (const std::string &Entry : Column)
      if (SameText(Entry, Code) && ++seen > 1) return true;
  }
  return false;
}

// Entity types that take an ACN/ARBN for an associated organisation.
const TTextArray kACNEntityTypes = {"CUT", "PTT", "DES", "FXT", "DST", "DTT", "DIT", "CMT", "PUT", "PQT", "HYT", "FUT"};
// Entity types that cannot be endorsed as a tax concession charity.
const TTextArray kNoCharityEntityTypes = {"PDF", "COP", "STR", "LPT", "FPT", "PTR", "PTT", "FXT",
                                          "DST", "DTT", "CMT", "PUT", "PQT", "HYT", "FUT"};
// FFB codes that call for the answer to the first-time-in-business question.
const TTextArray kNewBusinessAnswers = {"NEW", "PUR", "CON", "PAY"};

}  // namespace

// Repeats are looked for only among the codes listed here; a repeated blank or unlisted entry
// passes.
bool RuleV1936(const TRuleList &IJK, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(HasRepeatedCode(IJK, {"CAT1", "CAT2", "CAT3", "CAT4", "CAT5", "CAT6", "CAT8"}), AddLineBreak,
                       "V1936 - Similar category details not permitted", Messages);
}

bool RuleV1938(const TRuleList &IJL, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(HasRepeatedCode(IJL, {"ZON1", "ZON2", "PREM"}), AddLineBreak,
                       "V1938 - Similar category code details not permitted", Messages);
}

// Either number will do: the rule fails only if FEL and IJR are both empty while FEK is filled.
// Other entity types pass without any number.
bool RuleV1939(std::string_view FBH, std::string_view FEK, std::string_view FEL, std::string_view IJR,
               std::string &Messages, bool AddLineBreak) {
  return AppendMessage(IsOneOf(FBH, kACNEntityTypes) && !FEK.empty() && FEL.empty() && IJR.empty(), AddLineBreak,
                       "ACN/ARBN required", Messages);
}

// Counts characters of any kind, spaces included: one to four fail, five pass. An empty number
// passes, so the rule does not make the phone mandatory.
bool RuleV1956(std::string_view DZC, std::string_view Description, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(!DZC.empty() && DZC.size() < 5, AddLineBreak, "V1956 - Mobile phone number incomplete (",
                       Description, ")", Messages);
}

// The entity type matters only if endorsement is asked for with "Y".
bool RuleV1957(std::string_view DZF, std::string_view FBH, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(DZF == "Y" && IsOneOf(FBH, kNoCharityEntityTypes), AddLineBreak,
                       "Entity not eligible for endorsement as Tax Concession Charity", Messages);
}

// Reads the same code list as V1958B, so a code added there begins to require HFB here and stops
// being refused there.
bool RuleV1958A(std::string_view FFB, std::string_view HFB, std::string_view Description, std::string &Messages,
                bool AddLineBreak) {
  return AppendMessage(IsOneOf(FFB, kNewBusinessAnswers) && HFB.empty(), AddLineBreak,
                       "V1958A - Response to 'Is this your first time in business...' question required (", Description,
                       ")", Messages);
}

bool RuleV1958B(std::string_view FFB, std::string_view HFB, std::string_view Description, std::string &Messages,
                bool AddLineBreak) {
  return AppendMessage(IsNoneOf(FFB, kNewBusinessAnswers) && !HFB.empty(), AddLineBreak,
                       "V1958B - Response to 'Is this your first time in business...' question not required (",
                       Description, ")", Messages);
}

// With HFA "Y" the form passes only if FTT is not "Y" and FLG is "Y", that is, when it asks for
// the other number alone. An empty FLG therefore fails.
bool RuleV1959(std::string_view HFA, std::string_view FTT, std::string_view FLG, std::string &Messages,
               bool AddLineBreak) {
  return AppendMessage(HFA == "Y" && (FTT == "Y" || FLG != "Y"), AddLineBreak, "Applicant already has an ABN",
                       Messages);
}

// Ignores the turnover, so an IKL of "A" can fail here and in V1964 at once.
bool RuleV1963(std::string_view FGM, std::string_view IKL, std::string_view Description, std::string &Messages,
               bool AddLineBreak) {
  return AppendMessage(FGM == "Y" && IKL == "A", AddLineBreak, "V1963 - Check lodgment frequency (", Description, ")",
                       Messages);
}

// DZZ is the turnover band, compared as text.
bool RuleV1964(std::string_view IKL, std::string_view DZZ, std::string_view DZG, std::string_view Description,
               std::string &Messages, bool AddLineBreak) {
  // Bands "3" and "4" rule out annual lodgment by themselves, while "2" does so only with DZG "N".
  // So IKL "A" with DZZ "2" passes if DZG is "Y" or empty.
  const bool turnoverTooHigh = DZZ == "3" || DZZ == "4" || (DZZ == "2" && DZG == "N");
  return AppendMessage(IKL == "A" && turnoverTooHigh, AddLineBreak, "Annual lodgment not available due to turnover (",
                       Description, ")", Messages);
}

// Two empty texts are equal, so both rules fail when both values are absent.
bool RuleV1987(std::string_view ILY, std::string_view AAD, std::string &Messages, bool AddLineBreak) {
  // The comparison is exact, character by character: the same number written once with spaces and
  // once without counts as different.
  return AppendMessage(ILY == AAD, AddLineBreak, "Spouses TFN cannot have the same individual TFN.", Messages);
}

bool RuleV2069B(std::string_view ABD, std::string_view IMO, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(ABD == IMO, AddLineBreak, "Spouse sex code is the same as the CCTR claimant sex code.",
                       Messages);
}

}  // namespace zm
