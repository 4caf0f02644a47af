/*
 * Tests the skinned menu code as plain functions: sizing a menu level, placing it on the work
 * area, choosing items by key and pointer, and scrolling long levels in slices. It also covers the
 * item tree with its accelerators and separator reduction, building the system and tray menus from
 * window state, and composing backgrounds and item images from skin pictures. Each test builds its
 * own rectangles, item heights and pictures, so every expected pixel value follows from numbers in
 * that test. Describe flattens a level into one string so whole menus can be compared at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "skin/data/ResourceStrData.h"
#include "skin/form/MenuCompose.h"
#include "skin/form/MenuLayout.h"
#include "skin/form/MenuModel.h"
#include "skin/form/SystemMenu.h"

namespace numbrook {
namespace {

// A 1280 x 1000 work area shared by the sizing and placement tests; every expected position below
// is worked out against it.
const TRect kWork{0, 0, 1280, 1000};

TEST(MenuLevel, PlainLookSizesAndScrollingByMaxItems) {
  MenuLevelInput in;
  in.separators = {false, false, true, false};
  in.maxTextWidth = 60;
  in.workAreaHeight = kWork.Height();
  MenuLevelSize size = SizeMenuLevel(in);
  // Plain width is the widest text plus two 19-pixel glyph columns (MenuGlyphWidth(0) below) plus
  // 10; height adds 20 per item and 4 per separator, then 4 more.
  EXPECT_EQ(size.width, 60 + 19 + 19 + 10);
  EXPECT_EQ(size.height, 20 + 20 + 4 + 20 + 4);
  EXPECT_FALSE(size.scrolling);

  in.separators.assign(5, false);
  in.maxItemsInWindow = 3;
  size = SizeMenuLevel(in);
  // With maxItemsInWindow 3, five items get room for only three plus 20 for the upper and lower
  // scroll areas, so the level scrolls.
  EXPECT_EQ(size.height, 20 * 3 + 4 + 20);
  EXPECT_TRUE(size.scrolling);
  EXPECT_FALSE(size.cutToWorkArea);
  const MenuSlice slice = LayoutMenuItems(size.itemHeights, MenuItemsArea(size, nullptr), 0, true);
  EXPECT_EQ(slice.visibleCount, 3);
  // The first item sits 2 in from each side and at y 12, which is 2 of border plus the 10-pixel
  // upper scroll area; the fourth item is outside the slice.
  EXPECT_EQ(slice.rects[0], (TRect{2, 12, size.width - 2, 32}));
  EXPECT_FALSE(slice.shown[3]);
  // It stays at its normal place under the anchor.
  const MenuPlacement p =
      PlaceMenuLevel({100, 100, 100, 100}, kWork, size.width, size.height, 2, false, false, size.cutToWorkArea);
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
  // Skinned width: text 50, two glyph columns, the text rect's left offset 20 and right margin 95
  // - 90 inside the item image, plus the picture's chrome outside the items rect, 100 - (97 - 3) =
  // 6.
  EXPECT_EQ(size.width, 50 + 19 + 19 + 20 + 95 - 90 + 100 + 3 - 97);
  // Height: two items of the skin rect's 18, one divider of 6, plus 60 - (56 - 4) = 8 of chrome.
  EXPECT_EQ(size.height, 18 + 6 + 18 + 60 + 4 - 56);
  // The items area keeps its left and top; its right and bottom move by however much the level
  // outgrows the picture.
  EXPECT_EQ(MenuItemsArea(size, &skin), (TRect{3, 4, 97 + size.width - 100, 56 + size.height - 60}));
}

TEST(MenuLevel, TallerThanTheWorkAreaIsCutAndPlacedBesideItsAnchor) {
  MenuLevelInput in;
  in.separators.assign(80, false);
  in.maxTextWidth = 40;
  in.workAreaHeight = kWork.Height();
  const MenuLevelSize size = SizeMenuLevel(in);
  // 80 items of 20 need 1600 pixels, so the level is cut to the 1000-pixel work area.
  EXPECT_EQ(size.height, 1000);
  EXPECT_TRUE(size.cutToWorkArea);
  const MenuPlacement p = PlaceMenuLevel({200, 500, 260, 520}, kWork, size.width, size.height, 2, false, false, true);
  EXPECT_EQ(p.y, 0);
  // A cut level opens at the top of the work area, one pixel right of its anchor: 260 + 1.
  EXPECT_EQ(p.x, 261);
  const TRect area = MenuItemsArea(size, nullptr);
  // LastSliceFirstIndex picks the start whose slice ends on the last item, so scrolling to the end
  // shows that item.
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
  // Worked cases: 1250 + 150 passes 1280, so x = 1280 - 150. With the anchor in the upper half and
  // no room below, the level moves beside it (x 121, y 1000 - 700) and moved is set. In the lower
  // half it opens above: y = 900 - 300. A submenu opens at its item's right + 1 and 2 above the
  // item's top, or at 1100 - 150 - 1 when the right side lacks room.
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
  // Index -1 means no selection. +1 steps down and -1 steps up, skipping false entries and
  // wrapping at both ends. With nothing selectable, or no items, the result is -1.
  EXPECT_EQ(NextSelectable(menu, -1, +1), 0);
  EXPECT_EQ(NextSelectable(menu, 1, +1), 3);
  EXPECT_EQ(NextSelectable(menu, 3, +1), 0);  // Down on the last wraps to the first
  EXPECT_EQ(NextSelectable(menu, 0, -1), 3);  // Up on the first wraps to the last
  EXPECT_EQ(NextSelectable(menu, -1, -1), 3);
  EXPECT_EQ(NextSelectable({false, true}, -1, +1), 1);  // a leading separator is skipped
  EXPECT_EQ(NextSelectable({false, false}, -1, +1), -1);
  EXPECT_EQ(NextSelectable({}, -1, +1), -1);
}

// A level with a separator, an item, a disabled item, an item with
// sub-items, a separator and a last item.
TEST(MenuKeys, EachKeyActsOnTheDeepestLevel) {
  // Indices: 0 separator, 1 One, 2 Disabled, 3 More with a sub-item, 4 separator, 5 Last.
  TskMenuItem menu;
  menu.Add(u"-");
  menu.Add(u"&One");
  menu.Add(u"&Disabled").Enabled = false;
  menu.Add(u"&More").Add(u"Sub &A");
  menu.Add(u"-");
  menu.Add(u"&Last");
  std::vector<const TskMenuItem*> items;
  for (int i = 0; i < menu.Count(); ++i) items.push_back(&menu[i]);
  struct Case {
    const char* name;
    int current;
    bool submenu;
    unsigned key;
    MenuKeyAction action;
    int item;
  };
  using A = MenuKeyAction;
  // An accelerator chooses its item even when that item is disabled, and it wins over navigation
  // keys. Enter clicks the current item only if that index exists. Right clicks only an item with
  // sub-items. Up and Down step over separators and the disabled item and wrap, so Down from 5
  // lands on 1. Escape and Left close just a submenu level; in the top level, Escape closes the
  // menu and Left does nothing.
  const Case cases[] = {
      {"accelerator", -1, false, 'L', A::Choose, 5},
      {"accelerator of a disabled item", 1, false, 'D', A::Choose, 2},
      {"accelerator before navigation", 1, true, 'M', A::Choose, 3},
      {"no such accelerator", 1, false, 'Q', A::None, -1},
      {"Enter on the current item", 1, false, kMenuKeyReturn, A::Click, 1},
      {"Enter with none current", -1, false, kMenuKeyReturn, A::None, -1},
      {"Enter with a current item gone", 9, false, kMenuKeyReturn, A::None, -1},
      {"Right on an item with sub-items", 3, false, kMenuKeyRight, A::Click, 3},
      {"Right on a plain item", 1, false, kMenuKeyRight, A::None, -1},
      {"Down skips the disabled item", 1, false, kMenuKeyDown, A::Select, 3},
      {"Down from none", -1, false, kMenuKeyDown, A::Select, 1},
      {"Down from the last wraps", 5, false, kMenuKeyDown, A::Select, 1},
      {"Up from the first wraps", 1, false, kMenuKeyUp, A::Select, 5},
      {"Escape in a submenu", 0, true, kMenuKeyEscape, A::CloseLevel, -1},
      {"Escape in the top level", 1, false, kMenuKeyEscape, A::CloseMenu, -1},
      {"Left in a submenu", 0, true, kMenuKeyLeft, A::CloseLevel, -1},
      {"Left in the top level", 1, false, kMenuKeyLeft, A::None, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MenuKeyStep step = MenuKeyStepFor(items, c.current, c.submenu, c.key);
    EXPECT_EQ(step.action, c.action);
    EXPECT_EQ(step.item, c.item);
  }
  EXPECT_EQ(MenuKeyStepFor({}, -1, false, kMenuKeyDown).action, A::None);
}

TEST(MenuKeys, ScrollingSelectionBringsTheItemIntoTheSlice) {
  const std::vector<int> heights(8, 20);
  // The area is 80 high: 10 and 10 for the scroll areas leave 60, room for three items of 20.
  const TRect area{2, 2, 100, 2 + 10 + 60 + 10};  // three items between the scroll areas
  // ScrollToShow takes the slice's first index and the wanted item, and returns the new first
  // index. Item 3 from first 0 needs first 1. Item 7 brings the last slice, 5..7. Item -1 leaves
  // the slice where it is.
  EXPECT_EQ(ScrollToShow(heights, area, 0, 2), 0);
  EXPECT_EQ(ScrollToShow(heights, area, 0, 3), 1);  // Down past the slice's edge scrolls one
  EXPECT_EQ(ScrollToShow(heights, area, 0, 7), 5);  // Up from the first wraps to the last slice
  EXPECT_EQ(ScrollToShow(heights, area, 5, 0), 0);  // Down from the last wraps to the first
  EXPECT_EQ(ScrollToShow(heights, area, 4, 3), 3);
  EXPECT_EQ(ScrollToShow(heights, area, 2, -1), 2);
}

TEST(MenuLevel, LastSliceEndsOnTheLastItemWhateverTheItemsAreaTop) {
  // A skinned level whose items area starts 30 pixels down: counting down to
  // a fixed 10 would take the fourth item from the end, which then no longer
  // fits, and the last item would never be shown.
  const std::vector<int> heights{20, 20, 20, 20, 20, 20};
  // 65 pixels lie between the scroll areas, so three items of 20 fit and the last slice starts at
  // 6 - 3 = 3.
  const TRect area{4, 30, 100, 30 + 10 + 65 + 10};
  const int first = LastSliceFirstIndex(heights, area);
  const MenuSlice slice = LayoutMenuItems(heights, area, first, true);
  EXPECT_EQ(first, 3);
  EXPECT_TRUE(slice.shown[5]);
  EXPECT_EQ(first + slice.visibleCount, 6);
  // Out-of-range starts show nothing rather than reading past the items.
  EXPECT_EQ(LayoutMenuItems(heights, area, -3, true).visibleCount, 3);
  EXPECT_EQ(LayoutMenuItems(heights, area, 9, true).visibleCount, 0);
}

TEST(MenuMouse, ItemsAndScrollAreasUnderThePointer) {
  // Items start at y 12: item 0 spans 12..32, the 4-pixel separator spans 32..36 as item 1, and
  // item 2 starts at 36.
  const std::vector<int> heights{20, 4, 20, 20, 20};
  const TRect area{2, 2, 98, 2 + 10 + 44 + 10};
  const MenuSlice slice = LayoutMenuItems(heights, area, 0, true);
  struct Case {
    TPoint p;
    int item;
  };
  // x 1 and 98 fall outside the area's columns 2..97. y 5 is in the upper scroll area, and y 60
  // lies past the 44 pixels of item space. Each of these gives -1.
  const Case cases[] = {{{50, 12}, 0}, {{50, 31}, 0},  {{50, 32}, 1}, {{50, 36}, 2},
                        {{1, 20}, -1}, {{98, 20}, -1}, {{50, 5}, -1}, {{50, 60}, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.p.X) + "," + std::to_string(c.p.Y));
    EXPECT_EQ(MenuItemAt(slice, c.p), c.item);
  }
  // ScrollDirectionAt gives 1 over the upper scroll area when its third argument is true, and 2
  // over the lower one up to Bottom - 1. It gives 0 outside them and over items.
  EXPECT_EQ(ScrollDirectionAt(area, {50, 5}, true, true), 1);
  EXPECT_EQ(ScrollDirectionAt(area, {50, 5}, false, true), 0);  // nothing above to scroll to
  EXPECT_EQ(ScrollDirectionAt(area, {50, area.Bottom - 1}, false, true), 2);
  EXPECT_EQ(ScrollDirectionAt(area, {50, area.Bottom}, false, true), 0);
  EXPECT_EQ(ScrollDirectionAt(area, {50, 30}, true, true), 0);
}

TEST(MenuLooks, AnimationFramesMorphStepsAndImagePlaces) {
  // Strip taller than the item: parts stacked; otherwise side by side.
  EXPECT_EQ(AnimationFrameRect({0, 40, 48, 100}, {0, 0, 48, 20}, 3, 2), (TRect{0, 60, 48, 80}));
  // Frames count from 1. The 60-row strip stacks three 20-row frames, so frame 2 is rows 60..80.
  // The 60-wide strip, as high as the item, holds four 15-wide frames side by side, so frame 4 is
  // 55..70. Frame 0, a frame past the count and a count of 0 all give an empty rect.
  EXPECT_EQ(AnimationFrameRect({10, 0, 70, 20}, {0, 0, 48, 20}, 4, 4), (TRect{55, 0, 70, 20}));
  EXPECT_TRUE(AnimationFrameRect({0, 40, 48, 100}, {0, 0, 48, 20}, 3, 0).IsEmpty());
  EXPECT_TRUE(AnimationFrameRect({0, 40, 48, 100}, {0, 0, 48, 20}, 3, 4).IsEmpty());
  EXPECT_TRUE(AnimationFrameRect({0, 40, 48, 100}, {0, 0, 48, 20}, 0, 1).IsEmpty());
  double f = 0;
  for (int i = 0; i < 5; ++i) f = MorphStep(f, true);
  EXPECT_EQ(f, 1.0);  // five steps reach the end exactly, so the morph stops
  for (int i = 0; i < 5; ++i) f = MorphStep(f, false);
  EXPECT_EQ(f, 0.0);  // and back to the normal look exactly, or the morph timer would run for ever
  // Centring an 8 x 12 image in a 20 x 20 place gives 10 + 6, 10 + 4. An image larger than its
  // place is pinned to the place's corner.
  EXPECT_EQ(PlaceCentered({10, 10, 30, 30}, 8, 12), (TPoint{16, 14}));
  EXPECT_EQ(PlaceCentered({10, 10, 16, 16}, 12, 12), (TPoint{10, 10}));  // never left of or above its place
  EXPECT_EQ(MenuGlyphWidth(0), 19);
  EXPECT_EQ(MenuGlyphWidth(16), 21);
  // The text area's right edge moves with the item's growth over its skin rect: 40 + (150 - 48) =
  // 142.
  EXPECT_EQ(SkinnedTextArea({8, 0, 40, 20}, {0, 0, 48, 20}, 150), (TRect{8, 0, 142, 20}));
}

// --- the item tree -------------------------------------------------------------

TEST(MenuItems, AcceleratorsAreTheLetterAfterASingleAmpersand) {
  struct Case {
    std::u16string caption;
    char16_t accelerator;
  };
  // The accelerator is upper-cased. A doubled && is a literal ampersand and is passed over, and a
  // trailing & has no letter after it.
  const Case cases[] = {{u"Mi&nimize", u'N'}, {u"&Close", u'C'}, {u"Ro&llUp", u'L'}, {u"A&&B &c", u'C'},
                        {u"&&", 0},           {u"Plain", 0},     {u"End&", 0},       {u"&1 One", u'1'}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.caption.begin(), c.caption.end()));
    EXPECT_EQ(MenuAccelerator(c.caption), c.accelerator);
  }
  EXPECT_TRUE(IsMenuAccelerator(u"Mi&nimize", 'N'));
  EXPECT_FALSE(IsMenuAccelerator(u"Mi&nimize", 'M'));
  EXPECT_FALSE(IsMenuAccelerator(u"Plain", 0));
}

TEST(MenuItems, SeparatorReductionHidesLeadingTrailingAndDoubledLines) {
  struct Case {
    const char* name;
    std::vector<const char16_t*> captions;
    std::vector<bool> hidden;  // by the application
    std::vector<bool> shown;
  };
  // Separators at the start or end are hidden. Of two adjacent separators only the first stays. An
  // item hidden by the application counts as absent, so the line after it goes too.
  const Case cases[] = {
      {"leading and trailing", {u"-", u"A", u"-"}, {}, {false, true, false}},
      {"doubled", {u"A", u"-", u"-", u"B"}, {}, {true, true, false, true}},
      {"a hidden item between two lines",
       {u"A", u"-", u"X", u"-", u"B"},
       {false, false, true},
       {true, true, false, false, true}},
      {"only lines", {u"-", u"-"}, {}, {false, false}},
      {"nothing to reduce", {u"A", u"-", u"B"}, {}, {true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TskMenuItem menu;
    for (size_t i = 0; i < c.captions.size(); ++i) {
      TskMenuItem& item = menu.Add(c.captions[i]);
      if (i < c.hidden.size() && c.hidden[i]) item.Visible = false;
    }
    EXPECT_EQ(ReducedSeparators(menu), c.shown);
  }
}

TEST(MenuItems, TreeKeepsParentsAndInsertsAtClampedPlaces) {
  TskMenuImageList images;
  TskMenuItem root;
  root.Images = &images;
  // Insert clamps its index to the ends: -5 goes first and 99 goes last.
  TskMenuItem& b = root.Add(u"B", "b");
  root.Insert(-5, std::make_unique<TskMenuItem>(u"A", "a"));
  root.Insert(99, std::make_unique<TskMenuItem>(u"C", "c"));
  TskMenuItem& sub = b.Add(u"B1");
  EXPECT_EQ(root.Count(), 3);
  EXPECT_EQ(root[0].Name, "a");
  EXPECT_EQ(root.IndexOfName("c"), 2);
  EXPECT_EQ(root.IndexOfName("none"), -1);
  EXPECT_EQ(sub.Parent(), &b);
  EXPECT_EQ(sub.RootImages(), &images);
  root.Delete(7);  // ignored
  root.Delete(0);
  EXPECT_EQ(root[0].Name, "b");
  // A disabled item whose caption starts with '-' but is longer is a title, not a separator. A
  // lone "-" is a separator and cannot be selected.
  TskMenuItem title(u"-Tools-");
  title.Enabled = false;
  EXPECT_TRUE(title.IsTitle());
  EXPECT_FALSE(title.IsSeparator());
  EXPECT_FALSE(TskMenuItem(u"-").Selectable());
}

// --- the frame's menus ---------------------------------------------------------

std::string Describe(const TskMenuItem& menu) {
  // Joins captions with " | " and adds each shortcut in brackets when there is one, so a whole
  // level compares as one string.
  std::string out;
  for (int i = 0; i < menu.Count(); ++i) {
    if (!out.empty()) out += " | ";
    out += std::string(menu[i].Caption.begin(), menu[i].Caption.end());
    if (!menu[i].ShortCut.empty()) out += " [" + std::string(menu[i].ShortCut.begin(), menu[i].ShortCut.end()) + "]";
  }
  return out;
}

MenuTextSource BuiltinTexts() {
  return [](std::string_view key) { return PortableMenuText(nullptr, key); };
}

TEST(SystemMenu, ItemsFollowTheWindowState) {
  struct Case {
    const char* name;
    SystemMenuState state;
    const char* items;
  };
  SystemMenuState calc;  // the calculator: minimize and roll up, no maximize
  calc.canMaximize = false;
  SystemMenuState rolled = calc;
  rolled.rolledUp = true;
  SystemMenuState maximized;
  maximized.maximized = true;
  SystemMenuState minimized;
  minimized.minimized = true;
  SystemMenuState tray = calc;
  tray.canMinimizeToTray = true;
  SystemMenuState closeOnly;
  closeOnly.canMinimize = closeOnly.canMaximize = closeOnly.canRollUp = false;
  SystemMenuState mdi = maximized;
  mdi.mdiChild = true;
  // Rolled up, Restore takes RollUp's place; maximized or minimized, Restore joins the size items.
  // A window that can only close gets Close alone, with no separator. A maximized MDI child loses
  // RollUp and closes with Ctrl+F4.
  const Case cases[] = {
      {"calculator", calc, "Mi&nimize | Ro&llUp | - | &Close [Alt+F4]"},
      {"calculator rolled up", rolled, "Mi&nimize | &Restore | - | &Close [Alt+F4]"},
      {"maximized", maximized, "Mi&nimize | &Restore | Ro&llUp | - | &Close [Alt+F4]"},
      {"minimized", minimized, "Ma&ximize | &Restore | - | &Close [Alt+F4]"},
      {"tray icon", tray, "Mi&nimize | Ro&llUp | Minimize to &Tray | - | &Close [Alt+F4]"},
      {"close only", closeOnly, "&Close [Alt+F4]"},
      {"maximized MDI child", mdi, "Mi&nimize | &Restore | - | &Close [Ctrl+F4]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TskMenuItem menu;
    // This stale item must be gone afterwards, so BuildSystemMenu rebuilds the level rather than
    // appending to it.
    menu.Add(u"left over from the last build");
    BuildSystemMenu(menu, c.state, BuiltinTexts(), nullptr);
    EXPECT_EQ(Describe(menu), c.items);
  }
}

TEST(SystemMenu, ItemsRunTheirCommandsAndCarryTheFrameNames) {
  SystemMenuState s;
  s.maximized = true;
  s.canMinimizeToTray = true;
  s.alwaysMinimizeToTray = true;
  std::vector<SystemMenuCommand> ran;
  TskMenuItem menu;
  BuildSystemMenu(menu, s, BuiltinTexts(), [&ran](SystemMenuCommand c) { ran.push_back(c); });
  std::string names;
  for (int i = 0; i < menu.Count(); ++i) {
    names += menu[i].Name + " ";
    menu[i].Click();
  }
  EXPECT_EQ(names, "SKF_MINITEM SKF_RESTORE SKF_ROLLUP SKF_MINTOTRAY  SKF_CLOSE ");
  // alwaysMinimizeToTray makes the Minimize item run MinimizeToTray too. The separator has an
  // empty name and clicking it runs nothing, so six clicks give five commands.
  const std::vector<SystemMenuCommand> expected{SystemMenuCommand::MinimizeToTray, SystemMenuCommand::Restore,
                                                SystemMenuCommand::RollUp, SystemMenuCommand::MinimizeToTray,
                                                SystemMenuCommand::Close};
  EXPECT_EQ(ran, expected);

  SystemMenuState r;
  r.rolledUp = true;
  // Restore rolls down a rolled-up window even when it is also maximized, but not when it is
  // minimized.
  EXPECT_TRUE(RestoreRollsDown(r));
  r.maximized = true;
  EXPECT_TRUE(RestoreRollsDown(r));
  r.maximized = false;
  r.minimized = true;
  EXPECT_FALSE(RestoreRollsDown(r));
}

TEST(SystemMenu, CaptionsComeFromTheSkinsResourceStrings) {
  TskResourceStrData strings;
  strings.SetResStrings({"mi_closecaption=Sch&liessen", "MI_MINCAPTION=Mi&n"});
  SystemMenuState s;
  s.canMaximize = false;
  TskMenuItem menu;
  // Both the lower-case and the upper-case key spellings are found. The roll-up key is absent from
  // the strings, so its item stays with an empty caption.
  BuildSystemMenu(
      menu, s, [&strings](std::string_view key) { return PortableMenuText(&strings, key); }, nullptr);
  // A key the strings lack gives an empty caption, as the lookup does.
  EXPECT_EQ(Describe(menu), "Mi&n |  | - | Sch&liessen [Alt+F4]");
}

TEST(SystemMenu, MergedIntoTheApplicationsMenuAndTrayMenu) {
  SystemMenuState s;
  s.maximized = true;
  TskMenuItem menu;
  menu.Add(u"&About", "about");
  // Merging puts the frame's size items before the application's items and Close after them, with
  // no separator.
  MergeSystemMenu(menu, s, BuiltinTexts(), nullptr);
  EXPECT_EQ(Describe(menu), "Mi&nimize | &Restore | Ro&llUp | &About | &Close [Alt+F4]");
  s.maximized = false;
  s.canMaximize = true;
  MergeSystemMenu(menu, s, BuiltinTexts(), nullptr);  // a second merge replaces the frame's items
  EXPECT_EQ(Describe(menu), "Mi&nimize | Ma&ximize | Ro&llUp | &About | &Close [Alt+F4]");

  TskMenuItem trayMenu;
  std::vector<SystemMenuCommand> ran;
  BuildTrayMenu(trayMenu, BuiltinTexts(), [&ran](SystemMenuCommand c) { ran.push_back(c); });
  // The tray menu uses its own TRAY_ names, and its Close runs TrayClose rather than Close.
  EXPECT_EQ(Describe(trayMenu), "&Restore | - | &Close [Alt+F4]");
  EXPECT_EQ(trayMenu[0].Name, "TRAY_SKF_RESTORE");
  trayMenu[2].Click();
  EXPECT_EQ(ran, std::vector<SystemMenuCommand>{SystemMenuCommand::TrayClose});
}

// --- composition ---------------------------------------------------------------

void Fill(PixelBuffer& b, const TRect& r, uint8_t v) {
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) b.At(x, y)[0] = b.At(x, y)[1] = b.At(x, y)[2] = v;
}

int Gray(const PixelBuffer& b, int x, int y) { return b.At(x, y)[0]; }

TEST(MenuCompose, BackgroundKeepsTheCornersAndFillsTheItemsArea) {
  // A 12x12 popup picture: corners 10, edges 20, items area (3,3,9,9) 30.
  PixelBuffer picture(12, 12);
  Fill(picture, {0, 0, 12, 12}, 20);
  for (const TRect& c : {TRect{0, 0, 3, 3}, TRect{9, 0, 12, 3}, TRect{0, 9, 3, 12}, TRect{9, 9, 12, 12}})
    Fill(picture, c, 10);
  Fill(picture, {3, 3, 9, 9}, 30);
  TskDataSkinPopupWindow popup;
  popup.LeftTopPoint = {3, 3};
  popup.RightTopPoint = {9, 3};
  popup.LeftBottomPoint = {3, 9};
  popup.RightBottomPoint = {9, 9};
  popup.ItemsRect = {3, 3, 9, 9};
  popup.StretchEffect = true;
  // The 40 x 30 background must keep each 3 x 3 corner in place, stretch the edges and fill the
  // middle from the items area, as the sampled points below show.
  const PixelBuffer bg = ComposePopupBackground(picture, popup, 40, 30);
  ASSERT_EQ(bg.Width, 40);
  ASSERT_EQ(bg.Height, 30);
  struct Case {
    int x, y, gray;
  };
  const Case cases[] = {{0, 0, 10},  {39, 0, 10},  {0, 29, 10},  {39, 29, 10}, {20, 1, 20},
                        {1, 15, 20}, {38, 15, 20}, {20, 28, 20}, {3, 3, 30},   {36, 26, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(Gray(bg, c.x, c.y), c.gray);
  }
  // The shape: a mask with the corner pixels cut away.
  PixelBuffer mask(12, 12);
  // This one white corner pixel is the only part cut from the region scaled to 40 x 30. An empty
  // mask gives no region at all.
  Fill(mask, {0, 0, 1, 1}, 255);
  const std::vector<TRect> rects = PopupRegionRects(mask, popup, 12, 12, 40, 30);
  auto inside = [&rects](int x, int y) {
    for (const TRect& r : rects)
      if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) return true;
    return false;
  };
  EXPECT_FALSE(inside(0, 0));
  EXPECT_TRUE(inside(1, 0));
  EXPECT_TRUE(inside(39, 29));
  EXPECT_TRUE(inside(20, 15));
  EXPECT_TRUE(PopupRegionRects(PixelBuffer(), popup, 12, 12, 40, 30).empty());
}

TEST(MenuCompose, ItemsAreaIsTiledOrStretchedByTheStretchType) {
  // The 6x6 items area at (3, 3) of a 12x12 picture carries its own column in
  // blue and its row in green; a 40x30 window has a 34x24 middle at (3, 3).
  PixelBuffer picture(12, 12);
  for (int y = 3; y < 9; ++y)
    for (int x = 3; x < 9; ++x) {
      picture.At(x, y)[0] = static_cast<uint8_t>(x - 3);
      picture.At(x, y)[1] = static_cast<uint8_t>(y - 3);
    }
  TskDataSkinPopupWindow popup;
  popup.LeftTopPoint = {3, 3};
  popup.RightTopPoint = {9, 3};
  popup.LeftBottomPoint = {3, 9};
  popup.RightBottomPoint = {9, 9};
  popup.ItemsRect = {3, 3, 9, 9};
  struct Case {
    const char* name;
    bool stretch;
    TStretchType type;
    int mx, my;       // a point of the middle
    int column, row;  // the items-area pixel it shows
  };
  // Tiled, the pattern repeats every 6 pixels: middle point 7,13 shows 1,1, and 33,23 shows 3,5 in
  // the cut last tile. Fully stretched, 34 x 24 maps onto 6 x 6, so 17,12 shows 17 * 6 / 34 = 3
  // and 12 * 6 / 24 = 3.
  const Case cases[] = {
      {"tiled", false, stFull, 7, 13, 1, 1},
      {"tiled, last cut tile", false, stFull, 33, 23, 3, 5},
      {"full", true, stFull, 17, 12, 3, 3},
      {"full, far corner", true, stFull, 33, 23, 5, 5},
      {"columns stretched", true, stHorz, 7, 12, 1, 3},
      {"rows stretched", true, stVert, 17, 13, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    popup.StretchEffect = c.stretch;
    popup.StretchType = c.type;
    const PixelBuffer bg = ComposePopupBackground(picture, popup, 40, 30);
    ASSERT_EQ(bg.Width, 40);
    EXPECT_EQ(bg.At(3 + c.mx, 3 + c.my)[0], c.column);
    EXPECT_EQ(bg.At(3 + c.mx, 3 + c.my)[1], c.row);
  }
}

TEST(MenuCompose, ItemImagesKeepTheirEndsAndMorph) {
  // Item picture 10x4: normal row block 0..2 (ends 50, middle 60), active 2..4 (ends 150, middle 160).
  PixelBuffer picture(10, 4);
  Fill(picture, {0, 0, 10, 2}, 60);
  Fill(picture, {0, 0, 2, 2}, 50);
  Fill(picture, {8, 0, 10, 2}, 50);
  Fill(picture, {0, 2, 10, 4}, 160);
  Fill(picture, {0, 2, 2, 4}, 150);
  Fill(picture, {8, 2, 10, 4}, 150);
  TskDataSkinMenuItem data("MENUITEM");
  data.SkinRect = {0, 0, 10, 2};
  data.ActiveSkinRect = {0, 2, 10, 4};
  data.ItemLeftOffset = data.ItemRightOffset = 2;
  data.StretchEffect = data.InActiveStretchEffect = true;
  data.DividerRect = {0, 0, 10, 2};
  data.DividerLeftOffset = data.DividerRightOffset = 2;
  MenuItemLook look;
  // With 2-pixel ends kept on a 30-wide item, columns 0 and 29 show the end colour 50 and the
  // stretched middle shows 60.
  PixelBuffer normal = ComposeMenuItem(picture, data, 30, 2, look, true);
  EXPECT_EQ(Gray(normal, 0, 0), 50);
  EXPECT_EQ(Gray(normal, 15, 1), 60);
  EXPECT_EQ(Gray(normal, 29, 1), 50);
  look.active = true;
  PixelBuffer active = ComposeMenuItem(picture, data, 30, 2, look, true);
  EXPECT_EQ(Gray(active, 15, 0), 160);
  EXPECT_EQ(Gray(active, 28, 0), 150);
  data.Morphing = true;
  look.morph = 0.5;
  // With Morphing on, a morph of 0.5 blends the middles 60 and 160 half and half to 110. With the
  // last argument false, the active image is used unblended.
  EXPECT_EQ(Gray(ComposeMenuItem(picture, data, 30, 2, look, true), 15, 0), 110);
  EXPECT_EQ(Gray(ComposeMenuItem(picture, data, 30, 2, look, false), 15, 0), 160);  // no effects: no blend
  // Taller items stretch the rows.
  EXPECT_EQ(ComposeMenuItem(picture, data, 30, 7, MenuItemLook{}, true).Height, 7);
  EXPECT_EQ(Gray(ComposeMenuDivider(picture, data, 30), 29, 0), 50);
  // Skin marks leave out the colour of their bottom-left pixel.
  PixelBuffer mark(3, 3);
  Fill(mark, {1, 0, 2, 3}, 200);
  PixelBuffer target(5, 5);
  Fill(target, {0, 0, 5, 5}, 7);
  // The mark's pixel at 0,0 matches its bottom-left colour, so the target keeps 7 there; the
  // mark's middle column paints 200.
  DrawTransparent(mark, {0, 0, 3, 3}, target, 3, 3);
  EXPECT_EQ(Gray(target, 3, 3), 7);
  EXPECT_EQ(Gray(target, 4, 4), 200);
  DrawTransparent(mark, {-4, -4, 90, 90}, target, -1, -1);  // clipped, no read past either buffer
}

}  // namespace
}  // namespace numbrook
