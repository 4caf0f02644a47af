/*
 * Chooses where a window or a caret tip goes among monitor work areas. Edge sums are taken in 64
 * bits so stored 32-bit values cannot overflow, and negative sizes count as zero.
 */
#include "platform/ScreenPlacement.h"

#include <algorithm>
#include <cstdint>

namespace numbrook {
namespace {

// Edges in 64 bits: damaged settings may hold any 32-bit values.
struct Span {
  std::int64_t low, high;
};

std::int64_t Overlap(Span a, Span b) {
  // Example: [0,100) and [80,200) overlap by 20; spans that are apart give 0 through the max.
  return std::max<std::int64_t>(0, std::min(a.high, b.high) - std::max(a.low, b.low));
}

// How far apart two spans are; 0 when they touch or overlap.
std::int64_t Gap(Span a, Span b) { return std::max<std::int64_t>({0, b.low - a.high, a.low - b.high}); }

// A negative width gives an empty span at the left edge.
Span Horizontal(const PlaceRect& r) { return {r.left, std::int64_t{r.left} + std::max(r.width, 0)}; }
Span Vertical(const PlaceRect& r) { return {r.top, std::int64_t{r.top} + std::max(r.height, 0)}; }

}  // namespace

PlaceRect KeepCaptionReachable(const PlaceRect& bounds, const std::vector<PlaceRect>& workAreas, int captionHeight) {
  if (workAreas.empty()) return bounds;
  const std::int64_t width = std::max(bounds.width, 0), height = std::max(bounds.height, 0);
  // The band is the caption height, at least 1 and no taller than the window: a caption of 30 on a
  // window 20 high gives 20.
  const std::int64_t band = std::min<std::int64_t>(std::max(captionHeight, 1), std::max<std::int64_t>(height, 1));
  const Span bandX = Horizontal(bounds);
  const Span bandY{bounds.top, std::int64_t{bounds.top} + band};
  // Example: with a band of 30, a window 500 wide needs 60 visible pixels, and one 40 wide needs
  // all 40.
  const std::int64_t needX = std::min<std::int64_t>(std::max<std::int64_t>(width, 1), 2 * band);
  // Rounds up, so a 31-pixel band needs 16 visible rows.
  const std::int64_t needY = (band + 1) / 2;
  for (const PlaceRect& area : workAreas)
    if (Overlap(bandX, Horizontal(area)) >= needX && Overlap(bandY, Vertical(area)) >= needY) return bounds;

  const PlaceRect* nearest = &workAreas.front();
  // -1 means no area measured yet, so the first area is always taken, and on equal distances the
  // earlier one stays.
  std::int64_t best = -1;
  for (const PlaceRect& area : workAreas) {
    const std::int64_t dx = Gap(Horizontal(bounds), Horizontal(area));
    const std::int64_t dy = Gap(Vertical(bounds), Vertical(area));
    // Squares of gaps below 2^33 fit easily in 64 bits.
    const std::int64_t distance = dx * dx + dy * dy;
    if (best < 0 || distance < best) {
      best = distance;
      nearest = &area;
    }
  }
  const PlaceRect& area = *nearest;
  PlaceRect placed;
  // The size shrinks only where it is larger than the area.
  placed.width = static_cast<int>(std::min<std::int64_t>(width, std::max(area.width, 0)));
  placed.height = static_cast<int>(std::min<std::int64_t>(height, std::max(area.height, 0)));
  // The left edge moves only when the window would stick out of the area, and then just to the
  // area's nearer edge.
  placed.left = static_cast<int>(
      std::clamp<std::int64_t>(bounds.left, area.left, std::int64_t{area.left} + area.width - placed.width));
  placed.top = static_cast<int>(
      std::clamp<std::int64_t>(bounds.top, area.top, std::int64_t{area.top} + area.height - placed.height));
  return placed;
}

PlaceRect PlaceBelowCaret(const PlaceRect& caret, int width, int height, const PlaceRect& area) {
  // Example: a caret with top 100 and height 16 puts the tip's top at 116.
  PlaceRect tip{caret.left, caret.top + caret.height, width, height};
  // Example: in an area 0..1000, a 200-wide tip at caret left 900 moves to 800.
  tip.left = std::max(area.left, std::min(tip.left, area.left + area.width - width));
  // When flipped above the caret, the tip is not checked against the area's top.
  if (tip.top + height > area.top + area.height) tip.top = caret.top - height;
  return tip;
}

}  // namespace numbrook
