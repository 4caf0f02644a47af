/*
 * Low-level work on the 80-bit x87 extended format (64-bit mantissa with an explicit integer bit,
 * 15-bit biased exponent, sign bit), read and written as raw bytes so that the value is mantissa
 * times two to the exponent. Decompose and Compose are inverses, and Trunc clears fraction bits
 * between them. The remaining functions forward to the long double overloads in <cmath>.
 */
#include "calc/ExtMath.h"

#include <cmath>
#include <cstring>

namespace numbrook::extmath {

namespace {
constexpr int kBias = 16383;
constexpr int kMinExponent = 1 - kBias - 63;  // exponent of the denormals
}  // namespace

Parts Decompose(long double x) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &x, sizeof x);
  Parts parts;
  std::memcpy(&parts.mantissa, bytes, 8);
  const unsigned sexp = bytes[8] | (bytes[9] << 8);
  parts.negative = (sexp & 0x8000) != 0;
  const int biased = static_cast<int>(sexp & 0x7FFF);
  // For 1.0L, the mantissa is 0x8000000000000000 and the biased exponent is 16383, giving -63, so
  // 2^63 * 2^-63 = 1. A zero field (zeros and denormals) takes the fixed smallest exponent.
  parts.exponent = biased == 0 ? kMinExponent : biased - kBias - 63;
  return parts;
}

bool IsFinite(long double x) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &x, sizeof x);
  // An all-ones exponent field marks infinity or NaN.
  return ((bytes[8] | (bytes[9] << 8)) & 0x7FFF) != 0x7FFF;
}

long double Compose(bool negative, std::uint64_t mantissa, int exponent) {
  unsigned biased = 0;
  if (mantissa != 0) {
    // Shifts the mantissa left until its integer bit is set, lowering the exponent by one per
    // shift so the value stays the same.
    while (!(mantissa >> 63)) {
      mantissa <<= 1;
      --exponent;
    }
    long long e = static_cast<long long>(exponent) + 63 + kBias;
    // Too large for the format: the result is written as infinity, which has the all-ones exponent
    // and only the integer bit set.
    if (e >= 0x7FFF) {
      biased = 0x7FFF;
      mantissa = 0x8000000000000000ULL;
    } else if (e >= 1) {
      biased = static_cast<unsigned>(e);
    } else {
      // Below the normal range: the biased exponent stays 0 and the mantissa shifts right into
      // denormal form, with everything lost from a shift of 64 on.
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
  // An exponent of 0 or more means no fraction bits, which also covers infinity and NaN.
  if (p.exponent >= 0 || p.mantissa == 0) return x;
  if (p.exponent <= -64) return p.negative ? -0.0L : 0.0L;
  // For 2.5 the exponent is -62, so the low 62 bits are cleared and 0xA000... becomes 0x8000...,
  // which is 2.0.
  const std::uint64_t kept = p.mantissa & ~((std::uint64_t{1} << -p.exponent) - 1);
  return Compose(p.negative, kept, p.exponent);
}

long double Sqrt(long double x) { return std::sqrt(x); }
long double Exp(long double x) { return std::exp(x); }
long double Ln(long double x) { return std::log(x); }
long double Log2(long double x) { return std::log2(x); }
long double Log10(long double x) { return std::log10(x); }
long double ArcTan(long double x) { return std::atan(x); }
long double ArcTan2(long double y, long double x) { return std::atan2(y, x); }
long double Sin(long double x) { return std::sin(x); }
long double Cos(long double x) { return std::cos(x); }
long double Tan(long double x) { return std::tan(x); }

}  // namespace numbrook::extmath
