// The main window's remembered placement in "WindowStateAndPosition.ini" in
// the suite's per-user folder: one section per program (an empty section
// name means the program's file name without its extension).
#pragma once

#include <string>

class QWidget;

namespace zm {

std::string WindowPlacementIniPath();

// Places the window before it is first shown: centred in its designed size,
// or where it was saved when OpenInLastSavedPosition is set.
void LoadWindowPlacement(QWidget *form, const std::string &section);

// Writes IsMaximized, Left, Top, Width and Height of the window.
void SaveWindowPlacement(QWidget *form, const std::string &section);

}  // namespace zm
