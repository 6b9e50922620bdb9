/*
 * Adds findings to a list that owns them through unique_ptr, so a reference handed out stays valid
 * while the vector grows, until Clear.
 */
#include "validation/ValidationScreenErrorList.h"

#include "base/Errors.h"

namespace zm {

TValidationScreenErrorDetail &TValidationScreenErrorList::New() {
  auto Item = std::make_unique<TValidationScreenErrorDetail>();
  TValidationScreenErrorDetail &Result = *Item;
  Add(std::move(Item));
  return Result;
}

TValidationScreenErrorDetail &TValidationScreenErrorList::Items(int Index) const {
  if (Index < 0 || Index >= Count()) throw EListError::IndexError(Index);
  return *FItems[static_cast<size_t>(Index)];
}

}  // namespace zm
