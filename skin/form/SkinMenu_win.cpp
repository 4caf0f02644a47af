// The menu engine and its popup windows. Levels are created when opened and
// closed from the deepest; closing hides and destroys a level's window at
// once but frees its objects only once the message that closed it is done
// (a click closes the very window whose message is being handled).
#include "skin/form/SkinMenu_win.h"

#include <windowsx.h>

#include <algorithm>

#include "platform/Layered_win.h"
#include "platform/Monitor_win.h"
#include "skin/data/EffectBmp_win.h"
#include "skin/form/WindowPlacement.h"
#include "skin/data/ResourceStrData.h"
#include "skin/data/SkinData.h"
#include "skin/form/FrameGeometry.h"
#include "skin/form/MenuCompose.h"
#include "skin/form/PixelOps.h"
#include "skin/form/Region_win.h"
#include "skin/form/TextPainter_win.h"

namespace numbrook {
namespace {

constexpr wchar_t kPopupClass[] = L"TskSkinPopupWindow";
constexpr wchar_t kTimerClass[] = L"TskSkinMenuTimer";
// kHoverTimer lives on the engine's message-only window, the other four on each popup window.
// Timer ids only need to be unique per window, so kHoverTimer and kMouseTimer can share the value
// 1.
constexpr UINT_PTR kHoverTimer = 1;
constexpr UINT_PTR kMouseTimer = 1, kMorphTimer = 2, kScrollTimer = 3, kFadeTimer = 4;
// MenuKeyStepFor and MenuKey receive raw virtual-key codes, so the model's key constants must
// equal the system's.
static_assert(kMenuKeyReturn == VK_RETURN && kMenuKeyEscape == VK_ESCAPE && kMenuKeyLeft == VK_LEFT &&
                  kMenuKeyUp == VK_UP && kMenuKeyRight == VK_RIGHT && kMenuKeyDown == VK_DOWN,
              "the menu model's key codes are the system's");

// Registers the popup and timer classes on the first call only; every later call returns at once.
void RegisterClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  WNDCLASSEXW c{};
  c.cbSize = sizeof c;
  // Each window replaces this procedure right after it is created, once its object pointer is
  // stored in GWLP_USERDATA.
  c.lpfnWndProc = DefWindowProcW;  // replaced per window before any message matters
  c.hInstance = GetModuleHandleW(nullptr);
  c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // Save bits: the windows under a menu need no repaint when it closes.
  c.style = CS_SAVEBITS | CS_DROPSHADOW;
  c.lpszClassName = kPopupClass;
  RegisterClassExW(&c);
  WNDCLASSEXW t{};
  t.cbSize = sizeof t;
  t.lpfnWndProc = DefWindowProcW;
  t.hInstance = GetModuleHandleW(nullptr);
  t.lpszClassName = kTimerClass;
  RegisterClassExW(&t);
}

// The shown item under a point, or -1.
int ShownItemAt(const std::vector<std::unique_ptr<TskSkinMenuItem>>& items, TPoint p) {
  // The first match wins. Items scrolled out of view are skipped even though their Rect is kept.
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i]->Shown && InRect(items[i]->Rect, p)) return static_cast<int>(i);
  return -1;
}

// One flag per item, in item order, as NextSelectable expects.
std::vector<bool> SelectableItems(const std::vector<std::unique_ptr<TskSkinMenuItem>>& items) {
  std::vector<bool> out;
  for (const auto& item : items) out.push_back(item->MenuItem.Selectable());
  return out;
}

// A negative index, an index past the end and an empty picture all count as no picture, so skins
// that give -1 fall back to the plain parts.
const PixelBuffer* PictureAt(const std::vector<PixelBuffer>& pictures, int index) {
  if (index < 0 || index >= static_cast<int>(pictures.size()) || pictures[static_cast<size_t>(index)].Empty())
    return nullptr;
  return &pictures[static_cast<size_t>(index)];
}

}  // namespace

// --- engine ------------------------------------------------------------------------------

TskSkinMenu::TskSkinMenu(HWND form) : form_(form) {}

HWND TskSkinMenu::TimerWindow() {
  // A message-only window carries the hover timer and the deferred frees. It
  // is made when a menu first needs it: a window costs start-up time.
  if (!timerWindow_) {
    RegisterClasses();
    timerWindow_ =
        CreateWindowExW(0, kTimerClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (timerWindow_) {
      // The user data is set before the procedure, so TimerWindowProc finds the engine on the
      // first message that reaches it. The hover timer fires 500 ms after it is started.
      SetWindowLongPtrW(timerWindow_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
      SetWindowLongPtrW(timerWindow_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TskSkinMenu::TimerWindowProc));
      hoverTimer_ = std::make_unique<WindowTimer>(timerWindow_, kHoverTimer, 500);
    }
  }
  return timerWindow_;
}

// The hover timer stops first. Then the open levels and the closing ones are destroyed, each
// hiding and destroying its window. The timer window goes last.
TskSkinMenu::~TskSkinMenu() {
  StopHoverTimer();
  windows_.clear();
  closing_.clear();
  if (timerWindow_) DestroyWindow(timerWindow_);
}

// Handles two messages: the hover tick, and the posted request to free closed levels. That request
// only arrives after the message that closed them has returned. Until the user data is set, self
// is null and everything goes to the default procedure.
LRESULT CALLBACK TskSkinMenu::TimerWindowProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<TskSkinMenu*>(GetWindowLongPtrW(w, GWLP_USERDATA));
  if (self && message == WM_TIMER && wParam == kHoverTimer) {
    self->OnHoverTimer();
    return 0;
  }
  if (self && message == kSkinMenuFreeClosedLevels) {
    self->closing_.clear();
    return 0;
  }
  return DefWindowProcW(w, message, wParam, lParam);
}

// Opens a new root level. first_ is true only when no menu was visible, which lets only that level
// fade in. A firstIndex outside the parent opens nothing and leaves visible_ as it was.
void TskSkinMenu::ShowMenu(HWND popupControl, TskSkinData* skinData, bool popupUp, TskMenuItem& parent,
                           const TRect& anchor, int firstIndex) {
  // Levels still open go without a close notice: the menu carries on.
  DropLevelsFrom(0);
  ClearWaitingItem();
  first_ = !visible_;
  popupControl_ = popupControl;
  // The work area of the form's monitor is taken once per menu and used to place and size every
  // level.
  const RECT work = MonitorArea(form_, false);
  workArea_ = {work.left, work.top, work.right, work.bottom};
  skinData_ = skinData;
  if (firstIndex >= 0 && firstIndex < parent.Count()) {
    visible_ = true;
    OpenLevel(anchor, parent, popupUp, false, firstIndex);
  }
  first_ = false;
}

// The popup skin is used only when skin data exists and is not empty. The window is pushed before
// ShowAt, so Level() already finds it when ShowAt enters the first item.
void TskSkinMenu::OpenLevel(const TRect& anchor, TskMenuItem& parent, bool popupUp, bool submenu, int firstIndex) {
  const TskDataSkinPopupWindow* popup = skinData_ && !skinData_->Empty() ? &skinData_->PopupWindow : nullptr;
  windows_.push_back(std::make_unique<TskSkinPopupWindow>(*this, popup));
  windows_.back()->ShowAt(anchor, parent, popupUp, submenu, firstIndex);
}

int TskSkinMenu::IndexOf(const TskSkinPopupWindow& window) const {
  for (size_t i = 0; i < windows_.size(); ++i)
    if (windows_[i].get() == &window) return static_cast<int>(i);
  return -1;
}

// Only open levels count; closing levels have already been hidden and destroyed.
bool TskSkinMenu::IsMenuWindow(HWND w) const {
  for (const auto& level : windows_)
    if (level->Handle() == w) return true;
  return false;
}

// Keys go to the deepest open level. The result is false when no level is open, so the caller can
// leave the key alone.
bool TskSkinMenu::MenuKey(unsigned key) {
  TskSkinPopupWindow* deepest = Deepest();
  if (!deepest) return false;
  deepest->MenuKey(key);
  return true;
}

void TskSkinMenu::StopHoverTimer() {
  if (hoverTimer_) hoverTimer_->Stop();
}

// Remembers the item and restarts the 500 ms timer. If the timer window cannot be made, the item
// is still remembered but never opens by hovering.
void TskSkinMenu::StartHoverTimer(TskSkinMenuItem& item) {
  waiting_ = &item;
  if (TimerWindow()) hoverTimer_->Start();
}

// The item is read before the timer stops. A click-style action then opens its submenu, and
// ItemAction clears the waiting item.
void TskSkinMenu::OnHoverTimer() {
  TskSkinMenuItem* item = waiting_;
  StopHoverTimer();
  if (item) ItemAction(item->Window, *item, false, true);
}

// SendMessageW is synchronous: the target runs its handler before Notify returns. Null or
// destroyed handles are skipped.
void TskSkinMenu::Notify(HWND target, UINT message) {
  if (target && IsWindow(target)) SendMessageW(target, message, 0, 0);
}

// The engine's single decision point. A leaf entered without a click closes deeper levels; a leaf
// clicked closes everything and runs its command. An item with sub-items does nothing when reached
// by keys, waits for the hover timer when reached by the mouse, and opens its submenu when
// clicked.
void TskSkinMenu::ItemAction(TskSkinPopupWindow& window, TskSkinMenuItem& item, bool keyboard, bool click) {
  const int level = IndexOf(window);
  if (level < 0) return;  // a level closed meanwhile
  if (!item.HasSubItems()) {
    ClearWaitingItem();
    if (!click) {
      CloseFrom(level + 1);
      return;
    }
    // Everything closes before the command runs; the item objects live on
    // in closing_ until this message is done. Commands that end the window
    // post their work (the frame's Close posts WM_CLOSE).
    CloseAll();
    item.MenuItem.Click();
    // CloseAll, through CloseFrom(0), has just stored the menu's opener in doneControl_. It is
    // cleared before the notice is sent, so a menu opened from the handler starts clean.
    HWND done = doneControl_;
    doneControl_ = nullptr;
    Notify(done, kSkinMenuCommandDone);
    return;
  }
  if (!click) {
    if (keyboard) return;  // submenus open on Right, Enter, a click or the hover timer
    StopHoverTimer();
    CloseFrom(level + 1);
    StartHoverTimer(item);
    return;
  }
  item.MenuItem.Click();  // lets the item prepare its sub-items
  ClearWaitingItem();
  // A submenu of another item may still be open (keys moved away from it
  // onto an item with sub-items): the cascade must stay one chain.
  CloseFrom(level + 1);
  // The click handler may leave the item with no sub-items. Then nothing opens and the item is not
  // marked open.
  if (item.MenuItem.Count() == 0) return;
  item.SubMenuOpen = true;
  // Item rectangles are in the window's client coordinates; adding the window position gives
  // screen coordinates. For example, Rect (2,20,150,40) in a window at (300,100) gives
  // (302,120,450,140).
  TRect anchor = item.Rect;
  anchor.Left += window.Position.X;
  anchor.Right += window.Position.X;
  anchor.Top += window.Position.Y;
  anchor.Bottom += window.Position.Y;
  OpenLevel(anchor, item.MenuItem, false, true, 0);
}

// Moves levels, deepest first, into closing_ and hides each one, until only `level` levels remain.
// The objects live until the posted free message arrives, because this can run inside the message
// handler of one of those windows. Does nothing when there are no levels that deep.
void TskSkinMenu::DropLevelsFrom(int level) {
  if (static_cast<int>(windows_.size()) <= level) return;
  while (static_cast<int>(windows_.size()) > level) {
    closing_.push_back(std::move(windows_.back()));
    windows_.pop_back();
    closing_.back()->Hide();
  }
  if (HWND timer = TimerWindow()) PostMessageW(timer, kSkinMenuFreeClosedLevels, 0, 0);
}

// A waiting item is forgotten if its level is being closed or has already left the list. Only
// closing from 0 while visible ends the menu, so a second CloseFrom(0) only drops levels.
void TskSkinMenu::CloseFrom(int level) {
  level = std::max(level, 0);
  if (waiting_) {
    const int w = IndexOf(waiting_->Window);
    if (w < 0 || w >= level) ClearWaitingItem();
  }
  DropLevelsFrom(level);
  if (level > 0 || !visible_) return;
  visible_ = false;
  StopHoverTimer();
  // The opener is kept in doneControl_ for the command-done notice. The close event is moved out
  // and cleared before it runs, so a callback that opens a new menu can set its own OnMenuClose.
  doneControl_ = popupControl_;
  HWND control = popupControl_;
  popupControl_ = nullptr;
  Notify(control, kSkinMenusClosed);
  std::function<void()> closeEvent = std::move(OnMenuClose);
  OnMenuClose = nullptr;
  if (closeEvent) closeEvent();
}

void TskSkinMenu::CloseAll() {
  // With nothing open there is nothing to announce: the frame closes its
  // menus on every move, size and activation change.
  if (!visible_ && windows_.empty()) return;
  CloseFrom(0);
  ClearWaitingItem();
  // The form is always told. When the menu was not visible but levels existed, CloseFrom(0)
  // returned early, so popupControl_ is still set and the opener gets its notice here.
  Notify(form_, kSkinMenusClosed);
  HWND control = popupControl_;
  popupControl_ = nullptr;
  Notify(control, kSkinMenusClosed);
}

// Maps the frame's own item names to glyph numbers by linear search. A name that is not in the
// table gives kGlyphNone.
int TskSkinMenu::FrameGlyphOf(const std::string& name) {
  struct Entry {
    const char* name;
    int glyph;
  };
  static const Entry kGlyphs[] = {{"SKF_CLOSE", kGlyphClose},      {"TRAY_SKF_CLOSE", kGlyphClose},
                                  {"SKF_MINITEM", kGlyphMinimize}, {"SKF_MAXITEM", kGlyphMaximize},
                                  {"SKF_RESTORE", kGlyphRestore},  {"TRAY_SKF_RESTORE", kGlyphRestore},
                                  {"SKF_ROLLUP", kGlyphRollUp},    {"SKF_MINTOTRAY", kGlyphMinimizeToTray}};
  for (const Entry& e : kGlyphs)
    if (name == e.name) return e.glyph;
  return kGlyphNone;
}

// --- popup window ------------------------------------------------------------------------

TskSkinPopupWindow::TskSkinPopupWindow(TskSkinMenu& engine, const TskDataSkinPopupWindow* popupData)
    : Engine(engine), PopupData(nullptr) {
  // Uses the first menu-item object in the skin's list. The skin's pictures are converted once per
  // level into pixel buffers, from which the background and the items are composed.
  TskSkinData* data = engine.SkinData();
  if (data && !data->Empty()) {
    for (const auto& o : data->ObjectList)
      if (auto* item = o->AsMenuItem()) {
        ItemData = item;
        break;
      }
    pictures_.reserve(data->ActivePictures.size());
    for (const TBitmap& b : data->ActivePictures) pictures_.push_back(b.ToPixelBuffer());
    if (popupData) {
      picture_ = PictureAt(pictures_, popupData->WindowPictureIndex);
      mask_ = PictureAt(pictures_, popupData->MaskPictureIndex);
      // No usable window picture: the plain look.
      if (popupData->WindowPictureIndex != -1 && picture_) PopupData = popupData;
    }
    // A style-mixed level: only the skin's menu-item object's pictures count.
    if (ItemData) itemPicture_ = PictureAt(pictures_, ItemData->ActivePictureIndex);
  }
  // The window is owned by the form and has the tool-window style. It has no size until ShowAt.
  RegisterClasses();
  hwnd_ = CreateWindowExW(WS_EX_TOOLWINDOW, kPopupClass, L"", WS_POPUP, 0, 0, 0, 0, engine.Form(), nullptr,
                          GetModuleHandleW(nullptr), nullptr);
  if (hwnd_) {
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TskSkinPopupWindow::WindowProc));
  }
  // The timers are made even when window creation fails; Hide returns early in that case. Mouse
  // polling runs every 50 ms, morphing every 20 ms by default, scrolling every 100 ms.
  mouseTimer_ = std::make_unique<WindowTimer>(hwnd_, kMouseTimer, 50);
  morphTimer_ = std::make_unique<WindowTimer>(hwnd_, kMorphTimer, 20);
  scrollTimer_ = std::make_unique<WindowTimer>(hwnd_, kScrollTimer, 100);
  fadeTimer_ = std::make_unique<WindowTimer>(hwnd_, kFadeTimer, kFadeStepInterval);
}

TskSkinPopupWindow::~TskSkinPopupWindow() { Hide(); }

// Clears hwnd_ and the user data before DestroyWindow, so messages sent during destruction go to
// DefWindowProcW and not to this object. A second call returns at once.
void TskSkinPopupWindow::Hide() {
  if (!hwnd_) return;
  mouseTimer_->Stop();
  morphTimer_->Stop();
  scrollTimer_->Stop();
  fadeTimer_->Stop();
  visible_ = false;
  HWND w = hwnd_;
  hwnd_ = nullptr;
  SetWindowLongPtrW(w, GWLP_USERDATA, 0);
  DestroyWindow(w);
}

// -1 once the level has left the engine's open list.
int TskSkinPopupWindow::Level() const { return Engine.IndexOf(*this); }

LRESULT CALLBACK TskSkinPopupWindow::WindowProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<TskSkinPopupWindow*>(GetWindowLongPtrW(w, GWLP_USERDATA));
  if (!self) return DefWindowProcW(w, message, wParam, lParam);
  return self->Dispatch(message, wParam, lParam);
}

LRESULT TskSkinPopupWindow::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // A click on the menu must leave the focus where it is (in the form).
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    // Everything is painted at once from an off-screen bitmap in WM_PAINT.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: OnPaint(); return 0;
    case WM_TIMER: OnTimer(wParam); return 0;
    case WM_LBUTTONUP:
    // Both button releases pass through hover handling; only the left button can click.
    case WM_RBUTTONUP: MouseUp({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, message == WM_LBUTTONUP); return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: return 0;  // the release acts
    case WM_NCDESTROY: {
      // Destroyed with its owner form while still open: forget the handle so
      // that closing the level later touches no other window.
      HWND w = hwnd_;
      hwnd_ = nullptr;
      visible_ = false;
      SetWindowLongPtrW(w, GWLP_USERDATA, 0);
      return DefWindowProcW(w, message, wParam, lParam);
    }
    default: return DefWindowProcW(hwnd_, message, wParam, lParam);
  }
}

// Timer ids are per window, so only this level's four timers arrive here.
void TskSkinPopupWindow::OnTimer(UINT_PTR id) {
  switch (id) {
    case kMouseTimer: OnMouseTick(); break;
    case kMorphTimer: OnMorphTick(); break;
    case kScrollTimer: OnAutoScrollTick(); break;
    case kFadeTimer: OnFadeTick(); break;
    default: break;
  }
}

// Effects need the engine's skin data and its effects switch.
bool TskSkinPopupWindow::EffectsEnabled() const { return Engine.SkinData() && Engine.SkinData()->EnableSkinEffects(); }

// A level is built in order: its font, its items, its size and items area
// (which need the font's text widths), their places, and its shape.
void TskSkinPopupWindow::Build(TskMenuItem& parent, int firstIndex) {
  parent_ = &parent;
  MakeItemFont();
  MakeItems(parent, firstIndex);
  SizeLevel();
  LayoutItems();
  MakeShape();
}

// Starts from the engine's default font. The skin font replaces it only for a skinned window with
// skinned items when UseSkinFont is on. The character set comes from the resource strings in
// either case.
void TskSkinPopupWindow::MakeItemFont() {
  MenuFont f = Engine.DefaultItemFont;
  if (PopupData && ItemData && Engine.UseSkinFont) {
    f.name = ItemData->FontName;
    f.height = ItemData->FontHeight;
    f.style = ItemData->FontStyle;
  }
  const TskSkinData* data = Engine.SkinData();
  if (data && data->ResourceStrData()) f.charSet = data->ResourceStrData()->CharSet;
  font_.Reset(CreateMenuFont(f));
}

// The items: actions refreshed, separators reduced, hidden ones left out.
void TskSkinPopupWindow::MakeItems(TskMenuItem& parent, int firstIndex) {
  // OnUpdate runs first, so visibility and captions are current before the set of shown items is
  // decided. Items before firstIndex are never built.
  for (int i = firstIndex; i < parent.Count(); ++i)
    if (parent[i].OnUpdate) parent[i].OnUpdate(parent[i]);
  std::vector<bool> shown(static_cast<size_t>(parent.Count()));
  if (parent.AutoLineReduction) {
    shown = ReducedSeparators(parent);
  } else {
    for (int i = 0; i < parent.Count(); ++i) shown[static_cast<size_t>(i)] = parent[i].Visible;
  }
  Items.clear();
  for (int i = std::max(firstIndex, 0); i < parent.Count(); ++i)
    if (shown[static_cast<size_t>(i)]) Items.push_back(std::make_unique<TskSkinMenuItem>(*this, parent[i], ItemData));

  const TskMenuImageList* images = parent.RootImages();
  HasImages = images != nullptr;
  // The mark column width follows the image list's width, or 0 when there is no list.
  GlyphWidth = MenuGlyphWidth(images ? images->Width : 0);
}

// Measured in a DC compatible with the screen, using the level's font. A shortcut is joined to its
// caption with two spaces, and 2 pixels are added per item. For example, 100 pixels of joined text
// counts as 102.
int TskSkinPopupWindow::WidestItemText() const {
  int widest = 0;
  UniqueMemoryDC dc(CreateCompatibleDC(nullptr));  // compatible with the screen
  Selected font(dc.Get(), font_.Get());
  for (const auto& item : Items) {
    std::u16string text = item->MenuItem.Caption;
    if (!item->MenuItem.ShortCut.empty()) text = item->MenuItem.ShortCut + u"  " + text;
    SIZE s{};
    GetTextExtentPoint32W(dc.Get(), reinterpret_cast<const wchar_t*>(text.c_str()), static_cast<int>(text.size()), &s);
    widest = std::max(widest, static_cast<int>(s.cx) + 2);
  }
  return widest;
}

// The level's size, item heights and scrolling, and the items area, which
// moves with the size.
void TskSkinPopupWindow::SizeLevel() {
  // Collects the inputs for SizeMenuLevel. Skin metrics are filled only from the parts the level
  // has; for the plain look, in.skin stays unset.
  MenuSkinMetrics metrics;
  MenuLevelInput in;
  for (const auto& item : Items) in.separators.push_back(item->MenuItem.IsSeparator());
  in.maxTextWidth = WidestItemText();
  in.glyphWidth = GlyphWidth;
  in.defaultItemHeight = Engine.DefaultItemHeight;
  in.maxItemsInWindow = Engine.MaxMenuItemsInWindow;
  in.workAreaHeight = Engine.WorkArea().Height();
  if (PopupData || ItemData) {
    if (PopupData) {
      metrics.pictureWidth = picture_->Width;
      metrics.pictureHeight = picture_->Height;
      metrics.itemsRect = PopupData->ItemsRect;
    }
    if (ItemData) {
      metrics.textRect = ItemData->TextRect;
      metrics.skinRect = ItemData->SkinRect;
      metrics.dividerRect = ItemData->DividerRect;
    }
    in.skin = &metrics;
    in.skinnedWindow = PopupData != nullptr;
    in.skinnedItems = ItemData != nullptr;
  }
  const MenuLevelSize size = SizeMenuLevel(in);
  Width = size.width;
  Height = size.height;
  itemHeights_ = size.itemHeights;
  Scrolling = size.scrolling;
  cutToWorkArea_ = size.cutToWorkArea;
  // A fresh layout starts unscrolled; LayoutItems corrects VisibleCount.
  FirstVisible = 0;
  VisibleCount = static_cast<int>(Items.size());
  ItemsArea = MenuItemsArea(size, PopupData ? &metrics : nullptr);
}

// The window's shape from the skin's mask; none for the plain look.
void TskSkinPopupWindow::MakeShape() {
  // The region is rebuilt on every build. In the plain look it stays empty and the window is
  // rectangular.
  region_.Reset();
  if (PopupData && mask_) {
    const std::vector<TRect> rects =
        PopupRegionRects(*mask_, *PopupData, picture_->Width, picture_->Height, Width, Height);
    region_ = RegionFromRects(rects, {0, 0, Width, Height});
  }
}

// Applies the rectangles and shown flags for the current FirstVisible, then stores how many items
// fit.
void TskSkinPopupWindow::LayoutItems() {
  const MenuSlice slice = LayoutMenuItems(itemHeights_, ItemsArea, FirstVisible, Scrolling);
  for (size_t i = 0; i < Items.size(); ++i) {
    Items[i]->Rect = slice.rects[i];
    Items[i]->Shown = slice.shown[i];
  }
  VisibleCount = slice.visibleCount;
}

void TskSkinPopupWindow::ShowAt(const TRect& anchor, TskMenuItem& parent, bool popupUp, bool submenu, int firstIndex) {
  if (!hwnd_) return;
  // Only the first level of a menu fades in; its submenus just appear.
  const bool fade = Engine.AlphaBlend && Engine.AlphaBlendAnimation && Engine.First();
  Build(parent, firstIndex);
  const MenuPlacement p =
      PlaceMenuLevel(anchor, Engine.WorkArea(), Width, Height, ItemsArea.Top, submenu, popupUp, cutToWorkArea_);
  Position = {p.x, p.y};
  // The captions as the window's text: what screen readers and probes read.
  std::wstring text;
  for (const auto& item : Items) {
    // Items are joined by '|', with a tab before each shortcut, for example "Open\tCtrl+O|Close".
    if (!text.empty()) text += L'|';
    text.append(item->MenuItem.Caption.begin(), item->MenuItem.Caption.end());
    if (!item->MenuItem.ShortCut.empty()) {
      text += L'\t';
      text.append(item->MenuItem.ShortCut.begin(), item->MenuItem.ShortCut.end());
    }
  }
  SetWindowTextW(hwnd_, text.c_str());
  SetWindowPos(hwnd_, nullptr, p.x, p.y, Width, Height, SWP_NOZORDER | SWP_NOACTIVATE);
  // Release hands the region over, so region_ is empty afterwards until the next MakeShape.
  if (region_) SetWindowRgn(hwnd_, region_.Release(), FALSE);  // the system owns the region from here on
  // A layered window that fades starts at alpha 0; OnFadeTick raises it step by step.
  if (Engine.AlphaBlend) {
    SetLayeredStyle(hwnd_, true);
    SetWindowAlpha(hwnd_, fade ? 0 : Engine.AlphaBlendValue);
  }
  // Topmost without activation: the form keeps the focus and its caption.
  SetWindowPos(hwnd_, HWND_TOPMOST, p.x, p.y, 0, 0, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOSIZE);
  visible_ = true;
  fadeAlpha_ = 0;
  if (fade) fadeTimer_->Start();
  mouseTimer_->Start();
  // The first selectable item is entered as if chosen by keys. An item with sub-items therefore
  // does not start the hover timer.
  Current = -1;
  const int first = NextSelectable(SelectableItems(Items), -1, +1);
  if (first >= 0) {
    Current = first;
    Items[static_cast<size_t>(first)]->KeyboardSelected = true;
    Items[static_cast<size_t>(first)]->Enter(true);
  }
}

// One step of the fade-in per tick: the level may close between two steps
// (a click, a key, its form closing), which then simply ends the fade.
void TskSkinPopupWindow::OnFadeTick() {
  // After the level has closed, hwnd_ is null, so no alpha is set; Hide has already stopped the
  // timer.
  fadeAlpha_ = NextFadeAlpha(fadeAlpha_, Engine.AlphaBlendValue);
  if (hwnd_) SetWindowAlpha(hwnd_, static_cast<BYTE>(fadeAlpha_));
  if (fadeAlpha_ >= Engine.AlphaBlendValue) fadeTimer_->Stop();
}

// --- mouse -------------------------------------------------------------------------------

void TskSkinPopupWindow::OnMouseTick() {
  // Polled every 50 ms, and only a cursor that has moved is handled. Over this window, the point
  // goes to HoverAt in client coordinates; elsewhere, a scroll marker's active look is reset.
  if (!hwnd_) return;
  POINT pt;
  if (!GetCursorPos(&pt)) return;
  const TPoint now{pt.x, pt.y};
  if (now != lastMouse_) {
    if (WindowFromPoint(pt) == hwnd_) {
      HoverAt({pt.x - Position.X, pt.y - Position.Y});
    } else if (Scrolling && ScrollDirection != 0) {
      ScrollDirection = 0;
      RedrawScrollAreas();
    }
  }
  lastMouse_ = now;
}

// Scroll zones are checked first: direction 1 is up and 2 is down, as OnAutoScrollTick reads them.
// Entering a new zone starts auto-scrolling; leaving all zones stops it.
void TskSkinPopupWindow::HoverAt(TPoint p) {
  if (Scrolling) {
    const bool above = FirstVisible > 0;
    const bool below = FirstVisible + VisibleCount < static_cast<int>(Items.size());
    const int direction = ScrollDirectionAt(ItemsArea, p, above, below);
    if (direction != 0 && direction != ScrollDirection) {
      ScrollDirection = direction;
      RedrawScrollAreas();
      StartAutoScroll();
    } else if (direction == 0 && ScrollDirection != 0) {
      StopAutoScroll();
    }
  }
  if (Items.empty()) return;
  Previous = Current;
  // A point over no item keeps Current, so moving into a gap or the border leaves the last item
  // highlighted.
  if (const int at = ShownItemAt(Items, p); at >= 0) Current = at;
  if (Current >= static_cast<int>(Items.size())) Current = -1;
  // On the same item, only a key-chosen item with sub-items that the mouse now touches gets
  // entered again, which starts its hover timer.
  if (Current == Previous) {
    if (Current == -1) return;
    TskSkinMenuItem& item = *Items[static_cast<size_t>(Current)];
    if (item.KeyboardSelected) {
      item.KeyboardSelected = false;
      if (item.HasSubItems()) item.Enter(false);
    }
    return;
  }
  // Only selectable items are left or entered, so separators and titles never highlight.
  if (Previous >= 0 && Previous < static_cast<int>(Items.size()) &&
      Items[static_cast<size_t>(Previous)]->MenuItem.Selectable())
    Items[static_cast<size_t>(Previous)]->Leave();
  if (Current >= 0 && Items[static_cast<size_t>(Current)]->MenuItem.Selectable())
    Items[static_cast<size_t>(Current)]->Enter(false);
}

// A right release only updates the hover. A left release clicks only when it is over a shown item,
// because Current can survive from an earlier position.
void TskSkinPopupWindow::MouseUp(TPoint p, bool leftButton) {
  HoverAt(p);
  if (!leftButton || Current < 0 || Current >= static_cast<int>(Items.size())) return;
  TskSkinMenuItem& item = *Items[static_cast<size_t>(Current)];
  if (ShownItemAt(Items, p) >= 0 && !item.MenuItem.IsSeparator()) item.Click();
}

// --- scrolling ---------------------------------------------------------------------------

void TskSkinPopupWindow::StartAutoScroll() {
  // Deeper levels close when scrolling starts, so no submenu stays beside an item that scrolls
  // away.
  const int level = Level();
  if (level >= 0) Engine.CloseFrom(level + 1);
  scrollTimer_->Start(100);
}

void TskSkinPopupWindow::StopAutoScroll() {
  ScrollDirection = 0;
  RedrawScrollAreas();
  scrollTimer_->Stop();
}

// Each 100 ms tick moves one item. It stops once the list reaches its end in the current
// direction.
void TskSkinPopupWindow::OnAutoScrollTick() {
  const bool below = FirstVisible + VisibleCount < static_cast<int>(Items.size());
  if (ScrollDirection == 1 && FirstVisible > 0) {
    ScrollBy(-1);
  } else if (ScrollDirection == 2 && below) {
    ScrollBy(+1);
  } else {
    StopAutoScroll();
  }
}

// Refuses a first visible index outside the items and reports that as false.
bool TskSkinPopupWindow::ScrollBy(int step) {
  const int next = FirstVisible + step;
  if (next < 0 || next >= static_cast<int>(Items.size())) return false;
  FirstVisible = next;
  LayoutItems();
  Repaint();
  return true;
}

// --- keys --------------------------------------------------------------------------------

void TskSkinPopupWindow::SelectItem(int index, bool keyboard) {
  if (index < 0 || index >= static_cast<int>(Items.size())) return;
  if (Scrolling) {
    const int first = ScrollToShow(itemHeights_, ItemsArea, FirstVisible, index);
    if (first != FirstVisible) {
      FirstVisible = first;
      LayoutItems();
      Repaint();
    }
  }
  if (Current >= 0 && Current < static_cast<int>(Items.size()) && Current != index)
    Items[static_cast<size_t>(Current)]->Leave();
  Current = index;
  TskSkinMenuItem& item = *Items[static_cast<size_t>(index)];
  item.KeyboardSelected = keyboard;
  item.Enter(keyboard);
}

// MenuKeyStepFor decides from the model items, the current index, whether a parent level exists
// (more than one level) and the key. Choose moves to an item and clicks it in one step; Click acts
// on the item without moving to it.
void TskSkinPopupWindow::MenuKey(unsigned key) {
  if (!visible_) return;
  std::vector<const TskMenuItem*> items(Items.size());
  for (size_t i = 0; i < Items.size(); ++i) items[i] = &Items[i]->MenuItem;
  const int count = Engine.LevelCount();
  const MenuKeyStep step = MenuKeyStepFor(items, Current, count > 1, key);
  switch (step.action) {
    case MenuKeyAction::None: break;
    case MenuKeyAction::Choose:
      if (Current >= 0 && Current < static_cast<int>(Items.size()) && Current != step.item)
        Items[static_cast<size_t>(Current)]->Leave();
      Current = step.item;
      Items[static_cast<size_t>(step.item)]->Enter(true);
      Items[static_cast<size_t>(step.item)]->Click();
      break;
    case MenuKeyAction::Click: Items[static_cast<size_t>(step.item)]->Click(); break;
    case MenuKeyAction::Select: SelectItem(step.item, true); break;
    // The engine sends keys only to the deepest level, so this level is the last one (count-1) and
    // its opener is the parent's current item. The opener loses its open look before the level
    // closes.
    case MenuKeyAction::CloseLevel: {
      TskSkinPopupWindow& parent = Engine.LevelAt(count - 2);
      if (parent.Current >= 0 && parent.Current < static_cast<int>(parent.Items.size())) {
        TskSkinMenuItem& opener = *parent.Items[static_cast<size_t>(parent.Current)];
        opener.SubMenuOpen = false;
        opener.Changed();
      }
      Engine.CloseFrom(count - 1);
      break;
    }
    case MenuKeyAction::CloseMenu: Engine.CloseFrom(0); break;
  }
}

// --- morphing ----------------------------------------------------------------------------

void TskSkinPopupWindow::StartMorph(UINT interval) {
  if (hwnd_) morphTimer_->Start(interval);
}

// Each tick advances every item together. Morph factors move towards their end. Frames rise to
// FrameCount+1 while active and fall to 0 otherwise. The timer stops on the first tick where
// nothing changed.
void TskSkinPopupWindow::OnMorphTick() {
  bool changed = false;
  for (auto& item : Items) {
    if (item->Morphs() && item->MorphRunning()) {
      item->MorphFactor = MorphStep(item->MorphFactor, item->Active || item->SubMenuOpen);
      RedrawItem(*item);
      changed = true;
    }
    if (item->Animates()) {
      if (item->Active && item->Frame <= ItemData->FrameCount) {
        ++item->Frame;
        RedrawItem(*item);
        changed = true;
      } else if (!item->Active && item->Frame > 0) {
        --item->Frame;
        RedrawItem(*item);
        changed = true;
      }
    }
  }
  if (!changed) morphTimer_->Stop();
}

// --- painting ----------------------------------------------------------------------------

void TskSkinPopupWindow::Repaint() {
  // UpdateWindow paints at once instead of waiting for the message queue.
  if (!hwnd_) return;
  InvalidateRect(hwnd_, nullptr, FALSE);
  UpdateWindow(hwnd_);
}

// Draws straight to the client DC outside WM_PAINT; hidden items and closed windows are skipped.
void TskSkinPopupWindow::RedrawItem(TskSkinMenuItem& item) {
  if (!hwnd_ || !item.Shown) return;
  ClientDC dc(hwnd_);
  if (dc.Get()) item.Draw(dc.Get());
}

void TskSkinPopupWindow::RedrawScrollAreas() {
  if (!hwnd_ || !Scrolling) return;
  ClientDC dc(hwnd_);
  if (dc.Get()) PaintScrollAreas(dc.Get());
}

void TskSkinPopupWindow::OnPaint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  if (dc) Paint(dc);
  EndPaint(hwnd_, &ps);
}

void TskSkinPopupWindow::Paint(HDC dc) {
  if (Width <= 0 || Height <= 0) return;
  // One off-screen bitmap, copied to the window at once: no flicker. The
  // skinned background is composed once; scrolling repaints over it.
  if (PopupData && (background_.Width != Width || background_.Height != Height))
    background_ = ComposePopupBackground(*picture_, *PopupData, Width, Height);
  // The plain look starts from a blank buffer that GDI then paints over.
  TDibSection dib(PopupData ? background_ : PixelBuffer(Width, Height));
  if (!dib) return;
  UniqueMemoryDC mem(CreateCompatibleDC(dc));
  Selected bitmap(mem.Get(), dib.Handle());
  if (!PopupData) PaintPlainBackground(mem.Get());
  for (auto& item : Items)
    if (item->Shown) item->Draw(mem.Get());
  if (Scrolling) PaintScrollAreas(mem.Get());
  BitBlt(dc, 0, 0, Width, Height, mem.Get(), 0, 0, SRCCOPY);
}

void TskSkinPopupWindow::PaintPlainBackground(HDC dc) {
  // The button-face column is 21 pixels wide without images, otherwise GlyphWidth+2. A shadow
  // outline is drawn, with a window-coloured line inside it.
  const int column = HasImages ? GlyphWidth + 2 : 21;
  RECT all{0, 0, Width, Height};
  FillRect(dc, &all, GetSysColorBrush(COLOR_WINDOW));
  RECT left{0, 0, column, Height};
  FillRect(dc, &left, GetSysColorBrush(COLOR_BTNFACE));
  FrameRect(dc, &all, GetSysColorBrush(COLOR_BTNSHADOW));
  RECT inner{1, 1, Width - 1, Height - 1};
  FrameRect(dc, &inner, GetSysColorBrush(COLOR_WINDOW));
}

namespace {

void DrawArrow(HDC dc, const TRect& area, bool up, COLORREF color) {
  const int cx = (area.Left + area.Right) / 2, cy = (area.Top + area.Bottom) / 2;
  UniquePen pen(CreatePen(PS_SOLID, 1, color));
  Selected selected(dc, pen.Get());
  // Rows of 7, 5, 3 and 1 pixels.
  for (int row = 0; row < 4; ++row) {
    const int y = up ? cy - 2 + row : cy + 1 - row;
    // LineTo leaves out its end point, so row 0 runs from cx-3 to cx+3, 7 pixels wide.
    MoveToEx(dc, cx - 3 + row, y, nullptr);
    LineTo(dc, cx + 4 - row, y);
  }
}

}  // namespace

void TskSkinPopupWindow::PaintScrollAreas(HDC dc) {
  const MenuScrollAreas areas = ScrollAreasOf(ItemsArea);
  TRect top = areas.top, bottom = areas.bottom;
  // The plain look uses fixed strips: 10 pixels high at the top from y 3, and 7 pixels high at the
  // bottom, both 3 pixels in from the sides.
  if (!PopupData) {
    top = {3, 3, Width - 3, 13};
    bottom = {3, Height - 10, Width - 3, Height - 3};
  }
  // The gap between the last shown item and the bottom area gets the
  // item background too.
  int gapTop = ItemsArea.Top + 10;
  for (const auto& item : Items)
    if (item->Shown) gapTop = std::max(gapTop, static_cast<int>(item->Rect.Bottom));
  const TRect gap{ItemsArea.Left, gapTop, ItemsArea.Right, bottom.Top};
  // Each strip is filled from ScrollAreaFill. When that gives nothing, only the plain look paints
  // it window-coloured.
  for (const TRect& r : {top, bottom, gap}) {
    if (r.IsEmpty()) continue;
    PixelBuffer fill = ScrollAreaFill(r);
    if (!fill.Empty()) {
      BlitPixels(dc, r.Left, r.Top, fill);
    } else if (!PopupData) {
      RECT rr{r.Left, r.Top, r.Right, r.Bottom};
      FillRect(dc, &rr, GetSysColorBrush(COLOR_WINDOW));
    }
  }
  // The marker in the zone currently being scrolled uses the active colour.
  COLORREF normal, active;
  if (PopupData) {
    normal = static_cast<COLORREF>(ResolveSystemColor(PopupData->ScrollMarkerColor));
    active = static_cast<COLORREF>(ResolveSystemColor(PopupData->ScrollMarkerActiveColor));
  } else {
    normal = GetSysColor(COLOR_BTNSHADOW);
    active = GetSysColor(COLOR_BTNTEXT);
  }
  DrawArrow(dc, top, true, ScrollDirection == 1 ? active : normal);
  DrawArrow(dc, bottom, false, ScrollDirection == 2 ? active : normal);
}

// Only skinned windows with skin data get a fill. Transparent items copy the level's composed
// background. Otherwise the skin's menu-item object, looked up in lower then upper case, is
// composed to the strip's size. Any missing part gives an empty buffer.
PixelBuffer TskSkinPopupWindow::ScrollAreaFill(const TRect& r) const {
  TskSkinData* data = Engine.SkinData();
  if (!PopupData || !data) return {};
  if (ItemData && ItemData->InActiveTransparent && !background_.Empty()) {
    PixelBuffer out(r.Width(), r.Height());
    CopyPixels(background_, r, out, 0, 0);
    return out;
  }
  int index = data->GetIndex("menuitem");
  if (index < 0) index = data->GetIndex("MENUITEM");
  if (index < 0) return {};
  const auto* item = data->ObjectList[static_cast<size_t>(index)]->AsMenuItem();
  if (!item) return {};
  const PixelBuffer* picture = PictureAt(pictures_, item->ActivePictureIndex);
  if (!picture) return {};
  return ComposeItemImage(*picture, item->SkinRect, r.Width(), r.Height(), item->ItemLeftOffset, item->ItemRightOffset,
                          item->InActiveStretchEffect);
}

HFONT CreateMenuFont(const MenuFont& f) {
  const LOGFONTW lf = SkinLogFont(f.name, f.height, f.style, f.charSet);
  return CreateFontIndirectW(&lf);
}

}  // namespace numbrook
