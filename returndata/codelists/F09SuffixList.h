// The ATO name suffix codes with the suffix in words (13 rows); looked up by code.
#pragma once

#include "returndata/codelists/ItemDetailList.h"

namespace zm {

class TF09SuffixList final : public TItemDetailList {
 public:
  TF09SuffixList();
  void Populate() override;
};

}  // namespace zm
