// The choice list of the activity codes of claim lines (tag GLU).
#pragma once

#include "returndata/codelists/CodeItemList.h"

namespace zm {

class TGLUItemList final : public TCodeItemList {
 public:
  TGLUItemList();
  void Populate() override;
};

}  // namespace zm
