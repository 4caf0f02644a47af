#pragma once
// A menu tree shown as the system's own menu: the skinned menus draw their
// items themselves, so a screen reader cannot read them; the system's menu
// it reads. Same items, checks, accelerators and shortcut texts, same clicks.
#include "platform/Windows_win.h"

#include "skin/form/MenuModel.h"

namespace numbrook {

// A screen reader runs (asked anew each time, it may start at any moment).
bool ScreenReaderRunning();

// Shows the visible sub-items of `menu` at the screen point (x, y), modal,
// and runs the chosen item's click once the menu is closed.
void TrackStandardMenu(HWND owner, TskMenuItem& menu, int x, int y);

}  // namespace numbrook
