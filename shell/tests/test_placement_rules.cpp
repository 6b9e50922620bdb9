/*
 * Feeds DecidePlacement with made-up monitors and saved placements and checks the position, size
 * and state it decides on, without opening a window. Each test starts from Request, changes only
 * what its rule depends on, and often asks again with one value altered to show where the rule
 * stops.
 */
#include "shell/settings/PlacementRules.h"

#include <gtest/gtest.h>

namespace zm {
namespace {

// The work area is the monitor less a bar at its bottom: Monitor(0, 0, 1920, 1080) has a work area
// down to 1040.
TMonitor Monitor(int left, int top, int width, int height, int taskbar = 40) {
  return {{left, top, left + width, top + height}, {left, top, left + width, top + height - taskbar}};
}

// The minimum size lies below the designed one, so a result of 790 by 480 can only come from
// raising a saved size.
TPlacementRequest Request(std::vector<TMonitor> monitors) {
  TPlacementRequest rq;
  rq.MinWidth = 790;
  rq.MinHeight = 480;
  rq.DesignWidth = 800;
  rq.DesignHeight = 560;
  rq.Monitors = std::move(monitors);
  return rq;
}

TEST(PlacementRules, WithoutSavedPlacementTheWindowOpensCentred) {
  TPlacementRequest rq = Request({Monitor(0, 0, 1920, 1080)});
  TPlacement p = DecidePlacement(rq);
  EXPECT_TRUE(p.Centred);
  EXPECT_FALSE(p.Maximized);
  EXPECT_EQ(p.Width, 800);
  EXPECT_EQ(p.Height, 560);

  rq.UseSaved = true;  // on, but nothing saved: the same
  p = DecidePlacement(rq);
  EXPECT_TRUE(p.Centred);
}

TEST(PlacementRules, SmallWorkAreaMovesTheWindowToItsCorner) {
  // The rule applies at a work area 600 high, not at 601.
  for (int height : {600, 601}) {
    // No taskbar, so the work area is exactly as high as the loop value. The monitor starts at
    // 1920, 100 to show that the window goes to that corner and not to 0, 0.
    TPlacementRequest rq = Request({Monitor(0, 0, 1920, 1080), Monitor(1920, 100, 1024, height, 0)});
    rq.PrimaryMonitor = 1;
    const TPlacement p = DecidePlacement(rq);
    EXPECT_EQ(p.Centred, height == 601) << height;
    if (height == 600) {
      EXPECT_EQ(p.Left, 1920);
      EXPECT_EQ(p.Top, 100);
    }
  }
}

TEST(PlacementRules, SavedSizeZeroSkipsEverythingIncludingTheSmallScreenRule) {
  TPlacementRequest rq = Request({Monitor(0, 0, 800, 600, 0)});
  rq.UseSaved = true;
  // The order is maximised, left, top, width, height. This 600 high work area would otherwise move
  // the window to the corner.
  rq.Saved = {false, 30, 40, 0, 0};
  const TPlacement p = DecidePlacement(rq);
  EXPECT_TRUE(p.Centred);
}

TEST(PlacementRules, SavedPlacementOnAnAttachedMonitor) {
  TPlacementRequest rq = Request({Monitor(0, 0, 1920, 1080), Monitor(1920, 0, 1280, 1024)});
  rq.UseSaved = true;
  // The position is kept, but 500 by 300 is raised to the minimum.
  rq.Saved = {false, 2000, 50, 500, 300};  // below the minimum size
  const TPlacement p = DecidePlacement(rq);
  EXPECT_FALSE(p.Centred);
  EXPECT_EQ(p.Left, 2000);
  EXPECT_EQ(p.Top, 50);
  EXPECT_EQ(p.Width, 790);
  EXPECT_EQ(p.Height, 480);
}

TEST(PlacementRules, SavedPositionOnADetachedMonitorOpensCentredInDesignedSize) {
  TPlacementRequest rq = Request({Monitor(0, 0, 1920, 1080)});
  rq.UseSaved = true;
  // Left 2500 lies beyond the only monitor, which ends at 1920, so the saved size is dropped along
  // with the position.
  rq.Saved = {false, 2500, 50, 1000, 700};
  const TPlacement p = DecidePlacement(rq);
  EXPECT_TRUE(p.Centred);
  EXPECT_EQ(p.Width, 800);
  EXPECT_EQ(p.Height, 560);
  // The right and bottom edges lie outside a monitor.
  rq.Saved = {false, 1920, 0, 1000, 700};
  EXPECT_TRUE(DecidePlacement(rq).Centred);
}

TEST(PlacementRules, SavedMaximisedWindowIsCorrectedByTheFrame) {
  TPlacementRequest rq = Request({Monitor(0, 0, 1920, 1080), Monitor(1920, 0, 1280, 1024)});
  rq.UseSaved = true;
  rq.FrameWidth = 4;
  rq.FrameHeight = 4;
  // Adding the frame of 4 turns 1916, -4 into 1920, 0, the corner of the second monitor.
  rq.Saved = {true, 1916, -4, 1288, 1000};  // maximised on the second monitor
  TPlacement p = DecidePlacement(rq);
  EXPECT_TRUE(p.Maximized);
  EXPECT_FALSE(p.Centred);
  EXPECT_EQ(p.Left, 1920);
  EXPECT_EQ(p.Top, 0);

  rq.FrameWidth = rq.FrameHeight = 0;  // the test point at -4 lies on no monitor
  p = DecidePlacement(rq);
  EXPECT_TRUE(p.Centred);
  EXPECT_FALSE(p.Maximized);
}

TEST(PlacementRules, OverlappingMonitorsTheLastWins) {
  TPlacementRequest rq = Request({Monitor(0, 0, 1920, 1080), Monitor(0, 0, 1280, 1024, 500)});
  rq.UseSaved = true;
  // The point 10, 10 lies on both monitors.
  rq.Saved = {true, 10, 10, 1000, 800};
  const TPlacement p = DecidePlacement(rq);
  EXPECT_TRUE(p.Maximized);
  EXPECT_EQ(p.Left, 0);
}

}  // namespace
}  // namespace zm
