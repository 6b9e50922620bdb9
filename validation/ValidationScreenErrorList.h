// The Validation screen's list of findings: one entry per finding shown,
// with its edit code, its full text and the ELS tag it concerns.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zm {

class TValidationScreenErrorDetail {
 public:
  TValidationScreenErrorDetail() { Clear(); }
  virtual ~TValidationScreenErrorDetail() = default;
  virtual void Clear() {
    Tag.clear();
    Code.clear();
    Message.clear();
  }

  std::string Tag;      // the finding's three-letter tag
  std::string Code;     // the edit code ("V20", "M501")
  std::string Message;  // code, separator and message, as the controller reports it
};

class TValidationScreenErrorList {
 public:
  // A new empty entry, appended and handed back to be filled.
  TValidationScreenErrorDetail &New();
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  // "List index out of bounds (<index>)" outside 0 .. Count - 1.
  TValidationScreenErrorDetail &Items(int Index) const;

 private:
  void Add(std::unique_ptr<TValidationScreenErrorDetail> Item) { FItems.push_back(std::move(Item)); }
  std::vector<std::unique_ptr<TValidationScreenErrorDetail>> FItems;
};

}  // namespace zm
