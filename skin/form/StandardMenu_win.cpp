#include "skin/form/StandardMenu_win.h"

#include <string>
#include <vector>

namespace numbrook {
namespace {

// Appends the visible sub-items of `parent` (the system menu and the tray
// menu have no deeper levels); each command id is its item's place in
// `items` plus one (0 is "nothing chosen").
HMENU BuildMenu(TskMenuItem& parent, std::vector<TskMenuItem*>& items) {
  HMENU menu = CreatePopupMenu();
  for (int i = 0; menu && i < parent.Count(); ++i) {
    TskMenuItem& item = parent[i];
    if (!item.Visible) continue;
    std::u16string text = item.Caption;
    if (!item.ShortCut.empty()) (text += u'\t') += item.ShortCut;
    items.push_back(&item);
    const UINT flags = item.IsSeparator()
                           ? MF_SEPARATOR
                           : MF_STRING | (item.Checked ? MF_CHECKED : 0u) | (item.Enabled ? 0u : MF_GRAYED);
    AppendMenuW(menu, flags, items.size(), reinterpret_cast<const wchar_t*>(text.c_str()));
  }
  return menu;
}

}  // namespace

bool ScreenReaderRunning() {
  BOOL running = FALSE;
  return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) && running;
}

void TrackStandardMenu(HWND owner, TskMenuItem& menu, int x, int y) {
  std::vector<TskMenuItem*> items;
  HMENU popup = BuildMenu(menu, items);
  if (!popup) return;
  // The owner must be in front, or the menu neither takes keys nor closes
  // on a click elsewhere.
  SetForegroundWindow(owner);
  const UINT chosen = static_cast<UINT>(
      TrackPopupMenu(popup, TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_TOPALIGN, x, y, 0, owner, nullptr));
  DestroyMenu(popup);
  // Clicked once the menu has closed, as in the skinned menus.
  if (chosen > 0 && chosen <= items.size()) items[chosen - 1]->Click();
}

}  // namespace numbrook
