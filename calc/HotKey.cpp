/*
 * Converts hotkeys between modifier bits with a virtual-key code and their text form, and decides
 * what a press does. NameOfKey is the single source of key names: HotKeyText writes them, and
 * KeyOf reverses them by trying every code. ParseHotKey splits the text on "+" and hands the
 * result to the same UsableHotKey check that guards callers. HotKeyDecision takes only the window
 * state passed in and chooses between putting the window away and bringing it back.
 */
#include "calc/HotKey.h"

#include <cstddef>

namespace numbrook {
namespace {

struct KeyName {
  unsigned key;
  const char* name;
};

// Keys named beyond the letters, digits and F1 to F24. The punctuation keys
// carry the characters of a US keyboard, as the system's hotkey control names them.
constexpr KeyName kKeyNames[] = {
    {0x08, "Backspace"}, {0x09, "Tab"},         {0x0D, "Enter"},    {0x13, "Pause"},       {0x1B, "Esc"},
    {0x20, "Space"},     {0x21, "PageUp"},      {0x22, "PageDown"}, {0x23, "End"},         {0x24, "Home"},
    {0x25, "Left"},      {0x26, "Up"},          {0x27, "Right"},    {0x28, "Down"},        {0x2D, "Insert"},
    {0x2E, "Delete"},    {0x6A, "NumMultiply"}, {0x6B, "NumAdd"},   {0x6D, "NumSubtract"}, {0x6E, "NumDecimal"},
    {0x6F, "NumDivide"}, {0xBA, ";"},           {0xBB, "="},        {0xBC, ","},           {0xBD, "-"},
    {0xBE, "."},         {0xBF, "/"},           {0xC0, "`"},        {0xDB, "["},           {0xDC, "\\"},
    {0xDD, "]"},         {0xDE, "'"},
};

// The order of this table sets the modifier order that HotKeyText writes.
constexpr KeyName kModifierNames[] = {
    {kHotKeyCtrl, "Ctrl"}, {kHotKeyAlt, "Alt"}, {kHotKeyShift, "Shift"}, {kHotKeyWin, "Win"}};

// Longer than any key's text: no need to look further.
constexpr std::size_t kLongestText = 40;
// Room for the longest key name and its zero.
constexpr std::size_t kNameRoom = 12;

// Changes ASCII letters only, so a byte outside a..z never matches a different letter.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Upper(a[i]) != Upper(b[i])) return false;
  return true;
}

// Removes spaces only; tabs and other characters stay part of the name.
std::string_view Trimmed(std::string_view part) {
  while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
  while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
  return part;
}

// The key's name into `out`; empty when it has none.
std::string_view NameOfKey(unsigned key, char (&out)[kNameRoom]) {
  std::size_t n = 0;
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
    // Letters and digits are named by the code itself as a character, so 0x41 gives "A".
    out[n++] = static_cast<char>(key);
  } else if (key >= 0x70 && key <= 0x87) {  // F1 to F24
    // For 0x7B, f is 12 and the name is "F12"; for 0x70 the tens digit is skipped, giving "F1".
    const unsigned f = key - 0x70 + 1;
    out[n++] = 'F';
    if (f >= 10) out[n++] = static_cast<char>('0' + f / 10);
    out[n++] = static_cast<char>('0' + f % 10);
  } else if (key >= 0x60 && key <= 0x69) {  // the number pad's digits
    // For 0x63 the name is "Num3".
    for (char c : {'N', 'u', 'm', static_cast<char>('0' + key - 0x60)}) out[n++] = c;
  } else {
    for (const KeyName& k : kKeyNames)
      if (k.key == key) return k.name;
  }
  return {out, n};
}

// The key of a name, or 0.
unsigned KeyOf(std::string_view name) {
  char room[kNameRoom];
  // Tries every code, so any name NameOfKey can write is accepted back, in any case: "f12" gives
  // 0x7B. The first matching code wins.
  for (unsigned key = 1; key < 256; ++key) {
    const std::string_view known = NameOfKey(key, room);
    if (!known.empty() && SameLetters(known, name)) return key;
  }
  return 0;
}

unsigned ModifierOf(std::string_view name) {
  // "Control" is accepted as a second spelling, but HotKeyText always writes "Ctrl".
  if (SameLetters(name, "Control")) return kHotKeyCtrl;
  for (const KeyName& m : kModifierNames)
    if (SameLetters(m.name, name)) return m.key;
  return 0;
}

}  // namespace

bool UsableHotKey(const HotKey& h) {
  char room[kNameRoom];
  // Bits outside the four modifiers reject the key, and Shift alone fails the first test.
  return (h.modifiers & (kHotKeyCtrl | kHotKeyAlt | kHotKeyWin)) != 0 &&
         (h.modifiers & ~(kHotKeyCtrl | kHotKeyAlt | kHotKeyShift | kHotKeyWin)) == 0 &&
         !NameOfKey(h.key, room).empty();
}

std::string HotKeyText(const HotKey& h) {
  char room[kNameRoom];
  const std::string_view key = NameOfKey(h.key, room);
  if (key.empty()) return {};
  std::string text;
  for (const KeyName& m : kModifierNames)
    if (h.modifiers & m.key) (text += m.name) += '+';
  return text.append(key.data(), key.size());
}

std::optional<HotKey> ParseHotKey(std::string_view text) {
  // Longer text is rejected before any scanning.
  if (text.size() > kLongestText) return std::nullopt;
  HotKey h;
  for (;;) {
    // Every part before a "+" must be a modifier, and the part after the last "+" is the key. "
    // ctrl + alt+n" gives Ctrl, Alt, then 'N'. A trailing "+" leaves an empty key part, which
    // KeyOf turns into 0.
    const std::size_t plus = text.find('+');
    const std::string_view part = Trimmed(text.substr(0, plus));
    if (plus == std::string_view::npos) {
      h.key = KeyOf(part);
      break;
    }
    const unsigned modifier = ModifierOf(part);
    // A repeated modifier, including "Ctrl+Control", rejects the whole text.
    if (modifier == 0 || (h.modifiers & modifier)) return std::nullopt;
    h.modifiers |= modifier;
    text.remove_prefix(plus + 1);
  }
  if (!UsableHotKey(h)) return std::nullopt;
  return h;
}

std::optional<HotKey> HotKeyFromSetting(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::optional<HotKey> parsed = ParseHotKey(text);
  // Text that is not empty but cannot be parsed falls back to the default instead of to no hotkey.
  return parsed ? parsed : kDefaultHotKey;
}

bool HotKeySteps::operator==(const HotKeySteps& o) const {
  return putAway == o.putAway && toTray == o.toTray && fromTray == o.fromTray && restore == o.restore &&
         unroll == o.unroll && showTaskbar == o.showTaskbar && hideTaskbar == o.hideTaskbar;
}

HotKeySteps HotKeyDecision(const AtHandState& s, bool hideToTray) {
  HotKeySteps steps;
  // A modal dialog keeps the window where it is: it only comes to the front.
  const bool away = s.inTray || s.minimized;
  // Putting away needs the window in front, open, rolled down and free of a dialog. A window that
  // is in front but rolled up takes the bring-back branch and is unrolled instead.
  if (s.foreground && !away && !s.rolledUp && !s.dialogOpen) {
    steps.putAway = true;
    steps.toTray = hideToTray;
    // Both taskbar steps follow full-screen mode: shown while the window is away, hidden again
    // when it comes back.
    steps.showTaskbar = s.fullScreen;
    return steps;
  }
  steps.fromTray = s.inTray;
  // Coming out of the tray also counts as a restore.
  steps.restore = s.minimized || s.inTray;
  steps.unroll = s.rolledUp && !s.dialogOpen;
  steps.hideTaskbar = s.fullScreen;
  return steps;
}

}  // namespace numbrook
