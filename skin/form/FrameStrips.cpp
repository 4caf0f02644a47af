/*
 * Cuts the frame picture into four bands for a window size. Each band's middle is tiled or
 * stretched between the moved corner points, and the corner pieces are copied over it afterwards,
 * so they win where the two overlap. Mask bands are cut the same way but always tiled. Their
 * pure-black runs, placed around the grown mask rect, give the window region's rectangles. The
 * bands and WindowRegionRects must use the same geometry, because both band sizes and offsets come
 * from it.
 */
#include "skin/form/FrameStrips.h"
#include <algorithm>

#include "skin/form/PixelOps.h"

namespace numbrook {
namespace {

// Lays copies of `from` across `dst` columns [start, end) at steps of its width.
void TileColumns(const PixelBuffer& src, const TRect& from, PixelBuffer& dst, int start, int end) {
  const int m = from.Width();
  // A zero-width source would never advance the loop.
  if (m <= 0) return;
  for (int x = start; x < end; x += m) {
    TRect piece = from;
    // The last copy is cut to what is left: width 25 with a 10-pixel middle gives copies at 0, 10
    // and 20, the last one 5 wide.
    piece.Right = from.Left + std::min(m, end - x);
    CopyPixels(src, piece, dst, x, 0);
  }
}

void TileRows(const PixelBuffer& src, const TRect& from, PixelBuffer& dst, int start, int end) {
  const int m = from.Height();
  if (m <= 0) return;
  for (int y = start; y < end; y += m) {
    TRect piece = from;
    piece.Bottom = from.Top + std::min(m, end - y);
    CopyPixels(src, piece, dst, 0, y);
  }
}

// A horizontal band: rows [top, bottom) of the picture, middle between the
// corner points' x, right corner placed at frameRightX.
PixelBuffer HorizontalBand(const PixelBuffer& p, int width, int top, int bottom, int leftX, int rightX, int frameLeftX,
                           int frameRightX, bool stretch) {
  PixelBuffer band(width, bottom - top);
  const TRect middle{leftX, top, rightX, bottom};
  // Stretching spans only frameLeftX to frameRightX, while tiling starts at band column 0; in both
  // cases the corners then cover the ends.
  if (stretch)
    StretchPixels(p, middle, band, {frameLeftX, 0, frameRightX, bottom - top});
  else
    TileColumns(p, middle, band, 0, width);
  // The left corner goes at column 0 and the right corner at its moved x, both drawn after the
  // middle.
  CopyPixels(p, {0, top, leftX, bottom}, band, 0, 0);
  CopyPixels(p, {rightX, top, p.Width, bottom}, band, frameRightX, 0);
  return band;
}

// A vertical band: columns [left, right), strip row 0 at picture row cr.Top.
PixelBuffer VerticalBand(const PixelBuffer& p, int height, int left, int right, int topY, int bottomY, const TRect& cr,
                         bool stretch) {
  PixelBuffer band(right - left, height);
  const TRect middle{left, topY, right, bottomY};
  // Strip row r is picture row cr.Top + r, so the middle runs from topY - cr.Top down to the same
  // distance above the strip's bottom.
  if (stretch)
    StretchPixels(p, middle, band, {0, topY - cr.Top, right - left, height - (cr.Bottom - bottomY)});
  else
    TileRows(p, middle, band, 0, height);
  // The rows between the client rect's edges and the corner points are copied unscaled: cr.Top 30
  // with topY 40 puts picture rows 30 to 39 at strip rows 0 to 9.
  if (topY > cr.Top) CopyPixels(p, {left, cr.Top, right, topY}, band, 0, 0);
  if (cr.Bottom > bottomY) CopyPixels(p, {left, bottomY, right, cr.Bottom}, band, 0, height - (cr.Bottom - bottomY));
  return band;
}

}  // namespace

FrameStrips BuildFrameStrips(const PixelBuffer& p, const FrameSkin& s, const FrameGeometry& g) {
  FrameStrips out;
  const int W = g.width, H = g.height;
  const int T = s.TopBand(), B = s.BottomBand(), L = s.LeftBand(), R = s.RightBand();
  // Side bands are as tall as the window minus the top and bottom bands.
  const int S = H - T - B;
  // A band is built only when it has a size and its corner points leave a middle at least one
  // pixel long; otherwise it stays empty.
  if (W > 0 && T > 0 && s.rightTop.X - s.leftTop.X > 0)
    out.top = HorizontalBand(p, W, 0, T, s.leftTop.X, s.rightTop.X, g.FrameLTPoint.X, g.FrameRTPoint.X, s.topStretch);
  if (W > 0 && B > 0 && s.rightBottom.X - s.leftBottom.X > 0)
    out.bottom = HorizontalBand(p, W, s.pictureHeight - B, s.pictureHeight, s.leftBottom.X, s.rightBottom.X,
                                g.FrameLBPoint.X, g.FrameRBPoint.X, s.bottomStretch);
  if (L > 0 && S > 0 && s.leftBottom.Y - s.leftTop.Y > 0)
    out.left = VerticalBand(p, S, 0, L, s.leftTop.Y, s.leftBottom.Y, s.clientRect, s.leftStretch);
  if (R >= 1 && S >= 1 && s.rightBottom.Y - s.rightTop.Y >= 1)
    out.right = VerticalBand(p, S, s.clientRect.Right, s.pictureWidth, s.rightTop.Y, s.rightBottom.Y, s.clientRect,
                             s.rightStretch);
  return out;
}

namespace {

PixelBuffer MaskHorizontal(const PixelBuffer& m, int width, int top, int bottom, int leftX, int rightX, int frameLeftX,
                           int frameRightX) {
  PixelBuffer band(width, bottom - top);
  if (band.Empty()) return band;
  // Unlike the frame band, the middle is tiled only between the moved corner x values, starting at
  // frameLeftX.
  const int step = rightX - leftX;
  if (step > 0) {
    for (int x = frameLeftX; x < frameRightX; x += step)
      CopyPixels(m, {leftX, top, leftX + std::min(step, frameRightX - x), bottom}, band, x, 0);
  }
  CopyPixels(m, {0, top, leftX, bottom}, band, 0, 0);
  CopyPixels(m, {rightX, top, m.Width, bottom}, band, frameRightX, 0);
  return band;
}

PixelBuffer MaskVertical(const PixelBuffer& m, int height, int left, int right, int topY, int bottomY,
                         const TRect& mr) {
  PixelBuffer band(right - left, height);
  if (band.Empty()) return band;
  TileRows(m, {left, topY, right, bottomY}, band, 0, height);
  if (topY > mr.Top) CopyPixels(m, {left, mr.Top, right, topY}, band, 0, 0);
  if (mr.Bottom > bottomY) CopyPixels(m, {left, bottomY, right, mr.Bottom}, band, 0, height - (mr.Bottom - bottomY));
  return band;
}

}  // namespace

FrameStrips BuildMaskStrips(const PixelBuffer& m, const FrameSkin& s, const FrameGeometry& g) {
  FrameStrips out;
  const TRect& mr = s.maskRectArea;
  // Side mask bands take the grown mask rect's height; the top and bottom bands take the picture
  // rows above and below the mask rect.
  const int h = g.FrameMaskRect.Height();
  out.top = MaskHorizontal(m, g.width, 0, mr.Top, s.leftTop.X, s.rightTop.X, g.FrameLTPoint.X, g.FrameRTPoint.X);
  out.bottom = MaskHorizontal(m, g.width, mr.Bottom, m.Height, s.leftBottom.X, s.rightBottom.X, g.FrameLBPoint.X,
                              g.FrameRBPoint.X);
  out.left = MaskVertical(m, h, 0, mr.Left, s.leftTop.Y, s.leftBottom.Y, mr);
  out.right = MaskVertical(m, h, mr.Right, m.Width, s.rightTop.Y, s.rightBottom.Y, mr);
  return out;
}

std::vector<TRect> MaskToRects(const PixelBuffer& strip, int x, int y) {
  std::vector<TRect> rects;
  for (int row = 0; row < strip.Height; ++row) {
    // Pixels are three bytes each, and a pixel belongs to the shape only when all three bytes are
    // zero.
    const std::uint8_t* p = strip.Row(row);
    int col = 0;
    while (col < strip.Width) {
      while (col < strip.Width && (p[3 * col] | p[3 * col + 1] | p[3 * col + 2]) != 0) ++col;
      const int start = col;
      while (col < strip.Width && (p[3 * col] | p[3 * col + 1] | p[3 * col + 2]) == 0) ++col;
      if (col > start) rects.push_back({start + x, row + y, col + x, row + y + 1});
    }
  }
  return rects;
}

std::vector<TRect> WindowRegionRects(const PixelBuffer& mask, const FrameSkin& s, const FrameGeometry& g) {
  return WindowRegionRects(BuildMaskStrips(mask, s, g), g);
}

std::vector<TRect> WindowRegionRects(const FrameStrips& strips, const FrameGeometry& g) {
  std::vector<TRect> rects;
  // An empty mask rect adds nothing, and empty bands add no rows.
  if (!g.FrameMaskRect.IsEmpty()) rects.push_back(g.FrameMaskRect);
  auto add = [&rects](const PixelBuffer& strip, int x, int y) {
    const std::vector<TRect> part = MaskToRects(strip, x, y);
    rects.insert(rects.end(), part.begin(), part.end());
  };
  // The top band sits at the window origin and the bottom band below the mask rect; the side bands
  // sit beside the mask rect, starting at its top.
  add(strips.top, 0, 0);
  add(strips.bottom, 0, g.FrameMaskRect.Bottom);
  add(strips.left, 0, g.FrameMaskRect.Top);
  add(strips.right, g.FrameMaskRect.Right, g.FrameMaskRect.Top);
  return rects;
}

}  // namespace numbrook
