// One resize step of the skinned frame: geometry, object layout, the four
// frame bands, the mask bands and the region rectangles. The work follows the
// frame's perimeter, so 1920x1080 should cost about twice 800x600, not 4x.
#include <benchmark/benchmark.h>

#include "skin/form/FrameStrips.h"
#include "skin/form/ObjectLayout.h"
#include "tests/form/CalcFrameSkin.h"

namespace numbrook {
namespace {

void BM_ResizeStep(benchmark::State& state) {
  const FrameSkin skin = CalcSkin();
  const PixelBuffer picture = CoordinatePicture(185, 116), mask = BevelMask(185, 116);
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
