// A DI return for the printout's tests: every printed field set, with a
// given number of claim lines.
#pragma once

#include <memory>
#include <string>

#include "returndata/DIFormFileObject.h"

namespace zm::report::test {

// Builds a DI return in memory through the form's own setters and hands the caller sole ownership
// of it. The printout tests compare many of these fixed values literally, so a change here needs
// the same change in their expected texts.
inline std::unique_ptr<TDIFormFileObject> MakeDIReturn(int claimLines) {
  auto form = TDIFormFileObject::Create();
  form->SetFieldValue(diTaxAgentNumber, "13000");
  form->SetFieldValue(diABN, "53004085616");
  form->SetFieldValue(diABNDivision, "001");
  form->SetFieldValue(diDeclarationDate, "15072008");
  form->SetFieldValue(diMinutesTaken, "30");
  form->SetFieldValue(diEIN, "123456782");
  form->SetFieldValue(diEarliestPurchase, "01072007");
  form->SetFieldValue(diLatestPurchase, "30062008");
  form->SetFieldValue(diEntityName, "Kestrel Haulage Pty Ltd");
  form->SetFieldValue(diClientReference, "KESTREL01");
  form->SetFieldValue(diAgentContactName, "Jo Example");
  form->SetFieldValue(diAgentPhoneArea, "02");
  form->SetFieldValue(diAgentPhoneNumber, "55501234");
  const char *activities[] = {"ROAD", "AGRI", "ELEC", "FISH", "FSTY", "MARI", "MINE", "NURS", "SPEC", "RAIL", "BURN"};
  const char *fuels[] = {"DSL", "LIKE", "ETL", "LPG", "LNG", "BIOD", "SPDI", "CNG"};
  std::vector<std::string> items;
  for (int i = 0; i < claimLines; ++i) {
    items.push_back(activities[i % 11]);
    items.push_back(fuels[i % 8]);
    items.push_back(std::to_string(1000 + i));  // quantities tell the lines apart
  }
  // With no lines the field is left unset, not set to an empty list.
  if (claimLines > 0) form->SetMultiValue(diClaimLines, items);
  return form;
}

}  // namespace zm::report::test
