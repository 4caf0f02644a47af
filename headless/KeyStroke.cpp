/*
 * Turns a UTF-8 key script into key strokes and plays them into a memory pad. ParseKeyScript
 * decodes the script and maps each newline to Enter and each brace escape to an editing key. Every
 * other character becomes a Char stroke carrying its GBK bytes; CharStroke and EditStroke fill in
 * the virtual key. DeliverStroke then sends each stroke as key down, an optional key press, the
 * pad edit and key up, in that order.
 */
#include "headless/KeyStroke.h"

#include "platform/GbkText.h"

namespace numbrook {
namespace {

struct Escape {
  const char* name;
  Key key;
};

constexpr Escape kEscapes[] = {
    {"Left", Key::Left},         {"Right", Key::Right},     {"Home", Key::Home},           {"End", Key::End},
    {"CtrlHome", Key::CtrlHome}, {"CtrlEnd", Key::CtrlEnd}, {"Backspace", Key::Backspace}, {"Delete", Key::Delete},
};

// Names a code point for error messages: a code from 0x20 up that encodes as UTF-8 is quoted, then
// the code follows in at least four hex digits. For example, 0x1F gives no quoted part and the
// digits F, 1, 0, 0, so "(U+001F)".
std::string Describe(char32_t cp) {
  std::string text;
  if (cp >= 0x20 && AppendUtf8(cp, text)) text = "\"" + text + "\" ";
  static const char hex[] = "0123456789ABCDEF";
  std::string code;
  // The loop goes on while digits remain or fewer than four are written, so it pads with leading
  // zeros; zero gives "0000".
  for (char32_t v = cp; v != 0 || code.size() < 4; v >>= 4) code.insert(code.begin(), hex[v & 0xF]);
  return text + "(U+" + code + ")";
}

}  // namespace

KeyStroke CharStroke(char32_t character, std::string gbk) {
  KeyStroke stroke;
  stroke.key = Key::Char;
  stroke.virtualKey = VirtualKeyOf(character);
  stroke.character = character;
  stroke.bytes = std::move(gbk);
  return stroke;
}

KeyStroke EditStroke(Key key) {
  KeyStroke stroke;
  stroke.key = key;
  switch (key) {
    case Key::Char: break;
    // Enter also carries '\r' as its character, because DeliverStroke passes it to KeyPress.
    case Key::Enter: stroke.virtualKey = vk::kReturn, stroke.character = U'\r'; break;
    case Key::Left: stroke.virtualKey = vk::kLeft; break;
    case Key::Right: stroke.virtualKey = vk::kRight; break;
    // The Ctrl variants share the plain virtual key; only `key` tells them apart.
    case Key::Home:
    case Key::CtrlHome: stroke.virtualKey = vk::kHome; break;
    case Key::End:
    case Key::CtrlEnd: stroke.virtualKey = vk::kEnd; break;
    case Key::Backspace: stroke.virtualKey = vk::kBack; break;
    case Key::Delete: stroke.virtualKey = vk::kDelete; break;
  }
  return stroke;
}

int VirtualKeyOf(char32_t c) {
  if (c == U'=') return vk::kOemPlus;
  // Lower-case letters report the upper-case letter's code, and capitals, digits and space report
  // their own; anything else falls back to vk::kPacket.
  if (c >= U'a' && c <= U'z') return static_cast<int>(c - U'a' + U'A');
  if ((c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U' ') return static_cast<int>(c);
  return vk::kPacket;
}

bool ParseKeyScript(const std::string& utf8, std::vector<KeyStroke>& strokes, std::string& error) {
  strokes.clear();
  std::u32string script;
  std::size_t bad = 0;
  if (!DecodeUtf8(utf8, script, bad)) {
    error = "key script is not valid UTF-8 at byte " + std::to_string(bad);
    return false;
  }
  std::size_t line = 1;
  for (std::size_t i = 0; i < script.size(); ++i) {
    const char32_t c = script[i];
    // Carriage returns are dropped, so a CRLF script gives one Enter per line; `line` counts
    // newlines only for error messages.
    if (c == U'\r') continue;
    if (c == U'\n') {
      strokes.push_back(EditStroke(Key::Enter));
      ++line;
      continue;
    }
    if (c == U'{') {
      if (i + 1 < script.size() && script[i + 1] == U'{') {
        strokes.push_back(CharStroke(U'{', "{"));
        ++i;
        continue;
      }
      const std::size_t close = script.find(U'}', i + 1);
      std::string name;
      const std::size_t stop = close == std::u32string::npos ? script.size() : close;
      // The name is collected up to the closing brace, a newline or 40 bytes, for matching and for
      // the error text.
      for (std::size_t k = i + 1; k < stop && script[k] != U'\n' && name.size() < 40; ++k) AppendUtf8(script[k], name);
      const Escape* found = nullptr;
      // An escape matches only if the whole text between the braces is the name, and the length
      // check enforces this. For example, "{Left\n}" collects "Left", but close - i - 1 is 5, so
      // it is rejected.
      if (close != std::u32string::npos) {
        for (const Escape& escape : kEscapes)
          if (name == escape.name && close - i - 1 == name.size()) found = &escape;
      }
      if (!found) {
        error = "line " + std::to_string(line) + ": unknown key escape {" + name +
                (close == std::u32string::npos ? " (no closing brace)" : "}") +
                "; known: {Left} {Right} {Home} {End} {CtrlHome} {CtrlEnd} {Backspace} {Delete} {{";
        return false;
      }
      strokes.push_back(EditStroke(found->key));
      // Jumps to the closing brace; the loop's increment then steps past it.
      i = close;
      continue;
    }
    std::string gbk;
    if (!CodePointToGbk(c, gbk)) {
      error = "line " + std::to_string(line) + ": character " + Describe(c) + " has no GBK form";
      return false;
    }
    strokes.push_back(CharStroke(c, std::move(gbk)));
  }
  return true;
}

void DeliverStroke(MemoryPad& pad, KeyEvents& events, const KeyStroke& stroke) {
  // Editing keys get no KeyPress. Char and Enter fire KeyPress before the pad changes, so the
  // handlers see the text as it was before the key.
  events.KeyDown(stroke.virtualKey);
  switch (stroke.key) {
    case Key::Char:
      events.KeyPress(stroke.character);
      pad.Type(stroke.bytes);
      break;
    case Key::Enter:
      events.KeyPress(stroke.character);
      pad.Enter();
      break;
    case Key::Left: pad.Left(); break;
    case Key::Right: pad.Right(); break;
    case Key::Home: pad.Home(); break;
    case Key::End: pad.End(); break;
    case Key::CtrlHome: pad.CtrlHome(); break;
    case Key::CtrlEnd: pad.CtrlEnd(); break;
    case Key::Backspace: pad.Backspace(); break;
    case Key::Delete: pad.Delete(); break;
  }
  events.KeyUp(stroke.virtualKey);
}

}  // namespace numbrook
