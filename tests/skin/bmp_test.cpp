/*
 * Tests the BMP reading and writing of TBitmap. Pictures of every supported depth are saved to
 * memory, their header fields are checked at fixed byte offsets, and they are loaded again to be
 * compared pixel by pixel. Little helpers read and write 32-bit little-endian fields, so tests can
 * build files by hand or damage good ones. Further cases cover top-down rows, BI_BITFIELDS and the
 * 12-byte core header, short palettes, the error text for each kind of bad file, real files on
 * disk, and conversion to and from a PixelBuffer.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "skin/data/Bmp.h"

using namespace numbrook;

namespace {

// Serialises the picture into a fresh memory stream and returns the whole file as bytes.
std::vector<std::uint8_t> Save(const TBitmap& b) {
  TMemoryStream s;
  b.SaveToStream(s);
  return s.Bytes();
}

// Reads a little-endian 32-bit field at a byte offset. The tests read 2 (bfSize), 10 (bfOffBits),
// 22 (biHeight) and 46 (biClrUsed).
std::uint32_t U32(const std::vector<std::uint8_t>& v, std::size_t at) {
  return std::uint32_t(v[at]) | std::uint32_t(v[at + 1]) << 8 | std::uint32_t(v[at + 2]) << 16 |
         std::uint32_t(v[at + 3]) << 24;
}
void Put32(std::vector<std::uint8_t>& v, std::size_t at, std::uint32_t x) {
  for (int i = 0; i < 4; ++i) v[at + i] = std::uint8_t(x >> (8 * i));
}

// A picture of the given depth whose pixel (x, y) has a colour that depends on
// both coordinates, so row order and bit order mistakes show.
TBitmap Pattern(int w, int h, int bpp) {
  // Only depths of 8 bits or less get a palette, with a full 2^bpp entries: 2 entries for 1 bit,
  // 256 for 8 bits.
  std::vector<TRGBQuad> palette;
  if (bpp <= 8)
    for (unsigned i = 0; i < (1u << bpp); ++i)
      palette.push_back({std::uint8_t(i * 7), std::uint8_t(255 - i), std::uint8_t(i * 3), 0});
  // The pixel data is laid out with the same padded row size that the saved file's bfSize is
  // checked against below.
  int rowBytes = TBitmap::RowBytesFor(w, bpp);
  std::vector<std::uint8_t> px(std::size_t(rowBytes) * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* row = px.data() + std::size_t(y) * rowBytes;
      // Here v = x*5 + y*11; for example, (1, 2) gives 27. Neighbouring pixels differ both along a
      // row and between rows.
      unsigned v = unsigned(x * 5 + y * 11);
      switch (bpp) {
        // At 1 bit per pixel, the leftmost pixel is the high bit: x = 9 sets bit 6 of byte 1.
        case 1: row[x / 8] |= std::uint8_t((v & 1) << (7 - x % 8)); break;
        // At 4 bits per pixel, an even x goes in the high nibble and an odd x in the low nibble.
        case 4: row[x / 2] |= std::uint8_t((v & 15) << (x % 2 ? 0 : 4)); break;
        case 8: row[x] = std::uint8_t(v); break;
        case 16:
          row[2 * x] = std::uint8_t(v);
          // The second byte is masked with 0x7F, so the top bit of each 16-bit pixel stays zero.
          row[2 * x + 1] = std::uint8_t(v >> 3 & 0x7F);
          break;
        case 24:
          row[3 * x] = std::uint8_t(v);
          row[3 * x + 1] = std::uint8_t(x);
          row[3 * x + 2] = std::uint8_t(y);
          break;
        // The fourth byte of each 32-bit pixel stays zero.
        case 32:
          row[4 * x] = std::uint8_t(v);
          row[4 * x + 1] = std::uint8_t(x);
          row[4 * x + 2] = std::uint8_t(y);
          break;
      }
    }
  return TBitmap::FromParts(w, h, bpp, palette, px);
}

// Compares colours through PixelRGB, so two pictures with different layouts can still match.
// ASSERT_EQ stops the test at the first differing pixel.
void ExpectSamePixels(const TBitmap& a, const TBitmap& b) {
  ASSERT_EQ(a.Width(), b.Width());
  ASSERT_EQ(a.Height(), b.Height());
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) ASSERT_EQ(a.PixelRGB(x, y), b.PixelRGB(x, y)) << "at " << x << "," << y;
}

}  // namespace

TEST(Bmp, RoundTripEveryDepthWithCorrectSizes) {
  // Widths 1, 3, 9 and 17 do not fill whole rows at most depths, so row padding gets exercised.
  for (int bpp : {1, 4, 8, 16, 24, 32})
    for (int w : {1, 3, 9, 17}) {
      SCOPED_TRACE("bpp " + std::to_string(bpp) + " width " + std::to_string(w));
      TBitmap a = Pattern(w, 5, bpp);
      std::vector<std::uint8_t> file = Save(a);
      std::uint32_t offset = U32(file, 10);
      // Each palette entry takes 4 bytes. At 8 bits that is 4 << 8 = 1024 bytes, so the pixels
      // start at 14 + 40 + 1024 = 1078.
      std::uint32_t palette = bpp <= 8 ? 4u << bpp : 0;
      EXPECT_EQ(offset, 14u + 40u + palette);
      // bfSize must equal the pixel offset plus 5 padded rows, and it must also be the exact
      // length of the saved data.
      EXPECT_EQ(U32(file, 2), offset + std::uint32_t(TBitmap::RowBytesFor(w, bpp)) * 5);
      EXPECT_EQ(U32(file, 2), file.size());
      // A positive biHeight at offset 22 means the rows are stored bottom-up.
      EXPECT_EQ(std::int32_t(U32(file, 22)), 5) << "rows are written bottom-up";

      TMemoryStream s(file);
      TBitmap b;
      b.LoadFromStream(s);
      // Loading must consume exactly the file's bytes and leave the stream at its end.
      EXPECT_EQ(s.Position(), std::int64_t(file.size()));
      EXPECT_EQ(b.BitsPerPixel(), bpp);
      ExpectSamePixels(a, b);
      // Beyond equal colours, the raw pixel bytes must survive the round trip too, padding
      // included.
      EXPECT_EQ(b.Pixels(), a.Pixels());
    }
}

TEST(Bmp, BottomUpRowsMeanFirstFileRowIsBottom) {
  // 1 x 2, 24-bit: file row 0 is blue, file row 1 is red.
  TBitmap a = TBitmap::FromParts(1, 2, 24, {}, {0xFF, 0, 0, 0, 0, 0, 0xFF, 0});
  // FromParts rows run top-down, each padded to 4 bytes: row 0 is FF 00 00 (blue, since the byte
  // order is blue, green, red) and row 1 is 00 00 FF (red). The file stores them in reverse order.
  std::vector<std::uint8_t> file = Save(a);
  // The file is 54 header bytes plus two 4-byte rows.
  ASSERT_EQ(file.size(), 54u + 8u);
  // Byte 54 + 2 is the red channel of the first row in the file.
  EXPECT_EQ(file[54 + 2], 0xFF) << "bottom row (red) first";
  EXPECT_EQ(a.PixelRGB(0, 0), 0x0000FFu);
  EXPECT_EQ(a.PixelRGB(0, 1), 0xFF0000u);
}

TEST(Bmp, TopDownFileReadsTheSame) {
  TBitmap a = Pattern(7, 4, 24);
  std::vector<std::uint8_t> file = Save(a);
  // Flip the rows and negate the height.
  std::vector<std::uint8_t> flipped = file;
  int rowBytes = TBitmap::RowBytesFor(7, 24);
  // File row y is filled with file row 3 - y, which reverses the order of the four rows.
  for (int y = 0; y < 4; ++y) std::memcpy(&flipped[54 + y * rowBytes], &file[54 + (3 - y) * rowBytes], rowBytes);
  // A negative height, -4, tells the reader that the first row in the file is the top row.
  Put32(flipped, 22, std::uint32_t(-4));
  TBitmap b;
  b.LoadFromBytes(flipped.data(), flipped.size());
  ExpectSamePixels(a, b);
}

TEST(Bmp, BitfieldsAndCoreHeader) {
  // 32-bit BI_BITFIELDS with red in the low byte.
  std::vector<std::uint8_t> f(14 + 40 + 12 + 4, 0);
  // The file is built by hand: a 14-byte file header, a 40-byte info header, three 4-byte colour
  // masks and one 4-byte pixel row, which puts the pixels at offset 66. Compression 3 is
  // BI_BITFIELDS. With red in the low byte, the pixel bytes 11 22 33 read as red 0x11, green 0x22
  // and blue 0x33.
  f[0] = 'B';
  f[1] = 'M';
  Put32(f, 2, std::uint32_t(f.size()));
  Put32(f, 10, 66);
  Put32(f, 14, 40);
  Put32(f, 18, 1);
  Put32(f, 22, 1);
  f[26] = 1;
  f[28] = 32;
  Put32(f, 30, 3);
  Put32(f, 54, 0x000000FF);
  Put32(f, 58, 0x0000FF00);
  Put32(f, 62, 0x00FF0000);
  f[66] = 0x11;
  f[67] = 0x22;
  f[68] = 0x33;
  TBitmap b;
  b.LoadFromBytes(f.data(), f.size());
  EXPECT_EQ(b.PixelRGB(0, 0), 0x112233u);
  // Written back and read again it stays the same colour.
  std::vector<std::uint8_t> again = Save(b);
  TBitmap c;
  c.LoadFromBytes(again.data(), again.size());
  EXPECT_EQ(c.PixelRGB(0, 0), 0x112233u);

  // The old 12-byte header with 3-byte palette entries.
  std::vector<std::uint8_t> core = {'B',  'M', 0, 0, 0, 0, 0, 0, 0, 0, 32, 0, 0, 0,    12,   0,
                                    0,    0,   2, 0, 1, 0, 1, 0, 1, 0, 0,  0, 0, 0xFF, 0xFF, 0xFF,  // black, white
                                    0x40, 0,   0, 0};                                               // pixels: 0, 1
  // The core file above says: pixels at offset 32 (14 + 12 + two 3-byte palette entries), width 2,
  // height 1, 1 plane, 1 bit per pixel. Its pixel byte 0x40 is 01000000 in binary, so pixel 0
  // takes entry 0 (black) and pixel 1 takes entry 1 (white).
  TBitmap d;
  d.LoadFromBytes(core.data(), core.size());
  EXPECT_EQ(d.PixelRGB(0, 0), 0u);
  EXPECT_EQ(d.PixelRGB(1, 0), 0xFFFFFFu);
}

TEST(Bmp, PaletteShorterThanDepthAllows) {
  // An 8-bit picture with biClrUsed = 2 keeps two palette entries.
  TBitmap a = TBitmap::FromParts(2, 1, 8, {{0, 0, 0, 0}, {10, 20, 30, 0}}, {0, 1, 0, 0});
  // Two 4-byte entries put the pixels at 62, and biClrUsed at offset 46 records 2. The entry {10,
  // 20, 30} is stored as blue, green, red, so it reads back as 0x1E140A.
  std::vector<std::uint8_t> file = Save(a);
  EXPECT_EQ(U32(file, 10), 14u + 40u + 8u);
  EXPECT_EQ(U32(file, 46), 2u);
  TBitmap b;
  b.LoadFromBytes(file.data(), file.size());
  EXPECT_EQ(b.Palette().size(), 2u);
  EXPECT_EQ(b.PixelRGB(1, 0), 0x1E140Au);
}

TEST(Bmp, BadPicturesGiveTheirErrors) {
  // Each case damages one field of a good 4x3 8-bit file. Bad field values report "Bitmap image is
  // not valid", and data that ends too early reports "Stream read error".
  const std::vector<std::uint8_t> good = Save(Pattern(4, 3, 8));
  struct Case {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> damage;
    const char* message;
  };
  const Case cases[] = {
      {"not BM", [](auto& f) { f[1] = 'X'; }, "Bitmap image is not valid"},
      {"header size 41", [](auto& f) { Put32(f, 14, 41); }, "Bitmap image is not valid"},
      {"width 0", [](auto& f) { Put32(f, 18, 0); }, "Bitmap image is not valid"},
      {"negative width", [](auto& f) { Put32(f, 18, std::uint32_t(-4)); }, "Bitmap image is not valid"},
      {"height 0", [](auto& f) { Put32(f, 22, 0); }, "Bitmap image is not valid"},
      {"height INT_MIN", [](auto& f) { Put32(f, 22, 0x80000000u); }, "Bitmap image is not valid"},
      {"absurd size",
       [](auto& f) {
         Put32(f, 18, 30000);
         Put32(f, 22, 30000);
       },
       "Bitmap image is not valid"},
      {"huge width", [](auto& f) { Put32(f, 18, 0x7FFFFFFF); }, "Bitmap image is not valid"},
      {"bpp 7", [](auto& f) { f[28] = 7; }, "Bitmap image is not valid"},
      {"2 planes", [](auto& f) { f[26] = 2; }, "Bitmap image is not valid"},
      {"RLE8", [](auto& f) { Put32(f, 30, 1); }, "Bitmap image is not valid"},
      {"pixels past bfSize", [](auto& f) { Put32(f, 2, U32(f, 2) - 1); }, "Bitmap image is not valid"},
      {"bfSize below headers", [](auto& f) { Put32(f, 2, 20); }, "Bitmap image is not valid"},
      {"pixel offset inside header", [](auto& f) { Put32(f, 10, 20); }, "Bitmap image is not valid"},
      {"pixel offset far away", [](auto& f) { Put32(f, 10, 0xFFFFFF00u); }, "Bitmap image is not valid"},
      {"no palette room",
       [](auto& f) {
         // A pixel offset of 54 with biClrUsed 0 leaves no room for the 256 palette entries that 8
         // bits need.
         Put32(f, 10, 54);
         Put32(f, 46, 0);
       },
       "Bitmap image is not valid"},
      {"cut inside the header", [](auto& f) { f.resize(30); }, "Stream read error"},
      {"cut inside the pixels", [](auto& f) { f.resize(f.size() - 1); }, "Stream read error"},
      {"cut inside the file header", [](auto& f) { f.resize(10); }, "Stream read error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> f = good;
    c.damage(f);
    TMemoryStream s(f);
    TBitmap b;
    try {
      b.LoadFromStream(s);
      ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    // After every failed load, the bitmap must still be empty.
    EXPECT_TRUE(b.Empty());
  }
}

TEST(Bmp, HugeBfSizeOnShortStreamIsAReadErrorNotAnAllocation) {
  std::vector<std::uint8_t> f = Save(Pattern(2, 2, 24));
  // bfSize is set near 4 GiB while the stream holds only a few bytes. The test expects a read
  // error, as the name says, and not an allocation of that size.
  Put32(f, 2, 0xFFFFFFF0u);
  TMemoryStream s(f);
  TBitmap b;
  try {
    b.LoadFromStream(s);
    FAIL() << "no error";
  } catch (const EReadError& e) {
    EXPECT_STREQ(e.what(), "Stream read error");
  }
}

TEST(Bmp, FilesAreReadWhole) {
  // The file goes under the build directory and is removed at the end of the test.
  std::string path = std::string(NUMBROOK_BINARY_DIR) + "/bmp_test_file.bmp";
  TBitmap a = Pattern(5, 3, 4);
  a.SaveToFile(path);
  TBitmap b;
  b.LoadFromFile(path);
  ExpectSamePixels(a, b);
  try {
    b.LoadFromFile(path + ".missing");
    FAIL() << "no error";
  } catch (const EFOpenError& e) {
    // A missing file raises EFOpenError, and its message quotes the full path.
    EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + path + ".missing\"");
  }
  std::remove(path.c_str());
}

TEST(Bmp, PixelBufferConversion) {
  TBitmap a = Pattern(5, 3, 4);
  PixelBuffer p = a.ToPixelBuffer();
  ASSERT_EQ(p.Width, 5);
  ASSERT_EQ(p.Height, 3);
  // The stride is 16 because 5 pixels of 3 bytes make 15, rounded up to a multiple of 4.
  EXPECT_EQ(p.Stride, 16);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) {
      const std::uint8_t* q = p.At(x, y);
      // In each PixelBuffer pixel, q[0] is blue, q[1] is green and q[2] is red; recombined, they
      // must equal PixelRGB.
      EXPECT_EQ(std::uint32_t(q[2]) << 16 | std::uint32_t(q[1]) << 8 | q[0], a.PixelRGB(x, y));
    }
  ExpectSamePixels(TBitmap::FromPixelBuffer(p), a);
  // An empty bitmap converts to an empty buffer.
  EXPECT_TRUE(TBitmap().ToPixelBuffer().Empty());
}
