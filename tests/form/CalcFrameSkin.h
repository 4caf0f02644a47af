#pragma once
// The calculator's frame for the frame tests and the frame benchmark: a skin
// shaped like our calculator's (picture 185 x 116, client rect
// 4,29,181,108), a picture whose pixels tell where they are, and a mask with
// bevelled top corners.
#include <cstdint>

#include "skin/data/PixelBuffer.h"
#include "skin/form/FrameGeometry.h"

namespace numbrook {

inline FrameSkin CalcSkin() {
  FrameSkin s;
  s.pictureWidth = 185;
  s.pictureHeight = 116;
  s.leftTop = {7, 29};
  s.rightTop = {177, 29};
  s.leftBottom = {7, 108};
  s.rightBottom = {177, 108};
  s.clientRect = {4, 29, 181, 108};
  s.maskRectArea = {6, 6, 179, 110};
  s.captionRect = {5, 5, 180, 24};
  s.buttonsOffset = 2;
  s.hitTestLeftTop = {7, 9};
  s.hitTestRightTop = {174, 8};
  s.hitTestLeftBottom = {7, 105};
  s.hitTestRightBottom = {175, 106};
  return s;
}

// Every pixel's blue byte holds its column, green its row (mod 256).
inline PixelBuffer CoordinatePicture(int w, int h) {
  PixelBuffer p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      p.At(x, y)[0] = static_cast<std::uint8_t>(x);
      p.At(x, y)[1] = static_cast<std::uint8_t>(y);
      p.At(x, y)[2] = 1;
    }
  return p;
}

// White mask with black inside; the top corners are bevelled: rows 0..5
// leave out 6, 4, 3, 2, 1, 1 pixels at each side.
inline PixelBuffer BevelMask(int w, int h) {
  PixelBuffer m(w, h);
  const int cut[] = {6, 4, 3, 2, 1, 1};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int c = y < 6 ? cut[y] : 0;
      const bool inside = x >= c && x < w - c;
      std::uint8_t v = inside ? 0 : 255;
      m.At(x, y)[0] = m.At(x, y)[1] = m.At(x, y)[2] = v;
    }
  return m;
}

}  // namespace numbrook
