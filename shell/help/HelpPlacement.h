// Where the help window goes: beside the window it is about, on the screen's
// free side, so that it does not cover that window's controls; where no side
// has room, over a part of the window it may cover.
#pragma once

#include <QRect>
#include <QSize>
#include <vector>

namespace zm {

// The narrowest and lowest the help window is made to fit beside a window.
inline constexpr int HelpMinimumWidth = 300;
inline constexpr int HelpMinimumHeight = 240;

// The help window's place for a dialog at dialog on a screen whose free area
// is area: to the dialog's right, else to its left, else below or above it,
// made smaller (down to the minimum) to fit. Where no side has room (a
// window that fills the screen), inside the part of the window that holds
// no control (open; a preview's page view), at its top right, made smaller
// to fit; where there is no such part either, the side with the most room,
// at the screen's edge.
QRect HelpPlaceBeside(const QRect &dialog, const QRect &area, QSize wanted, const QRect &open = {});

// The help window's place for the main window at window: beside it as for a
// dialog; where no side has room, in the largest free spot of the screen
// that overlaps none of keepClear (the menu bar, the navigator) nor field
// (the control that has the focus), made smaller (down to the minimum) to
// fit, in the spot's corner farthest from field; where there is no such
// spot, as for a dialog without a part to cover.
QRect HelpPlaceClear(const QRect &window, const QRect &area, QSize wanted, const std::vector<QRect> &keepClear,
                     const QRect &field);

}  // namespace zm
