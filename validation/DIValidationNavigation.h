// The DI form's navigation table: every edit code of the DI form leads to the
// Client Details screen.
#pragma once

#include "validation/ValidationNavigationList.h"

namespace zm {

class TDIValidationNavigation : public TValidationNavigationList {
 public:
  void Populate() override;
  static std::unique_ptr<TValidationNavigationList> Create() { return Make<TDIValidationNavigation>(); }
};

}  // namespace zm
