#pragma once
// The arithmetic of a skinned menu level: its size, its place on the work
// area, the slice of items it shows when it scrolls, and keyboard selection.
#include <vector>

#include "skin/data/SkinValues.h"

namespace numbrook {

// Skinned-look metrics from the skin's popup window and menu-item data.
struct MenuSkinMetrics {
  int pictureWidth = 0, pictureHeight = 0;  // the popup window picture
  TRect itemsRect;                          // [POPUPWINDOW] itemsrect
  TRect textRect, skinRect, dividerRect;    // the menu-item object
};

struct MenuLevelInput {
  std::vector<bool> separators;  // one per item
  int maxTextWidth = 0;          // widest caption (with shortcut) + 2
  int glyphWidth = 19;
  int defaultItemHeight = 20;
  const MenuSkinMetrics* skin = nullptr;  // null: the plain look
  // With skin metrics: which half is skinned. A skin without a usable popup
  // picture draws a plain window around skinned items; one without a
  // menu-item object, plain items in a skinned window.
  bool skinnedWindow = true, skinnedItems = true;
  int maxItemsInWindow = 0;
  int workAreaHeight = 0;
};

struct MenuLevelSize {
  int width = 0, height = 0;
  std::vector<int> itemHeights;
  bool scrolling = false;
  bool cutToWorkArea = false;
};

MenuLevelSize SizeMenuLevel(const MenuLevelInput& in);

// The items area for the window's size (skinned: the skin's itemsrect moved
// with the size; plain: 2 pixels inside the window).
TRect MenuItemsArea(const MenuLevelSize& size, const MenuSkinMetrics* skin);

struct MenuPlacement {
  int x = 0, y = 0;
  bool moved = false;
};

MenuPlacement PlaceMenuLevel(const TRect& anchor, const TRect& workArea, int width, int height, int itemsTop,
                             bool submenu, bool popupUp, bool cutToWorkArea);

struct MenuSlice {
  std::vector<TRect> rects;  // per item; only those shown are meaningful
  std::vector<bool> shown;
  int visibleCount = 0;
};

MenuSlice LayoutMenuItems(const std::vector<int>& itemHeights, const TRect& itemsArea, int firstVisible,
                          bool scrolling);

// The first visible index of the last slice of a scrolling level.
int LastSliceFirstIndex(const std::vector<int>& itemHeights, const TRect& itemsArea);

// The first visible index that brings `index` into the slice: the item
// itself when it lies above, else the least scroll down that shows it.
int ScrollToShow(const std::vector<int>& itemHeights, const TRect& itemsArea, int firstVisible, int index);

// The first shown item holding the point, or -1.
int MenuItemAt(const MenuSlice& slice, TPoint p);

// The two 10-pixel scroll areas at the top and bottom of the items area.
struct MenuScrollAreas {
  TRect top, bottom;
};
MenuScrollAreas ScrollAreasOf(const TRect& itemsArea);
// 1 (up) in the top area with items above the slice, 2 (down) in the bottom
// area with items below it, else 0.
int ScrollDirectionAt(const TRect& itemsArea, TPoint p, bool itemsAbove, bool itemsBelow);

// Frame n (1..frameCount) of an animation strip: equal parts stacked from the
// top when the strip is taller than the item image, else side by side.
// Empty for any other frame.
TRect AnimationFrameRect(const TRect& strip, const TRect& skinRect, int frameCount, int frame);
// One morph step of 0.2 towards 1 or 0, clamped.
double MorphStep(double factor, bool towardsActive);
// An image of that size centred in `place`, never left of or above it.
TPoint PlaceCentered(const TRect& place, int width, int height);
// The glyph column: image width + 5, or 19 without an image list.
int MenuGlyphWidth(int imageWidth);
// The skinned text area of an item `itemWidth` wide: the item data's text
// rectangle with its right edge moved with the item's width.
TRect SkinnedTextArea(const TRect& textRect, const TRect& skinRect, int itemWidth);

// The next (step +1) or previous (step -1) selectable item from `current`,
// wrapping; -1 when nothing is selectable. From -1, Down starts at the first
// item and Up at the last.
int NextSelectable(const std::vector<bool>& selectable, int current, int step);

}  // namespace numbrook
