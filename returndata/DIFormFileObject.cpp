#include "returndata/DIFormFileObject.h"

#include "returndata/DIFormSpecList.h"
#include "base/Text.h"
#include "returndata/identifiers/TaxIdentifiers.h"

namespace zm {

namespace {

// Claim-line codes keep only the characters "A" to "z" (codes 65 to 122).
constexpr TCharSet ClaimCodeChars = TCharSet::Range(65, 122);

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
  for (int i = 0; i < lines; ++i) {
    const std::string &activity = claims[3 * i];
    const std::string &fuel = claims[3 * i + 1];
    const std::string &quantity = claims[3 * i + 2];
    if (activity.empty() && fuel.empty() && quantity.empty()) continue;
    AddTag("GLU", KeepChars(activity, ClaimCodeChars));
    AddTag("GLV", KeepChars(fuel, ClaimCodeChars));
    AddTag("GLW", quantity);
  }
  AddTag("FGO", GetFieldValue(diDeclarationDate));
  AddTag("FCT", GetFieldValue(diMinutesTaken));
  AddTag("ZZZ", "");
}

}  // namespace zm
