// The window's shape cut from a mask picture: frame values of a skin (any
// points and rectangles, also outside the picture or upside down), a mask of
// up to 24 x 24 pixels and a window size up to 64 x 64. Checks that every
// run of black pixels, in the mask and in the bands cut from it, becomes
// exactly one rectangle, and that the region holds no empty rectangle.
// (Where an odd skin puts a band partly outside the window, the system clips
// the region; that is no fault.)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "skin/form/FrameGeometry.h"
#include "skin/form/FrameStrips.h"

using namespace numbrook;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Next() { return pos_ < size_ ? data_[pos_++] : 0; }
  // Coordinates around a picture of up to 24 pixels: -12 to 51.
  int Coordinate() { return static_cast<int>(Next() % 64) - 12; }
  TPoint Point() { return {Coordinate(), Coordinate()}; }
  TRect Rect() { return {Coordinate(), Coordinate(), Coordinate(), Coordinate()}; }

 private:
  const std::uint8_t* data_;
  std::size_t size_, pos_ = 0;
};

// Every black pixel of `mask` lies in exactly one rectangle and nothing else
// does. The check's own loops need no coverage feedback.
__attribute__((no_sanitize("coverage"))) void CheckRuns(const PixelBuffer& mask) {
  const std::vector<TRect> rects = MaskToRects(mask, 0, 0);
  std::vector<int> covered(static_cast<std::size_t>(mask.Width) * mask.Height, 0);
  for (const TRect& r : rects) {
    Check(r.Height() == 1 && r.Width() > 0 && r.Left >= 0 && r.Right <= mask.Width && r.Top >= 0 &&
          r.Bottom <= mask.Height);
    for (int x = r.Left; x < r.Right; ++x) ++covered[static_cast<std::size_t>(r.Top) * mask.Width + x];
  }
  for (int y = 0; y < mask.Height; ++y) {
    for (int x = 0; x < mask.Width; ++x) {
      const std::uint8_t* p = mask.At(x, y);
      const bool black = (p[0] | p[1] | p[2]) == 0;
      Check(covered[static_cast<std::size_t>(y) * mask.Width + x] == (black ? 1 : 0));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in(data, size);
  FrameSkin skin;
  skin.leftTop = in.Point();
  skin.rightTop = in.Point();
  skin.leftBottom = in.Point();
  skin.rightBottom = in.Point();
  skin.clientRect = in.Rect();
  skin.maskRectArea = in.Rect();
  const int width = (in.Next() << 8 | in.Next()) % 65;
  const int height = (in.Next() << 8 | in.Next()) % 65;
  PixelBuffer mask(in.Next() % 25, in.Next() % 25);
  skin.pictureWidth = mask.Width;
  skin.pictureHeight = mask.Height;
  // One bit per pixel, black where it is set; a colour byte now and then so
  // that dark but not black pixels stay outside.
  for (int y = 0; y < mask.Height; ++y) {
    for (int x = 0; x < mask.Width; x += 8) {
      const std::uint8_t bits = in.Next();
      for (int b = 0; b < 8 && x + b < mask.Width; ++b) {
        if (!(bits >> b & 1)) mask.At(x + b, y)[b % 3] = static_cast<std::uint8_t>(1 + bits % 255);
      }
    }
  }
  CheckRuns(mask);

  const FrameGeometry g = ComputeFrameGeometry(skin, width, height);
  const FrameStrips strips = BuildMaskStrips(mask, skin, g);
  for (const PixelBuffer* strip : {&strips.top, &strips.bottom, &strips.left, &strips.right}) CheckRuns(*strip);
  for (const TRect& r : WindowRegionRects(strips, g)) Check(!r.IsEmpty());
  return 0;
}
