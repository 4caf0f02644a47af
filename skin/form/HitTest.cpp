/*
 * Classifies window-coordinate points for the skinned and built-in frames. HitTestFrame gives a
 * hot object priority first. It then uses NearEdge, which probes the border width in four
 * directions, to decide whether the skin's hit-test points and band rectangles name a resize edge.
 * Remaining points become client, caption or the inert object code. The minimum sizes combine the
 * picture or built-in frame with the component's limits.
 */
#include "skin/form/HitTest.h"

namespace numbrook {
namespace {

bool Black(const PixelBuffer& b, int x, int y) {
  // Points off the strip, and every point of an empty strip, are outside the shape.
  if (x < 0 || y < 0 || x >= b.Width || y >= b.Height) return false;
  const std::uint8_t* px = b.At(x, y);
  return (px[0] | px[1] | px[2]) == 0;
}

// Inside the window's shape: the mask rect, or a black pixel of the mask
// strip that covers the point.
bool InShape(TPoint q, const FrameGeometry& g, const FrameStrips& m) {
  const TRect& mr = g.FrameMaskRect;
  if (InRect(mr, q)) return true;
  // Above the mask rect, the full-width top strip decides, so the top corners are judged there.
  if (q.Y < mr.Top) return Black(m.top, q.X, q.Y);
  if (q.Y >= mr.Bottom) return Black(m.bottom, q.X, q.Y - mr.Bottom);
  if (q.X < mr.Left) return Black(m.left, q.X, q.Y - mr.Top);
  return Black(m.right, q.X - mr.Right, q.Y - mr.Top);
}

bool OnCaption(TPoint p, const std::vector<FrameObjectBox>& objects) {
  for (const FrameObjectBox& o : objects)
    if (o.kind == FrameObjectKind::Caption && InRect(o.objectRect, p)) return true;
  return false;
}

bool NearEdge(TPoint p, const FrameGeometry& g, int bw, const FrameStrips* mask) {
  // E.g. with border 4 in a window 300 wide, x 297 probes x 301, which lies outside the window, so
  // the point counts as near the edge.
  const TPoint probes[] = {{p.X - bw, p.Y}, {p.X, p.Y - bw}, {p.X + bw, p.Y}, {p.X, p.Y + bw}};
  const TRect window{0, 0, g.width, g.height};
  if (!mask) {
    for (TPoint q : probes)
      if (!InRect(window, q)) return true;
    return false;
  }
  // Points inside the mask rect are never resize points, whatever the probes find.
  if (InRect(g.FrameMaskRect, p)) return false;
  for (TPoint q : probes)
    if (!InShape(q, g, *mask)) return true;
  return false;
}

}  // namespace

int HitTestFrame(TPoint p, const FrameSkin&, const FrameGeometry& g, int bw, const std::vector<FrameObjectBox>& objects,
                 const FrameStrips* mask, const FrameState& st) {
  const TRect& cr = g.FrameClientRect;
  // When rolled up or minimized, only caption objects give kHtCaption; every other point gives
  // kHtObject.
  if (!st.rolledUp && !st.minimized) {
    // A hot object claims points outside caption objects and the client rect, except while sizing
    // or moving.
    if (st.hotObject >= 0 && !OnCaption(p, objects) && !InRect(cr, p) && !st.inSizeMove) return kHtObject;
    if (!st.maximized && st.resizable) {
      if (!NearEdge(p, g, bw, mask)) {
        if (InRect(cr, p)) return kHtClient;
        return OnCaption(p, objects) ? kHtCaption : kHtObject;
      }
      const TPoint lt = g.HitTestLT, rt = g.HitTestRT, lb = g.HitTestLB, rb = g.HitTestRB;
      // The corner tests are inclusive and come first, so a point that matches both a corner and a
      // band gets the corner.
      if (p.X <= lt.X && p.Y <= lt.Y) return kHtTopLeft;
      if (p.X >= rt.X && p.Y <= rt.Y) return kHtTopRight;
      if (p.X <= lb.X && p.Y >= lb.Y) return kHtBottomLeft;
      if (p.X >= rb.X && p.Y >= rb.Y) return kHtBottomRight;
      if (InRect({lt.X, 0, rt.X, cr.Top}, p)) return kHtTop;
      if (InRect({lb.X, cr.Bottom, rb.X, g.height}, p)) return kHtBottom;
      if (InRect({0, lt.Y, cr.Left, lb.Y}, p)) return kHtLeft;
      if (InRect({cr.Right, rt.Y, g.width, rb.Y}, p)) return kHtRight;
    }
    // A point near an edge but outside every band rectangle still falls to client, caption or
    // object.
    if (InRect(cr, p)) return kHtClient;
  }
  return OnCaption(p, objects) ? kHtCaption : kHtObject;
}

int HitTestDefaultFrame(TPoint p, int w, int h, const TRect& captionArea, int captionHeight, const FrameState& st) {
  if (!st.maximized && !st.rolledUp && !st.minimized && st.resizable) {
    if (st.hotObject >= 0) return kHtObject;
    const int x = p.X, y = p.Y;
    // The left and top border reach x or y 2, the right and bottom border start at w - 2 or h - 2,
    // and corners are tested before sides.
    if (x <= 2 && y <= 2) return kHtTopLeft;
    if (x >= w - 2 && y <= 2) return kHtTopRight;
    if (x <= 2 && y >= h - 2) return kHtBottomLeft;
    if (x >= w - 2 && y >= h - 2) return kHtBottomRight;
    if (x <= 2) return kHtLeft;
    if (y <= 2) return kHtTop;
    if (x >= w - 2) return kHtRight;
    if (y >= h - 2) return kHtBottom;
  }
  if (InRect({captionArea.Left, 3, captionArea.Right, captionHeight}, p)) return kHtCaption;
  if (InRect({3, captionHeight + 3, w - 3, h - 3}, p)) return kHtClient;
  return kHtObject;
}

int MinFrameWidth(const SizeLimitInputs& in) {
  if (!in.skinLoaded) return in.minWidth > 0 ? in.minWidth : 120;
  // A component MinWidth above the picture width wins unless minimized (picture 200 with MinWidth
  // 250 gives 250); otherwise formminwidth applies, else the picture width.
  if (in.pictureWidth < in.minWidth && !in.minimized) return in.minWidth;
  if (in.formMinWidth > 0) return in.formMinWidth;
  return in.pictureWidth;
}

int MinFrameHeight(const SizeLimitInputs& in) {
  // The band height (picture 100 with a 60-high client rect gives 40) is raised to MinHeight,
  // except when rolled up or minimized.
  const int h0 = in.skinLoaded ? in.pictureHeight - in.clientRectHeight : in.defaultCaptionHeight + 6;
  if (h0 >= in.minHeight || in.rolledUp || in.minimized) return h0;
  return in.minHeight;
}

}  // namespace numbrook
