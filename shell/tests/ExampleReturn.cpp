/*
 * Builds a return with fixed field values and saves it under the given name, so that each call
 * produces the same known entries.
 */
#include "shell/tests/ExampleReturn.h"

#include "returndata/DIFormFileObject.h"
#include "base/Errors.h"

namespace zm::test {

void WriteExampleReturn(const std::string &fileName) {
  auto form = TDIFormFileObject::Create();
  form->FileName = fileName;
  form->SetTestReturn(false);
  form->SetFieldValue(diTaxAgentNumber, "13000");
  form->SetFieldValue(diEIN, "123456782");
  form->SetFieldValue(diABN, "");
  // Dates are entered as eight digits, day first: 15072008 is 15 July 2008.
  form->SetFieldValue(diDeclarationDate, "15072008");
  form->SetFieldValue(diMinutesTaken, "30");
  // Two claim lines in one flat list, three values to each.
  form->SetMultiValue(diClaimLines, {"ROAD", "DSL", "1500", "AGRI", "DSL", "420"});
  form->SetFieldValue(diEarliestPurchase, "01072007");
  form->SetFieldValue(diLatestPurchase, "30062008");
  form->SetFieldValue(diEntityName, "Kestrel Haulage Pty Ltd");
  form->SetFieldNo(diSigned);
  form->SetFieldValue(diClientReference, "KESTREL01");
  form->SetFieldValue(diAgentContactName, "Jo Example");
  form->SetFieldValue(diAgentPhoneArea, "02");
  form->SetFieldValue(diAgentPhoneNumber, "55501234");
  // SaveToFile reports failure by its result; throwing stops a caller from going on without the
  // file.
  if (!form->SaveToFile()) throw Exception(form->ErrorText);
}

}  // namespace zm::test
