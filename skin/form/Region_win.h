#pragma once
// Window regions from rectangle lists.
#include <vector>

#include "platform/Handles_win.h"
#include "skin/data/SkinValues.h"

namespace numbrook {

// One region holding every rectangle; the bounding rectangle is `bounds`.
// Any number of rectangles (no fixed buffer). Null when the system refuses.
UniqueRegion RegionFromRects(const std::vector<TRect>& rects, const TRect& bounds);

}  // namespace numbrook
