#pragma once
// Composition of the four frame bands for a window size, and of the mask
// bands that the window region is cut from. Corners are copied over the
// middle; frame bands may be stretched, mask bands are always tiled.
#include <vector>

#include "skin/data/PixelBuffer.h"
#include "skin/form/FrameGeometry.h"

namespace numbrook {

struct FrameStrips {
  PixelBuffer top, bottom, left, right;  // an unbuildable band stays empty
};

FrameStrips BuildFrameStrips(const PixelBuffer& picture, const FrameSkin& skin, const FrameGeometry& g);
FrameStrips BuildMaskStrips(const PixelBuffer& mask, const FrameSkin& skin, const FrameGeometry& g);

// Every maximal horizontal run of pure black pixels as one rectangle, offset
// by (x, y), row by row and left to right.
std::vector<TRect> MaskToRects(const PixelBuffer& strip, int x, int y);

// The window's shape: FrameMaskRect plus the four mask bands at their places.
std::vector<TRect> WindowRegionRects(const PixelBuffer& mask, const FrameSkin& skin, const FrameGeometry& g);
// The same from mask bands already cut.
std::vector<TRect> WindowRegionRects(const FrameStrips& maskStrips, const FrameGeometry& g);

}  // namespace numbrook
