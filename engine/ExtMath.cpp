// Our own extended-precision kernels. Every function works on hi + lo pairs
// where one rounding would show, so that results are within about one unit
// in the last of the 64 significand bits, and identical in every build.
// Trigonometric arguments are reduced by pi/2 with 384 bits of 2/pi
// (Payne-Hanek), which is exact for every |x| below 2^63.
#include "engine/ExtMath.h"

#include <array>
#include <cmath>
#include <cstring>

namespace numbrook::extmath {

namespace {

constexpr int kBias = 16383;
constexpr int kMinExponent = 1 - kBias - 63;  // exponent of the denormals

// A value carried as an unevaluated sum hi + lo, |lo| <= ulp(hi) / 2, where
// one rounding of the 64-bit significand would cost more accuracy than the
// results can spare.
struct DD {
  long double hi;
  long double lo;
};

// High-precision constants (hi rounded to 64 bits, lo the rest), computed
// with an arbitrary-precision calculator.
constexpr DD kPiOver2 = {0xC90FDAA22168C235p-63L, -2.50827880633416601177866354017e-20L};
constexpr DD kPi = {0xC90FDAA22168C235p-62L, -5.01655761266833202355732708034e-20L};
constexpr DD kLn2 = {0xB17217F7D1CF79ACp-64L, -1.14583527267987328109352998620e-20L};
constexpr DD kLog2E = {0xB8AA3B295C17F0BCp-63L, -2.77271017964513097850182158738e-20L};
constexpr DD kLog10E = {0xDE5BD8A937287195p-65L, 5.64950575191870478126192092129e-21L};
constexpr DD kArcTanQuarter = {0xFADBAFC96406EB15p-66L, 5.81169259616401338817464801916e-21L};
constexpr DD kArcTanHalf = {0xED63382B0DDA7B45p-65L, 1.18469937025062860667560498424e-20L};
constexpr DD kArcTanThreeQuarters = {0xA4BC7D1934F70924p-64L, 5.43333315592098944907390495713e-21L};
// 48-bit heads: k * head is exact for every binary exponent k of the format.
constexpr long double kLn2A = 0xB17217F7D1CFp-48L;
constexpr long double kLn2B = 1.68852500507619780679039605677e-15L;
constexpr long double kLog10Of2A = 0x9A209A84FBD0p-49L;
constexpr long double kLog10Of2B = -5.83148793590429973601947007435e-17L;
// floor(2/pi * 2^384), most significant word first: enough for an exact
// quadrant and a fraction good to far beyond 128 bits for every |x| < 2^63.
constexpr std::uint32_t kTwoOverPi[12] = {0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599, 0x3C439041,
                                          0xFE5163AB, 0xDEBBC561, 0xB7246E3A, 0x424DD2E0, 0x06492EEA, 0x09D1921C};

constexpr long double kTwoTo63 = 9223372036854775808.0L;
constexpr long double kPiOver4 = 0.785398163397448309615660845819875721L;

// Exact error-free transformations; they need the 64-bit precision control
// and round-to-nearest that the callers' guard sets.
DD TwoSum(long double a, long double b) {
  const long double s = a + b;
  const long double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

DD QuickTwoSum(long double a, long double b) {  // |a| >= |b|
  const long double s = a + b;
  return {s, b - (s - a)};
}

void Split(long double a, long double& high, long double& low) {
  const long double t = a * 4294967297.0L;  // 2^32 + 1
  high = t - (t - a);
  low = a - high;
}

DD TwoProd(long double a, long double b) {
  const long double p = a * b;
  long double ah, al, bh, bl;
  Split(a, ah, al);
  Split(b, bh, bl);
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

DD Add(DD a, DD b) {
  const DD s = TwoSum(a.hi, b.hi);
  return QuickTwoSum(s.hi, s.lo + a.lo + b.lo);
}

DD Neg(DD a) { return {-a.hi, -a.lo}; }

DD MulDD(DD a, DD b) {
  const DD p = TwoProd(a.hi, b.hi);
  return QuickTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

// a / b for finite a, b != 0, |a|, |b| far from the ends of the range.
DD DivDD(DD a, long double b) {
  const long double q = a.hi / b;
  const DD p = TwoProd(q, b);
  return QuickTwoSum(q, ((a.hi - p.hi) - p.lo + a.lo) / b);
}

long double Round(DD a) { return a.hi + a.lo; }

constexpr long double InverseFactorial(int n) {
  long double f = 1;
  for (int i = 2; i <= n; ++i) f *= i;  // exact up to 25!
  return 1 / f;
}

// Series coefficients, folded by the compiler (correctly rounded, the same
// for every build). kSin[i] = (-1)^(i+1) / (2i+3)!, kCos[i] = (-1)^i / (2i+4)!,
// kArcTan[i] = (-1)^(i+1) / (2i+3), kAtanh[i] = 1 / (2i+3).
template <int N, typename F>
constexpr std::array<long double, N> Table(F f) {
  std::array<long double, N> t{};
  for (int i = 0; i < N; ++i) t[i] = f(i);
  return t;
}
constexpr auto kSin = Table<10>([](int i) { return (i % 2 ? 1 : -1) * InverseFactorial(2 * i + 3); });
constexpr auto kCos = Table<10>([](int i) { return (i % 2 ? -1 : 1) * InverseFactorial(2 * i + 4); });
constexpr auto kArcTan = Table<13>([](int i) { return (i % 2 ? 1 : -1) / static_cast<long double>(2 * i + 3); });
constexpr auto kAtanh = Table<14>([](int i) { return 1 / static_cast<long double>(2 * i + 3); });
constexpr auto kExpTail = Table<16>([](int i) { return InverseFactorial(i + 2); });  // 1/2!, 1/3!, ...

template <std::size_t N>
long double Horner(const std::array<long double, N>& c, long double z) {
  long double s = 0;
  for (std::size_t i = N; i-- > 0;) s = s * z + c[i];
  return s;
}

// x * 2^k, rounded once even when the result is a denormal.
long double ScaleByPowerOfTwo(long double x, long long k) {
  while (k > 16000) {
    x *= Compose(false, 1, 16000);
    k -= 16000;
  }
  while (k < -16000) {
    x *= Compose(false, 1, -16000);
    k += 16000;
  }
  return x * Compose(false, 1, static_cast<int>(k));
}

// --- sine and cosine kernels, |r| <= pi/4 (a little beyond is harmless) ---

DD SinKernel(DD r) {
  const long double z = r.hi * r.hi;
  // sin r = r - r^3/3! + r^5/5! - ...: the tail after the leading r.
  const long double tail = r.hi * z * Horner(kSin, z) + r.lo * (1 - 0.5L * z);
  return QuickTwoSum(r.hi, tail);
}

DD CosKernel(DD r) {
  const DD z = TwoProd(r.hi, r.hi);
  // cos r = 1 - r^2/2 + r^4/4! - ...; the leading subtraction is done so
  // that its rounding error is kept.
  const long double c = Horner(kCos, z.hi);
  const long double half = 0.5L * z.hi;
  const long double w = 1 - half;
  const long double tail = ((1 - w) - half) + (z.hi * z.hi * c - 0.5L * z.lo - r.hi * r.lo);
  return QuickTwoSum(w, tail);
}

// x = (4k + quadrant) * pi/2 + r with |r| <= pi/4, for pi/4 < |x| < 2^63.
// Payne-Hanek: multiply the 64-bit significand by enough bits of 2/pi that
// no cancellation can reach the bits that are kept.
DD ReduceHalfPi(long double x, int& quadrant) {
  const Parts p = Decompose(x);    // |x| = m * 2^e, -64 <= e <= -1
  std::uint32_t product[14] = {};  // m * kTwoOverPi, little-endian words
  const std::uint32_t m[2] = {static_cast<std::uint32_t>(p.mantissa), static_cast<std::uint32_t>(p.mantissa >> 32)};
  for (int i = 0; i < 2; ++i) {
    std::uint64_t carry = 0;
    for (int j = 0; j < 12; ++j) {
      const std::uint64_t t = static_cast<std::uint64_t>(m[i]) * kTwoOverPi[11 - j] + product[i + j] + carry;
      product[i + j] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    product[i + 12] = static_cast<std::uint32_t>(carry);
  }
  // |x| * 2/pi = product * 2^(e - 384): the lowest `fractionBits` bits are
  // the fraction.
  const int fractionBits = 384 - p.exponent;
  auto bit = [&](int i) -> unsigned { return i < 14 * 32 ? (product[i / 32] >> (i % 32)) & 1u : 0u; };
  quadrant = static_cast<int>(bit(fractionBits) | (bit(fractionBits + 1) << 1));
  bool negative = false;
  if (bit(fractionBits - 1)) {
    // Fraction of 1/2 or more: take the next multiple, r negative; the
    // magnitude is the two's complement of the fraction bits.
    ++quadrant;
    negative = true;
    bool carry = true;
    for (int w = 0; w * 32 < fractionBits; ++w) {
      std::uint32_t v = ~product[w];
      if (carry) carry = ++v == 0;
      product[w] = v;
    }
  }
  quadrant &= 3;
  // Clear the integer bits above the fraction, then read the leading 128
  // bits of what is left.
  for (int i = fractionBits; i < 14 * 32; ++i) product[i / 32] &= ~(1u << (i % 32));
  int top = fractionBits - 1;
  while (top >= 0 && !bit(top)) --top;
  if (top < 0) return {0, 0};
  auto bits64 = [&](int high) {  // bits [high-63, high], zero below bit 0
    std::uint64_t v = 0;
    for (int i = high; i > high - 64; --i) v = (v << 1) | (i >= 0 ? bit(i) : 0u);
    return v;
  };
  const DD fraction = QuickTwoSum(Compose(negative, bits64(top), top - 63 - fractionBits),
                                  Compose(negative, bits64(top - 64), top - 127 - fractionBits));
  return MulDD(fraction, kPiOver2);
}

// --- arc tangent ---

// atan t for 0 <= t <= 1, as hi + lo.
DD ArcTanUnit(DD t) {
  const int j = static_cast<int>(t.hi * 4 + 0.5L);  // nearest quarter
  DD u = t;
  DD base = {0, 0};
  if (j > 0) {
    // atan t = atan c + atan((t - c) / (1 + t c)); t - c is exact.
    const long double c = j * 0.25L;
    const DD numerator = QuickTwoSum(t.hi - c, t.lo);
    const DD tc = TwoProd(t.hi, c);
    const DD denominator = Add(TwoSum(1, tc.hi), {tc.lo, t.lo * c});
    const long double q = numerator.hi / denominator.hi;
    const DD qd = TwoProd(q, denominator.hi);
    u = QuickTwoSum(q, ((numerator.hi - qd.hi) - qd.lo + numerator.lo - q * denominator.lo) / denominator.hi);
    base = j == 1   ? kArcTanQuarter
           : j == 2 ? kArcTanHalf
           : j == 3 ? kArcTanThreeQuarters
                    : DD{kPiOver2.hi / 2, kPiOver2.lo / 2};
  }
  // |u| <= 1/8: atan u = u - u^3/3 + u^5/5 - ...
  const long double z = u.hi * u.hi;
  const DD series = QuickTwoSum(u.hi, u.lo + u.hi * z * Horner(kArcTan, z));
  return Add(base, series);
}

// 1 / a as hi + lo, a > 0.
DD Reciprocal(long double a) {
  const long double q = 1 / a;
  if (a > 0x1p4000L) return {q, 0};  // the split below would overflow; lo is far below q's ulp anyway
  const DD p = TwoProd(q, a);
  return QuickTwoSum(q, ((1 - p.hi) - p.lo) / a);
}

// --- logarithm ---

// ln x = k ln 2 + ln f, x > 0 finite, f in [sqrt(1/2), sqrt(2)].
struct LogParts {
  long long k;
  DD lnf;
};

LogParts LogDecompose(long double x) {
  Parts p = Decompose(x);
  while (!(p.mantissa >> 63)) {  // denormal
    p.mantissa <<= 1;
    --p.exponent;
  }
  long long k = p.exponent + 63;
  long double f = Compose(false, p.mantissa, -63);  // [1, 2)
  if (f > 1.41421356237309504880L) {
    f /= 2;
    ++k;
  }
  // ln f = 2 atanh s, s = (f - 1) / (f + 1), |s| <= 0.172; f - 1 is exact.
  const long double u = f - 1;
  const DD v = TwoSum(f, 1);
  const long double sh = u / v.hi;
  const DD sv = TwoProd(sh, v.hi);
  const long double sl = ((u - sv.hi) - sv.lo - sh * v.lo) / v.hi;
  const long double z = sh * sh;
  return {k, QuickTwoSum(2 * sh, 2 * sl + 2 * sh * z * Horner(kAtanh, z))};
}

}  // namespace

Parts Decompose(long double x) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &x, sizeof x);
  Parts parts;
  std::memcpy(&parts.mantissa, bytes, 8);
  const unsigned sexp = bytes[8] | (bytes[9] << 8);
  parts.negative = (sexp & 0x8000) != 0;
  const int biased = static_cast<int>(sexp & 0x7FFF);
  parts.exponent = biased == 0 ? kMinExponent : biased - kBias - 63;
  return parts;
}

bool IsFinite(long double x) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &x, sizeof x);
  return ((bytes[8] | (bytes[9] << 8)) & 0x7FFF) != 0x7FFF;
}

long double Compose(bool negative, std::uint64_t mantissa, int exponent) {
  unsigned biased = 0;
  if (mantissa != 0) {
    while (!(mantissa >> 63)) {
      mantissa <<= 1;
      --exponent;
    }
    const long long e = static_cast<long long>(exponent) + 63 + kBias;
    if (e >= 0x7FFF) {
      biased = 0x7FFF;
      mantissa = 0x8000000000000000ULL;
    } else if (e >= 1) {
      biased = static_cast<unsigned>(e);
    } else {
      const long long shift = 1 - e;
      mantissa = shift >= 64 ? 0 : mantissa >> shift;
    }
  }
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &mantissa, 8);
  const unsigned sexp = biased | (negative ? 0x8000u : 0u);
  bytes[8] = static_cast<unsigned char>(sexp & 0xFF);
  bytes[9] = static_cast<unsigned char>(sexp >> 8);
  long double x;
  std::memcpy(&x, bytes, sizeof x);
  return x;
}

long double Trunc(long double x) {
  const Parts p = Decompose(x);
  if (p.exponent >= 0 || p.mantissa == 0) return x;
  if (p.exponent <= -64) return p.negative ? -0.0L : 0.0L;
  const std::uint64_t kept = p.mantissa & ~((std::uint64_t{1} << -p.exponent) - 1);
  return Compose(p.negative, kept, p.exponent);
}

long double Sqrt(long double x) {
#if defined(__i386__) || defined(__x86_64__)
  // fsqrt is correctly rounded at the precision control in force.
  long double r;
  __asm__("fsqrt" : "=t"(r) : "0"(x));
  return r;
#else
  return std::sqrt(x);
#endif
}

long double Exp(long double x) {
  if (x > 11357) return Compose(false, 1, 20000);  // overflows to infinity
  if (x < -11500) return 0;
  // x = k ln2 + r, |r| <= ln2 / 2; k * kLn2A is exact and x - k * kLn2A too.
  const long double kf = Trunc(x * kLog2E.hi + (x < 0 ? -0.5L : 0.5L));
  const long double r1 = x - kf * kLn2A;
  const DD r = QuickTwoSum(r1, -kf * kLn2B);
  // e^r = 1 + r + r^2 (1/2! + r/3! + ...)
  const DD one = QuickTwoSum(1, r.hi);
  const long double tail = r.lo + r.hi * r.lo + r.hi * r.hi * Horner(kExpTail, r.hi);
  const long double er = one.hi + (one.lo + tail);
  return ScaleByPowerOfTwo(er, static_cast<long long>(kf));
}

long double Ln(long double x) {
  const LogParts p = LogDecompose(x);
  const long double k = static_cast<long double>(p.k);
  const DD head = TwoSum(k * kLn2A, p.lnf.hi);
  return head.hi + (head.lo + (k * kLn2B + p.lnf.lo));
}

long double Log2(long double x) {
  const LogParts p = LogDecompose(x);
  const DD t = MulDD(p.lnf, kLog2E);
  const DD sum = TwoSum(static_cast<long double>(p.k), t.hi);
  return sum.hi + (sum.lo + t.lo);
}

long double Log10(long double x) {
  const LogParts p = LogDecompose(x);
  const long double k = static_cast<long double>(p.k);
  const DD t = MulDD(p.lnf, kLog10E);
  const DD head = TwoSum(k * kLog10Of2A, t.hi);
  return head.hi + (head.lo + (k * kLog10Of2B + t.lo));
}

long double ArcTan(long double x) {
  const bool negative = x < 0;
  const long double a = negative ? -x : x;
  DD r;
  if (a <= 1) {
    r = ArcTanUnit({a, 0});
  } else {
    r = Add(kPiOver2, Neg(ArcTanUnit(Reciprocal(a))));
  }
  const long double v = Round(r);
  return negative ? -v : v;
}

long double ArcTan2(long double y, long double x) {
  const long double ax = x < 0 ? -x : x;
  const long double ay = y < 0 ? -y : y;
  if (ax == 0 && ay == 0) return 0;
  DD angle;
  if (ay <= ax) {
    const DD q = DivDD({ay, 0}, ax);
    const DD r = ArcTanUnit(q.hi > 1 ? DD{1, 0} : q);
    angle = x > 0 ? r : Add(kPi, Neg(r));
  } else {
    const DD q = DivDD({ax, 0}, ay);
    const DD r = ArcTanUnit(q);
    angle = x >= 0 ? Add(kPiOver2, Neg(r)) : Add(kPiOver2, r);
  }
  const long double v = Round(angle);
  return y < 0 ? -v : v;
}

namespace {

// The reduced argument and quadrant of x; |x| < 2^63.
DD Reduce(long double a, int& quadrant) {
  quadrant = 0;
  if (a <= kPiOver4) return {a, 0};
  return ReduceHalfPi(a, quadrant);
}

}  // namespace

long double Sin(long double x) {
  const bool negative = x < 0;
  int q;
  const DD r = Reduce(negative ? -x : x, q);
  long double v = Round(q % 2 ? CosKernel(r) : SinKernel(r));
  if (q >= 2) v = -v;
  return negative ? -v : v;
}

long double Cos(long double x) {
  int q;
  const DD r = Reduce(x < 0 ? -x : x, q);
  long double v = Round(q % 2 ? SinKernel(r) : CosKernel(r));
  if (q == 1 || q == 2) v = -v;
  return v;
}

long double Tan(long double x) {
  const bool negative = x < 0;
  int q;
  const DD r = Reduce(negative ? -x : x, q);
  const DD s = SinKernel(r);
  const DD c = CosKernel(r);
  // tan = s / c, or -c / s in the odd quadrants, with the quotient's
  // rounding error recovered from the low parts.
  const DD num = q % 2 ? Neg(c) : s;
  const DD den = q % 2 ? s : c;
  if (den.hi == 0) return negative ? -num.hi / den.hi : num.hi / den.hi;  // r == 0 in an odd quadrant cannot happen
  const long double t = num.hi / den.hi;
  const DD p = TwoProd(t, den.hi);
  const long double v = t + ((num.hi - p.hi) - p.lo + num.lo - t * den.lo) / den.hi;
  return negative ? -v : v;
}

}  // namespace numbrook::extmath
