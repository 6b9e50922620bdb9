/*
 * Hands out tag entries and recycles them: Clear moves the emptied entries to FSpare, and New
 * takes from there before it allocates, so a list refilled run after run reuses its objects.
 */
#include "validation/TagMultiValueList.h"

#include "base/Errors.h"
#include "base/Text.h"

namespace zm {

void TTagMultiValueDetail::Clear() {
  Tag.clear();
  Values.clear();
}

TTagMultiValueDetail *TTagMultiValueList::Add(std::unique_ptr<TTagMultiValueDetail> Detail) {
  FItems.push_back(std::move(Detail));
  return FItems.back().get();
}

TTagMultiValueDetail *TTagMultiValueList::New() {
  if (FSpare.empty()) return Add(std::make_unique<TTagMultiValueDetail>());
  std::unique_ptr<TTagMultiValueDetail> Detail = std::move(FSpare.back());
  FSpare.pop_back();
  return Add(std::move(Detail));
}

void TTagMultiValueList::Clear() {
  for (auto &Item : FItems) {
    Item->Clear();
    FSpare.push_back(std::move(Item));
  }
  // The loop left only null pointers here; dropping them keeps Count right and stops ValuesOf from
  // dereferencing one.
  FItems.clear();
}

TTagMultiValueDetail *TTagMultiValueList::Items(int Index) const {
  if (Index < 0 || Index >= Count()) throw EListError::IndexError(Index);
  return FItems[static_cast<size_t>(Index)].get();
}

std::vector<std::string> *TTagMultiValueList::ValuesOf(std::string_view Tag) const {
  for (const auto &Item : FItems)
    if (SameText(Item->Tag, Tag)) return &Item->Values;
  return nullptr;
}

}  // namespace zm
