#pragma once
// The text pad as the calculator sees it: a multi-line edit control whose text
// is GBK bytes with CR LF line breaks, and whose caret is counted in bytes.
#include <cstddef>
#include <cstdint>
#include <string>

namespace numbrook {

// 0x00BBGGRR, or 0xFF0000nn for the system colour with index nn.
using Color = std::uint32_t;

// Font style set: bits 1, 2, 4, 8.
using FontStyles = std::uint8_t;
enum FontStyle : FontStyles { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct PadFont {
  std::string name = "Courier New";  // face name, GBK
  int height = -16;                  // pixels; negative: character height
  Color color = 0x00FFFFFF;
  FontStyles style = 0;
  int charset = 0;  // ANSI_CHARSET
};

// Whole lines of the pad up to the caret's, as the key handlers read them.
struct CaretLines {
  // GBK, from the start of a line (behind an LF, or the pad's start) to the
  // first CR at or behind the character before the caret, with the LF right
  // after it; to the end of the pad when there is no such CR.
  std::string text;
  std::size_t caret = 0;  // the caret's byte position in `text`
  bool fromPadStart = false;
};

// Where CaretLines::text lies in a pad's text of `size` characters (bytes
// or UTF-16 units, whose CR and LF are single units either way): [from, to)
// around `caret`, taking the caret's line and at most `lines - 1` before it.
template <class Char>
void CaretLinesSpan(const Char* text, std::size_t size, std::size_t caret, std::size_t lines, std::size_t& from,
                    std::size_t& to) {
  from = caret;
  for (std::size_t line = 1;; ++line) {
    while (from > 0 && text[from - 1] != Char('\n')) --from;
    if (from == 0 || line >= lines) break;
    --from;
  }
  to = caret == 0 ? 0 : caret - 1;
  while (to < size && text[to] != Char('\r')) ++to;
  if (to < size && ++to < size && text[to] == Char('\n')) ++to;
}

class Pad {
 public:
  virtual ~Pad() = default;

  virtual bool Empty() const = 0;
  // The caret as a byte position in the whole text: a rare path (the pad
  // converts everything before the caret), kept for full-screen mode.
  virtual std::size_t CaretPos() const = 0;
  // Moves the caret and drops any selection. Positions past the end clamp.
  virtual void SetCaretPos(std::size_t pos) = 0;

  // The key path reads only around the caret; none of these costs time
  // that grows with the pad.
  // The caret's line and at most `lines - 1` lines before it (at least one).
  virtual CaretLines LinesToCaret(std::size_t lines) const = 0;
  // The last byte (GBK) before the caret; 0 at the start of the pad.
  virtual char ByteBeforeCaret() const = 0;
  // The pad is empty or ends with CR LF.
  virtual bool LastLineEmpty() const = 0;
  // Drops any selection and puts the caret at the end of the text.
  virtual void MoveCaretToEnd() = 0;

  // Replaces the selection (or the empty place at the caret) by `text`;
  // the caret ends right behind it.
  virtual void InsertAtCaret(const std::string& text) = 0;
  virtual void Clear() = 0;

  virtual PadFont Font() const = 0;
  virtual void SetFont(const PadFont& font) = 0;
  virtual Color BackColor() const = 0;
  virtual void SetBackColor(Color color) = 0;

  // The mouse pointer over the pad: the I-beam, or none.
  virtual void SetPointerVisible(bool visible) = 0;
  virtual void SetFocus() = 0;
};

}  // namespace numbrook
