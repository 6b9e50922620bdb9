// What a key press types, for the edits that check every typed character.
#pragma once

#include <QKeyEvent>
#include <QString>

namespace zm {

// A key whose text holds no control character.
inline bool IsTextKey(const QString &text) {
  if (text.isEmpty()) return false;
  for (QChar ch : text)
    if (ch.unicode() < 32 || ch.unicode() == 127) return false;
  return true;
}

// A key held with any modifier but Shift (Ctrl, Alt, the Windows key, which
// X11 reports as Meta) is a chord: it types nothing, whatever text it
// carries, and goes on to the window (a menu's letter). The keypad and the
// keyboard group are no held keys: a keypad digit still types.
inline bool IsChord(const QKeyEvent &event) {
  constexpr Qt::KeyboardModifiers typing = Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier;
  return (event.modifiers() & ~typing) != 0;
}

}  // namespace zm
