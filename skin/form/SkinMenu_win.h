#pragma once
// The skinned menu engine: every menu a skinned frame opens is a cascade of
// borderless popup windows of our own, one per open level, each holding one
// item object per visible menu item. Levels are drawn from the skin's popup
// window and menu-item data, or in a built-in plain look without them.
//
// Messages the engine sends (platform/WindowMessages.h): kSkinMenusClosed
// when its menus closed, to the form and to the control that opened them;
// kSkinMenuCommandDone after a command ran, to that control.
#include "platform/Windows_win.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Handles_win.h"
#include "platform/WindowMessages.h"
#include "skin/data/PixelBuffer.h"
#include "skin/form/MenuLayout.h"
#include "skin/form/MenuModel.h"

namespace numbrook {

class TskSkinData;
class TskDataSkinPopupWindow;
class TskDataSkinMenuItem;
class TskSkinMenu;
class TskSkinPopupWindow;

struct MenuFont {
  std::string name = "Arial";
  int height = 14;
  TFontStyles style;
  int charSet = 1;  // DEFAULT_CHARSET
};

// One shown menu item of a level.
class TskSkinMenuItem {
 public:
  TskSkinMenuItem(TskSkinPopupWindow& window, TskMenuItem& item, const TskDataSkinMenuItem* data);
  TskSkinMenuItem(const TskSkinMenuItem&) = delete;
  TskSkinMenuItem& operator=(const TskSkinMenuItem&) = delete;

  // The morph has a step left: towards the active look while highlighted or
  // with its submenu open, towards the normal look otherwise.
  bool MorphRunning() const;

  void Enter(bool keyboard);
  void Leave();
  void Click();
  // Draws the item at its Rect into `dc` (the window's or its off-screen one).
  void Draw(HDC dc);
  // Redraws the item on its window, or starts its morph or animation.
  void Changed();

  bool Animates() const;
  bool Morphs() const;
  bool HasSubItems() const { return MenuItem.Count() > 0; }

  TskSkinPopupWindow& Window;
  TskMenuItem& MenuItem;
  const TskDataSkinMenuItem* Data;  // none: the plain look
  const PixelBuffer* Picture = nullptr;
  TRect Rect;
  bool Shown = true;
  bool Active = false;
  bool SubMenuOpen = false;
  bool KeyboardSelected = false;
  double MorphFactor = 0;
  int Frame = 0;

 private:
  void DrawPlain(HDC dc, PixelBuffer& pixels);
  void DrawSkinned(HDC dc, PixelBuffer& pixels);
  TRect SkinRect_, ActiveSkinRect_;  // emptied when the item picture is missing
};

// One open menu level: a borderless topmost popup that never activates.
class TskSkinPopupWindow {
 public:
  TskSkinPopupWindow(TskSkinMenu& engine, const TskDataSkinPopupWindow* popupData);
  ~TskSkinPopupWindow();
  TskSkinPopupWindow(const TskSkinPopupWindow&) = delete;
  TskSkinPopupWindow& operator=(const TskSkinPopupWindow&) = delete;

  void ShowAt(const TRect& anchor, TskMenuItem& parent, bool popupUp, bool submenu, int firstIndex);
  // Stops the timers and destroys the window; the object stays usable.
  void Hide();
  // A key pressed while the menu is open (only the deepest level gets it).
  void MenuKey(unsigned key);
  // The hover step at a point in window coordinates (mouse timer, release).
  void HoverAt(TPoint p);
  void MouseUp(TPoint p, bool leftButton);
  void LayoutItems();
  void RedrawItem(TskSkinMenuItem& item);
  void RedrawScrollAreas();
  void Repaint();
  void StartMorph(UINT interval);
  // Scrolls by one item (-1 up, +1 down) when possible; false at the end.
  bool ScrollBy(int step);
  // Makes an item current (scrolling it into view), leaving the old one.
  void SelectItem(int index, bool keyboard);
  // Its place among the engine's open levels, -1 once closed.
  int Level() const;

  HWND Handle() const { return hwnd_; }
  HFONT Font() const { return font_.Get(); }
  bool Skinned() const { return PopupData != nullptr; }
  bool EffectsEnabled() const;
  const PixelBuffer* ItemPicture() const { return itemPicture_; }
  // The skinned window background once painted (items drawn transparent
  // show it), or null.
  const PixelBuffer* Background() const { return background_.Empty() ? nullptr : &background_; }

  TskSkinMenu& Engine;
  const TskDataSkinPopupWindow* PopupData;  // none: the plain look
  const TskDataSkinMenuItem* ItemData = nullptr;
  std::vector<std::unique_ptr<TskSkinMenuItem>> Items;
  int Current = -1, Previous = -1;
  bool Scrolling = false;
  int ScrollDirection = 0;  // 0 none, 1 up, 2 down
  int FirstVisible = 0, VisibleCount = 0;
  TRect ItemsArea;
  int GlyphWidth = 19;
  bool HasImages = false;
  TPoint Position;  // on the screen
  int Width = 0, Height = 0;
  std::u16string HintText;

 private:
  static LRESULT CALLBACK WindowProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  void OnPaint();
  void OnTimer(UINT_PTR id);
  void OnMouseTick();
  void OnMorphTick();
  void OnAutoScrollTick();
  void OnFadeTick();
  void StartAutoScroll();
  void StopAutoScroll();
  void Build(TskMenuItem& parent, int firstIndex);
  void MakeItemFont();
  void MakeItems(TskMenuItem& parent, int firstIndex);
  int WidestItemText() const;
  void SizeLevel();
  void MakeShape();
  void Paint(HDC dc);
  void PaintPlainBackground(HDC dc);
  void PaintScrollAreas(HDC dc);
  PixelBuffer ScrollAreaFill(const TRect& r) const;

  HWND hwnd_ = nullptr;
  UniqueFont font_;
  UniqueRegion region_;
  std::vector<PixelBuffer> pictures_;  // the skin's numbered pictures
  const PixelBuffer* picture_ = nullptr;
  const PixelBuffer* mask_ = nullptr;
  const PixelBuffer* itemPicture_ = nullptr;
  PixelBuffer background_;
  std::vector<int> itemHeights_;
  bool cutToWorkArea_ = false;
  TskMenuItem* parent_ = nullptr;
  TPoint lastMouse_{-1, -1};
  bool visible_ = false;
  std::unique_ptr<WindowTimer> mouseTimer_, morphTimer_, scrollTimer_, fadeTimer_;
  int fadeAlpha_ = 0;  // the fade-in's last alpha
};

class TskSkinMenu {
 public:
  explicit TskSkinMenu(HWND form);
  ~TskSkinMenu();
  TskSkinMenu(const TskSkinMenu&) = delete;
  TskSkinMenu& operator=(const TskSkinMenu&) = delete;

  // Opens `parent`'s sub-items from `firstIndex` on at the anchor (screen
  // coordinates), below it, or above it with popupUp. Closes what was open.
  void ShowMenu(HWND popupControl, TskSkinData* skinData, bool popupUp, TskMenuItem& parent, const TRect& anchor,
                int firstIndex);
  void OpenLevel(const TRect& anchor, TskMenuItem& parent, bool popupUp, bool submenu, int firstIndex);
  void ItemAction(TskSkinPopupWindow& window, TskSkinMenuItem& item, bool keyboard, bool click);
  void CloseFrom(int level);
  void CloseAll();

  bool Visible() const { return visible_; }
  int LevelCount() const { return static_cast<int>(windows_.size()); }
  TskSkinPopupWindow& LevelAt(int i) { return *windows_[static_cast<size_t>(i)]; }
  // The deepest open level, or null.
  TskSkinPopupWindow* Deepest() { return windows_.empty() ? nullptr : windows_.back().get(); }
  int IndexOf(const TskSkinPopupWindow& window) const;
  // Whether a window is one of the open levels.
  bool IsMenuWindow(HWND w) const;
  // Routes a key to the deepest level; false when no menu is open.
  bool MenuKey(unsigned key);

  HWND Form() const { return form_; }
  TskSkinData* SkinData() const { return skinData_; }
  const TRect& WorkArea() const { return workArea_; }
  bool First() const { return first_; }
  TskSkinMenuItem* WaitingItem() const { return waiting_; }
  void ClearWaitingItem() {
    StopHoverTimer();
    waiting_ = nullptr;
  }
  void StopHoverTimer();

  // --- settings (the frame's) ---
  int DefaultItemHeight = 20;
  MenuFont DefaultItemFont;
  bool UseSkinFont = true;
  bool AlphaBlend = false, AlphaBlendAnimation = false;
  BYTE AlphaBlendValue = 150;
  int MaxMenuItemsInWindow = 0;
  // Called once when the menu closes, then cleared.
  std::function<void()> OnMenuClose;
  // The frame's own items (by name) get drawn glyphs instead of marks.
  enum FrameGlyph {
    kGlyphNone = 0,
    kGlyphClose = 3,
    kGlyphMinimize,
    kGlyphMaximize,
    kGlyphRestore,
    kGlyphRollUp,
    kGlyphMinimizeToTray
  };
  static int FrameGlyphOf(const std::string& name);

 private:
  friend class TskSkinPopupWindow;
  static LRESULT CALLBACK TimerWindowProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam);
  void OnHoverTimer();
  void StartHoverTimer(TskSkinMenuItem& item);
  // Hides the levels from `level` on, without any notice; their objects are
  // freed once the current message is done.
  void DropLevelsFrom(int level);
  void Notify(HWND target, UINT message);

  HWND form_;
  HWND TimerWindow();
  HWND timerWindow_ = nullptr;  // receives the hover timer; made on first use
  std::vector<std::unique_ptr<TskSkinPopupWindow>> windows_;
  std::vector<std::unique_ptr<TskSkinPopupWindow>> closing_;  // freed once their messages are done
  TskSkinMenuItem* waiting_ = nullptr;
  std::unique_ptr<WindowTimer> hoverTimer_;  // on the timer window, made with it
  bool visible_ = false;
  bool first_ = false;
  HWND popupControl_ = nullptr;
  HWND doneControl_ = nullptr;
  TRect workArea_;
  TskSkinData* skinData_ = nullptr;
};

HFONT CreateMenuFont(const MenuFont& font);

}  // namespace numbrook
