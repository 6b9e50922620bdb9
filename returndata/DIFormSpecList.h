// The ELS specification of the DI form: its 17 tags in specification order.
#pragma once

#include <memory>

#include "returndata/ELSFormSpecList.h"

namespace zm {

class TDIFormSpecList : public TELSFormSpecList {
 public:
  // A filled specification.
  static std::unique_ptr<TDIFormSpecList> Create();
  // One filled specification for every DI return; it is never changed.
  static std::shared_ptr<const TDIFormSpecList> Shared();

  void Populate() override;

 protected:
  TDIFormSpecList() = default;
};

}  // namespace zm
