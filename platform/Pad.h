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

class Pad {
 public:
  virtual ~Pad() = default;

  virtual std::string Text() const = 0;
  virtual bool Empty() const = 0;
  virtual std::size_t CaretPos() const = 0;
  // Moves the caret and drops any selection. Positions past the end clamp.
  virtual void SetCaretPos(std::size_t pos) = 0;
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
