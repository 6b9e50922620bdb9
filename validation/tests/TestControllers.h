// Controllers over small specifications written in the tests, and helpers to
// run them.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "returndata/ELSFormSpecList.h"
#include "validation/ValidationControl.h"

namespace zm::test {

// The ten texts of one specification row, in TELSFormSpecDetail::Set order.
struct TRow {
  std::string Tag, Mandatory, DataType, MaxOccurs, GroupRange, Description, Spare, MaxLength, VRules, NRules;
};

class TRowSpecList : public TELSFormSpecList {
 public:
  static std::unique_ptr<TRowSpecList> Create(std::vector<TRow> Rows) {
    auto L = std::unique_ptr<TRowSpecList>(new TRowSpecList);
    L->FRows = std::move(Rows);
    return Populated(std::move(L));
  }
  void Populate() override {
    Clear();
    for (const TRow &R : FRows)
      NewDetail()->Set(R.Tag, R.Mandatory, R.DataType, R.MaxOccurs, R.GroupRange, R.Description, R.Spare,
                       R.MaxLength, R.VRules, R.NRules);
  }

 private:
  TRowSpecList() = default;
  std::vector<TRow> FRows;
};

// A main controller over the given rows; an optional address group.
class TRowValidation : public TValidationControl {
 public:
  explicit TRowValidation(std::vector<TRow> Rows) { SetSpec(TRowSpecList::Create(std::move(Rows))); }

  std::vector<std::string> AddressTags;  // six tags, or empty for none

  void GetAddressTags(const std::string &, std::string &L1, std::string &L2, std::string &Sub, std::string &St,
                      std::string &Pc, std::string &Co) override {
    std::string *Out[] = {&L1, &L2, &Sub, &St, &Pc, &Co};
    for (int i = 0; i < 6; ++i) *Out[i] = AddressTags.size() == 6 ? AddressTags[static_cast<size_t>(i)] : "";
  }
  void GetNameTags(const std::string &, std::string &F, std::string &G, std::string &O) override {
    F.clear();
    G.clear();
    O.clear();
  }
  void ValidateFormSpecific() override {}
};

// A plain optional TEXT row with the given codes.
inline TRow TextRow(std::string Tag, std::string VRules = "", std::string NRules = "", std::string MaxOccurs = "") {
  return TRow{Tag, "", "Text", MaxOccurs, "", "Field " + Tag, "", "", std::move(VRules), std::move(NRules)};
}

}  // namespace zm::test
