// A 24-bit pixel copy of a picture on which the inactive-window effects and
// the morph blends work. Pixels live in a PixelBuffer (layout in
// PixelBuffer.h); EffectBmp_win.h makes one from an HBITMAP and draws it.
//
// Channel arithmetic is done in 80-bit extended precision and rounded to the
// nearest integer with ties to even, then clamped to 0..255 where it can
// leave that range.
#pragma once

#include <cstdint>
#include <vector>

#include "skin/data/Bmp.h"
#include "skin/data/PixelBuffer.h"
#include "skin/data/SkinValues.h"

namespace numbrook {

// The effects take the description's own values, so a loaded skin needs no
// translation to drive them.
using TskInactiveEffect = TInActiveEffect;
using TskMorphKind = TMorphKind;

// The program's one random-number generator: state := state * 134775813 + 1,
// result = high 32 bits of state * range. The state is 0 at start-up.
std::uint32_t& RandSeed();
std::int32_t Random(std::int32_t range);

// Round to nearest, ties to even; NaN gives 0.
long double RoundHalfEven(long double x);

class TskEffectBmp {
 public:
  TskEffectBmp() = default;
  explicit TskEffectBmp(PixelBuffer pixels) : FPixels(std::move(pixels)) {}
  explicit TskEffectBmp(const TBitmap& bitmap) : FPixels(bitmap.ToPixelBuffer()) {}

  int Width() const { return FPixels.Width; }
  int Height() const { return FPixels.Height; }
  PixelBuffer& Pixels() { return FPixels; }
  const PixelBuffer& Pixels() const { return FPixels; }

  // Rows hold 3 * Width bytes (blue, green, red per pixel).
  void GetRow(int row, std::uint8_t* buffer) const;
  void SetRow(int row, const std::uint8_t* buffer);

  // Inactive effects, on the bitmap itself.
  void Brightness(double k);
  void Darkness(double k);
  void GrayScale();
  void Noise(std::int32_t amount);
  void SplitBlur(int amount);
  void Invert();
  // The effect an "inactiveeffect" value selects, with its fixed amount.
  void ApplyInactiveEffect(TskInactiveEffect effect);

  // Morph blends: this bitmap (the normal look, A) towards b (the active
  // look) by k. Nothing changes when the sizes differ.
  void MorphBlend(const TskEffectBmp& b, double k);
  void MorphCentre(const TskEffectBmp& b, double k);
  void MorphLeftGradient(const TskEffectBmp& b, double k);
  void MorphRightGradient(const TskEffectBmp& b, double k);
  void MorphLeftSlide(const TskEffectBmp& b, double k);
  void MorphRightSlide(const TskEffectBmp& b, double k);
  void MorphPush(const TskEffectBmp& b, double k);
  void Morph(TskMorphKind kind, const TskEffectBmp& b, double k);

 private:
  bool SameSize(const TskEffectBmp& b) const {
    return !FPixels.Empty() && FPixels.Width == b.FPixels.Width && FPixels.Height == b.FPixels.Height;
  }
  PixelBuffer FPixels;
};

}  // namespace numbrook
