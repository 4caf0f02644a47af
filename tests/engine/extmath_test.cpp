// The extended-precision kernels against references computed with an
// arbitrary-precision calculator: hard arguments for the argument reduction
// (near multiples of pi, 1E10, 1E18, just under 2^63) and the other
// functions over their ranges. Every result must be within one unit in the
// last place of the 64-bit significand.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/ExtMath.h"
#include "engine/FpEnvironment.h"

namespace numbrook::extmath {
namespace {

// Decompose gives x = mantissa * 2^exponent, and Decompose(-6) yields 0xC000000000000000 * 2^-61.
// Shifting until bit 63 is set, but not below exponent -16445, makes 2^exponent the weight of the
// last significand bit, also for denormals; a zero mantissa skips the loop.
long double Ulp(long double x) {
  Parts p = Decompose(x);
  while (p.mantissa && !(p.mantissa >> 63) && p.exponent > -16445) {
    p.mantissa <<= 1;
    --p.exponent;
  }
  return Compose(false, 1, p.exponent);
}

::testing::AssertionResult WithinOneUlp(long double actual, long double expected) {
  const long double diff = actual > expected ? actual - expected : expected - actual;
  // The tolerance is one unit of the expected value, not of the actual one.
  if (diff <= Ulp(expected)) return ::testing::AssertionSuccess();
  char buf[160];
  // %Le prints the long double with 25 digits after the point, and the error is also shown in
  // units.
  std::snprintf(buf, sizeof buf, "got %.25Le, expected %.25Le (%.2Lf ulp)", actual, expected, diff / Ulp(expected));
  return ::testing::AssertionFailure() << buf;
}

struct TrigCase {
  const char* name;
  long double x, sin, cos, tan;
};

// Hex-float inputs hold exact 64-bit significands; each label names the decimal value the input
// stands for. The guard sets 64-bit precision for the whole test.
TEST(ExtMath, TrigonometryOnHardArguments) {
  ExtendedPrecisionGuard guard;
  const TrigCase cases[] = {
      {"the value nearest 3.14159265358979", 0xC90FDAA2216887DEp-62L, 3.238461723638075061060026e-15L,
       -1.000000000000000000000000e0L, -3.238461723638075061060026e-15L},
      {"the value nearest pi", 0xC90FDAA22168C235p-62L, -5.016557612668332023557327e-20L,
       -1.000000000000000000000000e0L, 5.016557612668332023557327e-20L},
      {"the value nearest pi/2", 0xC90FDAA22168C235p-63L, 1.000000000000000000000000e0L,
       -2.508278806334166011778664e-20L, -3.986797629811710706723243e19L},
      {"1E10", 0x9502F90000000000p-30L, -4.875060250875106915277943e-1L, 8.731196226768560011761913e-1L,
       -5.583496378112418465618934e-1L},
      {"1E18", 0xDE0B6B3A76400000p-4L, -9.929693207404050762095530e-1L, 1.183719902187107326119543e-1L,
       -8.388549680593688000135268e0L},
      {"2^63 - 0.5", 0xFFFFFFFFFFFFFFFFp-1L, 8.718642036353647589680540e-1L, 4.897477007799742720629548e-1L,
       1.780231335944671345288497e0L},
      {"2^63 - 513", 0xFFFFFFFFFFFFFBFEp-1L, -5.960707272991813873887850e-1L, -8.029319323934158596798160e-1L,
       7.423676942606912820509078e-1L},
      {"66627445592888887, near 21208174623389167 pi", 0xECB54F0ADB163700p-8L, 7.122226450083193631153987e-18L,
       -1.000000000000000000000000e0L, -7.122226450083193631153987e-18L},
      {"430010946591069243, near 136876735467187340 pi", 0xBEF695AF22E28760p-5L, 1.185056927381220867722002e-18L,
       1.000000000000000000000000e0L, 1.185056927381220867722002e-18L},
      {"2646693125139304345, near 842468587426513207 pi", 0x92EBC57F85963E64p-2L, 1.188488579586842482197671e-20L,
       -1.000000000000000000000000e0L, -1.188488579586842482197671e-20L},
      {"0.5", 0.5L, 4.794255386042030002732880e-1L, 8.775825618903727161162816e-1L, 5.463024898437905132551794e-1L},
      {"1E-30", 1e-30L, 1e-30L, 1, 1e-30L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(WithinOneUlp(Sin(c.x), c.sin));
    EXPECT_TRUE(WithinOneUlp(Cos(c.x), c.cos));
    EXPECT_TRUE(WithinOneUlp(Tan(c.x), c.tan));
    // Odd and even symmetry.
    EXPECT_EQ(-Sin(c.x), Sin(-c.x));
    EXPECT_EQ(Cos(c.x), Cos(-c.x));
    EXPECT_EQ(-Tan(c.x), Tan(-c.x));
  }
  EXPECT_EQ(0, Sin(0.0L));
  EXPECT_EQ(1, Cos(0.0L));
}

struct Case {
  const char* function;
  long double x, expected;
};

// Any name not matched above falls through to ArcTan, which the "ArcTan" cases rely on.
long double Apply(const std::string& f, long double x) {
  if (f == "Exp") return Exp(x);
  if (f == "Ln") return Ln(x);
  if (f == "Log2") return Log2(x);
  if (f == "Log10") return Log10(x);
  return ArcTan(x);
}

TEST(ExtMath, ExponentialLogarithmsAndArcTangent) {
  ExtendedPrecisionGuard guard;
  const Case cases[] = {
      {"Exp", 0x8000000000000000p-63L, 2.718281828459045235360287e0L},
      {"Exp", -0xAAAAAAAAAAAAAAABp-65L, 7.165313105737892504191302e-1L},
      {"Exp", 0xB170000000000000p-50L, 7.049145799985662438461967e4931L},    // 11356, near the top of the range
      {"Exp", -0xB16C000000000000p-50L, 3.856186133168892698969185e-4932L},  // -11355, near the bottom
      {"Exp", 0x8000000000000000p-103L, 1.000000000000909494701773e0L},
      {"Exp", 0xB17217F7D1CF79ABp-65L, 1.414213562373095048771459e0L},  // ln(2) / 2
      {"Ln", 0x8000000000000000p-62L, 6.931471805599453094172321e-1L},
      {"Ln", 0xD1BA8323FE558C61p+13224L, 9.210340371976182736071962e3L},   // 1E4000
      {"Ln", 0x8000000000000008p-63L, 8.673617379884035468298040e-19L},    // 1 + 2^-60
      {"Ln", 0x9C3D73864F3805C0p-13351L, -9.210340371976182736071979e3L},  // 1E-4000
      {"Ln", 0xC000000000000000p-64L, -2.876820724517809274392190e-1L},
      {"Log2", 0xC000000000000000p-62L, 1.584962500721156181453739e0L},
      {"Log2", 0x924D692CA61BE758p+269L, 3.321928094887362347869842e2L},  // 1E100
      {"Log2", 0xB333333333333333p-64L, -5.145731728297582404506954e-1L},
      {"Log10", 0x8000000000000000p-62L, 3.010299956639811952137389e-1L},
      {"Log10", 0x9C3D73864F3805C0p-13351L, -4.000000000000000000000006e3L},
      {"Log10", 0xEB79A2A000000000p-37L, 8.091514977169270447518334e0L},  // 123456789
      {"ArcTan", 0x999999999999999Ap-65L, 2.914567944778670920055514e-1L},
      {"ArcTan", 0x9502F90000000000p-30L, 1.570796326694896619231322e0L},  // 1E10
      {"ArcTan", -0xE000000000000000p-64L, -7.188299996216245054170142e-1L},
      {"ArcTan", 0x8637BD05AF6C69B6p-83L, 9.999999999996666667029172e-7L},
      {"ArcTan", 0xA000000000000000p-64L, 5.585993153435624359715082e-1L},
  };
  for (const auto& c : cases) {
    char name[64];
    std::snprintf(name, sizeof name, "%s(%.21Lg)", c.function, c.x);
    SCOPED_TRACE(name);
    EXPECT_TRUE(WithinOneUlp(Apply(c.function, c.x), c.expected));
  }
}

TEST(ExtMath, ExactCases) {
  ExtendedPrecisionGuard guard;
  // Exact inputs must give exact results. Exp(-12000) underflows to exactly 0 and Exp(12000)
  // overflows to a non-finite value, without throwing. ArcTan2 takes y first: (1, 0) gives the
  // value nearest pi/2, and (0, -1) the value nearest pi.
  EXPECT_EQ(1, Exp(0));
  EXPECT_EQ(0, Ln(1));
  EXPECT_EQ(-16445, Log2(0x1p-16445L));  // the smallest denormal
  EXPECT_EQ(16383, Log2(0x1p16383L));
  EXPECT_EQ(0xB504F333F9DE6484p-63L, Sqrt(2));  // correctly rounded
  EXPECT_EQ(0, Exp(-12000));
  EXPECT_FALSE(IsFinite(Exp(12000)));
  EXPECT_EQ(0xC90FDAA22168C235p-63L, ArcTan2(1, 0));
  EXPECT_EQ(0xC90FDAA22168C235p-62L, ArcTan2(0, -1));
  EXPECT_EQ(-0xC90FDAA22168C235p-63L, ArcTan2(-1, 0));
  EXPECT_TRUE(WithinOneUlp(ArcTan2(1, -1), 2.356194490192344928846982537459627163L));
  EXPECT_TRUE(WithinOneUlp(ArcTan2(-0x83126E978D4FDF3Bp-73L, -1), -3.140592653923126371796161e0L));  // y = -1E-3
}

TEST(ExtMath, TruncComposeAndDecompose) {
  // Trunc rounds toward zero; 2^63 - 0.5 becomes 2^63 - 1.
  EXPECT_EQ(2, Trunc(2.9L));
  EXPECT_EQ(-2, Trunc(-2.9L));
  EXPECT_EQ(0, Trunc(0.5L));
  EXPECT_EQ(1e30L, Trunc(1e30L));
  EXPECT_EQ(9223372036854775807.0L, Trunc(9223372036854775807.5L));
  const Parts p = Decompose(-6.0L);
  EXPECT_TRUE(p.negative);
  EXPECT_EQ(0xC000000000000000ULL, p.mantissa);
  EXPECT_EQ(-61, p.exponent);
  // Compose(negative, mantissa, exponent) is the inverse: -(3 * 2^1) = -6. Exponent -16446 lies
  // below the smallest denormal and gives 0. (2^64 - 1) * 2^16320 stays just under 2^16384 and is
  // finite, while 1 * 2^16384 is not.
  EXPECT_EQ(-6.0L, Compose(true, 3, 1));
  EXPECT_EQ(0x1p-16445L, Compose(false, 1, -16445));
  EXPECT_EQ(0, Compose(false, 1, -16446));
  EXPECT_FALSE(IsFinite(Compose(false, 1, 16384)));
  EXPECT_TRUE(IsFinite(Compose(false, ~0ULL, 16320)));
}

// The x87 may run at 53 bits (threads started by CreateThread, foreign
// code); the guard must restore the full significand and then the caller's
// word.
TEST(ExtMath, GuardSetsTheFullSignificandAndRestores) {
  const std::uint16_t original = X87ControlWord();
  ASSERT_NE(original, 0) << "no x87 here: the calculator needs its 80-bit format";
  // Bits 8 and 9 set to 10 give the 53-bit field.
  SetX87ControlWord(static_cast<std::uint16_t>((original & ~0x0300) | 0x0200));  // 53-bit
  long double seen;
  {
    ExtendedPrecisionGuard guard;
    // Inside the guard the precision field is 11 (64 bits) and the rounding field 00.
    EXPECT_EQ(0x0300, X87ControlWord() & 0x0F00);
    // volatile forces the division to run now, under the guard's word, instead of being folded at
    // compile time.
    volatile long double three = 3;
    seen = 1 / three;
  }
  const std::uint16_t after = X87ControlWord();
  SetX87ControlWord(original);
  EXPECT_EQ(0x0200, after & 0x0F00);
  // 1/3 rounded to a full 64-bit significand; at 53 bits the quotient would be shorter.
  EXPECT_EQ(0xAAAAAAAAAAAAAAABp-65L, seen);
}

// What the program sets at start and before every handler: 64 bits and
// round-to-nearest, and nothing else of the word changed (an unmasked
// exception stays unmasked).
TEST(ExtMath, UseExtendedPrecisionSetsOnlyPrecisionAndRounding) {
  const std::uint16_t original = X87ControlWord();
  ASSERT_NE(original, 0) << "no x87 here: the calculator needs its 80-bit format";
  // 53 bits, rounding down, the zero-divide exception unmasked.
  const auto lowered = static_cast<std::uint16_t>((original & ~0x0F04) | 0x0600);
  SetX87ControlWord(lowered);
  UseExtendedPrecision();
  const std::uint16_t after = X87ControlWord();
  SetX87ControlWord(original);
  EXPECT_EQ(0x0300, after & 0x0F00) << std::hex << after;
  // Every bit outside the two fields, the unmasked zero-divide included, must be unchanged.
  EXPECT_EQ(lowered & ~0x0F00, after & ~0x0F00) << std::hex << after;
}

}  // namespace
}  // namespace numbrook::extmath
