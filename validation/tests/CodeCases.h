// Tables of edit-code cases run through the controller on tag text: each
// case names a code, the tag whose specification row lists it and the tag
// lines of the return, and expects the exact findings of that code.
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestControllers.h"

namespace zm::test {

struct TCodeCase {
  std::string Name;
  std::string Code;
  // The main form's tag whose row lists Code; empty when only the schedules'
  // own specifications name it.
  std::string Tag;
  std::vector<std::string> Lines;      // without the closing ^ZZZ of the form
  std::vector<std::string> Expected;   // the findings of Code, in order
  bool TestReturn = false;
};

// The main form's specification: Tag first, then every other tag of the
// main section (outside ^XXX ... ^ZZZ), each an optional repeating TEXT row.
inline std::vector<TRow> MainRows(const TCodeCase &C) {
  std::vector<TRow> Rows;
  std::set<std::string> Seen;
  auto AddRow = [&](const std::string &Tag) {
    if (!Tag.empty() && Seen.insert(Tag).second) Rows.push_back(TextRow(Tag, Tag == C.Tag ? C.Code : "", "", "99"));
  };
  AddRow(C.Tag);
  bool InSchedule = false;
  for (const std::string &L : C.Lines) {
    const std::string Tag = L.substr(1, 3);
    if (Tag == "XXX") InSchedule = true;
    else if (Tag == "ZZZ") InSchedule = false;
    else if (!InSchedule) AddRow(Tag);
  }
  return Rows;
}

// The distinct findings of one code over the form and its schedules (the
// form's list repeats a finding that several schedules give).
inline std::vector<std::string> FindingsOf(const TCodeCase &C) {
  TRowValidation V(MainRows(C));
  std::vector<std::string> Lines = C.Lines;
  Lines.push_back("^ZZZ");
  V.LoadTagFile(Lines);
  V.SetTestReturn(C.TestReturn);
  V.Validate();
  std::vector<std::string> Found;
  for (const std::string &M : V.Messages)
    if (M.starts_with(C.Code + " ") && std::find(Found.begin(), Found.end(), M) == Found.end()) Found.push_back(M);
  return Found;
}

inline void RunCodeCases(const std::vector<TCodeCase> &Cases) {
  for (const TCodeCase &C : Cases) {
    SCOPED_TRACE(C.Name);
    EXPECT_EQ(FindingsOf(C), C.Expected);
  }
}

}  // namespace zm::test
