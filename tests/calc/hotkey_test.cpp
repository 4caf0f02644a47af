// The global hotkey: its text form both ways, the kept value's reading rule
// (damaged texts to the default, never a key without a modifier) and what a
// press does in each state of the window.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/HotKey.h"

namespace numbrook {
namespace {

// The modifiers are bit flags, so the order of combining them does not matter. Printing puts them
// in a fixed order anyway.
constexpr unsigned kCtrlAlt = kHotKeyCtrl | kHotKeyAlt;

// Turns an optional hotkey into comparable text, "none" or "modifiers/key" in decimal, so that
// EXPECT_EQ can compare optionals and show both sides. For example, key 'N' shows as 78.
std::string Shown(const std::optional<HotKey>& h) {
  if (!h) return "none";
  return std::to_string(h->modifiers) + "/" + std::to_string(h->key);
}

// Every key is printed, and any key with a name is parsed back and must give the same value. The
// printed order is Ctrl, Alt, Shift, Win, whatever order the bits were combined in.
TEST(HotKeyText, PrintedWithTheModifiersInAFixedOrder) {
  struct Case {
    HotKey key;
    const char* text;
  } cases[] = {
      {{kCtrlAlt, 'N'}, "Ctrl+Alt+N"},
      {{kHotKeyWin | kHotKeyShift | kHotKeyAlt | kHotKeyCtrl, '7'}, "Ctrl+Alt+Shift+Win+7"},
      {{kHotKeyWin, 0x70}, "Win+F1"},
      {{kHotKeyAlt, 0x87}, "Alt+F24"},
      {{kHotKeyCtrl | kHotKeyShift, 0x60}, "Ctrl+Shift+Num0"},
      {{kHotKeyCtrl, 0x6B}, "Ctrl+NumAdd"},
      {{kHotKeyCtrl, 0xBB}, "Ctrl+="},
      {{kHotKeyCtrl, 0xBD}, "Ctrl+-"},
      {{kHotKeyAlt, 0x20}, "Alt+Space"},
      {{kHotKeyCtrl, 0x22}, "Ctrl+PageDown"},
      {{kCtrlAlt, 0xE2}, ""},  // a key without a name
      {{kCtrlAlt, 0}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(HotKeyText(c.key), c.text);
    // An empty text marks a key with no name (0xE2, or 0), so these cases are not read back.
    if (*c.text) {
      EXPECT_EQ(Shown(ParseHotKey(c.text)), Shown(c.key)) << "read back";
    }
  }
}

// Parsing accepts modifiers in any order and any case, blanks around the parts, and "Control". It
// rejects texts without Ctrl, Alt or Win, since Shift alone is not enough. It also rejects
// repeated modifiers, empty parts, a modifier after the key, unknown words, F keys outside 1 to
// 24, and bytes outside ASCII.
TEST(HotKeyText, ParsedInAnyOrderAndCase) {
  struct Case {
    const char* text;
    std::optional<HotKey> key;
  } cases[] = {
      {"Ctrl+Alt+N", HotKey{kCtrlAlt, 'N'}},
      {"alt+ctrl+n", HotKey{kCtrlAlt, 'N'}},
      {" Control + ALT + n ", HotKey{kCtrlAlt, 'N'}},
      {"Shift+Win+pagedown", HotKey{kHotKeyShift | kHotKeyWin, 0x22}},
      {"Ctrl+f12", HotKey{kHotKeyCtrl, 0x7B}},
      {"Ctrl+Alt+\\", HotKey{kCtrlAlt, 0xDC}},
      // No modifier that leaves the key to other programs.
      {"N", std::nullopt},
      {"Shift+N", std::nullopt},
      {"F5", std::nullopt},
      // Not a key.
      {"", std::nullopt},
      {"Ctrl+Alt", std::nullopt},
      {"Ctrl+Alt+", std::nullopt},
      {"Ctrl++N", std::nullopt},
      {"+Ctrl+N", std::nullopt},
      {"Ctrl+Ctrl+N", std::nullopt},
      {"Ctrl+N+Alt", std::nullopt},
      {"Ctrl+Alt+NN", std::nullopt},
      {"Ctrl+Alt+F25", std::nullopt},
      {"Ctrl+Alt+F0", std::nullopt},
      {"Hyper+N", std::nullopt},
      {"Ctrl+Alt+\xC4\xE3", std::nullopt},      // a GBK character
      {"Ctrl+Alt+\xE4\xBD\xA0", std::nullopt},  // a UTF-8 one
      {"C\0trl+Alt+N", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Shown(ParseHotKey(c.text)), Shown(c.key));
  }
  // A std::string built with an explicit length keeps the embedded NUL, which a char-pointer
  // literal in the table would cut off at the NUL. A NUL inside a part must still reject the text.
  EXPECT_EQ(Shown(ParseHotKey(std::string("Ctrl+\0+N", 8))), "none");
}

TEST(HotKeyText, KeptValueReadAsTheDefaultWhenDamaged) {
  // Held as an optional so it can stand in the table beside std::nullopt.
  const std::optional<HotKey> deflt = kDefaultHotKey;
  struct Case {
    std::string text;
    std::optional<HotKey> key;
  } cases[] = {
      {"", std::nullopt},
      {"Win+F9", HotKey{kHotKeyWin, 0x78}},
      {"N", deflt},
      {"Shift+N", deflt},
      {"nonsense", deflt},
      {"Ctrl+Alt+N\xFF", deflt},
      {std::string("\0\0\0", 3), deflt},
      {std::string(100000, '+'), deflt},
      {"Ctrl+" + std::string(5000, ' ') + "N", deflt},
      {std::string(1 << 20, '\xA1'), deflt},
  };
  // Unlike ParseHotKey, this setting reader maps the empty text to no hotkey and every unparsable
  // text to the default. This includes very long inputs: 100000 plus signs, 5000 blanks inside a
  // part, and a full mebibyte of one repeated byte.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    EXPECT_EQ(Shown(HotKeyFromSetting(c.text)), Shown(c.key));
  }
  // Ties the default key to its text constant, so the two cannot drift apart.
  EXPECT_EQ(HotKeyText(kDefaultHotKey), kDefaultHotKeyText);
}

// Each case gives the window state and the Hide-to-Tray option, and expects a set of steps.
// Trailing fields left out of the braces are false, so {} means nothing is done. For example, full
// screen in the tray gives: out of the tray, restore, hide the taskbar.
TEST(HotKeyDecision, BringBackOrPutAway) {
  struct Case {
    const char* what;
    AtHandState state;
    bool hideToTray;
    HotKeySteps steps;
  } cases[] = {
      // foreground, minimized, rolledUp, inTray, fullScreen, dialogOpen
      {"in front: minimised", {true, false, false, false, false, false}, false, {true}},
      {"in front, Hide to Tray: into the tray", {true, false, false, false, false, false}, true, {true, true}},
      {"behind another window: to the front", {false, false, false, false, false, false}, false, {}},
      {"minimised: restored", {false, true, false, false, false, false}, false, {false, false, false, true}},
      {"minimised, still the foreground window: restored",
       {true, true, false, false, false, false},
       false,
       {false, false, false, true}},
      {"rolled up in front: rolled down",
       {true, false, true, false, false, false},
       false,
       {false, false, false, false, true}},
      {"rolled up behind: rolled down",
       {false, false, true, false, false, false},
       true,
       {false, false, false, false, true}},
      {"minimised while rolled up: both",
       {false, true, true, false, false, false},
       false,
       {false, false, false, true, true}},
      {"in the tray: out of it, restored", {false, true, false, true, false, false}, true, {false, false, true, true}},
      {"in the tray after the option went off",
       {false, true, false, true, false, false},
       false,
       {false, false, true, true}},
      {"full screen in front: minimised, the taskbar back",
       {true, false, false, false, true, false},
       false,
       {true, false, false, false, false, true}},
      {"full screen in front, Hide to Tray",
       {true, false, false, false, true, false},
       true,
       {true, true, false, false, false, true}},
      {"full screen minimised: back, the taskbar hidden",
       {false, true, false, false, true, false},
       false,
       {false, false, false, true, false, false, true}},
      {"full screen in the tray",
       {false, true, false, true, true, false},
       true,
       {false, false, true, true, false, false, true}},
      {"full screen behind another window",
       {false, false, false, false, true, false},
       false,
       {false, false, false, false, false, false, true}},
      {"a dialog in front: it stays", {true, false, false, false, false, true}, true, {}},
      {"a dialog on a rolled-up window: nothing rolls", {true, false, true, false, false, true}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const HotKeySteps s = HotKeyDecision(c.state, c.hideToTray);
    // The steps are compared with ==, so on a failure every flag is printed in field order.
    EXPECT_TRUE(s == c.steps) << "put away " << s.putAway << " to tray " << s.toTray << " from tray " << s.fromTray
                              << " restore " << s.restore << " unroll " << s.unroll << " show taskbar " << s.showTaskbar
                              << " hide taskbar " << s.hideTaskbar;
  }
}

}  // namespace
}  // namespace numbrook
