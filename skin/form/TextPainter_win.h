#pragma once
// Caption text with GDI, drawn into the frame's off-screen pixel buffers.
#include "platform/Windows_win.h"

#include "platform/Handles_win.h"
#include "skin/form/ActiveObjects.h"

namespace numbrook {

// A skin font (name in the system ANSI code page) as GDI takes it; a
// positive height asks for that cell height, as the skin's heights mean.
LOGFONTW SkinLogFont(const std::string& name, int height, const TFontStyles& style, int charSet);

class GdiTextPainter : public CaptionTextPainter {
 public:
  GdiTextPainter();
  void SetFont(const CaptionFont& font) override;
  TPoint Measure(const std::u16string& text) override;
  void Draw(PixelBuffer& target, int x, int y, const std::u16string& text, TColor color) override;
  // The right-to-left reading order flag of the form.
  bool rightToLeft = false;

 private:
  UniqueMemoryDC dc_;
  // Selects the font that has every glyph of the text: the asked one, or
  // the same size from a Chinese character set when it lacks some.
  void SelectFor(const std::u16string& text);
  UniqueFont font_, fallback_;
  CaptionFont current_;
  bool hasFont_ = false;
};

// GDI colour of a colour value (system colours looked up).
TColor ResolveSystemColor(TColor color);

// Copies a pixel buffer to dc at (x, y) with one blit.
void BlitPixels(HDC dc, int x, int y, const PixelBuffer& pixels);

}  // namespace numbrook
