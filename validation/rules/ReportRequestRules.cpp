/*
 * Each check boils down to one failure condition over answer texts, handed to AppendMessage with
 * the rule's fixed message; its result is returned unchanged. The functions hold no state and
 * don't call each other, so their order is free. A request counts as made only when its text is
 * exactly "Y"; an empty text or "y" doesn't count. The A and B pairs guard both directions: A
 * fails when a request lacks its details, B when details stand without their request.
 */
#include "validation/rules/ReportRequestRules.h"

#include "validation/rules/IdentifierChecks.h"
#include "validation/rules/RuleMessages.h"

namespace zm {

bool RuleV452(std::string_view BGA, std::string_view BKK, std::string_view BKL, std::string &Messages,
              bool AddLineBreak) {
  return AppendMessage(BGA != "Y" && BKK != "Y" && BKL != "Y", AddLineBreak,
                       "V452 - A type of request must be present.", Messages);
}

// Only BKK and BKL exclude each other. BGA may accompany either, so BGA "Y" with BKK "Y" passes
// both this rule and V452.
bool RuleV453(std::string_view BKK, std::string_view BKL, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(BKK == "Y" && BKL == "Y", AddLineBreak, "V453 - Invalid combination of requests.", Messages);
}

bool RuleV456(std::string_view BGA, std::string_view BGD, std::string_view Gateway, std::string_view Office,
              std::string &Messages, bool AddLineBreak) {
  // BGD counts with either answer, "Y" or "N". When it is empty and BGA is not "Y", the condition
  // below stops early and the gateway is not checked.
  const bool request = BGA == "Y" || BGD == "Y" || BGD == "N";
  return AppendMessage(request && !IsValidGateway(Gateway, Office), AddLineBreak,
                       "V456 - Request for report submitted to unauthorised gateway", Messages);
}

bool RuleV457A(std::string_view BGA, std::string_view BGB, std::string_view BGC, std::string &Messages,
               bool AddLineBreak) {
  // BGC matters only for BGB "CL": "CL" with an empty BGC fails, while another non-empty BGB
  // passes without it.
  return AppendMessage(BGA == "Y" && (BGB.empty() || (BGB == "CL" && BGC.empty())), AddLineBreak,
                       "V457A - Type of solicited report and type of client list must be present", Messages);
}

bool RuleV457B(std::string_view BGA, std::string_view BGB, std::string_view BGC, std::string &Messages,
               bool AddLineBreak) {
  return AppendMessage((!BGB.empty() || !BGC.empty()) && BGA != "Y", AddLineBreak, "V457B - Check type of request",
                       Messages);
}

bool RuleV458A(std::string_view BKK, std::string_view BKM, std::string_view BGD, std::string &Messages,
               bool AddLineBreak) {
  return AppendMessage(
      BKK == "Y" && (BKM.empty() || BGD.empty()), AddLineBreak,
      "V458A - Type of unsolicited report and answer to  unsolicited report question must be present", Messages);
}

bool RuleV458B(std::string_view BKK, std::string_view BKM, std::string_view BGD, std::string &Messages,
               bool AddLineBreak) {
  // One filled detail is enough to fail, whereas V458A needs both details to pass.
  return AppendMessage((!BKM.empty() || !BGD.empty()) && BKK != "Y", AddLineBreak, "V458B - Check type of request ",
                       Messages);
}

bool RuleV460A(std::string_view BKL, std::string_view BGE, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(BKL == "Y" && BGE.empty(), AddLineBreak,
                       "V460A - Nominate an ELS primary transmitter number must be present", Messages);
}

bool RuleV460B(std::string_view BKL, std::string_view BGE, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(!BGE.empty() && BKL != "Y", AddLineBreak,
                       "V460B - Check request to nominate an ELS primary transmitter number", Messages);
}

bool RuleV461(std::string_view BKL, std::string_view BKM, std::string_view BGD, std::string &Messages,
              bool AddLineBreak) {
  // This overlaps with V458B on purpose of neither replacing the other: BKL "Y", BKM filled and
  // BKK empty fails both, but with BKK "Y" only this one fails.
  return AppendMessage(BKL == "Y" && (!BKM.empty() || !BGD.empty()), AddLineBreak, "V461 - Check type request",
                       Messages);
}

// Two empty texts are equal: without a nominated number and without a known
// registration number of its own the request counts as a self nomination.
bool RuleV464(std::string_view BGE, std::string_view ELSRegNo, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(BGE == ELSRegNo, AddLineBreak, "V464 - Self nomination is not allowed", Messages);
}

// The parameters are unnamed because nothing reads them. The functions give the rows of these
// codes a rule to call.
bool RuleV450(std::string_view, std::string_view, std::string_view, std::string &, bool) { return false; }
bool RuleV454(std::string &, bool) { return false; }
bool RuleV455(std::string_view, std::string_view, std::string &, bool) { return false; }
bool RuleV459(std::string_view, std::string &, bool) { return false; }
bool RuleV463(std::string_view, std::string &, bool) { return false; }
bool RuleV468(std::string_view, std::string &, bool) { return false; }
bool RuleV469(std::string_view, std::string &, bool) { return false; }

}  // namespace zm
