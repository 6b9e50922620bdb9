// The rules of the registration forms: repeated category codes (V1936,
// V1938), the ACN/ARBN of an associated organisation of a schedule BH
// (V1939), phone, endorsement, first-time-in-business and ABN questions
// (V1956 to V1959), the lodgment frequency (V1963, V1964) and the spouse's
// details (V1987, V2069B).
#pragma once

#include <string>
#include <string_view>

#include "validation/rules/RuleMessages.h"

namespace zm {

// The category column IJK and the zone column IJL of the current group.
bool RuleV1936(const TRuleList &IJK, std::string &Messages, bool AddLineBreak);
bool RuleV1938(const TRuleList &IJL, std::string &Messages, bool AddLineBreak);

// FBH: the main form's entity type, read from a schedule.
bool RuleV1939(std::string_view FBH, std::string_view FEK, std::string_view FEL, std::string_view IJR,
               std::string &Messages, bool AddLineBreak);

bool RuleV1956(std::string_view DZC, std::string_view Description, std::string &Messages, bool AddLineBreak);
bool RuleV1957(std::string_view DZF, std::string_view FBH, std::string &Messages, bool AddLineBreak);
bool RuleV1958A(std::string_view FFB, std::string_view HFB, std::string_view Description, std::string &Messages,
                bool AddLineBreak);
bool RuleV1958B(std::string_view FFB, std::string_view HFB, std::string_view Description, std::string &Messages,
                bool AddLineBreak);
bool RuleV1959(std::string_view HFA, std::string_view FTT, std::string_view FLG, std::string &Messages,
               bool AddLineBreak);
bool RuleV1963(std::string_view FGM, std::string_view IKL, std::string_view Description, std::string &Messages,
               bool AddLineBreak);
bool RuleV1964(std::string_view IKL, std::string_view DZZ, std::string_view DZG, std::string_view Description,
               std::string &Messages, bool AddLineBreak);
bool RuleV1987(std::string_view ILY, std::string_view AAD, std::string &Messages, bool AddLineBreak);
bool RuleV2069B(std::string_view ABD, std::string_view IMO, std::string &Messages, bool AddLineBreak);

}  // namespace zm
