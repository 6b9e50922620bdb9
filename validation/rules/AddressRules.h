// The address rules V210A to V210K (there is no V210J), run by the
// controller's address check over the tags of one address group. Each
// message is the given Code, a fixed middle text, the description and ")".
#pragma once

#include <string>
#include <string_view>

namespace zm {

// As in V210B, an empty Country is what switches the test on. Passing a default such as
// "AUSTRALIA" for a blank country would turn the rule off.
bool RuleV210A(std::string_view Country, std::string_view Suburb, std::string_view Code,
               std::string_view Description, std::string &Messages, bool AddLineBreak);
bool RuleV210B(std::string_view Country, std::string_view Suburb, std::string_view Code,
               std::string_view Description, std::string &Messages, bool AddLineBreak);
// State and Postcode come first here, then the street line and suburb; V210F takes the two pairs
// the other way round. All are string_views, so the compiler accepts swapped arguments.
bool RuleV210C(std::string_view State, std::string_view Postcode, std::string_view AddressLine1,
               std::string_view Suburb, std::string_view Code, std::string_view Description, std::string &Messages,
               bool AddLineBreak);
bool RuleV210D(std::string_view Country, std::string_view AddressLine1, std::string_view Suburb,
               std::string_view Code, std::string_view Description, std::string &Messages, bool AddLineBreak);
bool RuleV210E(std::string_view State, std::string_view Postcode, std::string_view Country, std::string_view Code,
               std::string_view Description, std::string &Messages, bool AddLineBreak);
bool RuleV210F(std::string_view AddressLine1, std::string_view Suburb, std::string_view State,
               std::string_view Postcode, std::string_view Country, std::string_view Code,
               std::string_view Description, std::string &Messages, bool AddLineBreak);
bool RuleV210G(std::string_view State, std::string_view Postcode, std::string_view Code,
               std::string_view Description, std::string &Messages, bool AddLineBreak);
// Postcode comes before State, the reverse of V210G. With the two swapped, the rule would test
// V210G's condition under its own wording.
bool RuleV210H(std::string_view Postcode, std::string_view State, std::string_view Code,
               std::string_view Description, std::string &Messages, bool AddLineBreak);
bool RuleV210I(std::string_view State, std::string_view Postcode, std::string_view Country, std::string_view Code,
               std::string_view Description, std::string &Messages, bool AddLineBreak);
// Looks at what Country says, where the other rules here ask only whether it is empty.
bool RuleV210K(std::string_view Country, std::string_view Code, std::string_view Description,
               std::string &Messages, bool AddLineBreak);

}  // namespace zm
