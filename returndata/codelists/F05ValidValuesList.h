// The ATO's valid values of each ELS tag: values and ranges per tag (324 rows).
#pragma once

#include "returndata/codelists/ItemDetailList.h"

namespace zm {

class TF05ValidValuesList final : public TItemDetailList {
 public:
  TF05ValidValuesList();
  void Populate() override;

  // One list for the whole program, built on first use with the element list
  // of every row made ready: from then on it is only read, so any number of
  // users and threads may share it.
  static const TF05ValidValuesList &Shared();
};

}  // namespace zm
