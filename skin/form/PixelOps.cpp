/*
 * Low-level operations on pixel buffers of 3 bytes per pixel: a clipped copy, a fill, a
 * nearest-neighbour stretch, and a three-part horizontal resize built on them that keeps two end
 * pieces and stretches or tiles the middle. Each function clips to its buffers itself, so
 * rectangles may reach outside them.
 */
#include "skin/form/PixelOps.h"

#include <algorithm>
#include <cstring>

namespace numbrook {

void CopyPixels(const PixelBuffer& src, const TRect& from, PixelBuffer& dst, int x, int y) {
  // Clip the source rectangle to the source, then the destination to dst.
  int sx = from.Left, sy = from.Top, w = from.Width(), h = from.Height();
  // A negative source origin shifts the destination by the same amount so pixels stay paired:
  // from.Left -3 with x 10 copies from 0 to 13, 3 pixels narrower.
  if (sx < 0) {
    x -= sx;
    w += sx;
    sx = 0;
  }
  if (sy < 0) {
    y -= sy;
    h += sy;
    sy = 0;
  }
  // Clipped to the source first, then the destination, so both bounds hold before copying.
  w = std::min(w, src.Width - sx);
  h = std::min(h, src.Height - sy);
  if (x < 0) {
    sx -= x;
    w += x;
    x = 0;
  }
  if (y < 0) {
    sy -= y;
    h += y;
    y = 0;
  }
  w = std::min(w, dst.Width - x);
  h = std::min(h, dst.Height - y);
  // Fully clipped rectangles copy nothing.
  if (w <= 0 || h <= 0) return;
  for (int row = 0; row < h; ++row)
    std::memcpy(dst.At(x, y + row), src.At(sx, sy + row), static_cast<std::size_t>(w) * 3);
}

void FillPixels(PixelBuffer& dst, const TRect& r, TColor color) {
  // The three lowest bytes of the colour are written highest first.
  const std::uint8_t bgr[3] = {static_cast<std::uint8_t>(color >> 16), static_cast<std::uint8_t>(color >> 8),
                               static_cast<std::uint8_t>(color)};
  const int x0 = std::max(0, r.Left), x1 = std::min(dst.Width, r.Right);
  const int y0 = std::max(0, r.Top), y1 = std::min(dst.Height, r.Bottom);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) std::memcpy(dst.At(x, y), bgr, 3);
}

void StretchPixels(const PixelBuffer& src, const TRect& from, PixelBuffer& dst, const TRect& to) {
  const int sw = from.Width(), sh = from.Height(), dw = to.Width(), dh = to.Height();
  if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
  const int x0 = std::max(to.Left, 0), x1 = std::min(to.Right, dst.Width);
  const int y0 = std::max(to.Top, 0), y1 = std::min(to.Bottom, dst.Height);
  for (int y = y0; y < y1; ++y) {
    // Each destination pixel takes the source pixel at its scaled offset, rounded down: 10 source
    // columns over 20, offset 7 reads column 3; the 64-bit product cannot overflow.
    const int sy = from.Top + static_cast<int>(static_cast<long long>(y - to.Top) * sh / dh);
    if (sy < 0 || sy >= src.Height) continue;
    for (int x = x0; x < x1; ++x) {
      const int sx = from.Left + static_cast<int>(static_cast<long long>(x - to.Left) * sw / dw);
      if (sx < 0 || sx >= src.Width) continue;
      std::memcpy(dst.At(x, y), src.At(sx, sy), 3);
    }
  }
}

PixelBuffer ResizeThreePart(const PixelBuffer& src, const TRect& from, int width, int leftEnd, int rightEnd,
                            bool stretch, bool wholeWhenNoEnds) {
  // The output has the source height; negative end widths count as 0.
  PixelBuffer out(width, from.Height());
  if (out.Empty()) return out;
  leftEnd = std::max(0, leftEnd);
  rightEnd = std::max(0, rightEnd);
  // With no ends the piece is copied at its own size, and any extra width keeps the buffer's
  // initial contents.
  if (wholeWhenNoEnds && leftEnd == 0 && rightEnd == 0) {
    CopyPixels(src, from, out, 0, 0);
    return out;
  }
  const TRect middle{from.Left + leftEnd, from.Top, from.Right - rightEnd, from.Bottom};
  const int midTo = width - rightEnd;
  if (middle.Width() > 0 && midTo > leftEnd) {
    if (stretch) {
      StretchPixels(src, middle, out, {leftEnd, 0, midTo, out.Height});
    } else {
      // Tiling copies whole middles and cuts the last: a 10-wide middle over 25 pixels gives 10,
      // 10 and 5.
      for (int x = leftEnd; x < midTo; x += middle.Width()) {
        TRect piece = middle;
        piece.Right = middle.Left + std::min(middle.Width(), midTo - x);
        CopyPixels(src, piece, out, x, 0);
      }
    }
  }
  // Ends are drawn last so they win where they overlap a narrow result; the right end is aligned
  // to the output's right edge.
  CopyPixels(src, {from.Left, from.Top, from.Left + leftEnd, from.Bottom}, out, 0, 0);
  CopyPixels(src, {from.Right - rightEnd, from.Top, from.Right, from.Bottom}, out, width - rightEnd, 0);
  return out;
}

}  // namespace numbrook
