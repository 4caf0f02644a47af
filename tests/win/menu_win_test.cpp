// The skinned menus in this process: a captioned test form wearing the
// calculator's skinned frame (the packed skin of this build, the window's
// border icons), a focused edit control standing in for the pad, and menus
// driven by the keys and mouse presses the message loop delivers.
#include "platform/Windows_win.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "skin/data/FormData.h"
#include "skin/form/CalcSkin_win.h"
#include "skin/form/SkinForm_win.h"
#include "skin/form/SkinMenuFrame_win.h"
#include "skin/form/SkinPopupMenu_win.h"

namespace numbrook {
namespace {

// Each char16_t is cut to one char, so only ASCII captions come out right.
std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

// Joins captions with " | " and adds a shortcut in brackets, for example "&Close [Alt+F4]".
std::string Describe(const TskMenuItem& menu) {
  std::string out;
  for (int i = 0; i < menu.Count(); ++i) {
    if (!out.empty()) out += " | ";
    out += Narrow(menu[i].Caption);
    if (!menu[i].ShortCut.empty()) out += " [" + Narrow(menu[i].ShortCut) + "]";
  }
  return out;
}

// TranslateMessage turns posted key-downs into WM_CHAR. Without it, the 'X' check on the pad would
// pass even if the menu let the key through.
void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// Runs at least one pass. Unsigned tick subtraction stays correct when the counter wraps.
// Timer-driven work such as the hover delay, scrolling and fading only advances while this runs.
void PumpFor(DWORD ms) {
  const DWORD start = GetTickCount();
  do {
    Pump();
    Sleep(5);
  } while (GetTickCount() - start < ms);
}

// The calculator's packed skin from this build (the TCALCFORM resource's file).
std::vector<std::uint8_t> CalcSkinData() {
  std::string path = NUMBROOK_BINARY_DIR "/skins/TCALCFORM.bin";
  if (!path.empty() && path[0] == '/') path = "Z:" + path;  // a Unix path, through Wine's drive Z:
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> form((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // An unreadable or empty file gives an empty skin, which the SetUp assert reports when a skin is
  // wanted.
  if (form.empty()) return {};
  return FindCompressedData(form.data(), form.size(), "Mosphere");
}

// Records the engine's messages to a control.
std::vector<UINT>* gControlMessages = nullptr;
// Only the two engine notifications are recorded, and only while a test has set gControlMessages.
LRESULT CALLBACK ControlProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if ((m == kSkinMenusClosed || m == kSkinMenuCommandDone) && gControlMessages) gControlMessages->push_back(m);
  return DefWindowProcW(w, m, wp, lp);
}

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A static local runs once per process, so each class is registered once; both classes share
    // every field except the procedure and the name.
    static const bool registered = [] {
      WNDCLASSW c{};
      c.lpfnWndProc = DefWindowProcW;
      c.hInstance = GetModuleHandleW(nullptr);
      c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
      c.lpszClassName = L"TMenuTestForm";
      RegisterClassW(&c);
      c.lpfnWndProc = ControlProc;
      c.lpszClassName = L"TMenuTestControl";
      RegisterClassW(&c);
      return true;
    }();
    (void)registered;
    // A subclass sets withSkin_ before calling this SetUp. An empty skin gives the built-in frame,
    // which the SkinLoaded check below confirms.
    const std::vector<std::uint8_t> skin = withSkin_ ? CalcSkinData() : std::vector<std::uint8_t>{};
    if (withSkin_) {
      ASSERT_FALSE(skin.empty()) << "no packed skin at " << NUMBROOK_BINARY_DIR "/skins/TCALCFORM.bin";
    }
    form_ = CreateWindowExW(0, L"TMenuTestForm", L"Menus", WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME, 200, 150, 400,
                            300, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(form_, nullptr);
    frame_ = AttachCalcFormSkin(form_, skin);
    ASSERT_NE(frame_, nullptr);
    ASSERT_EQ(frame_->SkinLoaded(), withSkin_);
    pad_ = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0, 300, 200, form_, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
    // Foreground and focus go to the pad so it receives the posted keys the way the calculator's
    // pad would. The 100 ms pump lets the window show and paint before a test starts.
    ShowWindow(form_, SW_SHOWNORMAL);
    SetForegroundWindow(form_);
    SetFocus(pad_);
    PumpFor(100);
  }

  void TearDown() override {
    // Some tests destroy the form themselves, so it is only destroyed here if it still exists.
    if (IsWindow(form_)) DestroyWindow(form_);
    Pump();
  }

  TskSkinFormMenus& Menus() { return *TskSkinFormMenus::FromWindow(form_); }
  TskSkinMenu& Engine() { return Menus().Engine(); }

  // Keys are posted, not sent, so they travel through the message loop where the menu engine
  // intercepts them. The lParam has a repeat count of 1 and the scan code in bits 16 to 23; the
  // key-up also sets bits 30 and 31.
  void Key(UINT vk) {
    const LPARAM l = 1 | (static_cast<LPARAM>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC)) << 16);
    PostMessageW(pad_, WM_KEYDOWN, vk, l);
    PostMessageW(pad_, WM_KEYUP, vk, l | (1u << 30) | (1u << 31));
    Pump();
  }

  void AltSpace() {
    // Bit 29 marks Alt as held. Only the key-down is posted, which is enough to open the system
    // menu.
    const LPARAM l = 1 | (static_cast<LPARAM>(MapVirtualKeyW(VK_SPACE, MAPVK_VK_TO_VSC)) << 16) | (1 << 29);
    PostMessageW(pad_, WM_SYSKEYDOWN, VK_SPACE, l);
    Pump();
  }

  // A real press and release at a screen point.
  void Click(POINT at, bool right) {
    // The cursor is moved and the queue pumped before the press, so the engine sees the pointer
    // over its target first.
    SetCursorPos(at.x, at.y);
    PumpFor(30);
    INPUT in[2]{};
    in[0].type = in[1].type = INPUT_MOUSE;
    in[0].mi.dwFlags = right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    in[1].mi.dwFlags = right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
    SendInput(2, in, sizeof(INPUT));
    PumpFor(150);
  }

  // The open levels' windows on the screen, as the user sees them.
  std::vector<HWND> PopupWindows() {
    std::vector<HWND> out;
    // Covers only this thread's top-level windows; CollectPopup keeps the visible ones of the
    // popup class.
    EnumThreadWindows(GetCurrentThreadId(), &CollectPopup, reinterpret_cast<LPARAM>(&out));
    return out;
  }
  static BOOL CALLBACK CollectPopup(HWND w, LPARAM p) {
    wchar_t cls[64];
    GetClassNameW(w, cls, 64);
    if (IsWindowVisible(w) && std::wstring(cls) == L"TskSkinPopupWindow")
      reinterpret_cast<std::vector<HWND>*>(p)->push_back(w);
    return TRUE;
  }

  std::string TextOf(HWND w) {
    wchar_t buf[256];
    const int n = GetWindowTextW(w, buf, 256);
    return std::string(buf, buf + n);
  }

  // Object rectangles are relative to the window's top-left corner, so the window rectangle's
  // origin is added. A missing object records a non-fatal failure and returns an empty rectangle.
  RECT ObjectOnScreen(TStdCommand command) {
    RECT w;
    GetWindowRect(form_, &w);
    for (const auto& o : frame_->Objects())
      if (o->Command() == command && o->Visible)
        return {w.left + o->ObjectRect.Left, w.top + o->ObjectRect.Top, w.left + o->ObjectRect.Right,
                w.top + o->ObjectRect.Bottom};
    ADD_FAILURE() << "no visible object with command " << command;
    return {};
  }

  HWND form_ = nullptr, pad_ = nullptr;
  TskSkinForm* frame_ = nullptr;
  bool withSkin_ = true;
};

TEST_F(MenuTest, SystemMenuOfTheNormalAndTheRolledUpWindow) {
  Menus().BuildSystemMenu();
  // Item 2 is the separator, so item 1 is the one that changes with the roll-up state.
  EXPECT_EQ(Describe(Menus().SystemMenu()), "Mi&nimize | Ro&llUp | - | &Close [Alt+F4]");
  frame_->SetRollUp(true);
  Pump();
  Menus().BuildSystemMenu();
  EXPECT_EQ(Describe(Menus().SystemMenu()), "Mi&nimize | &Restore | - | &Close [Alt+F4]");
  // Restore rolls the window down again.
  AltSpace();
  Key(VK_DOWN);
  EXPECT_EQ(Engine().LevelAt(0).Current, 1);
  Key(VK_RETURN);
  EXPECT_FALSE(frame_->RolledUp());
  EXPECT_FALSE(Engine().Visible());
}

TEST_F(MenuTest, AltSpaceDropsTheMenuUnderTheButtonAndEscapeClosesIt) {
  AltSpace();
  ASSERT_TRUE(Engine().Visible());
  const std::vector<HWND> popups = PopupWindows();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(TextOf(popups[0]), "Mi&nimize|Ro&llUp|-|&Close\tAlt+F4");
  RECT r, button = ObjectOnScreen(cmSysMenu);
  GetWindowRect(popups[0], &r);
  EXPECT_EQ(r.left, button.left) << "button " << button.left << "," << button.top << "-" << button.right << ","
                                 << button.bottom;
  EXPECT_EQ(r.top, button.bottom);
  // Shown without taking the focus from the pad.
  EXPECT_EQ(GetFocus(), pad_);
  EXPECT_EQ(GetActiveWindow(), form_);
  // The first item is highlighted; the keys go to the menu, not to the pad.
  EXPECT_EQ(Engine().LevelAt(0).Current, 0);
  EXPECT_TRUE(Engine().LevelAt(0).Items[0]->Active);
  EXPECT_TRUE(Menus().InMenuState());
  // 'X' matches no item's accelerator, so the menu keeps it and the pad stays empty.
  Key('X');
  EXPECT_EQ(GetWindowTextLengthW(pad_), 0);
  Key(VK_ESCAPE);
  EXPECT_FALSE(Engine().Visible());
  EXPECT_TRUE(PopupWindows().empty());
  EXPECT_FALSE(Menus().InMenuState());
  // Alt alone opens nothing.
  PostMessageW(pad_, WM_SYSKEYDOWN, VK_MENU, 1 | (1 << 29));
  PostMessageW(pad_, WM_SYSKEYUP, VK_MENU, 1 | (1u << 30) | (1u << 31));
  Pump();
  EXPECT_FALSE(Engine().Visible());
}

TEST_F(MenuTest, ArrowsSkipTheSeparatorAndWrap) {
  AltSpace();
  ASSERT_TRUE(Engine().Visible());
  TskSkinPopupWindow& level = Engine().LevelAt(0);
  struct Step {
    UINT key;
    int current;
  };
  // The items are Minimize 0, RollUp 1, separator 2 and Close 3, starting on 0. Up wraps to 3, Up
  // skips 2 to reach 1, Down skips 2 to reach 3, Down wraps to 0, and Down reaches 1.
  const Step steps[] = {{VK_UP, 3}, {VK_UP, 1}, {VK_DOWN, 3}, {VK_DOWN, 0}, {VK_DOWN, 1}};
  for (const Step& s : steps) {
    Key(s.key);
    EXPECT_EQ(level.Current, s.current) << "after key " << s.key;
    for (int i = 0; i < static_cast<int>(level.Items.size()); ++i)
      EXPECT_EQ(level.Items[static_cast<size_t>(i)]->Active, i == s.current) << "item " << i;
  }
  Key(VK_ESCAPE);
}

TEST_F(MenuTest, ChoosingCloseClosesTheWindow) {
  AltSpace();
  Key(VK_UP);  // Up on the first item wraps to Close
  Key(VK_RETURN);
  PumpFor(50);
  EXPECT_FALSE(IsWindow(form_));
}

TEST_F(MenuTest, AcceleratorRunsItsItem) {
  AltSpace();
  Key('L');  // Ro&llUp
  EXPECT_TRUE(frame_->RolledUp());
  EXPECT_FALSE(Engine().Visible());
}

TEST_F(MenuTest, RightClickOnTheCaptionOpensAtTheCursorButNotOnAButton) {
  const RECT close = ObjectOnScreen(cmClose);
  // A right press on a border icon must neither open the menu nor run the icon's command.
  Click({(close.left + close.right) / 2, (close.top + close.bottom) / 2}, true);
  EXPECT_FALSE(Engine().Visible());
  EXPECT_TRUE(PopupWindows().empty());
  EXPECT_TRUE(IsWindow(form_));

  RECT w;
  GetWindowRect(form_, &w);
  // The hit test is asserted first, so a change in the caption layout fails here instead of in the
  // menu checks below.
  const POINT caption{w.left + 120, w.top + 12};
  ASSERT_EQ(SendMessageW(form_, WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y)), HTCAPTION);
  Click(caption, true);
  ASSERT_TRUE(Engine().Visible());
  const std::vector<HWND> popups = PopupWindows();
  ASSERT_EQ(popups.size(), 1u);
  RECT r;
  GetWindowRect(popups[0], &r);
  EXPECT_EQ(r.left, caption.x);
  EXPECT_EQ(r.top, caption.y);
  // A press outside the menu closes it.
  Click({w.left + 100, w.top + 150}, false);
  EXPECT_FALSE(Engine().Visible());
}

TEST_F(MenuTest, MouseHighlightsAndClicksItems) {
  AltSpace();
  const std::vector<HWND> popups = PopupWindows();
  ASSERT_EQ(popups.size(), 1u);
  TskSkinPopupWindow& level = Engine().LevelAt(0);
  // Item rectangles are relative to their level's window, so the level's Position is added to get
  // a screen point.
  const TRect rollUp = level.Items[1]->Rect;
  Click({level.Position.X + (rollUp.Left + rollUp.Right) / 2, level.Position.Y + (rollUp.Top + rollUp.Bottom) / 2},
        false);
  EXPECT_TRUE(frame_->RolledUp());
  EXPECT_FALSE(Engine().Visible());
}

// --- the engine with a menu of the application ----------------------------------------

class PopupMenuTest : public MenuTest {
 protected:
  // The leading, doubled and trailing separators are there to be reduced:
  // SeparatorsReducedFirstSelectableHighlighted expects the level to read
  // "&One|&Disabled|&More|-|&Last", with indices 0 to 4.
  void Build() {
    menu_.Frame = frame_;
    menu_.Add(u"-");
    TskMenuItem& one = menu_.Add(u"&One", "one");
    one.OnClick = [this](TskMenuItem&) { clicks_ += "one "; };
    TskMenuItem& off = menu_.Add(u"&Disabled", "off");
    off.Enabled = false;
    off.OnClick = [this](TskMenuItem&) { clicks_ += "disabled "; };
    TskMenuItem& more = menu_.Add(u"&More", "more");
    more.Add(u"Sub &A").OnClick = [this](TskMenuItem&) { clicks_ += "a "; };
    more.Add(u"Sub &B");
    menu_.Add(u"-");
    menu_.Add(u"-");
    menu_.Add(u"&Last");
    menu_.Add(u"-");
  }
  TskSkinPopupMenu menu_;
  std::string clicks_;
};

TEST_F(PopupMenuTest, SeparatorsReducedFirstSelectableHighlighted) {
  Build();
  menu_.Popup(300, 300);
  ASSERT_TRUE(Engine().Visible());
  TskSkinPopupWindow& level = Engine().LevelAt(0);
  EXPECT_EQ(TextOf(level.Handle()), "&One|&Disabled|&More|-|&Last");
  EXPECT_EQ(level.Current, 0);
  EXPECT_EQ(level.Position.X, 300);
  EXPECT_EQ(level.Position.Y, 300);
  Key(VK_DOWN);  // over the disabled item
  EXPECT_EQ(level.Current, 2);
  Key(VK_RIGHT);  // opens the submenu on its first item
  ASSERT_EQ(Engine().LevelCount(), 2);
  EXPECT_TRUE(level.Items[2]->SubMenuOpen);
  EXPECT_EQ(Engine().LevelAt(1).Current, 0);
  RECT sub;
  GetWindowRect(Engine().LevelAt(1).Handle(), &sub);
  // The submenu opens one pixel right of the item. It is shifted up by its own ItemsArea.Top, so
  // its first item lines up with the parent item.
  EXPECT_EQ(sub.left, level.Position.X + level.Items[2]->Rect.Right + 1);
  EXPECT_EQ(sub.top, level.Position.Y + level.Items[2]->Rect.Top - Engine().LevelAt(1).ItemsArea.Top);
  Key(VK_ESCAPE);  // closes only the submenu
  EXPECT_EQ(Engine().LevelCount(), 1);
  EXPECT_TRUE(Engine().Visible());
  EXPECT_FALSE(level.Items[2]->SubMenuOpen);
  // Right reopens the submenu on its first item, Sub A; Return runs that item's OnClick and closes
  // every level.
  Key(VK_RIGHT);
  Key(VK_RETURN);  // Sub A
  EXPECT_EQ(clicks_, "a ");
  EXPECT_FALSE(Engine().Visible());
  EXPECT_FALSE(Menus().InMenuState());
}

TEST_F(PopupMenuTest, DisabledItemsAndSeparatorsNeverAct) {
  Build();
  menu_.Popup(300, 300);
  TskSkinPopupWindow& level = Engine().LevelAt(0);
  level.Items[1]->Click();  // disabled
  level.Items[3]->Click();  // separator
  // 'D' is the disabled item's accelerator; it must do nothing and leave the menu open.
  Key('D');
  EXPECT_EQ(clicks_, "");
  EXPECT_TRUE(Engine().Visible());
  Key(VK_ESCAPE);

  // A menu with nothing selectable opens with Current at -1, and the arrow keys keep it there.
  TskSkinPopupMenu deadMenu;
  deadMenu.Frame = frame_;
  deadMenu.Add(u"-");
  deadMenu.Add(u"Off").Enabled = false;
  deadMenu.Popup(300, 300);
  ASSERT_TRUE(Engine().Visible());
  EXPECT_EQ(Engine().LevelAt(0).Current, -1);
  Key(VK_DOWN);
  EXPECT_EQ(Engine().LevelAt(0).Current, -1);
  Key(VK_ESCAPE);
}

TEST_F(PopupMenuTest, RestingOnAnItemOpensItsSubmenuAfterTheHoverDelay) {
  Build();
  menu_.Popup(300, 300);
  TskSkinPopupWindow& level = Engine().LevelAt(0);
  const TRect more = level.Items[2]->Rect;
  SetCursorPos(level.Position.X + more.Left + 10, level.Position.Y + (more.Top + more.Bottom) / 2);
  // 250 ms is shorter than the hover delay, and the final 800 ms rest is longer, which brackets
  // the delay between the two.
  PumpFor(250);
  EXPECT_EQ(level.Current, 2);
  EXPECT_EQ(Engine().LevelCount(), 1);  // not yet
  // Moving on before the delay cancels it.
  const TRect one = level.Items[0]->Rect;
  SetCursorPos(level.Position.X + one.Left + 10, level.Position.Y + (one.Top + one.Bottom) / 2);
  PumpFor(700);
  EXPECT_EQ(Engine().LevelCount(), 1);
  SetCursorPos(level.Position.X + more.Left + 10, level.Position.Y + (more.Top + more.Bottom) / 2);
  PumpFor(800);
  EXPECT_EQ(Engine().LevelCount(), 2);
  Key(VK_ESCAPE);
  Key(VK_ESCAPE);
  EXPECT_FALSE(Engine().Visible());
}

TEST_F(PopupMenuTest, MaxItemsInWindowScrollsThroughTenPixelAreas) {
  // Set before Popup: five items against a limit of 3 makes the level scroll. The first item then
  // sits 10 pixels below ItemsArea.Top, past the top scroll area.
  Engine().MaxMenuItemsInWindow = 3;
  for (const char16_t* c : {u"&1", u"&2", u"&3", u"&4", u"&5"}) menu_.Add(c);
  menu_.Frame = frame_;
  menu_.Popup(300, 300);
  TskSkinPopupWindow& level = Engine().LevelAt(0);
  EXPECT_TRUE(level.Scrolling);
  EXPECT_EQ(level.VisibleCount, 3);
  EXPECT_EQ(level.Position.Y, 300);  // at its normal place
  EXPECT_EQ(level.Items[0]->Rect.Top, level.ItemsArea.Top + 10);
  Key(VK_UP);  // wraps to the last item: the last slice
  EXPECT_EQ(level.Current, 4);
  // With three items visible, showing item 4 needs the slice 2 to 4.
  EXPECT_EQ(level.FirstVisible, 2);
  EXPECT_TRUE(level.Items[4]->Shown);
  EXPECT_FALSE(level.Items[1]->Shown);
  Key(VK_DOWN);  // and back to the first
  EXPECT_EQ(level.FirstVisible, 0);
  // Resting in the bottom scroll area scrolls one item per 100 ms.
  SetCursorPos(level.Position.X + 20, level.Position.Y + level.ItemsArea.Bottom - 5);
  PumpFor(450);
  EXPECT_EQ(level.FirstVisible, 2);
  Key(VK_ESCAPE);
}

TEST_F(PopupMenuTest, TheControlThatOpenedTheMenuHearsItCloseAndItsCommandRun) {
  std::vector<UINT> messages;
  gControlMessages = &messages;
  HWND control = CreateWindowExW(0, L"TMenuTestControl", L"", WS_CHILD, 0, 0, 10, 10, form_, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
  Build();
  // The control passed here is the one that receives the engine's notifications: a chosen command
  // gives kSkinMenusClosed and then kSkinMenuCommandDone, while Escape gives only
  // kSkinMenusClosed.
  Menus().ShowMenu(menu_, {300, 300, 300, 300}, false, control);
  Key(VK_RETURN);  // &One
  EXPECT_EQ(clicks_, "one ");
  EXPECT_EQ(messages, (std::vector<UINT>{kSkinMenusClosed, kSkinMenuCommandDone}));
  messages.clear();
  Menus().ShowMenu(menu_, {300, 300, 300, 300}, false, control);
  Key(VK_ESCAPE);
  EXPECT_EQ(messages, std::vector<UINT>{kSkinMenusClosed});
  // Cleared so that no later window writes through a pointer to this test's local vector.
  gControlMessages = nullptr;
}

TEST_F(MenuTest, ClosingTheFormWithTheMenuOpenTakesTheMenuAlong) {
  AltSpace();
  ASSERT_EQ(PopupWindows().size(), 1u);
  DestroyWindow(form_);
  PumpFor(50);
  EXPECT_TRUE(PopupWindows().empty());
  // The thread's loop runs on without the menu's hook.
  PostMessageW(pad_, WM_KEYDOWN, VK_DOWN, 1);
  PumpFor(20);
}

// A fading menu takes one step per timer tick from the thread's loop: the
// keys work while it fades, and closing the form half-way ends the fade with
// the menu.
TEST_F(MenuTest, ClosingTheFormWhileTheMenuFadesIn) {
  // Set before the menu opens. The alpha read right after AltSpace must still be below the target
  // of 200, which shows the fade is still running.
  Engine().AlphaBlend = true;
  Engine().AlphaBlendAnimation = true;
  Engine().AlphaBlendValue = 200;
  AltSpace();
  const std::vector<HWND> popups = PopupWindows();
  ASSERT_EQ(popups.size(), 1u);
  BYTE alpha = 255;
  DWORD flags = 0;
  GetLayeredWindowAttributes(popups[0], nullptr, &alpha, &flags);
  EXPECT_LT(alpha, 200) << "the whole fade ran before the menu returned";
  EXPECT_EQ(Engine().LevelAt(0).Current, 0);
  DestroyWindow(form_);
  PumpFor(100);
  EXPECT_TRUE(PopupWindows().empty());
}

// Without a skin the frame is the built-in one and its menus take the plain look.
class PlainMenuTest : public MenuTest {
 protected:
  // withSkin_ must be set before the base SetUp reads it.
  void SetUp() override {
    withSkin_ = false;
    MenuTest::SetUp();
  }
  // Reads the screen itself, so the popup has to be painted and uncovered; the pump before the
  // pixel checks gives it time to paint.
  COLORREF ScreenPixel(int x, int y) {
    HDC screen = GetDC(nullptr);
    const COLORREF c = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    return c;
  }
};

TEST_F(PlainMenuTest, PlainLookSizesAndColours) {
  AltSpace();
  ASSERT_TRUE(Engine().Visible());
  TskSkinPopupWindow& level = Engine().LevelAt(0);
  EXPECT_FALSE(level.Skinned());
  ASSERT_EQ(level.Items.size(), 4u);
  // Three 20-pixel items, one 4-pixel separator and 4 more pixels for the 2-pixel border at the
  // top and bottom, matching item 0 starting at 2,2.
  EXPECT_EQ(level.Height, 20 + 20 + 4 + 20 + 4);
  EXPECT_EQ(level.Items[0]->Rect, (TRect{2, 2, level.Width - 2, 22}));
  PumpFor(50);
  const int x = level.Position.X, y = level.Position.Y;
  EXPECT_EQ(ScreenPixel(x, y), GetSysColor(COLOR_BTNSHADOW));                       // the outer line
  EXPECT_EQ(ScreenPixel(x + 2, y + 2), RGB(0, 0, 128));                             // the highlight's frame
  EXPECT_EQ(ScreenPixel(x + level.Width - 30, y + 5), RGB(182, 189, 210));          // the highlight
  EXPECT_EQ(ScreenPixel(x + 5, y + 30), GetSysColor(COLOR_BTNFACE));                // the glyph column
  EXPECT_EQ(ScreenPixel(x + level.Width - 10, y + 30), GetSysColor(COLOR_WINDOW));  // an item's text area
  Key(VK_ESCAPE);
}

}  // namespace
}  // namespace numbrook
