#pragma once
// An in-memory multi-line edit control: what the native tests, the pad tool
// and the fuzzer type into. Text is GBK with CR LF line breaks; caret and
// selection are byte positions. The editing keys step over whole characters
// as the control does on a code page 936 system: a CR LF pair and a GBK
// double-byte character are one unit each. Lines are logical lines between
// CR LFs (no word wrap).
#include <cstddef>
#include <string>

#include "platform/Pad.h"

namespace numbrook {

class MemoryPad : public Pad {
 public:
  // The whole text: for tests and the pad tool's output; the handlers read
  // only through the Pad seam.
  std::string Text() const { return text_; }

  // Pad
  bool Empty() const override { return text_.empty(); }
  // The length of Text() without copying it.
  std::size_t Size() const { return text_.size(); }
  // The caret is the active end of the selection.
  std::size_t CaretPos() const override { return caret_; }
  void SetCaretPos(std::size_t pos) override;
  CaretLines LinesToCaret(std::size_t lines) const override;
  char ByteBeforeCaret() const override { return caret_ == 0 ? '\0' : text_[caret_ - 1]; }
  bool LastLineEmpty() const override;
  void MoveCaretToEnd() override { MoveTo(text_.size()); }
  void InsertAtCaret(const std::string& text) override;
  void Clear() override;
  PadFont Font() const override { return font_; }
  void SetFont(const PadFont& font) override { font_ = font; }
  Color BackColor() const override { return backColor_; }
  void SetBackColor(Color color) override { backColor_ = color; }
  // No pointer and no focus to keep.
  void SetPointerVisible(bool) override {}
  void SetFocus() override {}

  // Like setting the window text: the caret goes to the start.
  void SetText(const std::string& gbk);
  // Selects from `anchor` to `caret` (either order); positions clamp.
  void Select(std::size_t anchor, std::size_t caret);
  std::size_t SelStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
  std::size_t SelEnd() const { return anchor_ < caret_ ? caret_ : anchor_; }
  bool HasSelection() const { return anchor_ != caret_; }

  // The control's own handling of keys. Movement drops the selection and
  // starts from the caret.
  void Type(const std::string& gbk) { InsertAtCaret(gbk); }
  void Enter() { InsertAtCaret("\r\n"); }
  void Left();
  void Right();
  void Home();      // start of the caret's line
  void End();       // end of the caret's line, before its CR LF
  void CtrlHome();  // start of the text
  void CtrlEnd();   // end of the text
  void Backspace();
  void Delete();

  // Unit boundaries around `pos`: the start of the unit that ends at or
  // holds the byte before `pos`, and the end of the unit at `pos`.
  std::size_t PreviousStop(std::size_t pos) const;
  std::size_t NextStop(std::size_t pos) const;

 private:
  void Erase(std::size_t from, std::size_t to);
  void MoveTo(std::size_t pos) { anchor_ = caret_ = pos; }

  std::string text_;
  std::size_t anchor_ = 0, caret_ = 0;
  PadFont font_;
  Color backColor_ = 0x00000000;  // clBlack
};

}  // namespace numbrook
