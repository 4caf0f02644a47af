// Portable 24-bit pixel buffer, laid out exactly like a top-down 24-bit DIB
// section so that the Windows layer can copy it into one with a single memcpy:
//   - Width x Height pixels, rows from top (row 0) to bottom;
//   - each pixel 3 bytes in the order blue, green, red;
//   - rows Stride bytes apart, Stride = 3 * Width rounded up to a multiple of
//     4 (= 3 * Width + Width mod 4); the padding bytes are zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace numbrook {

struct PixelBuffer {
  int Width = 0;
  int Height = 0;
  int Stride = 0;
  std::vector<std::uint8_t> Data;  // Stride * Height bytes

  PixelBuffer() = default;
  PixelBuffer(int width, int height) { Resize(width, height); }

  static int StrideFor(int width) { return 3 * width + width % 4; }

  void Resize(int width, int height) {
    Width = width > 0 && height > 0 ? width : 0;
    Height = width > 0 && height > 0 ? height : 0;
    Stride = StrideFor(Width);
    Data.assign(static_cast<std::size_t>(Stride) * static_cast<std::size_t>(Height), 0);
  }
  bool Empty() const { return Width == 0 || Height == 0; }

  std::uint8_t* Row(int y) { return Data.data() + static_cast<std::size_t>(y) * Stride; }
  const std::uint8_t* Row(int y) const { return Data.data() + static_cast<std::size_t>(y) * Stride; }
  // Pixel (x, y): [0] blue, [1] green, [2] red.
  std::uint8_t* At(int x, int y) { return Row(y) + 3 * x; }
  const std::uint8_t* At(int x, int y) const { return Row(y) + 3 * x; }
};

}  // namespace numbrook
