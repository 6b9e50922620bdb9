/*
 * Tests which parts of an address are filled and words a message for a combination that doesn't
 * fit. A rule boils its test down to one bool and passes it to Address, which joins the texts and
 * returns what AppendMessage returns. The rules share no state and don't call one another, so one
 * address can fail several of them. Filled means not empty() here, so a value made of spaces
 * counts as filled.
 */
#include "validation/rules/AddressRules.h"

#include "base/Text.h"
#include "validation/rules/RuleMessages.h"
#include "validation/rules/WordingChecks.h"

namespace zm {

namespace {

// The middle texts open with a dash and end in an open bracket because Address puts the code
// before them and the description and ")" after: "V210A" and "Postal" give "V210A - Suburb/town
// contains numerics (Postal)".
constexpr std::string_view kSuburbNumerics = " - Suburb/town contains numerics (";
constexpr std::string_view kSuburbState = " - Suburb/town has State code present (";
constexpr std::string_view kAustralianIncomplete = " - Australian address details incomplete (";
constexpr std::string_view kOverseasIncomplete = " - Overseas address details incomplete (";
// Shared by V210E, V210F and V210I, so only the code in front tells their messages apart.
constexpr std::string_view kRequiresChecking = " - State, postcode, or country requires checking (";
constexpr std::string_view kPostcodeMissing = " - Postcode must be present (";
constexpr std::string_view kStateMissing = " - State must be present (";
constexpr std::string_view kCountryAustralia = " - Country cannot be Australia (";

// The message: the code being run, the middle text, the description, ")".
bool Address(bool Failed, std::string_view Code, std::string_view Middle, std::string_view Description,
             std::string &Messages, bool AddLineBreak) {
  return AppendMessage(Failed, AddLineBreak, std::string(Code) + std::string(Middle), Description, ")", Messages);
}

}  // namespace

// An empty Country stands for an Australian address; once a country is given, digits in the suburb
// pass.
bool RuleV210A(std::string_view Country, std::string_view Suburb, std::string_view Code,
               std::string_view Description, std::string &Messages, bool AddLineBreak) {
  return Address(Country.empty() && ContainsDigit(Suburb), Code, kSuburbNumerics, Description, Messages,
                 AddLineBreak);
}

bool RuleV210B(std::string_view Country, std::string_view Suburb, std::string_view Code,
               std::string_view Description, std::string &Messages, bool AddLineBreak) {
  return Address(Country.empty() && ContainsStateCode(Suburb), Code, kSuburbState, Description, Messages,
                 AddLineBreak);
}

// Either a state or a postcode makes the address count as Australian, and then all four parts are
// needed. "NSW" without a postcode fails here and in V210G as well.
bool RuleV210C(std::string_view State, std::string_view Postcode, std::string_view AddressLine1,
               std::string_view Suburb, std::string_view Code, std::string_view Description, std::string &Messages,
               bool AddLineBreak) {
  const bool failed = (!State.empty() || !Postcode.empty()) &&
                      (AddressLine1.empty() || Suburb.empty() || State.empty() || Postcode.empty());
  return Address(failed, Code, kAustralianIncomplete, Description, Messages, AddLineBreak);
}

bool RuleV210D(std::string_view Country, std::string_view AddressLine1, std::string_view Suburb,
               std::string_view Code, std::string_view Description, std::string &Messages, bool AddLineBreak) {
  const bool failed = !Country.empty() && (AddressLine1.empty() || Suburb.empty());
  return Address(failed, Code, kOverseasIncomplete, Description, Messages, AddLineBreak);
}

// A state or postcode points to Australia and a country to overseas, so "VIC" together with "FIJI"
// fails.
bool RuleV210E(std::string_view State, std::string_view Postcode, std::string_view Country, std::string_view Code,
               std::string_view Description, std::string &Messages, bool AddLineBreak) {
  const bool failed = (!State.empty() || !Postcode.empty()) && !Country.empty();
  return Address(failed, Code, kRequiresChecking, Description, Messages, AddLineBreak);
}

// Narrower than V210I: it needs a street line or a suburb, so a wholly blank address passes here
// but fails V210I.
bool RuleV210F(std::string_view AddressLine1, std::string_view Suburb, std::string_view State,
               std::string_view Postcode, std::string_view Country, std::string_view Code,
               std::string_view Description, std::string &Messages, bool AddLineBreak) {
  const bool failed =
      (!AddressLine1.empty() || !Suburb.empty()) && State.empty() && Postcode.empty() && Country.empty();
  return Address(failed, Code, kRequiresChecking, Description, Messages, AddLineBreak);
}

// Mirror of V210H. One address can't fail both, and with state and postcode both blank it fails
// neither.
bool RuleV210G(std::string_view State, std::string_view Postcode, std::string_view Code,
               std::string_view Description, std::string &Messages, bool AddLineBreak) {
  return Address(!State.empty() && Postcode.empty(), Code, kPostcodeMissing, Description, Messages, AddLineBreak);
}

bool RuleV210H(std::string_view Postcode, std::string_view State, std::string_view Code,
               std::string_view Description, std::string &Messages, bool AddLineBreak) {
  return Address(!Postcode.empty() && State.empty(), Code, kStateMissing, Description, Messages, AddLineBreak);
}

bool RuleV210I(std::string_view State, std::string_view Postcode, std::string_view Country, std::string_view Code,
               std::string_view Description, std::string &Messages, bool AddLineBreak) {
  const bool failed = State.empty() && Postcode.empty() && Country.empty();
  return Address(failed, Code, kRequiresChecking, Description, Messages, AddLineBreak);
}

// Trim and UpperCase make " Australia " fail too, but the whole value must match, so "AUSTRALIA
// WA" passes.
bool RuleV210K(std::string_view Country, std::string_view Code, std::string_view Description,
               std::string &Messages, bool AddLineBreak) {
  return Address(UpperCase(Trim(Country)) == "AUSTRALIA", Code, kCountryAustralia, Description, Messages,
                 AddLineBreak);
}

}  // namespace zm
