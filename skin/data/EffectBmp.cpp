/*
 * Implements the inactive-window effects and morph blends on TskEffectBmp's PixelBuffer, plus the
 * shared random generator and rounding helpers. Every channel result computed in floating point
 * goes through RoundHalfEven and then Channel. Most operations work row by row through ForEachRow:
 * a row is copied out, changed and copied back. SplitBlur and the vertical branch of MorphCentre
 * work on the buffer directly. Morphs change this bitmap towards b in place and only read b;
 * SameSize makes them do nothing unless both bitmaps are non-empty and the same size. Random keeps
 * its state in one global, so Noise's output depends on every earlier Random call.
 */
#include "skin/data/EffectBmp.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace numbrook {

namespace {

// Shared by RandSeed and Random. Starting from 0, the first Random call moves the state to 1 and
// returns (1 * range) >> 32, which is 0 for any int32 range.
std::uint32_t gRandSeed = 0;

// Rounds with ties to even, then clamps. For example, 127.5 gives 128, 178.5 gives 178, -3 gives 0
// and 300 gives 255.
std::uint8_t Channel(long double v) {
  long double r = RoundHalfEven(v);
  if (r <= 0) return 0;
  if (r >= 255) return 255;
  return static_cast<std::uint8_t>(r);
}

// Round(x) as a column or row count; x stays within a few times the picture
// size because k is limited to 0..1 before it gets here.
int RoundInt(long double x) { return static_cast<int>(RoundHalfEven(x)); }

// NaN and negatives give 0 and values above 1 give 1, so any count made from w * k or h * k stays
// within 0..w or 0..h.
long double Limit01(double k) {
  if (std::isnan(k) || k < 0) return 0;
  if (k > 1) return 1;
  return k;
}

// Each channel := round(a * f + b * (1 - f)), clamped.
void MixPixel(std::uint8_t* a, const std::uint8_t* b, long double f) {
  for (int c = 0; c < 3; ++c) a[c] = Channel(a[c] * f + b[c] * (1.0L - f));
}

// The row-at-a-time pattern of every effect: copy a row out, change it,
// copy it back.
template <class F>
void ForEachRow(PixelBuffer& px, F change) {
  // One scratch row of 3 * Width bytes is reused for every row. change also gets the row number,
  // so morphs can read b's matching row.
  std::vector<std::uint8_t> row(std::size_t(3) * px.Width);
  for (int y = 0; y < px.Height; ++y) {
    std::memcpy(row.data(), px.Row(y), row.size());
    change(y, row.data());
    std::memcpy(px.Row(y), row.data(), row.size());
  }
}

}  // namespace

std::uint32_t& RandSeed() { return gRandSeed; }

std::int32_t Random(std::int32_t range) {
  // A linear congruential step modulo 2^32, by unsigned wrap-around. The product with range keeps
  // only its top 32 bits, so a positive range gives 0..range-1; for example, state 2^31 with range
  // 50 gives 25.
  gRandSeed = gRandSeed * 134775813u + 1u;
  return static_cast<std::int32_t>((std::uint64_t(gRandSeed) * std::uint32_t(range)) >> 32);
}

long double RoundHalfEven(long double x) {
  if (std::isnan(x)) return 0;
  if (std::isinf(x)) return x;
  // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2 (its floor -3 is
  // odd, so -3 + 1). Infinities are returned unchanged.
  long double fl = std::floor(x);
  long double d = x - fl;
  if (d > 0.5L) return fl + 1;
  if (d < 0.5L) return fl;
  return std::fmod(fl, 2.0L) == 0 ? fl : fl + 1;
}

// row must lie in 0..Height-1 and buffer must hold 3 * Width bytes; neither is checked here.
void TskEffectBmp::GetRow(int row, std::uint8_t* buffer) const {
  std::memcpy(buffer, FPixels.Row(row), std::size_t(3) * FPixels.Width);
}

void TskEffectBmp::SetRow(int row, const std::uint8_t* buffer) {
  std::memcpy(FPixels.Row(row), buffer, std::size_t(3) * FPixels.Width);
}

// ---- inactive effects ----

void TskEffectBmp::Brightness(double k) {
  // Moves each channel towards white by kk. With 0.5, a channel of 0 becomes 127.5, which rounds
  // to 128, and 255 stays 255.
  long double kk = Limit01(k);
  ForEachRow(FPixels, [&](int, std::uint8_t* row) {
    for (int i = 0; i < 3 * FPixels.Width; ++i) row[i] = Channel((1.0L - kk) * row[i] + kk * 255);
  });
}

void TskEffectBmp::Darkness(double k) {
  // Scales each channel by 1 - kk. With 0.3, 255 becomes 178.5, which rounds to the even 178.
  long double kk = Limit01(k);
  ForEachRow(FPixels, [&](int, std::uint8_t* row) {
    for (int i = 0; i < 3 * FPixels.Width; ++i) row[i] = Channel((1.0L - kk) * row[i]);
  });
}

void TskEffectBmp::GrayScale() {
  ForEachRow(FPixels, [&](int, std::uint8_t* row) {
    for (int x = 0; x < FPixels.Width; ++x) {
      std::uint8_t* p = row + 3 * x;
      // Red is p[2] and blue is p[0]. The weights add up to 1, so white stays 255 after rounding,
      // and Channel clamps any excess.
      std::uint8_t v = Channel(0.3L * p[2] + 0.59L * p[1] + 0.11L * p[0]);
      p[0] = p[1] = p[2] = v;
    }
  });
}

void TskEffectBmp::Noise(std::int32_t amount) {
  ForEachRow(FPixels, [&](int, std::uint8_t* row) {
    for (int x = 0; x < FPixels.Width; ++x) {
      // One offset per pixel, added to all three channels. With amount 50, Random gives 0..49, so
      // n runs from -25 to 24, and each result is clamped to 0..255. Each pixel takes one Random
      // step, in row order.
      int n = Random(amount) - amount / 2;
      std::uint8_t* p = row + 3 * x;
      for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(std::clamp(p[c] + n, 0, 255));
    }
  });
}

void TskEffectBmp::SplitBlur(int amount) {
  // A negative amount would pick rows below the picture for "upper" and
  // columns past it for "left"; only positive amounts blur.
  if (amount <= 0) return;
  const int w = FPixels.Width, h = FPixels.Height;
  // In place, pixel by pixel: sources above and to the left may already be
  // blurred when they are read.
  for (int y = 0; y < h; ++y) {
    // Near an edge the offset falls back to the pixel's own row or column. With amount 1, row 0
    // takes rows 0 and 1, and the last row takes the row above it and itself.
    int up = y - amount < 0 ? y : y - amount;
    int down = y + amount >= h ? y : y + amount;
    for (int x = 0; x < w; ++x) {
      int left = x - amount < 0 ? x : x - amount;
      int right = x + amount >= w ? x : x + amount;
      std::uint8_t src[4][3];
      std::memcpy(src[0], FPixels.At(left, up), 3);
      std::memcpy(src[1], FPixels.At(left, down), 3);
      std::memcpy(src[2], FPixels.At(right, up), 3);
      std::memcpy(src[3], FPixels.At(right, down), 3);
      std::uint8_t* p = FPixels.At(x, y);
      // Integer division truncates the four-corner average; for example, 1 + 2 + 2 + 2 = 7 gives
      // 1.
      for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>((src[0][c] + src[1][c] + src[2][c] + src[3][c]) / 4);
    }
  }
}

void TskEffectBmp::Invert() {
  ForEachRow(FPixels, [&](int, std::uint8_t* row) {
    for (int i = 0; i < 3 * FPixels.Width; ++i) row[i] = static_cast<std::uint8_t>(255 - row[i]);
  });
}

void TskEffectBmp::ApplyInactiveEffect(TskInactiveEffect effect) {
  switch (effect) {
    // Each effect runs with a fixed amount. A value that matches no case leaves the bitmap
    // unchanged.
    case TskInactiveEffect::ieBrightness: Brightness(0.5); break;
    case TskInactiveEffect::ieDarkness: Darkness(0.3); break;
    case TskInactiveEffect::ieGrayScale: GrayScale(); break;
    case TskInactiveEffect::ieNoise: Noise(50); break;
    case TskInactiveEffect::ieSplitBlur: SplitBlur(1); break;
    case TskInactiveEffect::ieInvert: Invert(); break;
  }
}

// ---- morph blends ----
// Callers pass k from 0 to 1; it is limited to that range here as well so
// that no column or row count can leave the picture.

void TskEffectBmp::MorphBlend(const TskEffectBmp& b, double k) {
  if (!SameSize(b)) return;
  long double kk = Limit01(k);
  ForEachRow(FPixels, [&](int y, std::uint8_t* row) {
    const std::uint8_t* brow = b.FPixels.Row(y);
    // kk 0 keeps A and kk 1 gives B.
    for (int i = 0; i < 3 * FPixels.Width; ++i) row[i] = Channel((1.0L - kk) * row[i] + kk * brow[i]);
  });
}

void TskEffectBmp::MorphCentre(const TskEffectBmp& b, double k) {
  if (!SameSize(b)) return;
  const long double kk = Limit01(k);
  const int w = FPixels.Width, h = FPixels.Height;
  // The split runs along the longer side: across columns when w >= h, across rows otherwise.
  if (w >= h) {
    // Example: w = 10, k = 0.5 gives m = 5, c = 2, step = 0.5, left = 3 and right = 7, so columns
    // 3..7 come straight from B.
    const int m = RoundInt(w * kk);
    const int c = (w - m) / 2;
    const long double step = c == 0 ? 1.0L : 1.0L / c;
    const int left = std::max(w / 2 - m / 2, 0);
    const int right = std::min(w / 2 + m / 2, w - 1);
    ForEachRow(FPixels, [&](int y, std::uint8_t* row) {
      const std::uint8_t* brow = b.FPixels.Row(y);
      std::memcpy(row + 3 * left, brow + 3 * left, std::size_t(3) * (right - left + 1));
      long double f = 0;
      // Mixing runs outward from each edge of the copied band, with f rising by step from 0 (all
      // B) to 1 (all A). Column left itself is mixed at f 0, so it stays B. In the example, column
      // 2 is half and half, and columns 1 and 0 stay A.
      for (int x = left; x >= 0; --x) {
        MixPixel(row + 3 * x, brow + 3 * x, f);
        f = std::min(f + step, 1.0L);
      }
      f = 0;
      for (int x = right; x < w; ++x) {
        MixPixel(row + 3 * x, brow + 3 * x, f);
        f = std::min(f + step, 1.0L);
      }
    });
    return;
  }
  const int m = RoundInt(h * kk);
  // The same split across rows. For example, h = 11, k = 0.5 gives m = 6 (5.5 rounds to the even
  // 6), c = 2, step = 0.5, top = 2 and bottom = 8.
  const int c = (h - 1 - m) / 2;
  const long double step = c == 0 ? 0.0L : 1.0L / c;
  const int top = std::max(h / 2 - m / 2, 0);
  const int bottom = std::min(h / 2 + m / 2, h - 1);
  const std::size_t rowLen = std::size_t(3) * w;
  // Rows top..bottom are copied whole from b before the outward mixes.
  for (int y = top; y <= bottom; ++y) std::memcpy(FPixels.Row(y), b.FPixels.Row(y), rowLen);
  std::vector<std::uint8_t> row(rowLen);
  auto mixRow = [&](int y, long double f) {
    GetRow(y, row.data());
    const std::uint8_t* brow = b.FPixels.Row(y);
    for (int x = 0; x < w; ++x) MixPixel(row.data() + 3 * x, brow + 3 * x, f);
    SetRow(y, row.data());
  };
  long double f = 0;
  for (int y = top; y >= 0; --y) {
    mixRow(y, f);
    f = std::min(f + step, 1.0L);
  }
  f = 0;
  for (int y = bottom; y < h; ++y) {
    mixRow(y, f);
    f = std::min(f + step, 1.0L);
  }
}

void TskEffectBmp::MorphLeftGradient(const TskEffectBmp& b, double k) {
  if (!SameSize(b)) return;
  const int w = FPixels.Width;
  // m is clamped to 1..w-1, and the loop mixes columns 0..m with f going from 0 (B) towards A. For
  // example, w = 10, k = 0.3 gives m = 3 and step 1/3: column 0 is B, column 3 is A, and columns
  // 4..9 are left as A. Even k = 0 sets column 0 to B. For w = 1, m is 0.
  const int m = std::min(std::max(RoundInt(w * Limit01(k)), 1), w - 1);
  const long double step = m == 0 ? 1.0L : 1.0L / m;
  ForEachRow(FPixels, [&](int y, std::uint8_t* row) {
    const std::uint8_t* brow = b.FPixels.Row(y);
    long double f = 0;
    for (int x = 0; x <= m; ++x) {
      MixPixel(row + 3 * x, brow + 3 * x, f);
      f = std::min(f + step, 1.0L);
    }
  });
}

void TskEffectBmp::MorphRightGradient(const TskEffectBmp& b, double k) {
  if (!SameSize(b)) return;
  const int w = FPixels.Width;
  // Columns m..w-1 are mixed from the right edge, with column w-1 all B. For example, w = 10, k =
  // 0.3 gives m = 7 and step 1/3, so f is 0, 1/3 and 2/3 at columns 9, 8 and 7.
  const int m = std::min(std::max(w - RoundInt(w * Limit01(k)), 0), w - 1);
  const long double step = 1.0L / (w - m);
  ForEachRow(FPixels, [&](int y, std::uint8_t* row) {
    const std::uint8_t* brow = b.FPixels.Row(y);
    long double f = 0;
    for (int x = w - 1; x >= m; --x) {
      MixPixel(row + 3 * x, brow + 3 * x, f);
      f = std::min(f + step, 1.0L);
    }
  });
}

void TskEffectBmp::MorphLeftSlide(const TskEffectBmp& b, double k) {
  if (!SameSize(b)) return;
  const int w = FPixels.Width;
  // For a one-column picture the one column shows B.
  const int n = std::max(std::min(RoundInt(w * Limit01(k)), w - 1), 1);
  ForEachRow(FPixels,
             [&](int y, std::uint8_t* row) { std::memcpy(row, b.FPixels.Row(y) + 3 * (w - n), std::size_t(3) * n); });
}

void TskEffectBmp::MorphRightSlide(const TskEffectBmp& b, double k) {
  if (!SameSize(b)) return;
  const int w = FPixels.Width;
  // B's first n columns replace A's last n. For example, w = 10, k = 0.3 puts B's columns 0..2
  // into columns 7..9.
  const int n = std::max(std::min(RoundInt(w * Limit01(k)), w - 1), 1);
  ForEachRow(FPixels,
             [&](int y, std::uint8_t* row) { std::memcpy(row + 3 * (w - n), b.FPixels.Row(y), std::size_t(3) * n); });
}

void TskEffectBmp::MorphPush(const TskEffectBmp& b, double k) {
  if (!SameSize(b)) return;
  const int w = FPixels.Width;
  // For example, w = 10, k = 0.3 gives m = 3: A's columns 0..5 move to 4..9, and B's columns 6..9
  // fill columns 0..3.
  const int m = std::min(std::max(RoundInt(w * Limit01(k)), 0), w - 1);
  ForEachRow(FPixels, [&](int y, std::uint8_t* row) {
    // Shift A right by m + 1. Column m would take the pixel before the
    // row; it is overwritten by B below in any case, so it is left out.
    for (int j = w - 1; j > m; --j) std::memcpy(row + 3 * j, row + 3 * (j - m - 1), 3);
    // Columns 0..m: B's last m + 1 columns.
    std::memcpy(row, b.FPixels.Row(y) + 3 * (w - m - 1), std::size_t(3) * (m + 1));
  });
}

void TskEffectBmp::Morph(TskMorphKind kind, const TskEffectBmp& b, double k) {
  switch (kind) {
    // mkGradient selects the centre split. A kind that matches no case changes nothing.
    case TskMorphKind::mkDefault: MorphBlend(b, k); break;
    case TskMorphKind::mkGradient: MorphCentre(b, k); break;
    case TskMorphKind::mkLeftGradient: MorphLeftGradient(b, k); break;
    case TskMorphKind::mkRightGradient: MorphRightGradient(b, k); break;
    case TskMorphKind::mkLeftSlide: MorphLeftSlide(b, k); break;
    case TskMorphKind::mkRightSlide: MorphRightSlide(b, k); break;
    case TskMorphKind::mkPush: MorphPush(b, k); break;
  }
}

}  // namespace numbrook
