/*
 * Computes the geometry of one menu level from its item heights and optional skin metrics.
 * SizeMenuLevel gives the window size, per-item heights and whether the level scrolls;
 * MenuItemsArea turns that size into the items area; LayoutMenuItems, LastSliceFirstIndex and
 * ScrollToShow lay out the visible slice from a first index, reserving 10-pixel scroll areas at
 * both ends when scrolling. PlaceMenuLevel positions the window on the work area next to an anchor
 * rectangle, and the rest handle hit testing, scroll direction, animation frames, morph steps and
 * keyboard selection. The functions take values, return results and share no state.
 */
#include "skin/form/MenuLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "skin/form/FrameGeometry.h"

namespace numbrook {

MenuLevelSize SizeMenuLevel(const MenuLevelInput& in) {
  MenuLevelSize out;
  const MenuSkinMetrics* s = in.skin;
  const bool window = s && in.skinnedWindow, items = s && in.skinnedItems;
  const int count = static_cast<int>(in.separators.size());
  // Width is text plus glyph column plus a fixed 19; skinned items add the item picture's margins
  // outside its text rect, e.g. textRect 5..90 in a 100-wide skinRect adds 5 + 10 = 15.
  out.width = in.maxTextWidth + in.glyphWidth + 19;
  out.width += items ? s->textRect.Left + s->skinRect.Width() - s->textRect.Right : 0;
  // The picture's width outside its items rect, e.g. a 200-wide picture with items 8..192 adds 16;
  // a plain window adds 10.
  out.width += window ? s->pictureWidth + s->itemsRect.Left - s->itemsRect.Right : 10;
  for (bool separator : in.separators) {
    if (items)
      out.itemHeights.push_back(separator ? s->dividerRect.Height() : s->skinRect.Height());
    else
      out.itemHeights.push_back(separator ? 4 : in.defaultItemHeight);
  }
  const int sum = std::accumulate(out.itemHeights.begin(), out.itemHeights.end(), 0);
  // The same chrome for height; the plain 4 matches the 2-pixel inset of MenuItemsArea on each
  // side.
  const int chrome = window ? s->pictureHeight + s->itemsRect.Top - s->itemsRect.Bottom : 4;
  out.height = sum + chrome;
  // A limit of 0 means none; above it the height holds that many full item heights (separators
  // counted as items) plus the two 10-pixel scroll areas.
  if (in.maxItemsInWindow > 0 && count > in.maxItemsInWindow) {
    const int itemHeight = items ? s->skinRect.Height() : in.defaultItemHeight;
    out.height = itemHeight * in.maxItemsInWindow + chrome + 20;  // room for two scroll areas
    out.scrolling = true;
  }
  // Applied after the item limit, so even a capped level can be cut; cutToWorkArea makes
  // PlaceMenuLevel put it at the work area's top.
  if (out.height > in.workAreaHeight) {
    out.height = in.workAreaHeight;
    out.scrolling = true;
    out.cutToWorkArea = true;
  }
  return out;
}

TRect MenuItemsArea(const MenuLevelSize& size, const MenuSkinMetrics* s) {
  if (!s) return {2, 2, size.width - 2, size.height - 2};
  // Right and bottom move by how much the window exceeds the picture: picture 200 wide, items
  // right 192, window 300 gives 292.
  return {s->itemsRect.Left, s->itemsRect.Top, s->itemsRect.Right + size.width - s->pictureWidth,
          s->itemsRect.Bottom + size.height - s->pictureHeight};
}

MenuPlacement PlaceMenuLevel(const TRect& a, const TRect& w, int width, int h, int itemsTop, bool submenu, bool popupUp,
                             bool cut) {
  MenuPlacement p;
  // The work area's vertical middle decides which side gets the level when the preferred side
  // lacks room.
  const int half = w.Top + w.Height() / 2;
  if (cut) {
    p.y = w.Top;
  } else if (submenu) {
    // A submenu's first item lines up with the anchor item (itemsTop undoes the top chrome);
    // failing that, an anchor in the upper half pins the level to the work area's bottom,
    // otherwise its items end at the anchor's bottom, never above the work area.
    if (a.Top + h - itemsTop <= w.Bottom)
      p.y = a.Top - itemsTop;
    else if (a.Top < half)
      p.y = w.Bottom - h;
    else
      p.y = std::max(a.Bottom + itemsTop - h, static_cast<int>(w.Top));
  } else if (popupUp) {
    // Opening upwards: above the anchor if it fits, else below it or pinned to an edge; moved
    // marks a level no longer touching its anchor.
    if (a.Top - h >= w.Top) {
      p.y = a.Top - h;
    } else if (a.Top < half) {
      if (a.Bottom + h <= w.Bottom) {
        p.y = a.Bottom;
      } else {
        p.y = w.Bottom - h;
        p.moved = true;
      }
    } else {
      p.y = w.Top;
      p.moved = true;
    }
  } else {
    if (a.Bottom + h <= w.Bottom) {
      p.y = a.Bottom;
    } else if (a.Top < half) {
      p.y = w.Bottom - h;
      p.moved = true;
    } else if (a.Top - h >= w.Top) {
      p.y = a.Top - h;
    } else {
      p.y = w.Top;
      p.moved = true;
    }
  }
  // Only a level directly above or below its anchor takes the anchor's left edge, pushed back
  // inside the work area; submenus, cut and moved levels go right of the anchor with a 1-pixel
  // gap, or left of it when that would pass the work area's right edge.
  if (!submenu && !cut && !p.moved) {
    p.x = a.Left;
    if (p.x + width > w.Right)
      p.x = w.Right - width;
    else if (p.x < w.Left)
      p.x = w.Left;
  } else {
    p.x = a.Right + width + 1 <= w.Right ? a.Right + 1 : a.Left - width - 1;
  }
  return p;
}

MenuSlice LayoutMenuItems(const std::vector<int>& heights, const TRect& area, int firstVisible, bool scrolling) {
  MenuSlice s;
  const int n = static_cast<int>(heights.size());
  s.rects.assign(n, TRect{});
  // Without scrolling every flag starts true, so visibleCount, not shown, counts the items
  // actually laid out.
  s.shown.assign(n, !scrolling);
  firstVisible = std::clamp(firstVisible, 0, n);
  // Scrolling keeps 10 pixels free at top and bottom for the areas of ScrollAreasOf.
  int y = area.Top + (scrolling ? 10 : 0);
  const int bottom = area.Bottom - (scrolling ? 10 : 0);
  for (int i = firstVisible; i < n; ++i) {
    s.rects[i] = {area.Left, y, area.Right, y + heights[i]};
    // The overflowing item keeps its rect but is not shown, and layout stops there rather than
    // fitting a shorter later item.
    if (s.rects[i].Bottom > bottom) break;
    s.shown[i] = true;
    ++s.visibleCount;
    y += heights[i];
  }
  return s;
}

int LastSliceFirstIndex(const std::vector<int>& heights, const TRect& area) {
  // Items fit between the two scroll areas. Counting down to a fixed 10
  // instead of the top scroll area's bottom would, with an items area that
  // does not start at 0, take one item too many: the slice then stops short
  // of the last item and the item the keys selected is never shown.
  int value = area.Bottom - 10;
  const int limit = area.Top + 10;
  int count = 0;
  // Counts from the end the items that fit between the scroll areas: area 0..100, six items of 20
  // gives value 90, then 70, 50, 30, 10 (four items), then -10 stops; the result is 2. When all
  // fit the result is 0.
  for (int i = static_cast<int>(heights.size()) - 1; i >= 0; --i) {
    value -= heights[i];
    if (value < limit) break;
    ++count;
  }
  return static_cast<int>(heights.size()) - count;
}

int ScrollToShow(const std::vector<int>& heights, const TRect& area, int firstVisible, int index) {
  const int n = static_cast<int>(heights.size());
  if (index < 0 || index >= n) return firstVisible;
  if (index < firstVisible) return index;
  // Scrolls down one item at a time, laying out each slice, until the item shows; the bound of the
  // last slice stops the search even for an item taller than the area.
  const int last = LastSliceFirstIndex(heights, area);
  int first = std::clamp(firstVisible, 0, n);
  while (first < last && !LayoutMenuItems(heights, area, first, true).shown[static_cast<size_t>(index)]) ++first;
  return first;
}

int MenuItemAt(const MenuSlice& slice, TPoint p) {
  // Shown is checked because an overflowing item keeps a rect.
  for (size_t i = 0; i < slice.rects.size(); ++i)
    if (slice.shown[i] && InRect(slice.rects[i], p)) return static_cast<int>(i);
  return -1;
}

MenuScrollAreas ScrollAreasOf(const TRect& area) {
  return {{area.Left, area.Top, area.Right, area.Top + 10}, {area.Left, area.Bottom - 10, area.Right, area.Bottom}};
}

int ScrollDirectionAt(const TRect& area, TPoint p, bool itemsAbove, bool itemsBelow) {
  const MenuScrollAreas a = ScrollAreasOf(area);
  if (InRect(a.top, p) && itemsAbove) return 1;
  if (InRect(a.bottom, p) && itemsBelow) return 2;
  return 0;
}

TRect AnimationFrameRect(const TRect& strip, const TRect& skinRect, int frameCount, int frame) {
  // Frames are 1-based; 0 means no frame. Strip 300x20 beside a 20-high item with 3 frames: frame
  // 2 is x 100..200, and any remainder of the division is left unused.
  if (frameCount <= 0 || frame < 1 || frame > frameCount) return {};
  if (strip.Height() > skinRect.Height()) {
    const int h = strip.Height() / frameCount;
    return {strip.Left, strip.Top + (frame - 1) * h, strip.Right, strip.Top + frame * h};
  }
  const int w = strip.Width() / frameCount;
  return {strip.Left + (frame - 1) * w, strip.Top, strip.Left + frame * w, strip.Bottom};
}

double MorphStep(double factor, bool towardsActive) {
  // 0.2 has no exact binary form: stepped down from 1 the factor would stop
  // at 5.55e-17, never 0, and the morph timer would never stop. Snap to
  // fifths.
  const double next = std::round((factor + (towardsActive ? 0.2 : -0.2)) * 5) / 5;
  // The clamp keeps the ends exactly 0 and 1, e.g. 0.8 towards active gives 1.0 and stays there.
  return std::clamp(next, 0.0, 1.0);
}

TPoint PlaceCentered(const TRect& place, int width, int height) {
  // A larger image would get a negative offset; max pins it to the place's left and top edges
  // instead.
  return {std::max<int>(place.Left, place.Left + (place.Width() - width) / 2),
          std::max<int>(place.Top, place.Top + (place.Height() - height) / 2)};
}

// 19 is the same width MenuLevelInput assumes by default.
int MenuGlyphWidth(int imageWidth) { return imageWidth > 0 ? imageWidth + 5 : 19; }

TRect SkinnedTextArea(const TRect& textRect, const TRect& skinRect, int itemWidth) {
  // textRect 5..90 in a 100-wide skin rect, item 150 wide: right edge 140.
  return {textRect.Left, textRect.Top, textRect.Right + itemWidth - skinRect.Width(), textRect.Bottom};
}

int NextSelectable(const std::vector<bool>& selectable, int current, int step) {
  const int n = static_cast<int>(selectable.size());
  if (n == 0) return -1;
  int i = current;
  // At most n tries, so a list without selectable items returns -1 instead of looping; from a
  // valid index the last try is the index itself.
  for (int tries = 0; tries < n; ++tries) {
    if (i < 0 || i >= n)
      i = step > 0 ? 0 : n - 1;
    else
      i = ((i + step) % n + n) % n;
    if (selectable[i]) return i;
  }
  return -1;
}

}  // namespace numbrook
