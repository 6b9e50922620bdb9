/*
 * Keeps the navigator's rows and the screen classes in two fixed arrays, each filled through its
 * own counter. A row with a class is tagged with that class's position, which links the two.
 */
#include "shell/screens/ScreenTable.h"

#include "base/Errors.h"
#include "base/Text.h"

namespace zm {

// Registered in this order, the rows get the tags "0", "1", "2" and "print".
const TScreenRow DIScreenRows[4] = {
    {"Client Details", "TfmClientDetails", nullptr},
    {"Validation", "TfmValidation", nullptr},
    {"Finalisation", "TfmFinalisation", nullptr},
    {"Print", nullptr, "print"},
};

void TScreenTable::Clear() {
  Rows_ = {};
  Classes_ = {};
  RowCount_ = 0;
  ClassCount_ = 0;
}

std::string TScreenTable::Register(const TScreenRow *rows, int count) {
  Clear();
  std::string error;
  for (int i = 0; i < count; ++i) {
    const TScreenRow &row = rows[i];
    // A std::string must not be built from a null pointer, so a missing class or tag becomes
    // empty; the caption must not be null.
    const std::string e =
        AddScreen(row.Caption, row.ClassName ? row.ClassName : "", row.Tag ? row.Tag : "", "", true, 1);
    // Later rows are still tried, and the last error is the one returned.
    if (!e.empty()) error = e;
  }
  return error;
}

std::string TScreenTable::AddScreen(const std::string &caption, const std::string &className, const std::string &tag,
                                    const std::string &extra, bool visible, uint8_t level) {
  // Both limits are checked before anything is written, so a refused row leaves the table
  // unchanged.
  if (RowCount_ >= MaxRows) return "ScreenArray size mismatch";
  if (!className.empty() && ClassCount_ >= MaxClasses) throw Exception("Range check error");
  TScreenEntry &entry = Rows_[size_t(RowCount_)];
  entry.Caption = caption;
  entry.Tag = className.empty() ? tag : IntToStr(ClassCount_);
  entry.Extra = extra;
  entry.Visible = visible;
  entry.Level = level;
  if (!className.empty()) Classes_[size_t(ClassCount_++)] = className;
  ++RowCount_;
  return "";
}

}  // namespace zm
