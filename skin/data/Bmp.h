// Windows BMP pictures in memory, read from and written to byte streams.
//
// Read: file header "BM", info header of 40, 108 or 124 bytes (or the old
// 12-byte core header), 1, 4, 8, 16, 24 or 32 bits per pixel, uncompressed
// (BI_RGB) or BI_BITFIELDS for 16/32 bits, rows bottom-up or top-down.
// Write: a complete BMP file with a 40-byte info header, rows bottom-up,
// bfSize = pixel-data offset + pixel-data size.
//
// Errors: a stream that ends inside a picture raises EReadError ("Stream read
// error"); anything else that is not a picture we can read raises
// EInvalidGraphic ("Bitmap image is not valid"), before any pixel memory is
// allocated.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "skin/data/PixelBuffer.h"
#include "skin/data/Streams.h"

namespace numbrook {

class EInvalidGraphic : public std::runtime_error {
 public:
  EInvalidGraphic() : std::runtime_error("Bitmap image is not valid") {}
};

// Limits that keep a hostile header from asking for absurd memory.
constexpr int kMaxBmpDimension = 32767;
constexpr std::int64_t kMaxBmpPixels = std::int64_t(1) << 24;  // 16 Mi pixels

struct TRGBQuad {
  std::uint8_t Blue = 0, Green = 0, Red = 0, Reserved = 0;
};

class TBitmap {
 public:
  TBitmap() = default;

  bool Empty() const { return FWidth == 0 || FHeight == 0; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  int BitsPerPixel() const { return FBpp; }
  const std::vector<TRGBQuad>& Palette() const { return FPalette; }
  // Raw rows as stored in a BMP file (RowBytes() apart, padded to 4 bytes),
  // but ordered top to bottom.
  const std::vector<std::uint8_t>& Pixels() const { return FPixels; }
  int RowBytes() const { return RowBytesFor(FWidth, FBpp); }
  static int RowBytesFor(int width, int bpp) { return static_cast<int>((std::int64_t(width) * bpp + 31) / 32 * 4); }

  // Colour of pixel (x, y), (0, 0) top-left, as 0x00RRGGBB.
  std::uint32_t PixelRGB(int x, int y) const;
  // The whole picture as 24-bit pixels (empty buffer for an empty bitmap).
  PixelBuffer ToPixelBuffer() const;
  // A 24-bit bitmap holding the buffer's pixels.
  static TBitmap FromPixelBuffer(const PixelBuffer& buffer);
  // A bitmap from raw parts (rows top to bottom, RowBytesFor apart); throws
  // EInvalidGraphic when the parts do not fit together.
  static TBitmap FromParts(int width, int height, int bpp, std::vector<TRGBQuad> palette,
                           std::vector<std::uint8_t> pixels);

  // Channel masks (red, green, blue, alpha) of a 16- or 32-bit picture;
  // all zero for the plain layouts (5-5-5, or blue, green, red, unused).
  void SetMasks(const std::array<std::uint32_t, 4>& masks) { FMasks = masks; }

  void Clear() { *this = TBitmap(); }

  // Reads one BMP file that starts at the stream's position; its length is
  // taken from bfSize and the stream is left at the byte after it.
  void LoadFromStream(TStream& stream);
  // Writes the picture as a complete BMP file. An empty bitmap writes nothing.
  void SaveToStream(TStream& stream) const;
  // A file is read whole; a bfSize that disagrees with the file length is
  // tolerated as long as the pixel data is there.
  void LoadFromFile(const std::string& path);
  void SaveToFile(const std::string& path) const;

  // Parses a BMP held in memory (len bytes, the file header included).
  void LoadFromBytes(const std::uint8_t* data, std::size_t len);

 private:
  int FWidth = 0;
  int FHeight = 0;
  int FBpp = 0;
  std::vector<TRGBQuad> FPalette;  // bpp <= 8
  std::array<std::uint32_t, 4> FMasks{};
  std::vector<std::uint8_t> FPixels;
};

}  // namespace numbrook
