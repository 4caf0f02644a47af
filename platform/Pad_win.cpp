#include "platform/Pad_win.h"

#include <algorithm>
#include <cwchar>

#include "platform/GbkText.h"
#include "platform/Gbk_win.h"

namespace numbrook {
namespace {

// The control's text, read in place from its own buffer (EM_GETHANDLE), so
// that the key path copies and converts only the part it needs; a copy of
// the whole text only if the control gives no buffer. No message may reach
// the control while this is held.
class PadText {
 public:
  explicit PadText(HWND edit)
      : size_(static_cast<std::size_t>(std::max(GetWindowTextLengthW(edit), 0))),
        handle_(reinterpret_cast<HLOCAL>(SendMessageW(edit, EM_GETHANDLE, 0, 0))),
        data_(handle_ ? static_cast<const wchar_t*>(LocalLock(handle_)) : nullptr) {
    if (data_) return;
    copy_.resize(size_ + 1);
    copy_.resize(static_cast<std::size_t>(std::max(GetWindowTextW(edit, &copy_[0], static_cast<int>(size_ + 1)), 0)));
    size_ = copy_.size();
  }
  ~PadText() {
    if (data_) LocalUnlock(handle_);
  }
  PadText(const PadText&) = delete;
  PadText& operator=(const PadText&) = delete;

  const wchar_t* Data() const { return data_ ? data_ : copy_.c_str(); }
  std::size_t Size() const { return size_; }

 private:
  std::size_t size_;
  HLOCAL handle_;
  const wchar_t* data_;
  std::wstring copy_;
};

}  // namespace

WinPad::WinPad(HWND edit) : edit_(edit) {
  // The default limit is 32K characters; the pad must keep taking text.
  SendMessageW(edit_, EM_SETLIMITTEXT, kTextLimit, 0);
  SetFont(PadFont{});
  SetBackColor(0x000000);
}

bool WinPad::Empty() const { return GetWindowTextLengthW(edit_) == 0; }

std::size_t WinPad::CaretUnit() const {
  // With a selection the caret counts as its start: that is where typing
  // (the "=" key included) puts the next character.
  DWORD start = 0, end = 0;
  SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return start;
}

CaretLines WinPad::LinesToCaret(std::size_t lines) const {
  const std::size_t caret = CaretUnit();
  const PadText pad(edit_);
  const wchar_t* text = pad.Data();
  const std::size_t at = std::min(caret, pad.Size());
  std::size_t from, to;
  CaretLinesSpan(text, pad.Size(), at, lines, from, to);
  CaretLines read;
  read.text = WideToGbk(text + from, at - from);
  read.caret = read.text.size();
  read.text += WideToGbk(text + at, to - at);
  read.fromPadStart = from == 0;
  return read;
}

char WinPad::ByteBeforeCaret() const {
  const std::size_t caret = CaretUnit();
  const PadText pad(edit_);
  const std::size_t at = std::min(caret, pad.Size());
  if (at == 0) return '\0';
  // GBK has no character beyond the BMP: either half of one is a "?".
  const std::string last = WideToGbk(pad.Data() + at - 1, 1);
  return last.empty() ? '\0' : last.back();
}

bool WinPad::LastLineEmpty() const {
  const PadText pad(edit_);
  const std::size_t size = pad.Size();
  return size == 0 || (size >= 2 && pad.Data()[size - 2] == L'\r' && pad.Data()[size - 1] == L'\n');
}

void WinPad::MoveCaretToEnd() {
  const int length = GetWindowTextLengthW(edit_);
  SendMessageW(edit_, EM_SETSEL, length, length);
  SendMessageW(edit_, EM_SCROLLCARET, 0, 0);
}

std::size_t WinPad::CaretPos() const {
  const std::size_t caret = CaretUnit();
  const PadText pad(edit_);
  return WideToGbk(pad.Data(), std::min(caret, pad.Size())).size();
}

void WinPad::SetCaretPos(std::size_t pos) {
  std::size_t unit = 0;
  {
    const PadText pad(edit_);
    // Each unit is at least one byte, so the first `pos` units cover `pos` bytes.
    const std::size_t span = std::min(pos, pad.Size());
    const std::string gbk = WideToGbk(pad.Data(), span);
    std::size_t byte = 0;
    while (unit < span && byte < gbk.size()) {
      // WideToGbk's output is whole characters: a lead byte always has its trail.
      const std::size_t width = IsGbkLeadByte(static_cast<unsigned char>(gbk[byte])) ? 2 : 1;
      if (byte + width > pos) break;  // a position inside a character goes before it
      byte += width;
      ++unit;
    }
  }  // the buffer is released before the control moves its caret
  SendMessageW(edit_, EM_SETSEL, unit, unit);
  SendMessageW(edit_, EM_SCROLLCARET, 0, 0);
}

void WinPad::InsertAtCaret(const std::string& text) {
  const std::wstring wide = GbkToWide(text);
  SendMessageW(edit_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(wide.c_str()));
}

void WinPad::Clear() { SetWindowTextW(edit_, L""); }

PadFont WinPad::Font() const { return font_; }

void WinPad::SetFont(const PadFont& font) {
  const LOGFONTW log = ToLogFont(font);
  UniqueFont created(CreateFontIndirectW(&log));
  if (!created) return;  // GDI refused: keep the font that works
  font_ = font;
  if (holdFont_)
    heldFont_ = std::move(created);
  else
    ApplyFont(std::move(created));
}

void WinPad::ApplyFont(UniqueFont font) {
  // The control keeps drawing with the old font until WM_SETFONT returns, so
  // the old handle is freed only after the switch.
  SendMessageW(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), TRUE);
  hfont_ = std::move(font);
  InvalidateRect(edit_, nullptr, TRUE);
}

void WinPad::HoldFontChanges(bool hold) {
  // Each WM_SETFONT makes the control measure the font, lay its lines out
  // again and repaint: the settings' four font values would pay it four times.
  holdFont_ = hold;
  if (!hold && heldFont_) ApplyFont(std::move(heldFont_));
}

Color WinPad::BackColor() const { return back_; }

void WinPad::SetBackColor(Color color) {
  UniqueBrush brush(CreateSolidBrush(ColorToRgb(color)));
  if (!brush) return;
  back_ = color;
  brush_ = std::move(brush);
  InvalidateRect(edit_, nullptr, TRUE);
}

HBRUSH WinPad::ColorControl(HDC dc) const {
  SetTextColor(dc, ColorToRgb(font_.color));
  SetBkColor(dc, ColorToRgb(back_));
  return brush_.Get();
}

bool WinPad::MouseOverClient() const {
  POINT point;
  if (!GetCursorPos(&point) || WindowFromPoint(point) != edit_) return false;
  ScreenToClient(edit_, &point);
  RECT client;
  GetClientRect(edit_, &client);
  return PtInRect(&client, point) != FALSE;
}

void WinPad::SetPointerVisible(bool visible) {
  pointerVisible_ = visible;
  // WM_SETCURSOR comes only with the next mouse event; the change must show
  // at once when the pointer rests over the text.
  if (MouseOverClient()) SetCursor(visible ? LoadCursorW(nullptr, IDC_IBEAM) : nullptr);
}

bool WinPad::OnSetCursor(LPARAM lParam) const {
  // Only the text area hides the pointer; the scroll bar keeps its arrow.
  if (pointerVisible_ || LOWORD(lParam) != HTCLIENT) return false;
  SetCursor(nullptr);
  return true;
}

void WinPad::SetFocus() { ::SetFocus(edit_); }

}  // namespace numbrook
