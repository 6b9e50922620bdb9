// The per-run cache of every value of a tag, in file order.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

class TTagMultiValueDetail {
 public:
  virtual ~TTagMultiValueDetail() = default;
  std::string Tag;
  std::vector<std::string> Values;
  virtual void Clear();
};

class TTagMultiValueList {
 public:
  TTagMultiValueList() = default;
  virtual ~TTagMultiValueList() = default;
  TTagMultiValueList(const TTagMultiValueList &) = delete;
  TTagMultiValueList &operator=(const TTagMultiValueList &) = delete;

  TTagMultiValueDetail *Add(std::unique_ptr<TTagMultiValueDetail> Detail);
  // Adds an empty entry: one emptied by an earlier Clear where there is one.
  TTagMultiValueDetail *New();
  // Empties the list; the entries are kept aside, emptied, for New.
  void Clear();
  int Count() const { return static_cast<int>(FItems.size()); }
  TTagMultiValueDetail *Items(int Index) const;  // EListError out of range
  // Values of the first entry whose Tag equals Tag without regard to case;
  // none when there is no such entry.
  std::vector<std::string> *ValuesOf(std::string_view Tag) const;

 private:
  std::vector<std::unique_ptr<TTagMultiValueDetail>> FItems;
  std::vector<std::unique_ptr<TTagMultiValueDetail>> FSpare;
};

}  // namespace zm
