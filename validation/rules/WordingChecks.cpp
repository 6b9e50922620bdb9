/*
 * Tests name and address texts for set words, endings, symbols and state codes. The word tests go
 * through PaddedContainsAny, which finds a word only between blanks. The state tests and the
 * trading and partnership endings trim and upper-case the text, then compare it themselves. No
 * state is kept between calls.
 */
#include "validation/rules/WordingChecks.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "base/Text.h"

namespace zm {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Only the 52 unaccented letters count, so the bytes of an accented letter are taken for symbols
// by the tests below.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool Contains(std::string_view Text, std::string_view Part) { return Text.find(Part) != std::string_view::npos; }
bool EndsWith(std::string_view Text, std::string_view End) {
  return Text.size() >= End.size() && Text.substr(Text.size() - End.size()) == End;
}

// A blank, the trimmed upper-cased text, a blank.
std::string Padded(std::string_view Text) { return " " + UpperCase(Trim(Text)) + " "; }

// Each entry of Words must be in capitals with a blank at both ends. The padding lets a word at
// either edge match: "Mr Smith" becomes " MR SMITH " and holds " MR ", while "MR. SMITH" does not.
bool PaddedContainsAny(std::string_view Text, std::initializer_list<std::string_view> Words) {
  const std::string padded = Padded(Text);
  return std::any_of(Words.begin(), Words.end(), [&](std::string_view w) { return Contains(padded, w); });
}

}  // namespace

bool HasRepresentativeWords(std::string_view Text) {
  return PaddedContainsAny(Text, {" EXEC FOR ", " REP FOR ", " TRUSTEE FOR "});
}

bool HasTitleWord(std::string_view Text) { return PaddedContainsAny(Text, {" MR ", " MRS ", " MISS ", " MS "}); }

bool HasTrusteeWords(std::string_view Text) {
  return PaddedContainsAny(Text, {" THE TRUSTEE ", " THE EXEC ", " EXEC ", " THE TTE "});
}

bool HasSuffixWord(std::string_view Text) {
  return PaddedContainsAny(Text, {" ESQ ", " II ", " III ", " IV ", " JNR ", " JP ", " MHA ", " MHR ", " MLA ",
                                  " MLC ", " MP ", " QC ", " SNR "});
}

bool HasNoAlphanumeric(std::string_view Text) {
  return std::none_of(Text.begin(), Text.end(), [](char c) { return IsDigit(c) || IsLetter(c); });
}

bool IsAllDigitsAndBlanks(std::string_view Text) {
  // Without this test an empty or blank text would pass, since all_of finds nothing wrong in it.
  if (Trim(Text).empty()) return false;
  return std::all_of(Text.begin(), Text.end(), [](char c) { return c == ' ' || IsDigit(c); });
}

bool HasRepeatedSymbol(std::string_view Text) {
  const std::string t = UpperCase(Text);
  // Written as i + 1 < size because size - 1 would wrap round for an empty text. Two blanks in a
  // row also count as a repeated symbol.
  for (std::size_t i = 0; i + 1 < t.size(); ++i)
    if (t[i] == t[i + 1] && !IsDigit(t[i]) && !IsLetter(t[i])) return true;
  return false;
}

bool HasTripleLetter(std::string_view Text) {
  const std::string t = UpperCase(Trim(Text));
  for (std::size_t i = 0; i + 2 < t.size(); ++i)
    if (t[i] >= 'A' && t[i] <= 'Z' && t[i] == t[i + 1] && t[i] == t[i + 2]) return true;
  return false;
}

bool HasSpaceHyphenSpace(std::string_view Text) { return Contains(Text, " - "); }

bool EndsWithText(std::string_view Suffix, std::string_view Text) {
  // Must come before the subtraction below, which would wrap round for a text shorter than the
  // suffix.
  if (Text.size() < Suffix.size()) return false;
  return SameText(Text.substr(Text.size() - Suffix.size()), Suffix);
}

bool EndsWithTradingAs(std::string_view Text) {
  static constexpr std::string_view kForms[] = {"T/A", "T/A P'SHIP", "T/A PSHIP", "T/A P/SHIP", "T/A PARTNERSHIP"};
  const std::string t = UpperCase(Trim(Text));
  return std::any_of(std::begin(kForms), std::end(kForms), [&](std::string_view form) {
    // The form must be the whole text or follow a blank: "SMITH T/A" matches, "SMITHT/A" does not.
    return t == form || EndsWith(t, " " + std::string(form));
  });
}

bool EndsWithPartnership(std::string_view Text) {
  // Trimming leaves no blank in front, so "PSHIP" alone does not match; a name must come before
  // it.
  const std::string t = UpperCase(Trim(Text));
  return EndsWith(t, " PSHIP") || EndsWith(t, " P'SHIP") || EndsWith(t, " P/SHIP");
}

bool IsStateCode(std::string_view Text) {
  static constexpr std::string_view kStates[] = {"NSW", "VIC", "ACT", "QLD", "TAS", "SA", "WA", "NT"};
  const std::string t = UpperCase(Trim(Text));
  return std::find(std::begin(kStates), std::end(kStates), t) != std::end(kStates);
}

bool ContainsStateCode(std::string_view Text) {
  // The spaced forms of the state codes, 18 entries of five characters each.
  static constexpr std::string_view kSpacedForms =
      "N S WNS W N SW Q L DQL D Q LD V I CVI C V IC T A STA S T AS A C TAC T A CT S A  N T  W A  ";
  std::string t = UpperCase(Trim(Text));
  // The step of five relies on each entry being filled up with blanks to exactly five characters;
  // a new entry must keep that width.
  for (std::size_t i = 0; i + 5 <= kSpacedForms.size(); i += 5) {
    const std::string e = Trim(kSpacedForms.substr(i, 5));
    // A blank on one side is enough: "PERTH W A" matches through " W A".
    if (t == e || Contains(t, " " + e) || Contains(t, e + " ")) return true;
  }
  // Tests the text word by word, cutting off the first word each time; the trim skips extra
  // blanks. For "10 HIGH ST NSW" the loop tests 10, HIGH and ST, and the return below tests NSW,
  // which has no blank after it.
  for (std::size_t blank = t.find(' '); blank != std::string::npos; blank = t.find(' ')) {
    if (IsStateCode(t.substr(0, blank))) return true;
    t = Trim(t.substr(blank + 1));
  }
  return IsStateCode(t);
}

bool ContainsDigit(std::string_view Text) { return std::any_of(Text.begin(), Text.end(), IsDigit); }

bool ContainsAsAbove(std::string_view Text) { return Contains(Text, "AS ABOVE"); }

}  // namespace zm
