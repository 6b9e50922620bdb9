// Rules on a client's contact and personal details: phone numbers (V173A,
// V173B, V238, V239, V344), bank accounts (V176, V197, V199, V235A, V235B,
// V382), street addresses (V210M, V342), dates of birth (V222A, V237, V312),
// titles against sex codes (V243A, V243B) and the first name (V301D).
#pragma once

#include <string>
#include <string_view>

namespace zm {

// BOC area code, BOD number.
bool RuleV173A(std::string_view BOC, std::string_view BOD, std::string &Messages, bool AddLineBreak);
bool RuleV173B(std::string_view BOD, std::string_view BOC, std::string &Messages, bool AddLineBreak);
bool RuleV238(std::string_view DYX, std::string_view DYY, std::string_view Description, std::string &Messages,
              bool AddLineBreak);
bool RuleV239(std::string_view DYZ, std::string_view DZA, std::string_view Description, std::string &Messages,
              bool AddLineBreak);
bool RuleV344(std::string_view DYX, std::string_view DYY, std::string_view DYZ, std::string_view DZA,
              std::string_view DZC, std::string_view Description, std::string &Messages, bool AddLineBreak);

// ABV BSB number, BFE account number, ANH account name, HFC account held by,
// BGD answer to the refund question, BKM request type.
bool RuleV176(std::string_view ABV, std::string &Messages, bool AddLineBreak);
bool RuleV197(std::string_view ANH, std::string &Messages, bool AddLineBreak);
bool RuleV199(std::string_view BFE, std::string &Messages, bool AddLineBreak);
bool RuleV235A(std::string_view BGD, std::string_view BKM, std::string_view ABV, std::string_view BFE,
               std::string_view ANH, std::string &Messages, bool AddLineBreak);
bool RuleV235B(std::string_view BGD, std::string_view BKM, std::string_view ABV, std::string_view BFE,
               std::string_view ANH, std::string &Messages, bool AddLineBreak);
bool RuleV382(std::string_view ABV, std::string_view BFE, std::string_view ANH, std::string_view HFC,
              std::string_view Description, std::string &Messages, bool AddLineBreak);

bool RuleV210M(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);
bool RuleV342(std::string_view Value, std::string &Messages, bool AddLineBreak);

// Dates of birth that must not lie after today (the rule clock).
bool RuleV222A(std::string_view Value, std::string_view Description, std::string &Messages, bool AddLineBreak);
bool RuleV237(std::string_view FEN, std::string_view Description, std::string &Messages, bool AddLineBreak);
bool RuleV312(std::string_view BNG, std::string_view Description, std::string &Messages, bool AddLineBreak);

// FDX title, FEG sex code; ABG first name and the tag BBB beside it.
bool RuleV243A(std::string_view FDX, std::string_view FEG, std::string_view Description, std::string &Messages,
               bool AddLineBreak);
bool RuleV243B(std::string_view FDX, std::string_view FEG, std::string_view Description, std::string &Messages,
               bool AddLineBreak);
bool RuleV301D(std::string_view ABG, std::string_view BBB, std::string &Messages, bool AddLineBreak);

}  // namespace zm
