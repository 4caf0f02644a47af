/*
 * Turns a PixelBuffer into a top-down 24-bit DIB section and blits it to a device context.
 * TopDown24Header describes the buffer's own row order, so the pixels are copied in one block with
 * no reordering.
 */
#include "skin/data/EffectBmp_win.h"

#include <cstring>

namespace numbrook {

BITMAPINFOHEADER TopDown24Header(int width, int height) {
  BITMAPINFOHEADER h{};
  h.biSize = sizeof(BITMAPINFOHEADER);
  h.biWidth = width;
  // A negative height puts the top row first in memory, matching the buffer's top-to-bottom rows.
  h.biHeight = -height;  // top-down rows
  h.biPlanes = 1;
  h.biBitCount = 24;
  h.biCompression = BI_RGB;
  return h;
}

TDibSection::TDibSection(const PixelBuffer& pixels) {
  if (pixels.Empty()) return;
  BITMAPINFO info{};
  info.bmiHeader = TopDown24Header(pixels.Width, pixels.Height);
  void* bits = nullptr;
  FBitmap.Reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!FBitmap) return;
  FBits = bits;
  // Copies Data.size() bytes in one block, which relies on the buffer having the DIB's padded row
  // layout.
  std::memcpy(FBits, pixels.Data.data(), pixels.Data.size());
}

void DrawAt(HDC dc, int x, int y, const PixelBuffer& pixels) {
  // A new DIB section is made on every call. An empty buffer or a failed creation draws nothing.
  TDibSection dib(pixels);
  if (!dib) return;
  UniqueMemoryDC mem(CreateCompatibleDC(dc));
  // Declared after the DC: the bitmap is put back before the DC goes.
  Selected selected(mem.Get(), dib.Handle());
  BitBlt(dc, x, y, pixels.Width, pixels.Height, mem.Get(), 0, 0, SRCCOPY);
}

}  // namespace numbrook
