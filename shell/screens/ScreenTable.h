// The table of screens and navigator entries: up to five rows, of which up
// to three name a screen class. The navigator tree and the View menu are
// built from it; a screen's index is its position among the rows that
// name a class.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zm {

struct TScreenEntry {
  std::string Caption;
  std::string Tag;  // the screen's index as decimal digits, or "print"
  std::string Extra;
  bool Visible = true;
  uint8_t Level = 1;  // 1 top level, 2 under the last numbered top-level entry
};

// One row of a form's screen table as written in code.
struct TScreenRow {
  const char *Caption;
  const char *ClassName;  // nullptr: an entry without a screen
  const char *Tag;        // the tag of an entry without a screen
};

class TScreenTable {
 public:
  static constexpr int MaxRows = 5;
  static constexpr int MaxClasses = 3;

  // Empties the table and adds the rows in order; answers an error text
  // (empty when all is well).
  std::string Register(const TScreenRow *rows, int count);
  void Clear();

  // Appends a row at the row counter; a row with a class takes the class
  // counter's value, as text, for its tag. Answers "ScreenArray size
  // mismatch" when the table is full; a class beyond the third raises.
  std::string AddScreen(const std::string &caption, const std::string &className, const std::string &tag,
                        const std::string &extra, bool visible, uint8_t level);

  int RowCount() const { return RowCount_; }
  int ClassCount() const { return ClassCount_; }
  const TScreenEntry &Row(int i) const { return Rows_.at(size_t(i)); }
  const std::string &ScreenClass(int index) const { return Classes_.at(size_t(index)); }

 private:
  std::array<TScreenEntry, MaxRows> Rows_;
  std::array<std::string, MaxClasses> Classes_;
  int RowCount_ = 0;
  int ClassCount_ = 0;
};

// The DI form's screens.
extern const TScreenRow DIScreenRows[4];

}  // namespace zm
