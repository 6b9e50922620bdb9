// The DI form's return: the DI data file's signature, the test-return flag
// kept in field 2, and the DI form's ELS tag lines in the ATO's order.
#pragma once

#include <cstdint>
#include <memory>

#include "returndata/FormFileObject.h"

namespace zm {

// The DI data file's signature, written first in every DI data file.
inline constexpr const char *DISignature = "TaxZemra 2008 DI Return";
// The form year written to the ABB tag.
inline constexpr int32_t DIFormYear = 2008;

// DI field numbers.
enum TDIField : int32_t {
  diTestReturn = 2,         // "Y" or "N"
  diTaxAgentNumber = 3,     // AAE
  diABN = 4,                // EBN
  diABNDivision = 5,        // ECY
  diDeclarationDate = 9,    // FGO, ddmmyyyy
  diMinutesTaken = 10,      // FCT
  diClaimLines = 11,        // multi-value: activity, fuel type, quantity per line
  diEIN = 12,               // GLS
  diEarliestPurchase = 14,  // FQF, ddmmyyyy
  diLatestPurchase = 15,    // FQG, ddmmyyyy
  diEntityName = 16,
  diSigned = 17,            // "Y" or "N"
  diClientReference = 18,
  diAgentContactName = 19,
  diAgentPhoneArea = 20,
  diAgentPhoneNumber = 21,
};

class TDIFormFileObject : public TFormFileObject {
 public:
  // An empty DI return with its specification registered.
  static std::unique_ptr<TDIFormFileObject> Create();

  void SetTestReturn(bool Value) override;
  bool GetTestReturn() override;

 protected:
  TDIFormFileObject();

  void HeaderMismatch() override;
  // The claim lines (field 11): a text there would stop the tag lines (an
  // empty text clears one that a data file brought).
  bool IsMultiValueField(int32_t FieldNo) const override;
  void AddELSTags() override;
  void InitialiseSpecs() override;
};

}  // namespace zm
