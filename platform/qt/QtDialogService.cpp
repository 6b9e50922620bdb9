/*
 * Builds a modal message box for each call and turns the clicked button back into the caller's own
 * value. Two tables translate kinds and buttons into those of Qt. The buttons made are remembered
 * beside their values, and that list then supplies the default button, the answer for a closed box
 * and the result.
 */
#include "platform/qt/QtDialogService.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace zm {

namespace {

// A carriage return with a line feed counts as one line end: "a\r\nb\rc" shows three lines.
// Latin-1 gives one character for each byte, so no byte is refused.
QString DisplayText(const std::string &text) {
  std::string lines;
  lines.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      lines.push_back('\n');
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      lines.push_back(text[i]);
    }
  }
  return QString::fromLatin1(lines.data(), static_cast<qsizetype>(lines.size()));
}

struct TKindRow {
  TDialogKind Kind;
  QMessageBox::Icon Icon;
  const char *Caption;  // nullptr: the application's name
};

// Show uses the row it finds without a further test, so each kind passed to it needs a row here.
constexpr TKindRow KindRows[] = {
    {TDialogKind::Plain, QMessageBox::NoIcon, nullptr},
    {TDialogKind::Information, QMessageBox::Information, "Information"},
    {TDialogKind::Warning, QMessageBox::Warning, "Warning"},
    {TDialogKind::Error, QMessageBox::Critical, "Error"},
    {TDialogKind::Confirmation, QMessageBox::Question, "Confirm"},
};

struct TButtonRow {
  TDialogButton Button;
  QMessageBox::StandardButton Standard;
};

constexpr TButtonRow ButtonRows[] = {
    {TDialogButton::OK, QMessageBox::Ok},
    {TDialogButton::Cancel, QMessageBox::Cancel},
    {TDialogButton::Yes, QMessageBox::Yes},
    {TDialogButton::No, QMessageBox::No},
};

}  // namespace

TDialogButton TQtDialogService::Show(TDialogKind kind, const std::string &text,
                                     const std::vector<TDialogButton> &buttons, const std::string &caption) {
  const TKindRow &row = *std::find_if(std::begin(KindRows), std::end(KindRows),
                                      [&](const TKindRow &r) { return r.Kind == kind; });
  QString title = !caption.empty() ? QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size()))
                  : row.Caption    ? QString::fromLatin1(row.Caption)
                                   : QApplication::applicationName();
  QMessageBox box(row.Icon, title, DisplayText(text), QMessageBox::NoButton,
                  Parent_ ? Parent_ : QApplication::activeWindow());
  // Texts carry file names and values from outside: shown as they are, never
  // read as markup.
  box.setTextFormat(Qt::PlainText);
  std::vector<std::pair<QAbstractButton *, TDialogButton>> made;
  std::vector<TDialogButton> offered = buttons.empty() ? std::vector<TDialogButton>{TDialogButton::OK} : buttons;
  for (TDialogButton b : offered) {
    auto it = std::find_if(std::begin(ButtonRows), std::end(ButtonRows),
                           [&](const TButtonRow &r) { return r.Button == b; });
    // A button without a row is left out; if none remains, the box still gets an OK below.
    if (it == std::end(ButtonRows)) continue;
    made.emplace_back(box.addButton(it->Standard), b);
  }
  if (made.empty()) made.emplace_back(box.addButton(QMessageBox::Ok), TDialogButton::OK);
  // The first button made is the default, so the order of the caller's list matters.
  box.setDefaultButton(qobject_cast<QPushButton *>(made.front().first));
  // Closing the box: Cancel when offered, else No, else the last button.
  TDialogButton escape = made.back().second;
  // Cancel is tried last and so overrides No: Yes, No, Cancel gives Cancel; Yes, No gives No; OK
  // alone stays OK.
  for (TDialogButton wanted : {TDialogButton::No, TDialogButton::Cancel})
    for (auto &m : made)
      if (m.second == wanted) escape = wanted;
  for (auto &m : made)
    if (m.second == escape) box.setEscapeButton(m.first);
  box.exec();
  // Buttons are matched by pointer; when none matches, the answer is the one for closing the box.
  for (auto &m : made)
    if (box.clickedButton() == m.first) return m.second;
  return escape;
}

void TQtDialogService::Beep() { QApplication::beep(); }

}  // namespace zm
