// Rules of a request for reports: the kinds of request (BGA solicited
// report, BKK unsolicited report, BKL nomination of an ELS primary
// transmitter, each "Y" when asked for) and their details (V452 to V464),
// and the codes the rule library cannot check, which never fail (V450,
// V454, V455, V459, V463, V468, V469).
#pragma once

#include <string>
#include <string_view>

namespace zm {

bool RuleV452(std::string_view BGA, std::string_view BKK, std::string_view BKL, std::string &Messages,
              bool AddLineBreak);
bool RuleV453(std::string_view BKK, std::string_view BKL, std::string &Messages, bool AddLineBreak);
// BGD the refund answer; Gateway and Office the lodgment gateway and office
// the return is sent through (values that the form does not hold).
bool RuleV456(std::string_view BGA, std::string_view BGD, std::string_view Gateway, std::string_view Office,
              std::string &Messages, bool AddLineBreak);
// BGB type of solicited report, BGC type of client list.
bool RuleV457A(std::string_view BGA, std::string_view BGB, std::string_view BGC, std::string &Messages,
               bool AddLineBreak);
bool RuleV457B(std::string_view BGA, std::string_view BGB, std::string_view BGC, std::string &Messages,
               bool AddLineBreak);
// BKM type of unsolicited report.
bool RuleV458A(std::string_view BKK, std::string_view BKM, std::string_view BGD, std::string &Messages,
               bool AddLineBreak);
bool RuleV458B(std::string_view BKK, std::string_view BKM, std::string_view BGD, std::string &Messages,
               bool AddLineBreak);
// BGE the nominated ELS primary transmitter number.
bool RuleV460A(std::string_view BKL, std::string_view BGE, std::string &Messages, bool AddLineBreak);
bool RuleV460B(std::string_view BKL, std::string_view BGE, std::string &Messages, bool AddLineBreak);
bool RuleV461(std::string_view BKL, std::string_view BKM, std::string_view BGD, std::string &Messages,
              bool AddLineBreak);
// ELSRegNo: the sender's own ELS registration number.
bool RuleV464(std::string_view BGE, std::string_view ELSRegNo, std::string &Messages, bool AddLineBreak);

// Never fail; they append nothing and return false.
bool RuleV450(std::string_view AWR, std::string_view BGF, std::string_view AAT, std::string &Messages,
              bool AddLineBreak);
bool RuleV454(std::string &Messages, bool AddLineBreak);
bool RuleV455(std::string_view BKK, std::string_view BKL, std::string &Messages, bool AddLineBreak);
bool RuleV459(std::string_view BGE, std::string &Messages, bool AddLineBreak);
bool RuleV463(std::string_view BGE, std::string &Messages, bool AddLineBreak);
bool RuleV468(std::string_view AAE, std::string &Messages, bool AddLineBreak);
bool RuleV469(std::string_view AAE, std::string &Messages, bool AddLineBreak);

}  // namespace zm
