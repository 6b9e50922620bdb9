// Where the main window opens: the remembered placement checked against the
// monitors that are attached now. Pure rules, no window system.
#pragma once

#include <vector>

namespace zm {

struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  // Left and top edges inside, right and bottom edges outside.
  bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
};

struct TMonitor {
  TRect Bounds;
  TRect WorkArea;
};

// The values kept in the placement file's section.
struct TSavedPlacement {
  bool IsMaximized = false;
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

struct TPlacementRequest {
  bool UseSaved = false;  // OpenInLastSavedPosition
  TSavedPlacement Saved;
  int MinWidth = 0, MinHeight = 0;        // 0 means no minimum
  int DesignWidth = 0, DesignHeight = 0;  // the window's designed size
  int FrameWidth = 0, FrameHeight = 0;    // frame of a sizable window
  std::vector<TMonitor> Monitors;         // in the platform's order
  int PrimaryMonitor = 0;                 // index of the monitor a centred window opens on
};

struct TPlacement {
  bool Centred = true;     // centre on the primary monitor's work area
  bool Maximized = false;
  int Left = 0, Top = 0;   // when not centred
  int Width = 0, Height = 0;
};

TPlacement DecidePlacement(const TPlacementRequest &request);

}  // namespace zm
