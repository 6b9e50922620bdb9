// Rules of the registration for Pay As You Go withholding: the withholding
// details (V1626A to V1627), eligibility (V1630), the ACN or ARBN of the
// applicant (V1633A, V1633B), payment summaries (V1638A, V1638B) and V1632,
// which never fails.
#pragma once

#include <string>
#include <string_view>

namespace zm {

bool RuleV1626A(std::string_view GSA, std::string_view GSB, std::string_view GSC, std::string_view GSD,
                std::string_view GSE, std::string_view GSG, std::string_view Description, std::string &Messages,
                bool AddLineBreak);
bool RuleV1626B(std::string_view GSA, std::string_view GSB, std::string_view GSC, std::string_view GSD,
                std::string_view GSE, std::string_view HFD, std::string_view GSG, std::string_view Description,
                std::string &Messages, bool AddLineBreak);
// GSB is a Date8 text; a text that is no date counts as the earliest date.
bool RuleV1627(std::string_view GSB, std::string_view Description, std::string &Messages, bool AddLineBreak);
bool RuleV1630(std::string_view FTT, std::string_view GSA, std::string &Messages, bool AddLineBreak);
// Takes AWR and the number 1; appends nothing and returns false.
bool RuleV1632(std::string_view AWR, int Number, std::string &Messages, bool AddLineBreak);
bool RuleV1633A(std::string_view GSH, std::string_view FHY, std::string_view Description, std::string &Messages,
                bool AddLineBreak);
bool RuleV1633B(std::string_view GSH, std::string_view FHY, std::string_view Description, std::string &Messages,
                bool AddLineBreak);
bool RuleV1638A(std::string_view GSE, std::string_view HFD, std::string_view Description, std::string &Messages,
                bool AddLineBreak);
bool RuleV1638B(std::string_view GSE, std::string_view HFD, std::string_view Description, std::string &Messages,
                bool AddLineBreak);

}  // namespace zm
