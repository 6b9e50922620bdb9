// The edit codes a form's validation can raise, read from the code that
// raises them: the codes the controller raises itself, the data-type code of
// each field's data type, the V codes and the M notes of each field of the
// form's specification, and the codes of the form's navigation table. Each
// code comes with the tags of the fields it can concern (empty when it
// concerns the return as a whole). The help file has a page for each.
#pragma once

#include <string>
#include <vector>

namespace zm {

class TELSFormSpecList;
class TValidationNavigationList;

struct TFindingCode {
  std::string Code;
  std::vector<std::string> Tags;  // in specification order
};

// The codes of one specification and navigation table, sorted by code.
std::vector<TFindingCode> FindingCodes(const TELSFormSpecList &Spec, const TValidationNavigationList &Navigation);

// Those of the DI form.
std::vector<TFindingCode> DIFindingCodes();

}  // namespace zm
