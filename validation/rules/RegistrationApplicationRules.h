// Rules of the ABN/TFN registration application: preferred language
// (V479B), trading names (V488A, V488B), the applicant's email (V489A,
// V489B), nominated contacts (V490 to V492B), business locations (V493A,
// V493B), GST registration and turnover (V494A to V495B, V1099A, V1099B),
// dates (V498 to V499B), the contact's fax (V571A, V571B) and the request
// itself (V1178, V1195).
#pragma once

#include <string>
#include <string_view>

#include "validation/rules/RuleMessages.h"

namespace zm {

// The answers share one type, so the compiler does not notice swapped arguments. FGK comes first
// here, the reverse of V479A.
bool RuleV479B(std::string_view FGK, std::string_view DZE, std::string_view Description, std::string &Messages,
               bool AddLineBreak);
// Pass the whole DYP column, blank entries included, as the rule does its own counting.
bool RuleV488A(std::string_view FCJ, const TRuleList &DYP, std::string_view Description, std::string &Messages,
               bool AddLineBreak);
bool RuleV488B(std::string_view FCJ, const TRuleList &DYP, std::string_view Description, std::string &Messages,
               bool AddLineBreak);
// Takes the same arguments in the same order as V489B. The two cannot both fail, because this one
// needs an empty DYW and the other a filled one.
bool RuleV489A(std::string_view FHZ, std::string_view DZZ, std::string_view DYW, std::string_view Description,
               std::string &Messages, bool AddLineBreak);
bool RuleV489B(std::string_view FHZ, std::string_view DZZ, std::string_view DYW, std::string_view Description,
               std::string &Messages, bool AddLineBreak);
// Takes the FIG column of all contacts, unlike V491.
bool RuleV490(const TRuleList &FIG, std::string_view Description, std::string &Messages, bool AddLineBreak);
// FIG is one contact's value here, so each contact to be checked needs its own call. FIG is the
// third argument, after the two values that make it necessary.
bool RuleV491(std::string_view FIF, std::string_view FIH, std::string_view FIG, std::string_view Description,
              std::string &Messages, bool AddLineBreak);
// Shares its arguments with V492B; at most one of them fails, as the count cannot be both 1 and
// above 1.
bool RuleV492A(std::string_view FIB, const TRuleList &FIG, std::string_view Description, std::string &Messages,
               bool AddLineBreak);
bool RuleV492B(std::string_view FIB, const TRuleList &FIG, std::string_view Description, std::string &Messages,
               bool AddLineBreak);
bool RuleV493A(std::string_view DZO, std::string_view DZQ, std::string_view Description, std::string &Messages,
               bool AddLineBreak);
bool RuleV493B(std::string_view DZO, std::string_view DZQ, std::string_view Description, std::string &Messages,
               bool AddLineBreak);
// Call it with the same answers as V494B: FGM decides which of the two can fail.
bool RuleV494A(std::string_view FGM, std::string_view FAA, std::string_view Description, std::string &Messages,
               bool AddLineBreak);
bool RuleV494B(std::string_view FGM, std::string_view FAA, std::string_view Description, std::string &Messages,
               bool AddLineBreak);
// FGM and FAA come before DZZ, the value being asked for.
bool RuleV495A(std::string_view FGM, std::string_view FAA, std::string_view DZZ, std::string_view Description,
               std::string &Messages, bool AddLineBreak);
bool RuleV495B(std::string_view FGM, std::string_view FAA, std::string_view DZZ, std::string_view Description,
               std::string &Messages, bool AddLineBreak);
// Dates are Date8 texts; a text that is no date counts as the earliest date.
bool RuleV498(std::string_view FIC, std::string_view FFJ, std::string_view Description, std::string &Messages,
              bool AddLineBreak);
// FFK is the date under test and FFJ the limit; swapping them would turn the check round.
bool RuleV499A(std::string_view FFK, std::string_view FFJ, std::string_view Description, std::string &Messages,
               bool AddLineBreak);
bool RuleV499B(std::string_view FFK, std::string_view Description, std::string &Messages, bool AddLineBreak);
// The area code DJB comes first and the number DJC second.
bool RuleV571A(std::string_view DJB, std::string_view DJC, std::string_view Description, std::string &Messages,
               bool AddLineBreak);
// Reversed against V571A: the number DJC comes first.
bool RuleV571B(std::string_view DJC, std::string_view DJB, std::string_view Description, std::string &Messages,
               bool AddLineBreak);
// Has no Description, since its message names no place on the form; the same goes for the rules
// below.
bool RuleV1099A(std::string_view FJL, std::string_view FFK, std::string_view FGM, std::string_view FAA,
                std::string &Messages, bool AddLineBreak);
bool RuleV1099B(std::string_view FJL, std::string_view FFK, std::string_view FGM, std::string_view FAA,
                std::string &Messages, bool AddLineBreak);
bool RuleV1178(std::string_view FTT, std::string_view FLG, std::string &Messages, bool AddLineBreak);
bool RuleV1195(std::string_view FTT, std::string_view FAR, std::string_view FCQ, std::string_view FGM,
               std::string_view IJA, std::string &Messages, bool AddLineBreak);

}  // namespace zm
