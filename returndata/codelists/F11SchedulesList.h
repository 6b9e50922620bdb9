// The schedule codes that a return of each type may carry (17 rows).
#pragma once

#include "returndata/codelists/ItemDetailList.h"

namespace zm {

class TF11SchedulesList final : public TItemDetailList {
 public:
  TF11SchedulesList();
  void Populate() override;
};

}  // namespace zm
