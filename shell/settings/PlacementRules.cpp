/*
 * Turns a saved placement and the attached monitors into the position, size and state a window
 * opens with. DecidePlacement starts from a centred window of the designed size and lets the saved
 * values replace it when their test point lies on a monitor. MonitorAt settles that question, and
 * MonitorHolding picks whose work area applies. A last step moves a window that is not maximised
 * to the corner of a low work area.
 */
#include "shell/settings/PlacementRules.h"

#include <algorithm>

namespace zm {

namespace {

int MonitorAt(const std::vector<TMonitor> &monitors, int x, int y) {
  int found = -1;
  for (size_t i = 0; i < monitors.size(); ++i)
    if (monitors[i].Bounds.Contains(x, y)) found = int(i);  // the last one wins
  return found;
}

// The monitor that holds a window: the one it overlaps most, else the nearest.
int MonitorHolding(const std::vector<TMonitor> &monitors, const TRect &r) {
  int best = -1;
  long long bestArea = 0;
  long long bestDistance = -1;
  for (size_t i = 0; i < monitors.size(); ++i) {
    const TRect &m = monitors[i].Bounds;
    const long long w = std::min(r.Right, m.Right) - std::max(r.Left, m.Left);
    const long long h = std::min(r.Bottom, m.Bottom) - std::max(r.Top, m.Top);
    if (w > 0 && h > 0 && w * h > bestArea) {
      bestArea = w * h;
      best = int(i);
    }
  }
  if (best >= 0) return best;
  for (size_t i = 0; i < monitors.size(); ++i) {
    const TRect &m = monitors[i].Bounds;
    const long long dx = std::max({0, m.Left - r.Left, r.Left - m.Right});
    const long long dy = std::max({0, m.Top - r.Top, r.Top - m.Bottom});
    const long long d = dx * dx + dy * dy;
    if (bestDistance < 0 || d < bestDistance) {
      bestDistance = d;
      best = int(i);
    }
  }
  return best;
}

}  // namespace

TPlacement DecidePlacement(const TPlacementRequest &rq) {
  TPlacement p;
  p.Width = rq.DesignWidth;
  p.Height = rq.DesignHeight;
  const auto &monitors = rq.Monitors;

  if (rq.UseSaved) {
    TSavedPlacement s = rq.Saved;
    // Tested before the minimums below, which would turn the zeros of a section never written into
    // a real size.
    if (s.Width == 0 && s.Height == 0) return p;
    if (rq.MinHeight != 0 && s.Height < rq.MinHeight) s.Height = rq.MinHeight;
    if (rq.MinWidth != 0 && s.Width < rq.MinWidth) s.Width = rq.MinWidth;
    int x = s.Left, y = s.Top;
    if (s.IsMaximized) {
      x += rq.FrameWidth;
      y += rq.FrameHeight;
    }
    const int m = MonitorAt(monitors, x, y);
    // With one monitor spanning 0 to 1920, a saved Left of 1920 is outside, so the window stays
    // centred.
    if (m >= 0) {
      p.Centred = false;
      p.Left = s.Left;
      p.Top = s.Top;
      if (s.IsMaximized) {
        // p keeps the designed size here; the saved size is that of the maximised window.
        const TRect here{p.Left, p.Top, p.Left + p.Width, p.Top + p.Height};
        const TRect &work = monitors[size_t(MonitorHolding(monitors, here))].WorkArea;
        p.Left = work.Left;
        p.Top = work.Top;
        p.Maximized = true;
      } else {
        p.Width = s.Width;
        p.Height = s.Height;
      }
    }
  }

  if (!p.Maximized && !monitors.empty()) {
    int holder;
    if (p.Centred)
      holder = std::clamp(rq.PrimaryMonitor, 0, int(monitors.size()) - 1);
    else
      holder = MonitorHolding(monitors, TRect{p.Left, p.Top, p.Left + p.Width, p.Top + p.Height});
    const TRect &work = monitors[size_t(holder)].WorkArea;
    // A work area 560 high, for example, overrides even a saved position; the size stays as it
    // was.
    if (work.Height() <= 600) {
      p.Centred = false;
      p.Left = work.Left;
      p.Top = work.Top;
    }
  }
  return p;
}

}  // namespace zm
