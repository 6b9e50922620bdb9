// Where the help window goes when a dialog asks for help: beside the dialog
// on the screen's free side, so that it does not cover the dialog's controls.
#pragma once

#include <QRect>
#include <QSize>

namespace zm {

// The narrowest and lowest the help window is made to fit beside a dialog.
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

}  // namespace zm
