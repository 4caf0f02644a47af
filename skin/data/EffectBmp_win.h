// Win32 side of the effect bitmaps: PixelBuffer <-> DIB section.
#pragma once

#include <utility>

#include "platform/Handles_win.h"
#include "skin/data/EffectBmp.h"
#include "skin/data/PixelBuffer.h"

namespace numbrook {

// Owns a top-down 24-bit DIB section; its bits have PixelBuffer's layout.
class TDibSection {
 public:
  TDibSection() = default;
  // A DIB section of the buffer's size holding a copy of its pixels.
  explicit TDibSection(const PixelBuffer& pixels);
  TDibSection(TDibSection&& other) noexcept
      : FBitmap(std::move(other.FBitmap)), FBits(std::exchange(other.FBits, nullptr)) {}
  TDibSection& operator=(TDibSection&& other) noexcept {
    FBitmap = std::move(other.FBitmap);
    FBits = std::exchange(other.FBits, nullptr);
    return *this;
  }

  HBITMAP Handle() const { return FBitmap.Get(); }
  void* Bits() const { return FBits; }
  explicit operator bool() const { return static_cast<bool>(FBitmap); }

 private:
  UniqueBitmap FBitmap;
  void* FBits = nullptr;
};

// The 40-byte header of a top-down 24-bit DIB of that size.
BITMAPINFOHEADER TopDown24Header(int width, int height);

// Copies the whole picture to dc with its top-left corner at (x, y), unscaled.
void DrawAt(HDC dc, int x, int y, const PixelBuffer& pixels);

}  // namespace numbrook
