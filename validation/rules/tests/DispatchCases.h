// Rule cases run through the controller and the edit-code dispatch on tag
// text: the code is listed on one tag of a small specification, every tag of
// the lines is a free-text entry, and the case names the one finding the
// section must give (empty: none). So a row with a wrong input, a wrong
// argument order or a wrong condition fails its case.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "validation/rules/RuleDates.h"
#include "validation/tests/TestControllers.h"

namespace zm::test {

struct TDispatchCase {
  std::string Name;
  std::string Code;                // listed on the tag under test
  std::string Tag;                 // the tag under test; it may be absent from the lines
  std::vector<std::string> Lines;  // tag lines without "^"; the closing ZZZ is added
  std::string Finding;             // the exact finding; empty when the code passes
  std::string Description = "";    // of the tag under test; "Field <tag>" when empty
};

// The specification: the tag under test first, then every other tag of the
// lines in order; each may repeat, so all(X) sees every value.
inline std::vector<TRow> DispatchRows(const TDispatchCase &Case) {
  std::vector<std::string> Tags{Case.Tag};
  for (const std::string &Line : Case.Lines)
    if (std::find(Tags.begin(), Tags.end(), Line.substr(0, 3)) == Tags.end()) Tags.push_back(Line.substr(0, 3));
  std::vector<TRow> Rows;
  for (const std::string &Tag : Tags) {
    const bool Under = Tag == Case.Tag;
    const std::string Description = Under && !Case.Description.empty() ? Case.Description : "Field " + Tag;
    Rows.push_back(TRow{Tag, "", "Free text", "99", "", Description, "", "", Under ? Case.Code : "", ""});
  }
  return Rows;
}

inline std::vector<std::string> DispatchLines(const TDispatchCase &Case) {
  std::vector<std::string> Lines;
  for (const std::string &Line : Case.Lines) Lines.push_back("^" + Line);
  Lines.push_back("^ZZZ");
  return Lines;
}

inline void RunDispatchCases(const std::vector<TDispatchCase> &Cases) {
  for (const TDispatchCase &Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TRowValidation V(DispatchRows(Case));
    V.LoadTagFile(DispatchLines(Case));
    V.Validate();
    EXPECT_EQ(V.Messages, Case.Finding.empty() ? std::vector<std::string>{} : std::vector<std::string>{Case.Finding});
  }
}

// The Date8 text (ddmmyyyy) of a day number.
inline std::string Date8(TDate Date) {
  int32_t y = 0, m = 0, d = 0;
  DecodeDate(Date, y, m, d);
  char Text[16];
  std::snprintf(Text, sizeof Text, "%02d%02d%04d", d, m, y);
  return Text;
}

// The findings of a run that begin with one of the codes (and " - ").
inline std::vector<std::string> FindingsOf(const std::vector<std::string> &Messages,
                                           const std::vector<std::string> &Codes) {
  std::vector<std::string> R;
  for (const std::string &M : Messages)
    for (const std::string &Code : Codes)
      if (M.rfind(Code + " - ", 0) == 0) R.push_back(M);
  return R;
}

}  // namespace zm::test
