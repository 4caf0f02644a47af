// Frame maths on a skin shaped like our calculator's.
#include <gtest/gtest.h>

#include "skin/form/FrameStrips.h"
#include "skin/form/HitTest.h"
#include "skin/form/ObjectLayout.h"
#include "tests/form/CalcFrameSkin.h"

namespace numbrook {
namespace {

// Widening the window by one pixel moves only right-side features. The bottom hit-test point keeps
// its offset from the picture's bottom: 105 + (437 - 116).
TEST(FrameGeometry, RightAndBottomFeaturesFollowTheWindowEdges) {
  const FrameSkin s = CalcSkin();
  const FrameGeometry a = ComputeFrameGeometry(s, 575, 437);
  const FrameGeometry b = ComputeFrameGeometry(s, 576, 437);
  EXPECT_EQ(a.FrameLTPoint, b.FrameLTPoint);
  EXPECT_EQ(a.FrameRTPoint.X + 1, b.FrameRTPoint.X);
  EXPECT_EQ(b.HitTestLB.Y, 105 + (437 - 116));
  // The client rect 4,29,181,108 leaves 4 pixels at each side, 29 above and 8 below, so the client
  // is 8 narrower and 37 lower than the window. A window smaller than that gives an empty client,
  // not a negative one.
  const TRect client = FrameClientArea(s, {0, 0, 575, 437});
  EXPECT_EQ(client.Width(), 575 - 8);
  EXPECT_EQ(client.Height(), 437 - 37);
  const TRect tiny = FrameClientArea(s, {0, 0, 5, 10});
  EXPECT_EQ(tiny.Width(), 0);
  EXPECT_EQ(tiny.Height(), 0);
}

TEST(FrameStrips, UnstretchedBandTilesFromItsOwnOrigin) {
  const FrameSkin s = CalcSkin();
  const PixelBuffer p = CoordinatePicture(185, 116);
  for (int width : {185, 400}) {
    SCOPED_TRACE(width);
    const FrameStrips strips = BuildFrameStrips(p, s, ComputeFrameGeometry(s, width, 300));
    // The bottom band is 116 - 108 = 8 rows high. Its tiling starts at the window's own column 0,
    // so window column 7 is 7 into the middle piece; the corners drawn over it keep the picture's
    // own columns, up to 184.
    ASSERT_EQ(strips.bottom.Width, width);
    ASSERT_EQ(strips.bottom.Height, 8);
    // Window column 7 shows picture column 14 (7 into the middle piece).
    EXPECT_EQ(strips.bottom.At(7, 0)[0], 14);
    // The corners lie over the middle.
    EXPECT_EQ(strips.bottom.At(3, 0)[0], 3);
    EXPECT_EQ(strips.bottom.At(width - 1, 0)[0], 184);
    EXPECT_EQ(strips.bottom.At(0, 0)[1], 108);
    // Side bands span the height between the top and bottom bands, 300 - 37. The right band is 185
    // - 181 = 4 wide.
    ASSERT_EQ(strips.left.Height, 300 - 37);
    ASSERT_EQ(strips.right.Width, 4);
  }
}

TEST(FrameStrips, StretchedTopBandIsOneScaledCopy) {
  FrameSkin s = CalcSkin();
  s.topStretch = true;
  const PixelBuffer p = CoordinatePicture(185, 116);
  // With topStretch, the middle's 170 columns stretch to 355 - 7 - 8 = 340, two window columns per
  // picture column. Column 9 shows 7 + 2/2 = 8, column 346 shows 7 + 339/2 = 176, and column 347
  // starts the right corner.
  const FrameStrips strips = BuildFrameStrips(p, s, ComputeFrameGeometry(s, 355, 200));  // middle 170 -> 340
  EXPECT_EQ(strips.top.At(7, 0)[0], 7);
  EXPECT_EQ(strips.top.At(9, 0)[0], 8);  // two window columns per picture column
  EXPECT_EQ(strips.top.At(346, 0)[0], 176);
  EXPECT_EQ(strips.top.At(347, 0)[0], 177);  // right corner
}

TEST(FrameStrips, MaskCountsOnlyPureBlack) {
  PixelBuffer m(4, 1);
  for (int x = 0; x < 4; ++x) m.At(x, 0)[0] = m.At(x, 0)[1] = m.At(x, 0)[2] = 0;
  m.At(2, 0)[2] = 1;  // (0, 0, 1) is outside
  // Only (0,0,0) counts as inside. Each row's runs of inside pixels become rects shifted by the
  // origin 10,20, so the pixel at 2 splits the row into two rects.
  const std::vector<TRect> rects = MaskToRects(m, 10, 20);
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[0], (TRect{10, 20, 12, 21}));
  EXPECT_EQ(rects[1], (TRect{13, 20, 14, 21}));
}

TEST(FrameStrips, RegionKeepsTheBevelledCornersAtEverySize) {
  const FrameSkin s = CalcSkin();
  const PixelBuffer mask = BevelMask(185, 116);
  for (int width : {185, 186, 575, 1024}) {
    SCOPED_TRACE(width);
    const FrameGeometry g = ComputeFrameGeometry(s, width, 437);
    const std::vector<TRect> rects = WindowRegionRects(mask, s, g);
    // For each of the first seven rows, the rects covering the row must start at the bevel cut and
    // end the same distance from the right edge, whatever the width.
    const int cut[] = {6, 4, 3, 2, 1, 1, 0};
    for (int y = 0; y < 7; ++y) {
      int left = width, right = 0;
      for (const TRect& r : rects)
        if (r.Top <= y && y < r.Bottom) {
          left = std::min(left, r.Left);
          right = std::max(right, r.Right);
        }
      EXPECT_EQ(left, cut[y]) << "row " << y;
      EXPECT_EQ(right, width - cut[y]) << "row " << y;
    }
  }
}

// Index order matters to the tests below: 0 caption, 1 close, 2 hidden maximize, 3 minimize, 4
// roll-up, 5 system menu, 6 hidden tray button.
std::vector<FrameObjectBox> CalcObjects() {
  auto button = [](TStdCommand c, TRect skinRect, bool visible) {
    FrameObjectBox b;
    b.kind = FrameObjectKind::StdButton;
    b.command = c;
    b.skinRectInAPicture = true;
    b.visible = visible;
    b.skinRect = b.objectRect = skinRect;
    return b;
  };
  FrameObjectBox caption;
  caption.kind = FrameObjectKind::Caption;
  caption.skinRect = caption.objectRect = {6, 5, 179, 27};
  return {caption,
          button(cmClose, {21, 35, 40, 54}, true),
          button(cmMaximize, {21, 55, 40, 74}, false),
          button(cmMinimize, {21, 115, 40, 134}, true),
          button(cmRollUp, {21, 95, 40, 114}, true),
          button(cmSysMenu, {1, 21, 14, 34}, true),
          button(cmMinimizeToTray, {21, 155, 40, 174}, false)};
}

TEST(ObjectLayout, CaptionButtonsOfTheCalculatorWindow) {
  const FrameSkin s = CalcSkin();
  for (int W : {185, 575, 900}) {
    SCOPED_TRACE(W);
    std::vector<FrameObjectBox> o = CalcObjects();
    LayoutSkinObjects(o, s, ComputeFrameGeometry(s, W, 437), false, {16, 16});
    // Buttons are placed right to left from W - 5, each 19 wide with buttonsOffset 2 between them.
    // The hidden maximize takes no room, so minimize sits right next to close.
    EXPECT_EQ(o[1].objectRect, (TRect{W - 24, 5, W - 5, 24}));
    EXPECT_EQ(o[3].objectRect, (TRect{W - 45, 5, W - 26, 24}));
    EXPECT_EQ(o[4].objectRect, (TRect{W - 66, 5, W - 47, 24}));
    EXPECT_EQ(o[5].objectRect, (TRect{5, 8, 18, 21}));
    // The caption fills the room between the system-menu button's right edge, 18, and the leftmost
    // button's left edge, W - 66.
    EXPECT_EQ(o[0].objectRect, (TRect{18, 5, W - 66, 27}));
  }
}

TEST(HitTest, FrameAreasOfTheCalculatorWindow) {
  const FrameSkin s = CalcSkin();
  const int W = 575, H = 437;
  const FrameGeometry g = ComputeFrameGeometry(s, W, H);
  std::vector<FrameObjectBox> o = CalcObjects();
  LayoutSkinObjects(o, s, g, false, {16, 16});
  const PixelBuffer mask = BevelMask(185, 116);
  const FrameStrips strips = BuildMaskStrips(mask, s, g);
  struct Case {
    TPoint p;
    int expected;
    bool withMask;
  };
  const Case cases[] = {
      {{1, 200}, kHtLeft, false},       {{2, 200}, kHtLeft, false},         {{W - 1, 200}, kHtRight, false},
      {{200, H - 1}, kHtBottom, false}, {{200, 1}, kHtTop, false},          {{1, 1}, kHtTopLeft, false},
      {{W - 2, 2}, kHtTopRight, false}, {{2, H - 2}, kHtBottomLeft, false}, {{W - 2, H - 2}, kHtBottomRight, false},
      {{100, 15}, kHtCaption, false},   {{W - 15, 15}, kHtObject, false},   {{10, 14}, kHtObject, false},
      {{300, 200}, kHtClient, false},   {{3, 4}, kHtTopLeft, true},         {{7, 7}, kHtObject, true},
      {{300, 200}, kHtClient, true},    {{100, 15}, kHtCaption, true},      {{1, 200}, kHtLeft, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p.X << "," << c.p.Y << (c.withMask ? " mask" : ""));
    // Mask strips are passed only for rows flagged withMask; the other rows are hit-tested on the
    // frame geometry alone.
    EXPECT_EQ(HitTestFrame(c.p, s, g, 3, o, c.withMask ? &strips : nullptr, FrameState{}), c.expected);
  }
  FrameState rolled;
  rolled.rolledUp = true;
  // Once rolled up, a left-edge point gives kHtObject rather than kHtLeft, while the caption still
  // gives kHtCaption.
  EXPECT_EQ(HitTestFrame({1, 200}, s, g, 3, o, nullptr, rolled), kHtObject);
  EXPECT_EQ(HitTestFrame({100, 15}, s, g, 3, o, nullptr, rolled), kHtCaption);
}

TEST(SizeLimits, CalculatorWindowWithAndWithoutSkin) {
  SizeLimitInputs in;
  in.skinLoaded = true;
  in.pictureWidth = 185;
  in.pictureHeight = 116;
  in.clientRectHeight = 79;
  // With a skin, the minimum width is the picture width and the minimum height is the picture
  // height less the client rect height, 116 - 79 = 37. minHeight raises the height, but a
  // rolled-up window ignores it.
  EXPECT_EQ(MinFrameWidth(in), 185);
  EXPECT_EQ(MinFrameHeight(in), 37);
  in.minHeight = 100;
  EXPECT_EQ(MinFrameHeight(in), 100);
  in.rolledUp = true;
  EXPECT_EQ(MinFrameHeight(in), 37);
  SizeLimitInputs none;
  none.defaultCaptionHeight = 20;
  // Without a skin and with defaultCaptionHeight 20, the minimum size is 120 x 26.
  EXPECT_EQ(MinFrameWidth(none), 120);
  EXPECT_EQ(MinFrameHeight(none), 26);
}

}  // namespace
}  // namespace numbrook
