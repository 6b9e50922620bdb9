// The text search of the Validation screen's ELS view: Ctrl+F asks for a
// text and finds it, F3 finds it again.
//
// Positions count the characters of the view's text with every line ended
// by a carriage return and a line feed, as the ELS file holds the lines.
// Letters a-z are compared without regard to case.
#pragma once

#include <Qt>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QPlainTextEdit;

namespace zm {

// The position of the first hit of Text in Lines that lies after Caret, or
// at it when AtCaret is set (hits may overlap); -1 when there is none. Text
// must not be empty.
int64_t FindInLines(const std::vector<std::string> &Lines, const std::string &Text, int64_t Caret, bool AtCaret);

class TELSFind {
 public:
  // The input box: caption, prompt and default text; answers the text
  // entered, or the default when the user cancels.
  using TInputBox = std::function<std::string(const std::string &Caption, const std::string &Prompt,
                                              const std::string &Default)>;

  TELSFind();

  // Notes the memo, then Ctrl+F asks for the search text and finds it, F3
  // (with any shift state) finds it again; other keys do nothing. The key
  // itself is left to the memo.
  void KeyDown(QPlainTextEdit *AMemo, int Key, Qt::KeyboardModifiers Shift);

  // Selects the next hit after the memo's caret (at the caret when nothing
  // is selected). None: the search starts again from the start of the text,
  // and when that finds none either, "<text> not found." is shown.
  void Find(bool Wrapped);

  std::string SearchText;          // kept between searches
  QPlainTextEdit *Memo = nullptr;  // not owned; set at every key
  TInputBox InputBox;              // a Qt input dialog unless replaced

 private:
  std::vector<std::string> MemoLines() const;
  int64_t Caret() const;
  void Select(int64_t Position, int64_t Length);
};

}  // namespace zm
