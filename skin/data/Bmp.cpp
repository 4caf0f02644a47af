/*
 * Reads and writes BMP images for TBitmap. ParseHeaders turns the headers into a Layout and checks
 * sizes, bit depth and compression before any pixel memory is allocated. Decode then checks that
 * Layout against the data length and copies the palette and rows, always storing rows from the top
 * down. Pixels keep the file's bit depth: PixelRGB turns one pixel into 0xRRGGBB, and
 * ToPixelBuffer turns the whole picture into 24-bit. Saving always writes a 40-byte info header
 * with rows bottom-up.
 */
#include "skin/data/Bmp.h"

#include <cstring>

namespace numbrook {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t BI_RGB_ = 0;
constexpr std::uint32_t BI_BITFIELDS_ = 3;

// All fields are little-endian.
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t U32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
void Put16(std::uint8_t* p, std::uint32_t v) {
  p[0] = std::uint8_t(v);
  p[1] = std::uint8_t(v >> 8);
}
void Put32(std::uint8_t* p, std::uint32_t v) {
  p[0] = std::uint8_t(v);
  p[1] = std::uint8_t(v >> 8);
  p[2] = std::uint8_t(v >> 16);
  p[3] = std::uint8_t(v >> 24);
}

// Everything the headers say, checked for sanity before any pixel memory is
// allocated.
struct Layout {
  int width = 0, height = 0;  // height as a positive count
  bool topDown = false;
  int bpp = 0;
  std::uint32_t compression = BI_RGB_;
  std::uint32_t headerSize = 0;
  std::uint64_t masksOffset = 0;  // 0 when the masks are inside the header or absent
  std::uint64_t paletteOffset = 0;
  std::uint32_t paletteCount = 0;
  std::uint32_t paletteEntry = 4;  // 3 for the old core header
  std::uint64_t pixelOffset = 0;
  std::uint64_t rowBytes = 0;
  std::uint64_t pixelBytes = 0;
  // Smallest total length that holds the headers, masks and palette.
  std::uint64_t headersEnd = 0;
  std::uint64_t End() const { return pixelOffset + pixelBytes; }
};

bool ValidHeaderSize(std::uint32_t size) {
  // 12 is the old core header; the other sizes are the info header and its longer versions.
  return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// head holds the file header and the whole info header.
Layout ParseHeaders(const std::uint8_t* head) {
  Layout l;
  if (head[0] != 'B' || head[1] != 'M') throw EInvalidGraphic();
  l.pixelOffset = U32(head + 10);
  const std::uint8_t* info = head + kFileHeaderSize;
  l.headerSize = U32(info);
  if (!ValidHeaderSize(l.headerSize)) throw EInvalidGraphic();
  std::int64_t width, height;
  int planes;
  if (l.headerSize == 12) {
    // The core header stores sizes as unsigned 16-bit, so its pictures are never top-down.
    width = U16(info + 4);
    height = U16(info + 6);
    planes = U16(info + 8);
    l.bpp = U16(info + 10);
    l.paletteEntry = 3;
  } else {
    // Signed 32-bit: a negative height marks a top-down picture.
    width = static_cast<std::int32_t>(U32(info + 4));
    height = static_cast<std::int32_t>(U32(info + 8));
    planes = U16(info + 12);
    l.bpp = U16(info + 14);
    l.compression = U32(info + 16);
  }
  if (planes != 1) throw EInvalidGraphic();
  if (height < 0) {
    l.topDown = true;
    height = -height;
  }
  // The product is taken in 64 bits, and two 32-bit factors cannot overflow it.
  if (width <= 0 || height <= 0 || width > kMaxBmpDimension || height > kMaxBmpDimension ||
      width * height > kMaxBmpPixels)
    throw EInvalidGraphic();
  l.width = static_cast<int>(width);
  l.height = static_cast<int>(height);
  switch (l.bpp) {
    case 1:
    case 4:
    case 8:
    case 24:
      // Palette and 24-bit depths accept only uncompressed data.
      if (l.compression != BI_RGB_) throw EInvalidGraphic();
      break;
    case 16:
    case 32:
      if (l.compression != BI_RGB_ && l.compression != BI_BITFIELDS_) throw EInvalidGraphic();
      break;
    default: throw EInvalidGraphic();
  }
  // Top-down pictures cannot be compressed; ours never are anyway.
  std::uint64_t after = kFileHeaderSize + l.headerSize;
  // Only the 40-byte header keeps its masks after itself; longer headers hold them at offset 40
  // inside.
  if (l.compression == BI_BITFIELDS_ && l.headerSize == 40) {
    l.masksOffset = after;
    after += 12;
  }
  l.paletteOffset = after;
  if (l.bpp <= 8) {
    std::uint32_t maxColors = 1u << l.bpp;
    // The used-colour count sits at info offset 32; 0 or too many means the full 1 << bpp, e.g.
    // 256 entries for 8 bits.
    std::uint32_t used = l.headerSize >= 40 ? U32(info + 32) : 0;
    l.paletteCount = used == 0 || used > maxColors ? maxColors : used;
    // Some writers leave out unused entries and say so only through the
    // pixel offset.
    if (l.pixelOffset >= l.paletteOffset &&
        l.paletteOffset + std::uint64_t(l.paletteCount) * l.paletteEntry > l.pixelOffset)
      l.paletteCount = static_cast<std::uint32_t>((l.pixelOffset - l.paletteOffset) / l.paletteEntry);
    // Example of the trim above: an 8-bit picture with a 40-byte header has its palette at 54, and
    // a pixel offset of 118 cuts 256 entries to (118 - 54) / 4 = 16. An offset of exactly 54
    // leaves none and is rejected.
    if (l.paletteCount == 0) throw EInvalidGraphic();
    after += std::uint64_t(l.paletteCount) * l.paletteEntry;
  }
  l.headersEnd = after;
  if (l.pixelOffset < kFileHeaderSize + l.headerSize) throw EInvalidGraphic();
  // Rows are padded to 4 bytes: 3 pixels at 24 bits is 72 bits, giving (72 + 31) / 32 * 4 = 12
  // bytes.
  l.rowBytes = (std::uint64_t(l.width) * std::uint64_t(l.bpp) + 31) / 32 * 4;
  l.pixelBytes = l.rowBytes * std::uint64_t(l.height);
  return l;
}

int MaskShift(std::uint32_t mask) {
  int s = 0;
  // A zero mask gives shift 0.
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++s;
  }
  return s;
}
// Counts the run of ones from the lowest set bit: 0x03E0 has shift 5 and 5 bits.
int MaskBits(std::uint32_t mask) {
  mask >>= MaskShift(mask);
  int b = 0;
  while (mask & 1) {
    mask >>= 1;
    ++b;
  }
  return b;
}
std::uint8_t MaskChannel(std::uint32_t value, std::uint32_t mask) {
  if (!mask) return 0;
  int bits = MaskBits(mask);
  std::uint32_t c = (value & mask) >> MaskShift(mask);
  // Wide channels keep their top 8 bits, and narrower ones are scaled with rounding: in 5 bits, 31
  // gives 255 and 16 gives (4080 + 15) / 31 = 132.
  if (bits >= 8) return static_cast<std::uint8_t>(c >> (bits - 8));
  std::uint32_t maxv = (1u << bits) - 1;
  return static_cast<std::uint8_t>((c * 255 + maxv / 2) / maxv);
}

// Builds the bitmap from a buffer of len bytes that starts with the file header.
TBitmap Decode(const Layout& l, const std::uint8_t* data, std::uint64_t len) {
  // Both bounds are checked before any read; headersEnd covers the masks and the palette.
  if (l.headersEnd > len || l.End() > len) throw EInvalidGraphic();
  std::vector<TRGBQuad> palette;
  for (std::uint32_t i = 0; i < l.paletteCount; ++i) {
    const std::uint8_t* p = data + l.paletteOffset + std::uint64_t(i) * l.paletteEntry;
    TRGBQuad q;
    q.Blue = p[0];
    q.Green = p[1];
    q.Red = p[2];
    palette.push_back(q);
  }
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(l.pixelBytes));
  std::size_t rowBytes = static_cast<std::size_t>(l.rowBytes);
  for (int y = 0; y < l.height; ++y) {
    // Bottom-up files store the top row last, so for them y = 0 copies file row height - 1.
    int fileRow = l.topDown ? y : l.height - 1 - y;
    std::memcpy(pixels.data() + std::size_t(y) * rowBytes, data + l.pixelOffset + std::uint64_t(fileRow) * rowBytes,
                rowBytes);
  }
  TBitmap bmp = TBitmap::FromParts(l.width, l.height, l.bpp, std::move(palette), std::move(pixels));
  if (l.compression == BI_BITFIELDS_) {
    // Without masksOffset, the masks lie at byte 40 of the longer info headers.
    const std::uint8_t* m = data + (l.masksOffset ? l.masksOffset : kFileHeaderSize + 40);
    std::array<std::uint32_t, 4> masks{U32(m), U32(m + 4), U32(m + 8), 0};
    // Masks that overlap or are not contiguous runs of bits are not a
    // layout any writer produces.
    if ((masks[0] & masks[1]) || (masks[0] & masks[2]) || (masks[1] & masks[2])) throw EInvalidGraphic();
    for (int i = 0; i < 3; ++i) {
      std::uint32_t v = masks[i] >> MaskShift(masks[i]);
      // v & (v + 1) is zero only for a run of low ones: 0x1F & 0x20 = 0, but 0x1D & 0x1E is not.
      if (v & (v + 1)) throw EInvalidGraphic();
      // A 16-bit pixel has no bits above bit 15.
      if (l.bpp == 16 && (masks[i] >> 16)) throw EInvalidGraphic();
    }
    bmp.SetMasks(masks);
  }
  return bmp;
}

}  // namespace

TBitmap TBitmap::FromParts(int width, int height, int bpp, std::vector<TRGBQuad> palette,
                           std::vector<std::uint8_t> pixels) {
  if (width <= 0 || height <= 0 || width > kMaxBmpDimension || height > kMaxBmpDimension ||
      std::int64_t(width) * height > kMaxBmpPixels)
    throw EInvalidGraphic();
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) throw EInvalidGraphic();
  // Depths of 8 bits or fewer need 1 to 1 << bpp palette entries; higher depths must have none.
  if (bpp <= 8 ? palette.empty() || palette.size() > (1u << bpp) : !palette.empty()) throw EInvalidGraphic();
  // The pixel vector must be exactly the padded row size from RowBytesFor times the height.
  if (pixels.size() != std::size_t(RowBytesFor(width, bpp)) * std::size_t(height)) throw EInvalidGraphic();
  TBitmap b;
  b.FWidth = width;
  b.FHeight = height;
  b.FBpp = bpp;
  b.FPalette = std::move(palette);
  b.FPixels = std::move(pixels);
  return b;
}

std::uint32_t TBitmap::PixelRGB(int x, int y) const {
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return 0;
  const std::uint8_t* row = FPixels.data() + std::size_t(y) * std::size_t(RowBytes());
  auto fromPalette = [&](unsigned index) -> std::uint32_t {
    // An index past a short palette gives black.
    if (index >= FPalette.size()) return 0;
    const TRGBQuad& q = FPalette[index];
    return std::uint32_t(q.Red) << 16 | std::uint32_t(q.Green) << 8 | q.Blue;
  };
  switch (FBpp) {
    // The leftmost pixel is the high bit: x = 9 reads byte 1, bit 6.
    case 1: return fromPalette((row[x >> 3] >> (7 - (x & 7))) & 1);
    // The even pixel is the high nibble.
    case 4: return fromPalette((row[x >> 1] >> (x & 1 ? 0 : 4)) & 15);
    case 8: return fromPalette(row[x]);
    case 16: {
      std::uint32_t v = U16(row + 2 * x);
      // No masks means the format's default 5-5-5 layout.
      bool plain = FMasks[0] == 0 && FMasks[1] == 0 && FMasks[2] == 0;
      std::uint32_t r = plain ? 0x7C00 : FMasks[0], g = plain ? 0x03E0 : FMasks[1], b = plain ? 0x001F : FMasks[2];
      return std::uint32_t(MaskChannel(v, r)) << 16 | std::uint32_t(MaskChannel(v, g)) << 8 | MaskChannel(v, b);
    }
    case 24: {
      const std::uint8_t* p = row + 3 * x;
      return std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
    }
    case 32: {
      const std::uint8_t* p = row + 4 * x;
      // With no masks, the bytes are read in the same blue-green-red order as 24-bit, and the
      // fourth byte is ignored.
      if (FMasks[0] == 0 && FMasks[1] == 0 && FMasks[2] == 0)
        return std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
      std::uint32_t v = U32(p);
      return std::uint32_t(MaskChannel(v, FMasks[0])) << 16 | std::uint32_t(MaskChannel(v, FMasks[1])) << 8 |
             MaskChannel(v, FMasks[2]);
    }
  }
  return 0;
}

PixelBuffer TBitmap::ToPixelBuffer() const {
  PixelBuffer out(FWidth, FHeight);
  if (out.Empty()) return out;
  // The stored 24-bit rows are already in the blue-green-red order the loop below writes, so each
  // row is copied without its padding.
  if (FBpp == 24) {
    for (int y = 0; y < FHeight; ++y)
      std::memcpy(out.Row(y), FPixels.data() + std::size_t(y) * RowBytes(), std::size_t(3) * FWidth);
    return out;
  }
  for (int y = 0; y < FHeight; ++y)
    for (int x = 0; x < FWidth; ++x) {
      std::uint32_t c = PixelRGB(x, y);
      std::uint8_t* p = out.At(x, y);
      p[0] = std::uint8_t(c);
      p[1] = std::uint8_t(c >> 8);
      p[2] = std::uint8_t(c >> 16);
    }
  return out;
}

TBitmap TBitmap::FromPixelBuffer(const PixelBuffer& buffer) {
  // An empty buffer gives a default bitmap, because FromParts would reject zero sizes.
  if (buffer.Empty()) return TBitmap();
  std::size_t rowBytes = std::size_t(RowBytesFor(buffer.Width, 24));
  std::vector<std::uint8_t> pixels(rowBytes * std::size_t(buffer.Height));
  for (int y = 0; y < buffer.Height; ++y)
    std::memcpy(pixels.data() + y * rowBytes, buffer.Row(y), std::size_t(3) * buffer.Width);
  return FromParts(buffer.Width, buffer.Height, 24, {}, std::move(pixels));
}

void TBitmap::LoadFromBytes(const std::uint8_t* data, std::size_t len) {
  // The header size field must be there before it is read, and the whole info header must fit
  // before ParseHeaders reads it.
  if (len < kFileHeaderSize + 4) throw EInvalidGraphic();
  std::uint32_t headerSize = U32(data + kFileHeaderSize);
  if (data[0] != 'B' || data[1] != 'M' || !ValidHeaderSize(headerSize) || len < kFileHeaderSize + headerSize)
    throw EInvalidGraphic();
  Layout l = ParseHeaders(data);
  *this = Decode(l, data, len);
}

void TBitmap::LoadFromStream(TStream& stream) {
  std::vector<std::uint8_t> bytes(kFileHeaderSize + 4);
  stream.ReadBuffer(bytes.data(), kFileHeaderSize);
  if (bytes[0] != 'B' || bytes[1] != 'M') throw EInvalidGraphic();
  // The stream is read in stages: the file header, then the header-size field, then the rest of
  // the info header sized by that field.
  stream.ReadBuffer(bytes.data() + kFileHeaderSize, 4);
  // fileSize is the file header's own total length field.
  std::uint32_t fileSize = U32(bytes.data() + 2);
  std::uint32_t headerSize = U32(bytes.data() + kFileHeaderSize);
  if (!ValidHeaderSize(headerSize) || fileSize < kFileHeaderSize + headerSize) throw EInvalidGraphic();
  bytes.resize(kFileHeaderSize + headerSize);
  stream.ReadBuffer(bytes.data() + kFileHeaderSize + 4, headerSize - 4);
  // Sizes are checked against bfSize before the rest is read, so a hostile
  // header never makes us allocate more than the data it comes with.
  Layout l = ParseHeaders(bytes.data());
  if (l.headersEnd > fileSize || l.End() > fileSize) throw EInvalidGraphic();
  // Read the rest in pieces: bfSize alone must not decide the allocation
  // when the stream is shorter.
  std::size_t have = bytes.size();
  while (have < fileSize) {
    // Example: fileSize 3,000,000 with 54 bytes already read gives pieces of 1,048,576, 1,048,576
    // and 902,794.
    std::size_t piece = std::min<std::size_t>(fileSize - have, 1u << 20);
    bytes.resize(have + piece);
    stream.ReadBuffer(bytes.data() + have, piece);
    have += piece;
  }
  *this = Decode(l, bytes.data(), fileSize);
}

void TBitmap::LoadFromFile(const std::string& path) {
  TMemoryStream file;
  file.LoadFromFile(path);
  LoadFromBytes(file.Memory(), file.Bytes().size());
}

void TBitmap::SaveToStream(TStream& stream) const {
  if (Empty()) return;
  // Masks are written only for 16 or 32 bits with a nonzero mask; otherwise the data is marked
  // uncompressed.
  bool bitfields = (FBpp == 16 || FBpp == 32) && (FMasks[0] || FMasks[1] || FMasks[2]);
  std::uint32_t rowBytes = static_cast<std::uint32_t>(RowBytes());
  std::uint32_t imageSize = rowBytes * static_cast<std::uint32_t>(FHeight);
  // Example: 8 bits with 256 colours gives 14 + 40 + 1024 = 1078.
  std::uint32_t offset = static_cast<std::uint32_t>(kFileHeaderSize + 40 + (bitfields ? 12 : 0) + 4 * FPalette.size());
  std::vector<std::uint8_t> head(offset, 0);
  head[0] = 'B';
  head[1] = 'M';
  Put32(&head[2], offset + imageSize);
  Put32(&head[10], offset);
  std::uint8_t* info = &head[kFileHeaderSize];
  Put32(info, 40);
  Put32(info + 4, static_cast<std::uint32_t>(FWidth));
  // A positive height marks the file as bottom-up, matching the row order written at the end.
  Put32(info + 8, static_cast<std::uint32_t>(FHeight));
  Put16(info + 12, 1);
  Put16(info + 14, static_cast<std::uint32_t>(FBpp));
  Put32(info + 16, bitfields ? BI_BITFIELDS_ : BI_RGB_);
  Put32(info + 20, imageSize);
  // The colour count equals the palette size, which is 0 above 8 bits.
  Put32(info + 32, static_cast<std::uint32_t>(FPalette.size()));
  std::uint8_t* p = info + 40;
  if (bitfields) {
    for (int i = 0; i < 3; ++i) Put32(p + 4 * i, FMasks[i]);
    p += 12;
  }
  for (const TRGBQuad& q : FPalette) {
    p[0] = q.Blue;
    p[1] = q.Green;
    p[2] = q.Red;
    // The fourth palette byte is reserved and written as 0.
    p[3] = 0;
    p += 4;
  }
  stream.WriteBuffer(head.data(), head.size());
  // Stored rows run top-down, so they are written from the last one back.
  for (int y = FHeight - 1; y >= 0; --y) stream.WriteBuffer(FPixels.data() + std::size_t(y) * rowBytes, rowBytes);
}

void TBitmap::SaveToFile(const std::string& path) const {
  TMemoryStream out;
  SaveToStream(out);
  out.SaveToFile(path);
}

}  // namespace numbrook
