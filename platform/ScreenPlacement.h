#pragma once
// Where a window with stored bounds may open: somewhere its caption can be
// seen and taken with the mouse. Monitors are given by their work areas.
#include <vector>

namespace numbrook {

struct PlaceRect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const PlaceRect& o) const {
    return left == o.left && top == o.top && width == o.width && height == o.height;
  }
};

// `bounds` unchanged when some work area shows a piece of the caption band
// (the top `captionHeight` pixels) at least half the band high and
// min(width, 2 x band) wide. Otherwise the window goes into the nearest work
// area: its size kept where it fits, else cut to the area, moved no further
// than it must. No work areas: unchanged.
PlaceRect KeepCaptionReachable(const PlaceRect& bounds, const std::vector<PlaceRect>& workAreas, int captionHeight);

// Where a tip of width x height goes for the caret `caret` (its left, top and
// height; width unused): its top-left corner right below the caret, moved
// left as far as needed to end inside the work area `area` (never past its
// left edge), and right above the caret when there is no room below it.
PlaceRect PlaceBelowCaret(const PlaceRect& caret, int width, int height, const PlaceRect& area);

}  // namespace numbrook
