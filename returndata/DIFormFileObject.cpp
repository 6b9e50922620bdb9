#include "returndata/DIFormFileObject.h"

#include "returndata/DIFormSpecList.h"
#include "base/Text.h"
#include "returndata/identifiers/TaxIdentifiers.h"

namespace zm {

namespace {

// Claim-line codes keep only the characters "A" to "z" (codes 65 to 122).
constexpr TCharSet ClaimCodeChars = TCharSet::Range(65, 122);

// Code with only the characters "A" to "z" kept: Code itself where it has
// no others (as almost every code), else the kept characters in Scratch.
std::string_view ClaimCode(const std::string &Code, std::string &Scratch) {
  for (char c : Code)
    if (!ClaimCodeChars.Contains(static_cast<unsigned char>(c))) return Scratch = KeepChars(Code, ClaimCodeChars);
  return Code;
}

}  // namespace

TDIFormFileObject::TDIFormFileObject() { Signature = DISignature; }

std::unique_ptr<TDIFormFileObject> TDIFormFileObject::Create() {
  return Initialised(std::unique_ptr<TDIFormFileObject>(new TDIFormFileObject));
}

void TDIFormFileObject::InitialiseSpecs() { AddELSSpec("", TDIFormSpecList::Shared()); }

void TDIFormFileObject::SetTestReturn(bool Value) {
  SetFieldBool(diTestReturn, Value);
  TFormFileObject::SetTestReturn(Value);
}

bool TDIFormFileObject::GetTestReturn() {
  TestReturn = GetFieldBool(diTestReturn);
  return TestReturn;
}

// A DI store loads a file of another signature without complaint; the
// field-access library reports the difference itself.
void TDIFormFileObject::HeaderMismatch() {}

bool TDIFormFileObject::IsMultiValueField(int32_t FieldNo) const { return FieldNo == diClaimLines; }

void TDIFormFileObject::AddELSTags() {
  ELSLines.reserve(16);
  AddTag("AWR", "DI");
  static const std::string Year = IntToStr(DIFormYear);
  AddTag("ABB", Year);
  AddTag("AAE", GetFieldValue(diTaxAgentNumber));
  AddTag("GLS", GetFieldValue(diEIN));
  AddTag("EBN", GetFieldValue(diABN));
  AddTag("ECY", GetFieldValue(diABNDivision));
  AddTag("GLR", "EGCS");
  AddTag("GMD", "CLAP");
  AddTag("IJI", "STD");
  AddTag("IJO", "CLM");
  AddTag("FQF", GetFieldValue(diEarliestPurchase));
  AddTag("FQG", GetFieldValue(diLatestPurchase));
  const TFieldList &claims = GetMultiValue(diClaimLines);
  const int lines = claims.Count() / 3;
  ELSLines.reserve(ELSLines.size() + static_cast<size_t>(3 * lines + 3));
  std::string scratch;
  for (auto cell = claims.begin(); cell != claims.begin() + 3 * lines; cell += 3) {
    const std::string &activity = cell[0].Text;
    const std::string &fuel = cell[1].Text;
    const std::string &quantity = cell[2].Text;
    if (activity.empty() && fuel.empty() && quantity.empty()) continue;
    AddTag("GLU", ClaimCode(activity, scratch));
    AddTag("GLV", ClaimCode(fuel, scratch));
    AddTag("GLW", quantity);
  }
  AddTag("FGO", GetFieldValue(diDeclarationDate));
  AddTag("FCT", GetFieldValue(diMinutesTaken));
  AddTag("ZZZ", "");
}

}  // namespace zm
