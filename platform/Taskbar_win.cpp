/*
 * Hides and restores the shell's taskbar window, looking it up by class name on each call; when it
 * is absent, nothing happens.
 */
#include "platform/Taskbar_win.h"

#include "platform/Windows_win.h"

namespace numbrook {
namespace {

void ShowTray(int command) {
  if (HWND tray = FindWindowA("Shell_TrayWnd", nullptr)) ShowWindow(tray, command);
}

}  // namespace

void WinTaskbar::Hide() { ShowTray(SW_HIDE); }
void WinTaskbar::Show() { ShowTray(SW_RESTORE); }

}  // namespace numbrook
