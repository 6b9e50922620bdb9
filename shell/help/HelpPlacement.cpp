#include "shell/help/HelpPlacement.h"

#include <algorithm>

namespace zm {

namespace {

constexpr int Gap = 8;

int Clamped(int value, int low, int high) { return std::max(low, std::min(value, high)); }

}  // namespace

QRect HelpPlaceBeside(const QRect &dialog, const QRect &area, QSize wanted, const QRect &open) {
  wanted = wanted.boundedTo(area.size());
  const int Right = area.right() - dialog.right() - Gap;
  const int Left = dialog.left() - area.left() - Gap;
  const int Below = area.bottom() - dialog.bottom() - Gap;
  const int Above = dialog.top() - area.top() - Gap;
  const int Top = Clamped(dialog.top(), area.top(), area.bottom() - wanted.height() + 1);
  const int Start = Clamped(dialog.left(), area.left(), area.right() - wanted.width() + 1);

  // Beside: the full width where it fits, else as wide as the room allows.
  if (std::max(Right, Left) >= std::min(wanted.width(), HelpMinimumWidth)) {
    const bool ToRight = Right >= wanted.width() || (Left < wanted.width() && Right >= Left);
    const int Width = std::min(wanted.width(), ToRight ? Right : Left);
    const int X = ToRight ? dialog.right() + Gap + 1 : dialog.left() - Gap - Width;
    return {X, Top, Width, wanted.height()};
  }
  // Below or above.
  if (std::max(Below, Above) >= std::min(wanted.height(), HelpMinimumHeight)) {
    const bool ToBottom = Below >= wanted.height() || (Above < wanted.height() && Below >= Above);
    const int Height = std::min(wanted.height(), ToBottom ? Below : Above);
    const int Y = ToBottom ? dialog.bottom() + Gap + 1 : dialog.top() - Gap - Height;
    return {Start, Y, wanted.width(), Height};
  }
  // Over the window's part without controls, clear of its edges.
  const QRect Inside = open.intersected(area).adjusted(Gap, Gap, -Gap, -Gap);
  if (Inside.width() >= HelpMinimumWidth && Inside.height() >= HelpMinimumHeight) {
    const QSize Size = wanted.boundedTo(Inside.size());
    return {Inside.right() - Size.width() + 1, Inside.top(), Size.width(), Size.height()};
  }
  // No room anywhere: at the edge of the side with the most room.
  const int X = Right >= Left ? area.right() - wanted.width() + 1 : area.left();
  return {X, Top, wanted.width(), wanted.height()};
}

}  // namespace zm
