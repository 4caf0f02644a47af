/*
 * Checks the pixel effects of TskEffectBmp against exact expected values. Small helpers build grey
 * pictures by writing one value to all three channels, or single-row pictures from blue, green and
 * red triples, and read channels back for comparison. The inactive effects (brightness, darkness,
 * grey scale, noise, split blur and invert) change a picture in place. The morph blends mix a
 * second picture of the same size into the first by an amount k, and Morph is expected to leave
 * the first picture as it was when the sizes differ. The noise test sets and reads the shared
 * RandSeed state, so its expected values depend on starting from 0.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "skin/data/EffectBmp.h"

using namespace numbrook;

namespace {

using Row = std::vector<int>;

// A picture from per-pixel grey values, rows top to bottom.
TskEffectBmp Grey(const std::vector<Row>& rows) {
  // Width comes from the first row; every row must be at least that long.
  PixelBuffer p(int(rows[0].size()), int(rows.size()));
  for (int y = 0; y < p.Height; ++y)
    for (int x = 0; x < p.Width; ++x)
      for (int c = 0; c < 3; ++c) p.At(x, y)[c] = std::uint8_t(rows[y][x]);
  return TskEffectBmp(p);
}

// One channel of every pixel, rows top to bottom.
std::vector<Row> Channel(const TskEffectBmp& b, int c) {
  std::vector<Row> rows(b.Height(), Row(b.Width()));
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) rows[y][x] = b.Pixels().At(x, y)[c];
  return rows;
}

TskEffectBmp OneRow(const Row& values) { return Grey({values}); }
Row FirstRow(const TskEffectBmp& b) { return Channel(b, 0)[0]; }

// Blue, green, red of one pixel.
TskEffectBmp Pixels(const std::vector<std::array<int, 3>>& bgr) {
  PixelBuffer p(int(bgr.size()), 1);
  for (std::size_t i = 0; i < bgr.size(); ++i)
    for (int c = 0; c < 3; ++c) p.At(int(i), 0)[c] = std::uint8_t(bgr[i][c]);
  return TskEffectBmp(p);
}
std::vector<std::array<int, 3>> PixelsOf(const TskEffectBmp& b) {
  std::vector<std::array<int, 3>> out;
  for (int x = 0; x < b.Width(); ++x) {
    const std::uint8_t* p = b.Pixels().At(x, 0);
    out.push_back({p[0], p[1], p[2]});
  }
  return out;
}

// Used as an amount; the effects are expected to treat it as 0.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// Exact halves go to the even neighbour, negatives included (-1.5 to -2, -0.5 to 0). Values just
// off a half round normally, and NaN gives 0.
TEST(RoundHalfEven, TiesGoToEven) {
  const struct {
    long double x, r;
  } cases[] = {{2.5L, 2},     {3.5L, 4},    {0.5L, 0},    {1.5L, 2},  {127.5L, 128},
               {128.5L, 128}, {2.4999L, 2}, {2.5001L, 3}, {-0.5L, 0}, {-1.5L, -2}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.x), c.r) << double(c.x);
  EXPECT_EQ(RoundHalfEven(std::numeric_limits<long double>::quiet_NaN()), 0);
}

// The brightness cases fit v + (255 - v) * k. Input 2 gives 128.5, which rounds half to even to
// 128, while 3 gives 129. k is held to 0..1 and NaN acts as 0. Darkness 0.3 takes 100 to 70 and 10
// to 7. Every case checks all three channels.
TEST(InactiveEffects, BrightnessAndDarkness) {
  const struct {
    const char* name;
    void (TskEffectBmp::*effect)(double);
    double k;
    Row in, out;
  } cases[] = {
      {"brightness 0.5", &TskEffectBmp::Brightness, 0.5, {0, 1, 2, 3, 255}, {128, 128, 128, 129, 255}},
      {"brightness 0", &TskEffectBmp::Brightness, 0, {0, 77, 255}, {0, 77, 255}},
      {"brightness limited to 1", &TskEffectBmp::Brightness, 2.5, {0, 77, 255}, {255, 255, 255}},
      {"brightness below 0 limited", &TskEffectBmp::Brightness, -1, {0, 77, 255}, {0, 77, 255}},
      {"brightness of NaN is 0", &TskEffectBmp::Brightness, kNaN, {0, 77, 255}, {0, 77, 255}},
      {"darkness 0.3", &TskEffectBmp::Darkness, 0.3, {255, 0, 10, 100}, {179, 0, 7, 70}},
      {"darkness limited to 1", &TskEffectBmp::Darkness, 7, {255, 1}, {0, 0}},
      {"darkness of NaN is 0", &TskEffectBmp::Darkness, kNaN, {255, 1}, {255, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TskEffectBmp b = OneRow(c.in);
    (b.*c.effect)(c.k);
    for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(Channel(b, ch)[0], c.out) << "channel " << ch;
  }
}

TEST(InactiveEffects, GrayScaleWeighsRedGreenBlue) {
  TskEffectBmp b =
      Pixels({{255, 255, 255}, {0, 0, 0}, {0, 0, 100}, {0, 100, 0}, {100, 0, 0}, {200, 200, 200}, {10, 20, 30}});
  b.GrayScale();
  // 0.3 red + 0.59 green + 0.11 blue; 10,20,30 -> 9 + 11.8 + 1.1 = 21.9.
  const int want[] = {255, 0, 30, 59, 11, 200, 22};
  auto got = PixelsOf(b);
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i][0], want[i]) << "pixel " << i;
    EXPECT_EQ(got[i][1], want[i]) << "pixel " << i;
    EXPECT_EQ(got[i][2], want[i]) << "pixel " << i;
  }
}

// Setting RandSeed to 0 makes the offsets repeatable. Each pixel takes one draw and adds the same
// offset to all three channels, in row order, so pixel i sits at column i % 3, row i / 3.
TEST(InactiveEffects, NoiseUsesTheProgramGenerator) {
  RandSeed() = 0;
  // The generator's first offsets for amount 50 from state 0.
  const int offsets[] = {-25, -24, 18, -15, -12, 8};
  TskEffectBmp grey = Grey({{128, 128, 128}, {128, 128, 128}});
  grey.Noise(50);
  for (int i = 0; i < 6; ++i)
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(grey.Pixels().At(i % 3, i / 3)[c], 128 + offsets[i]) << "pixel " << i << " channel " << c;

  // White and black stay within range whatever the offsets.
  TskEffectBmp edges = Grey({Row(64, 255), Row(64, 0)});
  edges.Noise(50);
  bool whiteChanged = false, blackChanged = false;
  for (int x = 0; x < 64; ++x) {
    EXPECT_GE(edges.Pixels().At(x, 0)[0], 230);
    EXPECT_LE(edges.Pixels().At(x, 1)[0], 24);
    whiteChanged |= edges.Pixels().At(x, 0)[0] != 255;
    blackChanged |= edges.Pixels().At(x, 1)[0] != 0;
  }
  EXPECT_TRUE(whiteChanged);
  EXPECT_TRUE(blackChanged);

  // The sequence goes on from where it stopped: 6 + 128 draws so far.
  std::uint32_t s = 0;
  // The state steps as s * 134775813 + 1, wrapping in 32 bits, once per pixel: 6 draws for the
  // first picture and 128 for the 64 by 2 one.
  for (int i = 0; i < 6 + 128; ++i) s = s * 134775813u + 1u;
  EXPECT_EQ(RandSeed(), s);
}

// Only green is compared; the pictures are grey, so all channels match. In one row, column 1 reads
// its already blurred left neighbour 20 and its right neighbour 80, giving 50. Column 2 reads 50
// and itself, giving 65. In {0, 1, 3} the fractions are dropped, so 0.5 and 1.5 become 0 and 1. An
// amount of 0 or below leaves the picture unchanged.
TEST(InactiveEffects, SplitBlurInPlace) {
  const struct {
    const char* name;
    int amount;
    std::vector<Row> in, out;
  } cases[] = {
      {"one colour unchanged",
       1,
       {{90, 90, 90}, {90, 90, 90}, {90, 90, 90}},
       {{90, 90, 90}, {90, 90, 90}, {90, 90, 90}}},
      // Left neighbours already blurred when read; the last column is its own right neighbour.
      {"one row", 1, {{0, 40, 80}}, {{20, 50, 65}}},
      {"one column", 1, {{0}, {40}, {80}}, {{20}, {50}, {65}}},
      {"sum divided by 4 rounded down", 1, {{0, 1, 3}}, {{0, 1, 2}}},
      {"amount 2", 2, {{0, 0, 100, 100}}, {{50, 50, 75, 75}}},
      {"amount 0 does nothing", 0, {{0, 40, 80}}, {{0, 40, 80}}},
      {"negative amount does nothing", -1, {{0, 40, 80}}, {{0, 40, 80}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TskEffectBmp b = Grey(c.in);
    b.SplitBlur(c.amount);
    EXPECT_EQ(Channel(b, 1), c.out);
  }
}

// Invert maps each channel v to 255 - v, so applying it twice restores the picture.
TEST(InactiveEffects, InvertAndTheEffectWords) {
  TskEffectBmp b = Pixels({{0, 100, 255}});
  b.Invert();
  EXPECT_EQ(PixelsOf(b)[0], (std::array<int, 3>{255, 155, 0}));
  b.Invert();
  EXPECT_EQ(PixelsOf(b)[0], (std::array<int, 3>{0, 100, 255}));

  // Each word's effect with its fixed amount.
  const struct {
    TskInactiveEffect effect;
    Row out;
  } cases[] = {
      {TskInactiveEffect::ieBrightness, {128, 255}}, {TskInactiveEffect::ieDarkness, {0, 179}},
      {TskInactiveEffect::ieGrayScale, {0, 255}},    {TskInactiveEffect::ieSplitBlur, {127, 191}},
      {TskInactiveEffect::ieInvert, {255, 0}},
  };
  // The outputs match the explicit cases. Brightness takes 0 to 128, like Brightness 0.5. Darkness
  // takes 255 to 179, like Darkness 0.3. Split blur gives (0 + 255) / 2 = 127, then (127 + 255) /
  // 2 = 191, like amount 1.
  for (const auto& c : cases) {
    TskEffectBmp e = OneRow({0, 255});
    e.ApplyInactiveEffect(c.effect);
    EXPECT_EQ(FirstRow(e), c.out) << int(c.effect);
  }
}

namespace {

// A = column x holds 10 * x, B = 100 + 10 * x, ten columns.
TskEffectBmp A10() { return OneRow({0, 10, 20, 30, 40, 50, 60, 70, 80, 90}); }
TskEffectBmp B10() { return OneRow({100, 110, 120, 130, 140, 150, 160, 170, 180, 190}); }

}  // namespace

// Each channel becomes a + (b - a) * k, with k held to 0..1 and halves rounded to even. At 0.5, 0
// and 255 give 127.5, which becomes 128; 1 and 2 give 1.5, which becomes 2; 2 and 3 give 2.5,
// which becomes 2.
TEST(MorphBlends, WholePictureBlend) {
  const struct {
    double k;
    Row a, b, out;
  } cases[] = {
      {0, {0, 1, 2, 255}, {255, 2, 3, 0}, {0, 1, 2, 255}},
      {1, {0, 1, 2, 255}, {255, 2, 3, 0}, {255, 2, 3, 0}},
      {0.5, {0, 1, 2, 255}, {255, 2, 3, 0}, {128, 2, 2, 128}},
      {0.25, {0, 100}, {100, 0}, {25, 75}},
      {3, {0, 100}, {100, 0}, {100, 0}},
      {-3, {0, 100}, {100, 0}, {0, 100}},
  };
  for (const auto& c : cases) {
    TskEffectBmp a = OneRow(c.a);
    a.MorphBlend(OneRow(c.b), c.k);
    EXPECT_EQ(FirstRow(a), c.out) << "k " << c.k;
  }
}

// Left slide 0.5 puts B's right half (150..190) into A's left five columns. Right slide 0.5 puts
// B's left half into A's right five columns. At k 0 a slide still shows one column of B, and left
// slide 1 still keeps A's last column. Push shows round(10 * k) + 1 columns of B, at most all ten,
// and moves A right by that many. For example, 0.3 gives 4 columns, and 0.25 gives 2.5 rounded to
// 2, plus 1, so 3.
TEST(MorphBlends, SlidesAndPush) {
  const struct {
    const char* name;
    void (TskEffectBmp::*blend)(const TskEffectBmp&, double);
    double k;
    Row out;
  } cases[] = {
      {"left slide 0.5", &TskEffectBmp::MorphLeftSlide, 0.5, {150, 160, 170, 180, 190, 50, 60, 70, 80, 90}},
      {"left slide 0 shows one column", &TskEffectBmp::MorphLeftSlide, 0, {190, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
      {"left slide 1 keeps one column",
       &TskEffectBmp::MorphLeftSlide,
       1,
       {110, 120, 130, 140, 150, 160, 170, 180, 190, 90}},
      {"right slide 0.5", &TskEffectBmp::MorphRightSlide, 0.5, {0, 10, 20, 30, 40, 100, 110, 120, 130, 140}},
      {"right slide 0.04 rounds to one column",
       &TskEffectBmp::MorphRightSlide,
       0.04,
       {0, 10, 20, 30, 40, 50, 60, 70, 80, 100}},
      {"push 0.3", &TskEffectBmp::MorphPush, 0.3, {160, 170, 180, 190, 0, 10, 20, 30, 40, 50}},
      {"push 0", &TskEffectBmp::MorphPush, 0, {190, 0, 10, 20, 30, 40, 50, 60, 70, 80}},
      {"push 1", &TskEffectBmp::MorphPush, 1, {100, 110, 120, 130, 140, 150, 160, 170, 180, 190}},
      {"push 0.25 rounds 2.5 to 2", &TskEffectBmp::MorphPush, 0.25, {170, 180, 190, 0, 10, 20, 30, 40, 50, 60}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TskEffectBmp a = A10();
    (a.*c.blend)(B10(), c.k);
    EXPECT_EQ(FirstRow(a), c.out);
  }
  // A one-pixel picture is replaced whole by B under either slide at 0.5.
  TskEffectBmp one = OneRow({5});
  one.MorphLeftSlide(OneRow({9}), 0.5);
  EXPECT_EQ(FirstRow(one), Row{9});
  one = OneRow({5});
  one.MorphRightSlide(OneRow({9}), 0.5);
  EXPECT_EQ(FirstRow(one), Row{9});
}

// Blending zeros toward 200 shows B's weight column by column. Left 1 falls in steps of 1/9 from
// column 0 to column 9, so 200 * 8 / 9 = 177.8 becomes 178. Right 1 rises in steps of 1/10 and
// reaches 200 at the last column. At 0 each gradient still keeps one column of B at its outer
// edge, and centre 1 is all B.
TEST(MorphBlends, Gradients) {
  const Row zeros(10, 0), twohundreds(10, 200);
  const struct {
    const char* name;
    void (TskEffectBmp::*blend)(const TskEffectBmp&, double);
    double k;
    Row out;
  } cases[] = {
      {"left 0.5", &TskEffectBmp::MorphLeftGradient, 0.5, {200, 160, 120, 80, 40, 0, 0, 0, 0, 0}},
      {"left 0 still one step", &TskEffectBmp::MorphLeftGradient, 0, {200, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"left 1", &TskEffectBmp::MorphLeftGradient, 1, {200, 178, 156, 133, 111, 89, 67, 44, 22, 0}},
      {"right 0.5", &TskEffectBmp::MorphRightGradient, 0.5, {0, 0, 0, 0, 0, 40, 80, 120, 160, 200}},
      {"right 0", &TskEffectBmp::MorphRightGradient, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 200}},
      {"right 1", &TskEffectBmp::MorphRightGradient, 1, {20, 40, 60, 80, 100, 120, 140, 160, 180, 200}},
      {"centre 0.2", &TskEffectBmp::MorphCentre, 0.2, {0, 50, 100, 150, 200, 200, 200, 150, 100, 50}},
      {"centre 0", &TskEffectBmp::MorphCentre, 0, {0, 40, 80, 120, 160, 200, 160, 120, 80, 40}},
      {"centre 1", &TskEffectBmp::MorphCentre, 1, twohundreds},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TskEffectBmp a = OneRow(zeros);
    (a.*c.blend)(OneRow(twohundreds), c.k);
    EXPECT_EQ(FirstRow(a), c.out);
  }
}

// Red is checked here; for a picture taller than it is wide, the centre band runs across rows
// instead of columns.
TEST(MorphBlends, CentreIsVerticalForTallPictures) {
  std::vector<Row> a(10, Row{0}), b(10, Row{200});
  TskEffectBmp pic = Grey(a);
  pic.MorphCentre(Grey(b), 0.2);
  // m = 2, c = (10 - 1 - 2) div 2 = 3, band rows 4..6, f grows by 1/3 a row.
  const std::vector<Row> want = {{0}, {0}, {67}, {133}, {200}, {200}, {200}, {133}, {67}, {0}};
  EXPECT_EQ(Channel(pic, 2), want);

  // Rows are mixed whole: a 2-wide, 5-high picture.
  TskEffectBmp wide = Grey(std::vector<Row>(5, Row{0, 0}));
  wide.MorphCentre(Grey(std::vector<Row>(5, Row{100, 100})), 0);
  // m = 0, c = 2, step 1/2: rows 2 (band), 1 and 3 half, 0 and 4 none of B.
  const std::vector<Row> want2 = {{0, 0}, {50, 50}, {100, 100}, {50, 50}, {0, 0}};
  EXPECT_EQ(Channel(wide, 0), want2);
}

// For every kind listed, B is 9 wide or 2 rows high against a 10 by 1 A, and A's pixels must stay
// as they were. Two empty pictures stay empty.
TEST(MorphBlends, DifferentSizesChangeNothing) {
  const TskMorphKind kinds[] = {TskMorphKind::mkDefault,       TskMorphKind::mkGradient,  TskMorphKind::mkLeftGradient,
                                TskMorphKind::mkRightGradient, TskMorphKind::mkLeftSlide, TskMorphKind::mkRightSlide,
                                TskMorphKind::mkPush};
  for (TskMorphKind kind : kinds) {
    TskEffectBmp a = A10();
    a.Morph(kind, OneRow(Row(9, 255)), 0.5);
    EXPECT_EQ(FirstRow(a), FirstRow(A10())) << int(kind);
    a.Morph(kind, Grey({Row(10, 255), Row(10, 255)}), 0.5);
    EXPECT_EQ(FirstRow(a), FirstRow(A10())) << int(kind);
    TskEffectBmp empty;
    empty.Morph(kind, TskEffectBmp(), 0.5);
    EXPECT_EQ(empty.Width(), 0);
  }
}
