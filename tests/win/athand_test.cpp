// The system menu as a screen reader meets it, in process: with the
// system's screen-reader flag set, Alt+Space opens the system's own menu
// (class #32768), read here while it is open, with the skinned menu's items,
// shortcut texts and checks.
#include "platform/Windows_win.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/CalcWindow_win.h"
#include "headless/MemoryHost.h"
#include "platform/Gbk_win.h"
#include "headless/MemorySettingsStore.h"

namespace numbrook {
namespace {

std::string Narrow(const std::wstring& text) { return WideToUtf8(text); }

// What the timer saw of the open menu: its items joined by '|', a checked
// one marked "[x]"; empty until a menu window showed.
std::string gShownMenu;
int gTicks = 0;

void CALLBACK ReadOpenMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND window = FindWindowW(L"#32768", nullptr);
  if ((!window || !IsWindowVisible(window)) && ++gTicks < 100) return;  // not open yet
  KillTimer(nullptr, timer);
  if (!window) return;
  HMENU menu = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    wchar_t text[128] = {};
    GetMenuStringW(menu, i, text, 128, MF_BYPOSITION);
    const UINT state = GetMenuState(menu, i, MF_BYPOSITION);
    gShownMenu += (i ? "|" : "") + ((state & MF_SEPARATOR) ? std::string("-") : Narrow(text));
    if (state & MF_CHECKED) gShownMenu += " [x]";
  }
  EndMenu();
}

void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

TEST(ScreenReaderMenu, AltSpaceOpensTheSystemsOwnMenuWithTheSameItems) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::wstring folder = std::wstring(temp) + L"numbrook-athand-test";
  CreateDirectoryW(folder.c_str(), nullptr);
  MemorySettingsStore store;
  store.keys["Software\\Numbrook"] = {{"StayOnTop", 1}, {"HotKey", std::string("Ctrl+Shift+F9")}};
  MemoryTaskbar taskbar;
  MemoryDialogs dialogs;
  CalcWindowOptions options;
  options.services.settings = &store;
  options.services.taskbar = &taskbar;
  options.services.dialogs = &dialogs;
  options.padFolder = folder;
  options.quitOnClose = false;
  CalcWindow window(GetModuleHandleW(nullptr), options);
  window.Start();
  Pump();

  ASSERT_TRUE(SystemParametersInfoW(SPI_SETSCREENREADER, TRUE, nullptr, 0));
  SetTimer(nullptr, 0, 50, ReadOpenMenu);
  // Alt+Space as the system delivers it; the menu's own loop runs the timer.
  SendMessageW(window.FormHandle(), WM_SYSCOMMAND, SC_KEYMENU, ' ');
  SystemParametersInfoW(SPI_SETSCREENREADER, FALSE, nullptr, 0);
  Pump();
  EXPECT_EQ(
      gShownMenu,
      "Mi&nimize|Ro&llUp|-|Stay on &Top [x]|&Keep Pad [x]|Li&ve Result [x]|&Hide to Tray|Hotke&y: Ctrl+Shift+F9...|-|"
      "&Close\tAlt+F4");
}

}  // namespace
}  // namespace numbrook
