#pragma once
// Extended-precision (x87 80-bit) building blocks shared by number text and
// the evaluator. One implementation for every build: the C runtimes differ
// (MinGW's sinl reduces with a 66-bit pi), and results must not depend on
// which one the program was linked with. Callers run under an
// ExtendedPrecisionGuard; nothing here touches errno or the FP flags.
#include <cstdint>

namespace numbrook::extmath {

// |value| == mantissa * 2^exponent; mantissa has its top bit set for normal
// numbers and not for denormals (whose exponent is then -16445).
struct Parts {
  bool negative = false;
  std::uint64_t mantissa = 0;
  int exponent = 0;
};

bool IsFinite(long double x);
Parts Decompose(long double x);
// mantissa * 2^exponent, negated when asked. Exact when the value fits the
// format (normal or denormal); infinity beyond the largest value.
long double Compose(bool negative, std::uint64_t mantissa, int exponent);

// Truncation toward zero of any finite value.
long double Trunc(long double x);

long double Sqrt(long double x);   // x >= 0
long double Exp(long double x);    // may overflow to infinity
long double Ln(long double x);     // x > 0
long double Log2(long double x);   // x > 0
long double Log10(long double x);  // x > 0
long double ArcTan(long double x);
long double ArcTan2(long double y, long double x);  // angle of (x, y) in [-pi, pi]
// Correctly reduced for every |x| < 2^63; callers decide above that.
long double Sin(long double x);
long double Cos(long double x);
long double Tan(long double x);

}  // namespace numbrook::extmath
