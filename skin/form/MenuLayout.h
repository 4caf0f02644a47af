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

// The next (step +1) or previous (step -1) selectable item from `current`,
// wrapping; -1 when nothing is selectable. From -1, Down starts at the first
// item and Up at the last.
int NextSelectable(const std::vector<bool>& selectable, int current, int step);

}  // namespace numbrook
