// The years (or other codes) that a return of each type may carry (31 rows).
#pragma once

#include "returndata/codelists/ItemDetailList.h"

namespace zm {

class TF06ValidReturnsList final : public TItemDetailList {
 public:
  TF06ValidReturnsList();
  void Populate() override;

  // One list for the whole program, built on first use with the element list
  // of every row made ready: from then on it is only read, so any number of
  // users and threads may share it.
  static const TF06ValidReturnsList &Shared();
};

}  // namespace zm
