// The choice list of the fuel type codes of claim lines (tag GLV).
#pragma once

#include "returndata/codelists/CodeItemList.h"

namespace zm {

class TGLVItemList final : public TCodeItemList {
 public:
  TGLVItemList();
  void Populate() override;
};

}  // namespace zm
