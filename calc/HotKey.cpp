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

constexpr KeyName kModifierNames[] = {
    {kHotKeyCtrl, "Ctrl"}, {kHotKeyAlt, "Alt"}, {kHotKeyShift, "Shift"}, {kHotKeyWin, "Win"}};

// Longer than any key's text: no need to look further.
constexpr std::size_t kLongestText = 40;

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Upper(a[i]) != Upper(b[i])) return false;
  return true;
}

std::string_view Trimmed(std::string_view part) {
  while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
  while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
  return part;
}

std::string KeyText(unsigned key) {
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, static_cast<char>(key));
  if (key >= 0x70 && key <= 0x87) return "F" + std::to_string(key - 0x70 + 1);
  if (key >= 0x60 && key <= 0x69) return "Num" + std::to_string(key - 0x60);
  for (const KeyName& k : kKeyNames)
    if (k.key == key) return k.name;
  return {};
}

// The key of a name, or 0.
unsigned KeyOf(std::string_view name) {
  if (name.size() == 1 && ((Upper(name[0]) >= 'A' && Upper(name[0]) <= 'Z') || (name[0] >= '0' && name[0] <= '9')))
    return static_cast<unsigned char>(Upper(name[0]));
  for (unsigned key = 0x60; key <= 0x87; ++key) {
    const std::string text = KeyText(key);
    if (!text.empty() && SameLetters(text, name)) return key;
  }
  for (const KeyName& k : kKeyNames)
    if (SameLetters(k.name, name)) return k.key;
  return 0;
}

unsigned ModifierOf(std::string_view name) {
  if (SameLetters(name, "Control")) return kHotKeyCtrl;
  for (const KeyName& m : kModifierNames)
    if (SameLetters(m.name, name)) return m.key;
  return 0;
}

}  // namespace

bool UsableHotKey(const HotKey& h) {
  return (h.modifiers & (kHotKeyCtrl | kHotKeyAlt | kHotKeyWin)) != 0 &&
         (h.modifiers & ~(kHotKeyCtrl | kHotKeyAlt | kHotKeyShift | kHotKeyWin)) == 0 && !KeyText(h.key).empty();
}

std::string HotKeyText(const HotKey& h) {
  std::string key = KeyText(h.key);
  if (key.empty()) return {};
  std::string text;
  for (const KeyName& m : kModifierNames)
    if (h.modifiers & m.key) text += std::string(m.name) + "+";
  return text + key;
}

std::optional<HotKey> ParseHotKey(std::string_view text) {
  if (text.size() > kLongestText) return std::nullopt;
  HotKey h;
  for (;;) {
    const std::size_t plus = text.find('+');
    const std::string_view part = Trimmed(text.substr(0, plus));
    if (plus == std::string_view::npos) {
      h.key = KeyOf(part);
      break;
    }
    const unsigned modifier = ModifierOf(part);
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
  if (s.foreground && !away && !s.rolledUp && !s.dialogOpen) {
    steps.putAway = true;
    steps.toTray = hideToTray;
    steps.showTaskbar = s.fullScreen;
    return steps;
  }
  steps.fromTray = s.inTray;
  steps.restore = s.minimized || s.inTray;
  steps.unroll = s.rolledUp && !s.dialogOpen;
  steps.hideTaskbar = s.fullScreen;
  return steps;
}

}  // namespace numbrook
