// The ATO's valid values of each ELS tag: values and ranges per tag (324 rows).
#pragma once

#include "returndata/codelists/ItemDetailList.h"

namespace zm {

class TF05ValidValuesList final : public TItemDetailList {
 public:
  TF05ValidValuesList();
  void Populate() override;
};

}  // namespace zm
