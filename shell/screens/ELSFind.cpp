#include "shell/screens/ELSFind.h"

#include <QInputDialog>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/Dialogs.h"
#include "base/Text.h"

namespace zm {

namespace {

constexpr int64_t LineBreakLength = 2;  // carriage return and line feed

std::string QtInputBox(QWidget *parent, const std::string &caption, const std::string &prompt,
                       const std::string &defaultText) {
  bool ok = false;
  const QString text = QInputDialog::getText(parent, QString::fromLatin1(caption), QString::fromLatin1(prompt),
                                             QLineEdit::Normal, QString::fromLatin1(defaultText), &ok);
  return ok ? text.toLatin1().toStdString() : defaultText;
}

}  // namespace

int64_t FindInLines(const std::vector<std::string> &Lines, const std::string &Text, int64_t Caret, bool AtCaret) {
  const std::string wanted = UpperCase(Text);
  int64_t lineStart = 0;
  for (const std::string &line : Lines) {
    const std::string upper = UpperCase(line);
    for (size_t at = upper.find(wanted); at != std::string::npos; at = upper.find(wanted, at + 1)) {
      const int64_t hit = lineStart + static_cast<int64_t>(at);
      if (hit > Caret || (AtCaret && hit == Caret)) return hit;
    }
    lineStart += static_cast<int64_t>(line.size()) + LineBreakLength;
  }
  return -1;
}

TELSFind::TELSFind() {
  InputBox = [this](const std::string &caption, const std::string &prompt, const std::string &defaultText) {
    return QtInputBox(Memo, caption, prompt, defaultText);
  };
}

void TELSFind::KeyDown(QPlainTextEdit *AMemo, int Key, Qt::KeyboardModifiers Shift) {
  Memo = AMemo;
  if (Key == Qt::Key_F && (Shift & Qt::ControlModifier)) {
    SearchText = InputBox("Find Text", "Enter Text To Find", SearchText);
    Find(false);
  } else if (Key == Qt::Key_F3) {
    Find(false);
  }
}

// A hit at the caret counts only while nothing is selected: with the last
// hit selected the search moves on, and a search that starts again from the
// start of the text also finds a hit at its very first character.
void TELSFind::Find(bool Wrapped) {
  if (SearchText.empty() || !Memo) return;
  const bool atCaret = !Memo->textCursor().hasSelection();
  const int64_t hit = FindInLines(MemoLines(), SearchText, Caret(), atCaret);
  if (hit >= 0) {
    Select(hit, static_cast<int64_t>(SearchText.size()));
    return;
  }
  if (Wrapped) {
    Dialogs().ShowMessage(SearchText + " not found.");
    return;
  }
  Select(0, 0);
  Find(true);
}

std::vector<std::string> TELSFind::MemoLines() const {
  std::vector<std::string> lines;
  for (QTextBlock block = Memo->document()->begin(); block.isValid(); block = block.next())
    lines.push_back(block.text().toLatin1().toStdString());
  return lines;
}

// The memo counts one character for each line break; the search counts two.
int64_t TELSFind::Caret() const {
  const QTextCursor cursor = Memo->textCursor();
  const QTextBlock block = Memo->document()->findBlock(cursor.selectionStart());
  return cursor.selectionStart() + (block.isValid() ? block.blockNumber() : 0);
}

void TELSFind::Select(int64_t Position, int64_t Length) {
  // The line of Position: the memo position is the search position less one
  // character for each line before it.
  int64_t lineStart = 0;
  int64_t memoPosition = 0;
  for (QTextBlock block = Memo->document()->begin(); block.isValid(); block = block.next()) {
    const int64_t length = block.text().size();
    if (Position <= lineStart + length || !block.next().isValid()) {
      memoPosition = block.position() + (Position - lineStart);
      break;
    }
    lineStart += length + LineBreakLength;
  }
  QTextCursor cursor = Memo->textCursor();
  cursor.setPosition(static_cast<int>(memoPosition));
  cursor.setPosition(static_cast<int>(memoPosition + Length), QTextCursor::KeepAnchor);
  Memo->setTextCursor(cursor);
}

}  // namespace zm
