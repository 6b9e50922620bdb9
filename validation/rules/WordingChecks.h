// Checks of the wording of name and address fields. Word tests look for
// whole words in the padded form: a blank, the trimmed upper-cased text, a
// blank.
#pragma once

#include <string_view>

namespace zm {

// Name fields.
bool HasRepresentativeWords(std::string_view Text);  // EXEC FOR, REP FOR, TRUSTEE FOR
bool HasTitleWord(std::string_view Text);            // MR, MRS, MISS, MS
bool HasTrusteeWords(std::string_view Text);         // THE TRUSTEE, THE EXEC, EXEC, THE TTE
bool HasSuffixWord(std::string_view Text);           // ESQ, II, III, IV, JNR, JP, ...
bool HasNoAlphanumeric(std::string_view Text);       // no letter or digit (true when empty)
bool IsAllDigitsAndBlanks(std::string_view Text);    // not blank, only digits and blanks
bool HasRepeatedSymbol(std::string_view Text);       // two equal non-alphanumerics in a row
bool HasTripleLetter(std::string_view Text);         // three equal letters in a row
bool HasSpaceHyphenSpace(std::string_view Text);     // " - "
// True when Text ends with Suffix, without regard to case.
bool EndsWithText(std::string_view Suffix, std::string_view Text);
bool EndsWithTradingAs(std::string_view Text);       // ... T/A (and T/A partnership forms)
bool EndsWithPartnership(std::string_view Text);     // ... PSHIP, P'SHIP, P/SHIP

// Address fields.
bool IsStateCode(std::string_view Text);
bool ContainsStateCode(std::string_view Text);
bool ContainsDigit(std::string_view Text);
bool ContainsAsAbove(std::string_view Text);         // "AS ABOVE", capitals only

}  // namespace zm
