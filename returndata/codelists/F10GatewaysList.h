// The lodgment gateways: each gateway city with its office codes (4 rows).
#pragma once

#include "returndata/codelists/ItemDetailList.h"

namespace zm {

class TF10GatewaysList final : public TItemDetailList {
 public:
  TF10GatewaysList();
  void Populate() override;
};

}  // namespace zm
