// Stored window bounds against the monitors of this start: visible bounds
// stay exactly, lost ones come back onto the nearest work area.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/ScreenPlacement.h"

namespace numbrook {
namespace {

// Rectangles are left, top, width, height. The work area of kScreen ends at y 984, and kSecond
// begins at x 1280, where kScreen ends.
const PlaceRect kScreen{0, 0, 1280, 984};      // 1280x1024 less a 40-pixel taskbar
const PlaceRect kSecond{1280, 0, 1920, 1080};  // a monitor right of it
// kCaption is the caption height passed to KeepCaptionReachable; the top-edge cases turn on half
// of it.
constexpr int kCaption = 20;

// The cases fix the limits. A caption 40 pixels in from the right edge stays, but 39 pixels moves
// it. A top of -10 stays, but -11 moves to 0. A moved window is pulled back just far enough: its
// right edge lands on the area's right edge (1280 - 575 = 705), or its bottom on the area's bottom
// (984 - 434 = 550). A window larger than the area is cut down to the area. An empty monitor list
// returns the bounds unchanged.
TEST(KeepCaptionReachable, BoundsOnTheMonitorsOfThisStart) {
  struct Case {
    const char* what;
    PlaceRect bounds;
    std::vector<PlaceRect> areas;
    PlaceRect placed;
  } cases[] = {
      {"inside", {222, 177, 575, 434}, {kScreen}, {222, 177, 575, 434}},
      {"half off the left edge", {-300, 100, 575, 434}, {kScreen}, {-300, 100, 575, 434}},
      {"caption 40 pixels in at the right", {1240, 100, 575, 434}, {kScreen}, {1240, 100, 575, 434}},
      {"caption half above the top", {100, -10, 575, 434}, {kScreen}, {100, -10, 575, 434}},
      {"on the second monitor", {1500, 200, 575, 434}, {kScreen, kSecond}, {1500, 200, 575, 434}},
      {"across both monitors", {1000, 200, 575, 434}, {kScreen, kSecond}, {1000, 200, 575, 434}},
      {"second monitor gone", {1500, 200, 575, 434}, {kScreen}, {705, 200, 575, 434}},
      {"caption 39 pixels in at the right", {1241, 100, 575, 434}, {kScreen}, {705, 100, 575, 434}},
      {"caption above the top", {100, -11, 575, 434}, {kScreen}, {100, 0, 575, 434}},
      {"caption under the taskbar", {100, 975, 575, 434}, {kScreen}, {100, 550, 575, 434}},
      {"extreme values", {32767, -32768, 575, 434}, {kScreen}, {705, 0, 575, 434}},
      {"larger than the screen", {5000, 5000, 3000, 2000}, {kScreen}, {0, 0, 1280, 984}},
      {"32-bit extremes", {INT_MAX, INT_MIN, INT_MAX, INT_MAX}, {kScreen}, {0, 0, 1280, 984}},
      {"negative size", {-5000, 100, -20, -20}, {kScreen}, {0, 100, 0, 0}},
      {"nearest of two", {4000, 300, 575, 434}, {kScreen, kSecond}, {2625, 300, 575, 434}},
      {"no monitors known", {32767, -32768, 575, 434}, {}, {32767, -32768, 575, 434}},
  };
  for (const Case& c : cases) {
    // In "nearest of two", the window is moved onto kSecond, which lies nearer to x 4000: 1280 +
    // 1920 - 575 = 2625.
    const PlaceRect got = KeepCaptionReachable(c.bounds, c.areas, kCaption);
    EXPECT_TRUE(got == c.placed) << c.what << ": " << got.left << "," << got.top << " " << got.width << "x"
                                 << got.height;
  }
}

// The live result's tip below the caret, kept on the work area.
TEST(PlaceBelowCaret, TipsStayOnTheWorkArea) {
  // The tip goes at the caret's left, just under caret.top + height. It moves left so that it ends
  // at the area's right edge (1280 - 60 = 1220), and it flips above the caret when its bottom
  // would pass 984. At a top of 948 it ends exactly at 964 + 20 = 984, so it still fits below.
  struct Case {
    const char* what;
    PlaceRect caret;  // left, top, unused width, height
    PlaceRect placed;
  } cases[] = {
      {"right below the caret", {300, 200, 1, 16}, {300, 216, 60, 20}},
      {"at the right edge: moved left", {1250, 200, 1, 16}, {1220, 216, 60, 20}},
      {"no room below: above the caret", {300, 960, 1, 16}, {300, 940, 60, 20}},
      {"just room below", {300, 948, 1, 16}, {300, 964, 60, 20}},
      {"caret left of the area", {-40, 200, 1, 16}, {0, 216, 60, 20}},
      {"on the second monitor", {1900, 200, 1, 16}, {1900, 216, 60, 20}},
  };
  for (const Case& c : cases) {
    // Each case is given only the work area under its caret, chosen here by the caret's x.
    const PlaceRect area = c.caret.left >= 1280 ? kSecond : kScreen;
    const PlaceRect got = PlaceBelowCaret(c.caret, 60, 20, area);
    EXPECT_TRUE(got == c.placed) << c.what << ": " << got.left << "," << got.top << " " << got.width << "x"
                                 << got.height;
  }
  // A tip 2000 pixels wide cannot fit in 1280, so moving it left stops at the area's left edge.
  const PlaceRect wide = PlaceBelowCaret({300, 200, 1, 16}, 2000, 20, kScreen);
  EXPECT_EQ(wide.left, 0) << "a tip wider than the area starts at its left edge";
}

}  // namespace
}  // namespace numbrook
