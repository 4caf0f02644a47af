#include "skin/form/MenuLayout.h"
#include <algorithm>

#include <numeric>

namespace numbrook {

MenuLevelSize SizeMenuLevel(const MenuLevelInput& in) {
  MenuLevelSize out;
  const MenuSkinMetrics* s = in.skin;
  const int count = static_cast<int>(in.separators.size());
  if (s)
    out.width = in.maxTextWidth + in.glyphWidth + 19 + s->textRect.Left + s->skinRect.Width() -
                s->textRect.Right + s->pictureWidth + s->itemsRect.Left - s->itemsRect.Right;
  else
    out.width = in.maxTextWidth + in.glyphWidth + 19 + 10;
  for (bool separator : in.separators) {
    if (s)
      out.itemHeights.push_back(separator ? s->dividerRect.Height() : s->skinRect.Height());
    else
      out.itemHeights.push_back(separator ? 4 : in.defaultItemHeight);
  }
  const int sum = std::accumulate(out.itemHeights.begin(), out.itemHeights.end(), 0);
  const int chrome = s ? s->pictureHeight + s->itemsRect.Top - s->itemsRect.Bottom : 4;
  out.height = sum + chrome;
  if (in.maxItemsInWindow > 0 && count > in.maxItemsInWindow) {
    const int itemHeight = s ? s->skinRect.Height() : in.defaultItemHeight;
    out.height = itemHeight * in.maxItemsInWindow + chrome + 20;  // room for two scroll areas
    out.scrolling = true;
  }
  if (out.height > in.workAreaHeight) {
    out.height = in.workAreaHeight;
    out.scrolling = true;
    out.cutToWorkArea = true;
  }
  return out;
}

TRect MenuItemsArea(const MenuLevelSize& size, const MenuSkinMetrics* s) {
  if (!s) return {2, 2, size.width - 2, size.height - 2};
  return {s->itemsRect.Left, s->itemsRect.Top, s->itemsRect.Right + size.width - s->pictureWidth,
          s->itemsRect.Bottom + size.height - s->pictureHeight};
}

MenuPlacement PlaceMenuLevel(const TRect& a, const TRect& w, int width, int h, int itemsTop, bool submenu,
                             bool popupUp, bool cut) {
  MenuPlacement p;
  const int half = w.Top + w.Height() / 2;
  if (cut) {
    p.y = w.Top;
  } else if (submenu) {
    if (a.Top + h - itemsTop <= w.Bottom)
      p.y = a.Top - itemsTop;
    else if (a.Top < half)
      p.y = w.Bottom - h;
    else
      p.y = std::max(a.Bottom + itemsTop - h, static_cast<int>(w.Top));
  } else if (popupUp) {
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
  s.shown.assign(n, !scrolling);
  int y = area.Top + (scrolling ? 10 : 0);
  const int bottom = area.Bottom - (scrolling ? 10 : 0);
  for (int i = firstVisible; i < n; ++i) {
    s.rects[i] = {area.Left, y, area.Right, y + heights[i]};
    if (s.rects[i].Bottom > bottom) break;
    s.shown[i] = true;
    ++s.visibleCount;
    y += heights[i];
  }
  return s;
}

int LastSliceFirstIndex(const std::vector<int>& heights, const TRect& area) {
  int value = area.Bottom - 10;
  int count = 0;
  for (int i = static_cast<int>(heights.size()) - 1; i >= 0; --i) {
    value -= heights[i];
    if (value < 10) break;
    ++count;
  }
  return static_cast<int>(heights.size()) - count;
}

int NextSelectable(const std::vector<bool>& selectable, int current, int step) {
  const int n = static_cast<int>(selectable.size());
  if (n == 0) return -1;
  int i = current;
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
