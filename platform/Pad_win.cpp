#include "platform/Pad_win.h"

#include <algorithm>
#include <cwchar>

#include "platform/GbkText.h"
#include "platform/Gbk_win.h"

namespace numbrook {

WinPad::WinPad(HWND edit) : edit_(edit) {
  // The default limit is 32K characters; the pad must keep taking text.
  SendMessageW(edit_, EM_SETLIMITTEXT, kTextLimit, 0);
  SetFont(PadFont{});
  SetBackColor(0x000000);
}

std::wstring WinPad::WideText() const {
  const int length = GetWindowTextLengthW(edit_);
  if (length <= 0) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(edit_, &text[0], length + 1);
  text.resize(static_cast<std::size_t>(std::max(got, 0)));
  return text;
}

std::string WinPad::Text() const { return WideToGbk(WideText()); }

bool WinPad::Empty() const { return GetWindowTextLengthW(edit_) == 0; }

std::size_t WinPad::CaretPos() const {
  DWORD start = 0, end = 0;
  SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const std::wstring text = WideText();
  // With a selection the caret counts as its start: that is where typing
  // (the "=" key included) puts the next character.
  const std::size_t units = std::min<std::size_t>(start, text.size());
  return WideToGbk(text.data(), units).size();
}

void WinPad::SetCaretPos(std::size_t pos) {
  const std::wstring text = WideText();
  // Each unit is at least one byte, so the first `pos` units cover `pos` bytes.
  const std::size_t span = std::min(pos, text.size());
  const std::string gbk = WideToGbk(text.data(), span);
  std::size_t unit = 0, byte = 0;
  while (unit < span && byte < gbk.size()) {
    // WideToGbk's output is whole characters: a lead byte always has its trail.
    const std::size_t width = IsGbkLeadByte(static_cast<unsigned char>(gbk[byte])) ? 2 : 1;
    if (byte + width > pos) break;  // a position inside a character goes before it
    byte += width;
    ++unit;
  }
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
