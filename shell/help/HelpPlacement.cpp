#include "shell/help/HelpPlacement.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace zm {

namespace {

constexpr int Gap = 8;

int Clamped(int value, int low, int high) { return std::max(low, std::min(value, high)); }

bool FitsMinimum(QSize size, QSize wanted) {
  return size.width() >= std::min(wanted.width(), HelpMinimumWidth) &&
         size.height() >= std::min(wanted.height(), HelpMinimumHeight);
}

// To the window's right or left, else below or above it; none when no side
// has room for the minimum. wanted is already bounded to the area.
std::optional<QRect> PlaceOutside(const QRect &window, const QRect &area, QSize wanted) {
  const int Right = area.right() - window.right() - Gap;
  const int Left = window.left() - area.left() - Gap;
  const int Below = area.bottom() - window.bottom() - Gap;
  const int Above = window.top() - area.top() - Gap;
  const int Top = Clamped(window.top(), area.top(), area.bottom() - wanted.height() + 1);
  const int Start = Clamped(window.left(), area.left(), area.right() - wanted.width() + 1);

  // Beside: the full width where it fits, else as wide as the room allows.
  if (std::max(Right, Left) >= std::min(wanted.width(), HelpMinimumWidth)) {
    const bool ToRight = Right >= wanted.width() || (Left < wanted.width() && Right >= Left);
    const int Width = std::min(wanted.width(), ToRight ? Right : Left);
    const int X = ToRight ? window.right() + Gap + 1 : window.left() - Gap - Width;
    return QRect(X, Top, Width, wanted.height());
  }
  // Below or above.
  if (std::max(Below, Above) >= std::min(wanted.height(), HelpMinimumHeight)) {
    const bool ToBottom = Below >= wanted.height() || (Above < wanted.height() && Below >= Above);
    const int Height = std::min(wanted.height(), ToBottom ? Below : Above);
    const int Y = ToBottom ? window.bottom() + Gap + 1 : window.top() - Gap - Height;
    return QRect(Start, Y, wanted.width(), Height);
  }
  return std::nullopt;
}

// No room anywhere: at the screen's edge on the side with the most room.
QRect PlaceAtEdge(const QRect &window, const QRect &area, QSize wanted) {
  const int Right = area.right() - window.right();
  const int Left = window.left() - area.left();
  const int Top = Clamped(window.top(), area.top(), area.bottom() - wanted.height() + 1);
  const int X = Right >= Left ? area.right() - wanted.width() + 1 : area.left();
  return {X, Top, wanted.width(), wanted.height()};
}

// The largest spot of the area, bounded to wanted, that overlaps none of
// the obstacles (each kept a gap away). Its edges are the area's or the
// obstacles', so trying each combination of those finds it.
std::optional<QRect> LargestFreeSpot(const QRect &area, QSize wanted, const std::vector<QRect> &obstacles) {
  std::vector<int> Lefts{area.left()}, Rights{area.right()}, Tops{area.top()}, Bottoms{area.bottom()};
  std::vector<QRect> Kept;
  for (const QRect &O : obstacles) {
    if (O.isEmpty()) continue;
    const QRect K = O.adjusted(-Gap, -Gap, Gap, Gap);
    Kept.push_back(K);
    Lefts.push_back(K.right() + 1);
    Rights.push_back(K.left() - 1);
    Tops.push_back(K.bottom() + 1);
    Bottoms.push_back(K.top() - 1);
  }
  std::optional<QRect> Best;
  long long BestArea = -1;
  for (int L : Lefts)
    for (int R : Rights)
      for (int T : Tops)
        for (int B : Bottoms) {
          const QRect Spot = QRect(QPoint(L, T), QPoint(R, B)).intersected(area);
          if (Spot.isEmpty() || std::any_of(Kept.begin(), Kept.end(), [&](const QRect &K) { return K.intersects(Spot); }))
            continue;
          const QSize Size = wanted.boundedTo(Spot.size());
          const long long Area = static_cast<long long>(Size.width()) * Size.height();
          if (FitsMinimum(Size, wanted) && Area > BestArea) {
            Best = Spot;
            BestArea = Area;
          }
        }
  return Best;
}

}  // namespace

QRect HelpPlaceBeside(const QRect &dialog, const QRect &area, QSize wanted, const QRect &open) {
  wanted = wanted.boundedTo(area.size());
  if (const std::optional<QRect> Outside = PlaceOutside(dialog, area, wanted)) return *Outside;
  // Over the window's part without controls, clear of its edges.
  const QRect Inside = open.intersected(area).adjusted(Gap, Gap, -Gap, -Gap);
  if (Inside.width() >= HelpMinimumWidth && Inside.height() >= HelpMinimumHeight) {
    const QSize Size = wanted.boundedTo(Inside.size());
    return {Inside.right() - Size.width() + 1, Inside.top(), Size.width(), Size.height()};
  }
  return PlaceAtEdge(dialog, area, wanted);
}

QRect HelpPlaceClear(const QRect &window, const QRect &area, QSize wanted, const std::vector<QRect> &keepClear,
                     const QRect &field) {
  wanted = wanted.boundedTo(area.size());
  if (const std::optional<QRect> Outside = PlaceOutside(window, area, wanted)) return *Outside;
  std::vector<QRect> Obstacles = keepClear;
  Obstacles.push_back(field);
  const std::optional<QRect> Spot = LargestFreeSpot(area, wanted, Obstacles);
  if (!Spot) return PlaceAtEdge(window, area, wanted);
  // The spot's corner farthest from the field.
  const QSize Size = wanted.boundedTo(Spot->size());
  const QPoint Away = field.isEmpty() ? window.center() : field.center();
  const bool ToRight = std::abs(Spot->right() - Away.x()) >= std::abs(Away.x() - Spot->left());
  const bool ToBottom = std::abs(Spot->bottom() - Away.y()) >= std::abs(Away.y() - Spot->top());
  const int X = ToRight ? Spot->right() - Size.width() + 1 : Spot->left();
  const int Y = ToBottom ? Spot->bottom() - Size.height() + 1 : Spot->top();
  return {X, Y, Size.width(), Size.height()};
}

}  // namespace zm
