#pragma once
// The skinned frame's own menus: the system menu, built anew from the
// window's state each time it opens, and the tray menu. Captions come from
// the skin's resource strings when it has them, else from the program's
// built-in texts; what an item does is the frame's business (a command).
#include <functional>
#include <string>
#include <string_view>

#include "skin/form/MenuModel.h"

namespace numbrook {

class TskResourceStrData;

enum class SystemMenuCommand { Minimize, Maximize, Restore, RollUp, MinimizeToTray, Close, TrayRestore, TrayClose };

struct SystemMenuState {
  bool minimized = false, maximized = false, rolledUp = false;
  bool mdiChild = false;
  // The frame's border icons.
  bool canMinimize = true, canMaximize = true, canRollUp = true, canMinimizeToTray = false;
  bool alwaysMinimizeToTray = false;
};

// The text of a resource-string key ("MI_CLOSECAPTION").
using MenuTextSource = std::function<std::u16string(std::string_view key)>;
using SystemMenuRunner = std::function<void(SystemMenuCommand)>;

// Resource strings as bytes of the ANSI code page are widened byte for byte
// here; the Windows layer converts them properly. Built-in texts are ASCII.
std::u16string PortableMenuText(const TskResourceStrData* data, std::string_view key);

// Clears `menu` and adds, each under its condition: Minimize, Maximize,
// Restore, RollUp, Minimize to tray, a separator when anything came before,
// and Close with its shortcut.
void BuildSystemMenu(TskMenuItem& menu, const SystemMenuState& state, const MenuTextSource& text,
                     const SystemMenuRunner& run);
// An application's own system menu with the frame's items merged in: items
// an earlier merge added are removed, the frame's items go on top (in the
// order Minimize, Restore, Maximize, RollUp, Minimize to tray) and Close at
// the end.
void MergeSystemMenu(TskMenuItem& menu, const SystemMenuState& state, const MenuTextSource& text,
                     const SystemMenuRunner& run);
// Restore, a separator and Close.
void BuildTrayMenu(TskMenuItem& menu, const MenuTextSource& text, const SystemMenuRunner& run);

// What Minimize does for that state.
SystemMenuCommand MinimizeCommand(const SystemMenuState& state);
// Whether Restore rolls the window down (rolled up, normal or maximised)
// rather than restoring its state.
bool RestoreRollsDown(const SystemMenuState& state);

}  // namespace numbrook
