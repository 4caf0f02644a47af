#pragma once
// Plain and stretched pixel copies between 24-bit buffers, clipped to both.
#include "skin/data/PixelBuffer.h"
#include "skin/data/SkinValues.h"

namespace numbrook {

// Copies `from` of `src` with its top-left at (x, y) of `dst`.
void CopyPixels(const PixelBuffer& src, const TRect& from, PixelBuffer& dst, int x, int y);
// Paints `r` of `dst`, clipped to it, with colour 0x00BBGGRR.
void FillPixels(PixelBuffer& dst, const TRect& r, TColor color);
// Scales `from` of `src` onto `to` of `dst` (nearest source pixel, as a
// colour-on-colour stretch does).
void StretchPixels(const PixelBuffer& src, const TRect& from, PixelBuffer& dst, const TRect& to);

// A picture piece resized to `width`: `leftEnd` and `rightEnd` pixels at the
// sides kept as they are, the middle stretched or repeated. With
// `wholeWhenNoEnds`, a piece without ends is copied unscaled instead.
PixelBuffer ResizeThreePart(const PixelBuffer& src, const TRect& from, int width, int leftEnd, int rightEnd,
                            bool stretch, bool wholeWhenNoEnds = true);

}  // namespace numbrook
