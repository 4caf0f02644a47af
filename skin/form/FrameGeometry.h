#pragma once
// The frame's geometry for a window size: the skin's [FORMINFO] points and
// rectangles are defined for the frame picture's own size; right and bottom
// features move with the window's right and bottom edges.
#include "skin/data/SkinValues.h"

namespace numbrook {

// The [FORMINFO] values the frame maths needs, plus the picture sizes.
struct FrameSkin {
  int pictureWidth = 0, pictureHeight = 0;  // main frame picture (PW x PH)
  TPoint leftTop, rightTop, leftBottom, rightBottom;
  TRect clientRect, maskRectArea, captionRect, buttonsRect;
  bool buttonsInLeft = false;
  int buttonsOffset = 0;
  TPoint hitTestLeftTop, hitTestRightTop, hitTestLeftBottom, hitTestRightBottom;
  bool topStretch = false, bottomStretch = false, leftStretch = false, rightStretch = false;

  // Band sizes follow from the client rect.
  int TopBand() const { return clientRect.Top; }
  int BottomBand() const { return pictureHeight - clientRect.Bottom; }
  int LeftBand() const { return clientRect.Left; }
  int RightBand() const { return pictureWidth - clientRect.Right; }
};

// A rectangle holds its left and top edges, not its right and bottom ones.
inline bool InRect(const TRect& r, TPoint p) {
  return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

struct FrameGeometry {
  int width = 0, height = 0;  // the window's outer size
  TPoint FrameLTPoint, FrameRTPoint, FrameLBPoint, FrameRBPoint;
  TRect FrameClientRect, FrameMaskRect, FrameCaptionRect, FrameButtonsRect;
  bool ButtonsOnLeft = false;
  int ButtonsOffset = 0;
  TPoint HitTestLT, HitTestRT, HitTestLB, HitTestRB;
};

FrameGeometry ComputeFrameGeometry(const FrameSkin& skin, int width, int height);

// The client area for a proposed window rectangle (WM_NCCALCSIZE): shrunk by
// the four bands; right and bottom never fall below left and top.
TRect FrameClientArea(const FrameSkin& skin, const TRect& window);
// The same without a skin: 3 pixels on three sides, caption height + 3 on top.
TRect DefaultFrameClientArea(const TRect& window, int defaultCaptionHeight);

}  // namespace numbrook
