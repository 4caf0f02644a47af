#pragma once
// Memo1 on Windows: a Unicode multi-line EDIT control seen as GBK bytes.
// The control counts UTF-16 units; every position crossing this class is
// converted to and from GBK byte counts. The key path reads the control's
// own buffer in place and converts only the lines it needs.
#include "platform/Windows_win.h"

#include "platform/Handles_win.h"
#include "platform/Pad.h"

namespace numbrook {

class WinPad : public Pad {
 public:
  // Takes an existing edit control (not owned) and gives it the pad's first font
  // (Courier New, -16, white), a black background and no text limit to speak of.
  explicit WinPad(HWND edit);

  bool Empty() const override;
  std::size_t CaretPos() const override;
  void SetCaretPos(std::size_t pos) override;
  CaretLines LinesToCaret(std::size_t lines) const override;
  char ByteBeforeCaret() const override;
  bool LastLineEmpty() const override;
  void MoveCaretToEnd() override;
  void InsertAtCaret(const std::string& text) override;
  void Clear() override;
  PadFont Font() const override;
  void SetFont(const PadFont& font) override;
  Color BackColor() const override;
  void SetBackColor(Color color) override;
  void SetPointerVisible(bool visible) override;
  void SetFocus() override;

  HWND Handle() const { return edit_; }
  // While held, font changes are recorded (Font() reports them) but reach
  // the control only when the hold ends, as one change.
  void HoldFontChanges(bool hold);

  // The parent's WM_CTLCOLOREDIT / WM_CTLCOLORSTATIC for this control:
  // colours the DC and returns the background brush.
  HBRUSH ColorControl(HDC dc) const;
  // The control's WM_SETCURSOR: true when handled here (pointer hidden).
  bool OnSetCursor(LPARAM lParam) const;

  // The control's text is capped at this many UTF-16 units (EM_SETLIMITTEXT).
  static constexpr UINT kTextLimit = 0x7FFFFFFE;

 private:
  std::size_t CaretUnit() const;
  bool MouseOverClient() const;
  void ApplyFont(UniqueFont font);

  HWND edit_;
  PadFont font_;
  UniqueFont hfont_;
  bool holdFont_ = false;
  UniqueFont heldFont_;  // the last font made while held, not yet applied
  Color back_ = 0;
  UniqueBrush brush_;
  bool pointerVisible_ = true;
};

}  // namespace numbrook
