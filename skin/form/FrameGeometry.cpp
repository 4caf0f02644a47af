/*
 * Maps the skin's frame points and rectangles, which are given for the frame picture's own size,
 * onto a window size by shifting right and bottom features by the size difference. It also cuts a
 * client area out of a proposed window rectangle, using either the skin's bands or the built-in
 * border.
 */
#include "skin/form/FrameGeometry.h"

namespace numbrook {
namespace {

TPoint Moved(TPoint p, int dx, int dy) { return {p.X + dx, p.Y + dy}; }

TRect Grown(TRect r, int dx, int dy) {
  r.Right += dx;
  r.Bottom += dy;
  return r;
}

// An inverted rectangle becomes an empty one at its left-top, for windows smaller than the bands.
TRect Clamped(TRect r) {
  if (r.Right < r.Left) r.Right = r.Left;
  if (r.Bottom < r.Top) r.Bottom = r.Top;
  return r;
}

}  // namespace

FrameGeometry ComputeFrameGeometry(const FrameSkin& skin, int width, int height) {
  FrameGeometry g;
  g.width = width;
  g.height = height;
  // E.g. a 200-wide picture in a 300-wide window gives dx = 100, so a right-top point at x 180
  // lands at 280; a smaller window gives a negative shift.
  const int dx = width - skin.pictureWidth;
  const int dy = height - skin.pictureHeight;
  g.FrameLTPoint = skin.leftTop;
  g.FrameRTPoint = Moved(skin.rightTop, dx, 0);
  g.FrameLBPoint = Moved(skin.leftBottom, 0, dy);
  g.FrameRBPoint = Moved(skin.rightBottom, dx, dy);
  g.FrameClientRect = Grown(skin.clientRect, dx, dy);
  g.FrameMaskRect = Grown(skin.maskRectArea, dx, dy);
  // An empty caption rect is kept as it is rather than grown.
  g.FrameCaptionRect = skin.captionRect.IsEmpty() ? skin.captionRect : Grown(skin.captionRect, dx, 0);
  g.FrameButtonsRect = skin.buttonsRect;
  // Buttons whose left edge lies past the picture's middle follow the right edge: Left 150 in a
  // 200-wide picture becomes 250 at width 300; the others keep their picture position.
  if (!skin.buttonsRect.IsEmpty() && skin.buttonsRect.Left > skin.pictureWidth / 2) {
    g.FrameButtonsRect.Left += dx;
    g.FrameButtonsRect.Right += dx;
  }
  g.ButtonsOnLeft = skin.buttonsInLeft;
  g.ButtonsOffset = skin.buttonsOffset;
  g.HitTestLT = skin.hitTestLeftTop;
  g.HitTestRT = Moved(skin.hitTestRightTop, dx, 0);
  g.HitTestLB = Moved(skin.hitTestLeftBottom, 0, dy);
  g.HitTestRB = Moved(skin.hitTestRightBottom, dx, dy);
  return g;
}

TRect FrameClientArea(const FrameSkin& skin, const TRect& window) {
  return Clamped({window.Left + skin.LeftBand(), window.Top + skin.TopBand(), window.Right - skin.RightBand(),
                  window.Bottom - skin.BottomBand()});
}

TRect DefaultFrameClientArea(const TRect& window, int defaultCaptionHeight) {
  return Clamped({window.Left + 3, window.Top + defaultCaptionHeight + 3, window.Right - 3, window.Bottom - 3});
}

}  // namespace numbrook
