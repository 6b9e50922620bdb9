// Rules of an ABN registration: the names of associated non-individuals and
// individuals (V403, V404), the reason code and its details (V405A to V410),
// the date the ABN or TFN is needed (V416A, V416B), trading names (V430A,
// V430B), a previous surname (V471A, V471B) and the preferred language
// (V479A).
#pragma once

#include <string>
#include <string_view>

#include "validation/rules/RuleMessages.h"

namespace zm {

// FEK name, FEL tax file number, FEM position held.
bool RuleV403(std::string_view FEK, std::string_view FEL, std::string_view FEM, std::string_view Description,
              std::string &Messages, bool AddLineBreak);
// The associated individual's title, family name, suffix, first name, other
// names, tax file number, date of birth, sex and position held.
bool RuleV404(std::string_view FDX, std::string_view FDY, std::string_view FDZ, std::string_view FEA,
              std::string_view FED, std::string_view FEI, std::string_view FEN, std::string_view FEG,
              std::string_view FEJ, std::string_view Description, std::string &Messages, bool AddLineBreak);

// FFB reason code, FFO its details, FTT the ABN-application flag.
bool RuleV405A(std::string_view FFB, std::string_view FFO, std::string_view Description, std::string &Messages,
               bool AddLineBreak);
bool RuleV405B(std::string_view FFO, std::string_view FFB, std::string_view Description, std::string &Messages,
               bool AddLineBreak);
bool RuleV406A(std::string_view FTT, std::string_view FFB, std::string_view FLE, std::string_view GSA,
               std::string &Messages, bool AddLineBreak);
bool RuleV409(std::string_view FFI, std::string_view FFB, std::string_view Description, std::string &Messages,
              bool AddLineBreak);
bool RuleV410(std::string_view FFH, std::string_view FFB, std::string_view Description, std::string &Messages,
              bool AddLineBreak);
// FFJ, the date the ABN or TFN is needed; V416B reads the rule clock.
bool RuleV416A(std::string_view FFJ, std::string_view Description, std::string &Messages, bool AddLineBreak);
bool RuleV416B(std::string_view FFJ, std::string_view Description, std::string &Messages, bool AddLineBreak);

// Every DYP trading name of the form; FCJ the more-than-one-name answer.
bool RuleV430A(const TRuleList &DYP, std::string_view FCJ, std::string_view Description, std::string &Messages,
               bool AddLineBreak);
bool RuleV430B(std::string_view FCJ, const TRuleList &DYP, std::string_view Description, std::string &Messages,
               bool AddLineBreak);

// BFG previous-surname answer, ABT previous surname.
bool RuleV471A(std::string_view BFG, std::string_view ABT, std::string &Messages, bool AddLineBreak);
bool RuleV471B(std::string_view BFG, std::string_view ABT, std::string &Messages, bool AddLineBreak);
// DZE preferred language code, FGK the other language.
bool RuleV479A(std::string_view DZE, std::string_view FGK, std::string_view Description, std::string &Messages,
               bool AddLineBreak);

}  // namespace zm
