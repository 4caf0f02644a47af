/*
 * Caption text is drawn with GDI into the frame's off-screen pixel buffers. `SetFont` builds the
 * asked font and a same-size fallback, and only when the font really changes. Before each measure
 * or draw, `SelectFor` picks whichever of the two has every glyph of the text. `Draw` copies the
 * text's box out of the target, lets GDI draw on it through a DIB section, and copies it back. The
 * shared memory DC holds the selected font between these calls.
 */
#include "skin/form/TextPainter_win.h"

#include <cstring>
#include <vector>

#include "skin/data/EffectBmp_win.h"

namespace numbrook {

TColor ResolveSystemColor(TColor color) {
  // A top byte of 0xFF marks a system colour whose index is in the low byte, so 0xFF00000F is
  // looked up as GetSysColor(15); any other value is already a GDI colour.
  if ((static_cast<uint32_t>(color) & 0xFF000000u) == 0xFF000000u)
    return static_cast<TColor>(GetSysColor(color & 0xFF));
  return color;
}

void BlitPixels(HDC dc, int x, int y, const PixelBuffer& pixels) {
  if (!pixels.Empty()) DrawAt(dc, x, y, pixels);
}

LOGFONTW SkinLogFont(const std::string& name, int height, const TFontStyles& style, int charSet) {
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWeight = style.Bold ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = style.Italic;
  lf.lfUnderline = style.Underline;
  lf.lfStrikeOut = style.StrikeOut;
  lf.lfCharSet = static_cast<BYTE>(charSet);
  // `lf` is zero-filled and at most LF_FACESIZE-1 characters are written, so the last slot stays
  // as the face name's terminator.
  MultiByteToWideChar(CP_ACP, 0, name.c_str(), -1, lf.lfFaceName, LF_FACESIZE - 1);
  return lf;
}

GdiTextPainter::GdiTextPainter() : dc_(CreateCompatibleDC(nullptr)) {}

void GdiTextPainter::SetFont(const CaptionFont& f) {
  // The fonts are rebuilt only when some field differs, so calling this on every paint costs a
  // comparison.
  if (hasFont_ && f.name == current_.name && f.height == current_.height && f.style == current_.style &&
      f.charSet == current_.charSet)
    return;
  LOGFONTW lf = SkinLogFont(f.name, f.height, f.style, f.charSet);
  font_.Reset(CreateFontIndirectW(&lf));
  // The fallback keeps the size and style but takes the GB2312 character set with no face name, so
  // GDI picks a face for that set.
  lf.lfCharSet = GB2312_CHARSET;
  lf.lfFaceName[0] = L'\0';
  fallback_.Reset(CreateFontIndirectW(&lf));
  SelectObject(dc_.Get(), font_.Get());
  current_ = f;
  hasFont_ = true;
}

namespace {
TPoint TskMeasure(HDC dc, const std::u16string& text, bool rtl) {
  RECT r{0, 0, 0, 0};
  const UINT flags = DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX | (rtl ? DT_RTLREADING : 0);
  DrawTextW(dc, reinterpret_cast<const wchar_t*>(text.c_str()), static_cast<int>(text.size()), &r, flags);
  return {r.right - r.left, r.bottom - r.top};
}
}  // namespace

void GdiTextPainter::SelectFor(const std::u16string& text) {
  SelectObject(dc_.Get(), font_.Get());
  // The asked font stays selected for empty text, and also when no fallback could be made.
  if (text.empty() || !fallback_) return;
  std::vector<WORD> glyphs(text.size());
  const DWORD n = GetGlyphIndicesW(dc_.Get(), reinterpret_cast<const wchar_t*>(text.c_str()),
                                   static_cast<int>(text.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
  // The loop is bounded by the buffer as well as by the returned count. The first glyph marked
  // 0xFFFF (missing) switches the whole text to the fallback.
  for (DWORD i = 0; i < n && i < glyphs.size(); ++i)
    if (glyphs[i] == 0xFFFF) {
      SelectObject(dc_.Get(), fallback_.Get());
      return;
    }
}

TPoint GdiTextPainter::Measure(const std::u16string& text) {
  SelectFor(text);
  // Empty text still reports the font's line height with width 0, so caption layout keeps its
  // height.
  if (text.empty()) {
    TEXTMETRICW tm{};
    GetTextMetricsW(dc_.Get(), &tm);
    return {0, tm.tmHeight};
  }
  return TskMeasure(dc_.Get(), text, rightToLeft);
}

void GdiTextPainter::Draw(PixelBuffer& target, int x, int y, const std::u16string& text, TColor color) {
  const TPoint size = Measure(text);
  if (size.X <= 0 || size.Y <= 0 || target.Empty()) return;
  // The text's box of the target goes through a DIB section and back, so the
  // glyphs land on the pixels already composed there.
  PixelBuffer box(size.X, size.Y);
  // Only the 3 colour bytes of pixels inside the target are copied. Box pixels that fall outside
  // the target are never written back.
  for (int row = 0; row < size.Y; ++row)
    for (int col = 0; col < size.X; ++col) {
      const int tx = x + col, ty = y + row;
      if (tx >= 0 && ty >= 0 && tx < target.Width && ty < target.Height)
        std::memcpy(box.At(col, row), target.At(tx, ty), 3);
    }
  TDibSection dib(box);
  if (!dib) return;
  {
    // The font is chosen again here because `Measure` could have been called for other text since.
    SelectFor(text);
    Selected bitmap(dc_.Get(), dib.Handle());
    SetBkMode(dc_.Get(), TRANSPARENT);
    SetTextColor(dc_.Get(), static_cast<COLORREF>(ResolveSystemColor(color)));
    RECT r{0, 0, size.X, size.Y};
    const UINT flags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (rightToLeft ? DT_RTLREADING : 0);
    DrawTextW(dc_.Get(), reinterpret_cast<const wchar_t*>(text.c_str()), static_cast<int>(text.size()), &r, flags);
    // GDI may batch its drawing; flushing makes sure the glyphs are in the DIB bits before they
    // are read below.
    GdiFlush();
  }
  std::memcpy(box.Data.data(), dib.Bits(), box.Data.size());
  for (int row = 0; row < size.Y; ++row)
    for (int col = 0; col < size.X; ++col) {
      const int tx = x + col, ty = y + row;
      if (tx >= 0 && ty >= 0 && tx < target.Width && ty < target.Height)
        std::memcpy(target.At(tx, ty), box.At(col, row), 3);
    }
}

}  // namespace numbrook
