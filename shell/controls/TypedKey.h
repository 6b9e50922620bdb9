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

// A chord with Ctrl or Alt types nothing, whatever text it carries: it goes
// on to the window (a menu's letter).
inline bool IsChord(const QKeyEvent &event) {
  return (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0;
}

}  // namespace zm
