#pragma once
// Key strokes on the pad, delivered in the order the platform gives them:
// key down (virtual-key code), key press (the character, for keys that make
// one), the control's own handling of the key, key up. Editing keys that
// make no character get key down and key up only.
//
// Key scripts: UTF-8 text, one key stroke per character. "=" is the key
// with virtual-key code 187; "\n" is Enter (13); "\r" is ignored; every
// other character is typed as itself. Brace escapes stand for editing keys:
// {Left} {Right} {Home} {End} {CtrlHome} {CtrlEnd} {Backspace} {Delete};
// "{{" types a "{".
#include <cstddef>
#include <string>
#include <vector>

#include "headless/MemoryPad.h"

namespace numbrook {

enum class Key { Char, Enter, Left, Right, Home, End, CtrlHome, CtrlEnd, Backspace, Delete };

namespace vk {
constexpr int kBack = 0x08, kReturn = 0x0D, kEnd = 0x23, kHome = 0x24, kLeft = 0x25, kRight = 0x27, kDelete = 0x2E,
              kOemPlus = 0xBB;
// What a character typed through an input method or injected as Unicode
// arrives with; never Enter's or the "=" key's code.
constexpr int kPacket = 0xE7;
}  // namespace vk

struct KeyStroke {
  Key key = Key::Char;
  int virtualKey = 0;
  char32_t character = 0;  // for Char and Enter: what key press receives
  std::string bytes;       // for Char: what the control inserts (GBK)
};

KeyStroke CharStroke(char32_t character, std::string gbk);
KeyStroke EditStroke(Key key);

// The virtual-key code a typed character arrives with: the letter or digit
// key, the space bar, 187 for "=", else kPacket.
int VirtualKeyOf(char32_t character);

// Parses a key script. On failure returns false with a one-line message
// naming the line and the offending text.
bool ParseKeyScript(const std::string& utf8, std::vector<KeyStroke>& strokes, std::string& error);

// Receives the pad's key events.
class KeyEvents {
 public:
  virtual ~KeyEvents() = default;
  virtual void KeyDown(int virtualKey) = 0;
  virtual void KeyPress(char32_t character) = 0;
  virtual void KeyUp(int virtualKey) = 0;
};

// One stroke: the events around the pad's own action.
void DeliverStroke(MemoryPad& pad, KeyEvents& events, const KeyStroke& stroke);

}  // namespace numbrook
