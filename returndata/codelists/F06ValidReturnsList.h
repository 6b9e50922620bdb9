// The years (or other codes) that a return of each type may carry (31 rows).
#pragma once

#include "returndata/codelists/ItemDetailList.h"

namespace zm {

class TF06ValidReturnsList final : public TItemDetailList {
 public:
  TF06ValidReturnsList();
  void Populate() override;
};

}  // namespace zm
