// The ATO title codes with the title in words (117 rows); looked up by code.
#pragma once

#include "returndata/codelists/ItemDetailList.h"

namespace zm {

class TF08TitleList final : public TItemDetailList {
 public:
  TF08TitleList();
  void Populate() override;
};

}  // namespace zm
