// One resize step of the skinned frame: geometry, object layout, the four
// frame bands, the mask bands and the region rectangles. The work follows the
// frame's perimeter, so 1920x1080 should cost about twice 800x600, not 4x.
#include <benchmark/benchmark.h>

#include "skin/form/FrameStrips.h"
#include "skin/form/ObjectLayout.h"

namespace numbrook {
namespace {

FrameSkin Skin() {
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
  return s;
}

PixelBuffer Picture(bool mask) {
  PixelBuffer p(185, 116);
  for (int y = 0; y < p.Height; ++y)
    for (int x = 0; x < p.Width; ++x) {
      const bool inside = !(y < 6 && (x < 6 - y || x >= 179 + y));
      std::uint8_t* px = p.At(x, y);
      px[0] = px[1] = px[2] = mask ? (inside ? 0 : 255) : static_cast<std::uint8_t>(x ^ y);
    }
  return p;
}

void BM_ResizeStep(benchmark::State& state) {
  const FrameSkin skin = Skin();
  const PixelBuffer picture = Picture(false), mask = Picture(true);
  std::vector<FrameObjectBox> objects(7);
  for (FrameObjectBox& o : objects) {
    o.kind = FrameObjectKind::StdButton;
    o.skinRectInAPicture = true;
    o.skinRect = {0, 0, 19, 19};
  }
  objects[0].kind = FrameObjectKind::Caption;
  objects[0].skinRectInAPicture = false;
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  for (auto _ : state) {
    const FrameGeometry g = ComputeFrameGeometry(skin, w, h);
    LayoutSkinObjects(objects, skin, g, false, {16, 16});
    FrameStrips bands = BuildFrameStrips(picture, skin, g);
    std::vector<TRect> region = WindowRegionRects(mask, skin, g);
    benchmark::DoNotOptimize(bands.top.Data.data());
    benchmark::DoNotOptimize(region.data());
  }
}
BENCHMARK(BM_ResizeStep)->Args({800, 600})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace numbrook

BENCHMARK_MAIN();
