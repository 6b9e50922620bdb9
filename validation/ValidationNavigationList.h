// Which screen of the module concerns an edit code, optionally for one field
// only, and the help-context number of an edit code's help topic.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Errors.h"

namespace zm {

// The integer-overflow error: "Integer overflow".
class EIntOverflow : public Exception {
 public:
  EIntOverflow() : Exception("Integer overflow") {}
};

class TValidationNavigationDetail {
 public:
  TValidationNavigationDetail() { Clear(); }
  virtual ~TValidationNavigationDetail() = default;
  void Clear() {
    ScreenIndex = 0;
    FieldText.clear();
    Code.clear();
  }
  void SetEntry(const std::string &ACode, const std::string &AFieldText, int32_t AScreenIndex) {
    Code = ACode;
    FieldText = AFieldText;
    ScreenIndex = AScreenIndex;
  }

  int32_t ScreenIndex;    // index of the main window's screen table
  std::string FieldText;  // the field the entry is limited to; empty: any
  std::string Code;       // the edit code
};

// A form's navigation table; the concrete class fills it in Populate. Create
// lists through Make<T>() (or a TValidationNavigationListClass), which fills
// them.
class TValidationNavigationList {
 public:
  virtual ~TValidationNavigationList() = default;

  template <typename T>
  static std::unique_ptr<TValidationNavigationList> Make() {
    std::unique_ptr<TValidationNavigationList> List(new T());
    List->Populate();
    return List;
  }

  virtual void Populate() = 0;

  TValidationNavigationDetail &New();
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  // "List index out of bounds (<index>)" outside 0 .. Count - 1.
  TValidationNavigationDetail &Items(int Index) const;

  // The entry of Code (exact) whose field text is Tag (exact); else the first
  // entry of Code, in sorted order, without a field text; else none. Sorts the
  // list by code, then field text, without regard to the case of a-z.
  TValidationNavigationDetail *FindEntry(std::string_view Code, std::string_view Tag);

 protected:
  TValidationNavigationList() = default;

 private:
  std::vector<std::unique_ptr<TValidationNavigationDetail>> FItems;
};

// The class reference handed around: makes a filled list of one concrete class.
using TValidationNavigationListClass = std::unique_ptr<TValidationNavigationList> (*)();

// Orders entries by code, then field text, without regard to the case of a-z.
bool CompareNavigationEntries(const TValidationNavigationDetail &A, const TValidationNavigationDetail &B);

// The help-context number of an edit code's topic: 99,000,000 for a code
// beginning with "V", 98,000,000 for "M", 97,000,000 otherwise, plus 100 times
// the code's digits, plus the first other character's code minus 64. Raises
// EIntOverflow when the result leaves the 32-bit range; an empty code gives 0.
int32_t HelpContextOfCode(const TValidationNavigationDetail &Entry);
int32_t HelpContextOfCode(std::string_view Code);

}  // namespace zm
