/*
 * Builds rule messages in place: new text goes behind whatever Messages already holds, so the
 * findings of several rules can collect in one string while the result still tells the outcome of
 * this call.
 */
#include "validation/rules/RuleMessages.h"

namespace zm {

bool AppendMessage(bool Failed, bool AddLineBreak, std::string_view Message, std::string &Messages) {
  if (!Failed) return false;
  Messages.append(Message);
  if (AddLineBreak) Messages.push_back('\r');
  return true;
}

bool AppendMessage(bool Failed, bool AddLineBreak, std::string_view Head, std::string_view Description,
                   std::string_view Tail, std::string &Messages) {
  if (!Failed) return false;
  Messages.append(Head);
  Messages.append(Description);
  Messages.append(Tail);
  if (AddLineBreak) Messages.push_back('\r');
  return true;
}

}  // namespace zm
