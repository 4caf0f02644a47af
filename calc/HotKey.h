#pragma once
// The global hotkey that brings the calculator back from anywhere and puts
// it away again: its text form as the settings keep it ("Ctrl+Alt+N"), and
// what a press does in each state of the window.
#include <optional>
#include <string>
#include <string_view>

namespace numbrook {

// Modifier bits as RegisterHotKey takes them; the key is a virtual-key code.
constexpr unsigned kHotKeyAlt = 1, kHotKeyCtrl = 2, kHotKeyShift = 4, kHotKeyWin = 8;

struct HotKey {
  unsigned modifiers = 0;
  unsigned key = 0;
  bool operator==(const HotKey& o) const { return modifiers == o.modifiers && key == o.key; }
};

constexpr HotKey kDefaultHotKey{kHotKeyCtrl | kHotKeyAlt, 'N'};
constexpr char kDefaultHotKeyText[] = "Ctrl+Alt+N";

// A key with a name and Ctrl, Alt or Win held: Shift alone would take a
// capital letter from every program, no modifier the key itself.
bool UsableHotKey(const HotKey& hotKey);
// "Ctrl+Alt+Shift+Win+KEY", the modifiers in that order; empty when the key
// has no name.
std::string HotKeyText(const HotKey& hotKey);
// The text form back, modifiers in any order and case, spaces around the
// parts allowed; nothing for any text that is not a usable key.
std::optional<HotKey> ParseHotKey(std::string_view text);
// The kept value: empty is no hotkey, a usable key that key, anything else
// (damaged, of any length or encoding) the default.
std::optional<HotKey> HotKeyFromSetting(std::string_view text);

// The window when the hotkey comes.
struct AtHandState {
  bool foreground = false;  // it, or a window it owns, has the keyboard
  bool minimized = false, rolledUp = false, inTray = false, fullScreen = false;
  bool dialogOpen = false;  // a modal dialog of the program is open
};

// What a press does. Put away: into the tray or minimised. Bring back:
// out of the tray, restored, rolled down, then in front with the keyboard.
// Full-screen mode hides the taskbar; it comes back while the window is away.
struct HotKeySteps {
  bool putAway = false;
  bool toTray = false;
  bool fromTray = false, restore = false, unroll = false;
  bool showTaskbar = false, hideTaskbar = false;
  bool operator==(const HotKeySteps& o) const;
};
HotKeySteps HotKeyDecision(const AtHandState& state, bool hideToTray);

}  // namespace numbrook
