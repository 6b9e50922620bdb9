/*
 * Checks a single value against the format of its data type, or against a maximum length, and adds
 * a message naming the field when it fails. Most rules are one-line functions that hand a constant
 * row, made of a check and two message parts, to Run, which calls the check and puts the
 * description between the parts. The length rule and the address rule stand apart, since one needs
 * a limit and the other's message has no description. No state is kept between calls, so the rules
 * can be called in any order.
 */
#include "validation/rules/DataTypeRules.h"

#include "base/Text.h"
#include "validation/rules/FormatChecks.h"
#include "validation/rules/RuleMessages.h"

namespace zm {

namespace {

// One data type's rule: its check and the message around the description.
struct TDataTypeRow {
  // True means the value is bad, the reverse of a validity test. The pointer takes the value
  // alone, so checks with further parameters need a small wrapper.
  bool (*Invalid)(std::string_view Value);
  // Head ends with an opening bracket and Tail starts with the closing one, so the description
  // always reads as bracketed.
  std::string_view Head;
  std::string_view Tail;
};

// These wrappers fix the number of decimals, or the two money flags, so that the checks fit
// TDataTypeRow::Invalid.
bool Dec2(std::string_view v) { return IsInvalidDecimal(v, 2); }
bool Dec3(std::string_view v) { return IsInvalidDecimal(v, 3); }
bool Dec4(std::string_view v) { return IsInvalidDecimal(v, 4); }
bool Dec5(std::string_view v) { return IsInvalidDecimal(v, 5); }
bool Dollar(std::string_view v) { return IsInvalidMoney(v, false, false); }
// The first flag is set only for $/L and the second only for $c; plain $ sets neither.
bool DollarL(std::string_view v) { return IsInvalidMoney(v, true, false); }
bool DollarC(std::string_view v) { return IsInvalidMoney(v, false, true); }

// The dispatch's quick test passes one to eight capital letters without calling this rule, so
// IsInvalidText has to go on accepting them.
constexpr TDataTypeRow kV9{IsInvalidText, "V9 - Invalid text characters (", ")"};
constexpr TDataTypeRow kV11{IsInvalidDate8, "V11 - Value for data type Date8 is not in the format DDMMCCYY or it is not a valid date (", ")"};
constexpr TDataTypeRow kV12{IsInvalidTime4, "V12 - Value for data type Time4 is not in the format of HHMM (", ")"};
constexpr TDataTypeRow kV13{Dec2, "V13 - Value for data type Dec2 is not in the format nnnnnnnn.nn (", ")"};
constexpr TDataTypeRow kV14{Dec3, "V14 - Value for data type Dec3 is not in the format n.nnn (", ")"};
constexpr TDataTypeRow kV15{IsInvalidRestrictedNameText, "V15 - Invalid restricted name text characters (", ")"};
constexpr TDataTypeRow kV23{Dollar, "V23 - Value for data type $ is not in the form nnnnnnnn where n is a digit 0-9 (", ")"};
constexpr TDataTypeRow kV31{Dec5, "V31 - Value for data type Dec5 is not in the format n.nnnnn  (", ")"};
constexpr TDataTypeRow kV37{Dec4, "V37 - Value for data type Dec4 is not in the format nnnn.nnnn (", ")"};
constexpr TDataTypeRow kV38{DollarC, "V38 - Value for data type $c is not in the form nnnnnnnn.nn where n is a digit 0-9 (", ")"};
constexpr TDataTypeRow kV40{DollarL, "V40 - Value for data type $/L is not in the form nnnnnnnn with optional /L appended (", ")"};
constexpr TDataTypeRow kV42{IsInvalidNameText, "V42 - Invalid name text characters (", ")"};
// Here the wording goes on after the bracket: a description of "Resident" gives "V43 - Value for
// data type Question (Resident) is not [Y, N, NULL]".
constexpr TDataTypeRow kV43{IsInvalidQuestion, "V43 - Value for data type Question (", ") is not [Y, N, NULL]"};
// The dispatch's quick test takes 1 to 18 digits as valid, so a stricter integer check here would
// have to change PlainDigits as well.
constexpr TDataTypeRow kV44{IsInvalidInteger, "V44 - Invalid integer field (", ")"};

bool Run(const TDataTypeRow &Row, std::string_view Value, std::string_view Description, std::string &Messages,
         bool AddLineBreak) {
  // A valid value leaves here with Messages untouched and no message text assembled.
  if (!Row.Invalid(Value)) return false;
  return AppendMessage(true, AddLineBreak, Row.Head, Description, Row.Tail, Messages);
}

}  // namespace

// Description comes before Value here, unlike in the data type rules below; both are string views,
// so a mix-up would compile.
bool RuleV7(std::string_view Description, std::string_view Value, int32_t MaxLength, std::string &Messages,
            bool AddLineBreak) {
  // A MaxLength of zero or less means no limit; without that test a limit of 0 would fail every
  // non-empty value. With a limit of 10, a value of 10 bytes passes and one of 11 fails.
  const bool failed = MaxLength > 0 && Value.size() > static_cast<std::size_t>(MaxLength);
  if (!failed) return false;  // the message is only put together for a finding
  return AppendMessage(true, AddLineBreak, "V7 - Maximum field length of " + IntToStr(MaxLength) + " exceeded (",
                       Description, ")", Messages);
}

// V is the value and D the description. This parameter order matches the dispatch's function
// pointer type, so these functions go into its table directly.
bool RuleV9(std::string_view V, std::string_view D, std::string &M, bool L) { return Run(kV9, V, D, M, L); }
bool RuleV11(std::string_view V, std::string_view D, std::string &M, bool L) { return Run(kV11, V, D, M, L); }
bool RuleV12(std::string_view V, std::string_view D, std::string &M, bool L) { return Run(kV12, V, D, M, L); }
bool RuleV13(std::string_view V, std::string_view D, std::string &M, bool L) { return Run(kV13, V, D, M, L); }
bool RuleV14(std::string_view V, std::string_view D, std::string &M, bool L) { return Run(kV14, V, D, M, L); }
bool RuleV15(std::string_view V, std::string_view D, std::string &M, bool L) { return Run(kV15, V, D, M, L); }
bool RuleV23(std::string_view V, std::string_view D, std::string &M, bool L) { return Run(kV23, V, D, M, L); }
bool RuleV31(std::string_view V, std::string_view D, std::string &M, bool L) { return Run(kV31, V, D, M, L); }
bool RuleV37(std::string_view V, std::string_view D, std::string &M, bool L) { return Run(kV37, V, D, M, L); }
bool RuleV38(std::string_view V, std::string_view D, std::string &M, bool L) { return Run(kV38, V, D, M, L); }
bool RuleV40(std::string_view V, std::string_view D, std::string &M, bool L) { return Run(kV40, V, D, M, L); }
bool RuleV42(std::string_view V, std::string_view D, std::string &M, bool L) { return Run(kV42, V, D, M, L); }
bool RuleV43(std::string_view V, std::string_view D, std::string &M, bool L) { return Run(kV43, V, D, M, L); }
bool RuleV44(std::string_view V, std::string_view D, std::string &M, bool L) { return Run(kV44, V, D, M, L); }

// Without a description parameter this does not fit the dispatch's pointer type, which is why the
// dispatch reaches it through an adapter that drops the description.
bool RuleV71(std::string_view Value, std::string &Messages, bool AddLineBreak) {
  return AppendMessage(IsInvalidAddressText(Value), AddLineBreak, "V71 - Invalid address text characters", Messages);
}

}  // namespace zm
