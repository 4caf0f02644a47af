#include <gtest/gtest.h>

#include "skin/form/MenuLayout.h"

namespace numbrook {
namespace {

const TRect kWork{0, 0, 1280, 1000};

TEST(MenuLevel, PlainLookSizesAndScrollingByMaxItems) {
  MenuLevelInput in;
  in.separators = {false, false, true, false};
  in.maxTextWidth = 60;
  in.workAreaHeight = kWork.Height();
  MenuLevelSize size = SizeMenuLevel(in);
  EXPECT_EQ(size.width, 60 + 19 + 19 + 10);
  EXPECT_EQ(size.height, 20 + 20 + 4 + 20 + 4);
  EXPECT_FALSE(size.scrolling);

  in.separators.assign(5, false);
  in.maxItemsInWindow = 3;
  size = SizeMenuLevel(in);
  EXPECT_EQ(size.height, 20 * 3 + 4 + 20);
  EXPECT_TRUE(size.scrolling);
  EXPECT_FALSE(size.cutToWorkArea);
  const MenuSlice slice = LayoutMenuItems(size.itemHeights, MenuItemsArea(size, nullptr), 0, true);
  EXPECT_EQ(slice.visibleCount, 3);
  EXPECT_EQ(slice.rects[0], (TRect{2, 12, size.width - 2, 32}));
  EXPECT_FALSE(slice.shown[3]);
  // It stays at its normal place under the anchor.
  const MenuPlacement p = PlaceMenuLevel({100, 100, 100, 100}, kWork, size.width, size.height, 2, false, false,
                                         size.cutToWorkArea);
  EXPECT_EQ(p.x, 100);
  EXPECT_EQ(p.y, 100);
}

TEST(MenuLevel, SkinnedSizeAddsThePictureChrome) {
  MenuSkinMetrics skin;
  skin.pictureWidth = 100;
  skin.pictureHeight = 60;
  skin.itemsRect = {3, 4, 97, 56};
  skin.textRect = {20, 0, 90, 18};
  skin.skinRect = {0, 0, 95, 18};
  skin.dividerRect = {0, 20, 95, 26};
  MenuLevelInput in;
  in.separators = {false, true, false};
  in.maxTextWidth = 50;
  in.skin = &skin;
  in.workAreaHeight = 1000;
  const MenuLevelSize size = SizeMenuLevel(in);
  EXPECT_EQ(size.width, 50 + 19 + 19 + 20 + 95 - 90 + 100 + 3 - 97);
  EXPECT_EQ(size.height, 18 + 6 + 18 + 60 + 4 - 56);
  EXPECT_EQ(MenuItemsArea(size, &skin), (TRect{3, 4, 97 + size.width - 100, 56 + size.height - 60}));
}

TEST(MenuLevel, TallerThanTheWorkAreaIsCutAndPlacedBesideItsAnchor) {
  MenuLevelInput in;
  in.separators.assign(80, false);
  in.maxTextWidth = 40;
  in.workAreaHeight = kWork.Height();
  const MenuLevelSize size = SizeMenuLevel(in);
  EXPECT_EQ(size.height, 1000);
  EXPECT_TRUE(size.cutToWorkArea);
  const MenuPlacement p = PlaceMenuLevel({200, 500, 260, 520}, kWork, size.width, size.height, 2, false, false, true);
  EXPECT_EQ(p.y, 0);
  EXPECT_EQ(p.x, 261);
  const TRect area = MenuItemsArea(size, nullptr);
  const int first = LastSliceFirstIndex(size.itemHeights, area);
  const MenuSlice last = LayoutMenuItems(size.itemHeights, area, first, true);
  EXPECT_TRUE(last.shown.back());
  EXPECT_EQ(first + last.visibleCount, 80);
}

TEST(MenuPlacement, DropDownPopupUpAndSubmenus) {
  struct Case {
    const char* name;
    TRect anchor;
    int w, h;
    bool submenu, popupUp;
    int x, y;
    bool moved;
  };
  const Case cases[] = {
      {"drop down", {100, 100, 120, 120}, 150, 100, false, false, 100, 120, false},
      {"pushed left at the right edge", {1250, 100, 1270, 120}, 150, 100, false, false, 1130, 120, false},
      {"no room below, upper half", {100, 400, 120, 420}, 150, 700, false, false, 121, 300, true},
      {"no room below, lower half: above", {100, 900, 120, 920}, 150, 300, false, false, 100, 600, false},
      {"popup up", {100, 500, 120, 520}, 150, 100, false, true, 100, 400, false},
      {"popup up near the top: below", {100, 50, 120, 70}, 150, 100, false, true, 100, 70, false},
      {"submenu beside its item", {100, 200, 250, 220}, 150, 100, true, false, 251, 198, false},
      {"submenu at the right edge goes left", {1100, 200, 1250, 220}, 150, 100, true, false, 949, 198, false},
      {"submenu that would pass the bottom, upper half", {100, 450, 250, 470}, 150, 600, true, false, 251, 400, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MenuPlacement p = PlaceMenuLevel(c.anchor, kWork, c.w, c.h, 2, c.submenu, c.popupUp, false);
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
    EXPECT_EQ(p.moved, c.moved);
  }
}

TEST(MenuKeys, SelectionSkipsSeparatorsAndWraps) {
  // The calculator's system menu: Minimize, RollUp, separator, Close.
  const std::vector<bool> menu{true, true, false, true};
  EXPECT_EQ(NextSelectable(menu, -1, +1), 0);
  EXPECT_EQ(NextSelectable(menu, 1, +1), 3);
  EXPECT_EQ(NextSelectable(menu, 3, +1), 0);  // Down on the last wraps to the first
  EXPECT_EQ(NextSelectable(menu, 0, -1), 3);  // Up on the first wraps to the last
  EXPECT_EQ(NextSelectable(menu, -1, -1), 3);
  EXPECT_EQ(NextSelectable({false, true}, -1, +1), 1);  // a leading separator is skipped
  EXPECT_EQ(NextSelectable({false, false}, -1, +1), -1);
  EXPECT_EQ(NextSelectable({}, -1, +1), -1);
}

}  // namespace
}  // namespace numbrook
