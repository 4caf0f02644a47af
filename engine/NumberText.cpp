// Number text, read and written with integer arithmetic of our own so that
// both builds give the same digits whatever their C runtime does with long
// double. Reading is correctly rounded to the 64-bit significand; writing
// takes the 18 leading digits rounded to nearest, then 15 rounded half up.
#include "engine/NumberText.h"

#include <cstdint>
#include <string>

#include "engine/BigUint.h"
#include "engine/CalcError.h"
#include "engine/ExtMath.h"
#include "engine/FpEnvironment.h"

namespace numbrook {

namespace {

using extmath::Compose;
using extmath::Decompose;
using extmath::Parts;

char g_separator = '.';

constexpr std::uint64_t kPow10[20] = {1ULL,
                                      10ULL,
                                      100ULL,
                                      1000ULL,
                                      10000ULL,
                                      100000ULL,
                                      1000000ULL,
                                      10000000ULL,
                                      100000000ULL,
                                      1000000000ULL,
                                      10000000000ULL,
                                      100000000000ULL,
                                      1000000000000ULL,
                                      10000000000000ULL,
                                      100000000000000ULL,
                                      1000000000000000ULL,
                                      10000000000000000ULL,
                                      100000000000000000ULL,
                                      1000000000000000000ULL,
                                      10000000000000000000ULL};

// Powers of ten that the extended format holds exactly (5^27 < 2^64).
constexpr long double kExactPow10[28] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
                                         1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
                                         1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// 5^k for k up to 27.
struct Pow5Table {
  std::uint64_t power[28];
  constexpr Pow5Table() : power() {
    power[0] = 1;
    for (int k = 1; k < 28; ++k) power[k] = power[k - 1] * 5;
  }
};
constexpr Pow5Table kPow5;
std::uint64_t Pow5(int k) { return kPow5.power[k]; }

// The 128-bit product a * b as two halves.
void MultiplyWide(std::uint64_t a, std::uint64_t b, std::uint64_t& hi, std::uint64_t& lo) {
  const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32, b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
  lo = (middle << 32) | (p00 & 0xFFFFFFFFu);
  hi = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
}

// Enough significant digits to decide the rounding of any text: the exact
// halfway points between extended values have at most about 11,520.
constexpr std::size_t kMaxSignificantDigits = 12000;

struct ScannedNumber {
  bool negative = false;
  std::string digits;      // significant digits, no leading zeros (possibly cut, see sticky)
  bool sticky = false;     // non-zero digits were cut off
  long long exponent = 0;  // value = digits * 10^exponent
};

bool Scan(const std::string& text, ScannedNumber& out) {
  const char sep = g_separator;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) out.negative = text[i++] == '-';
  bool consumed = false;
  long long dropped = 0;  // integer digits beyond the kept ones
  long long fraction = 0;
  auto take = [&](char c, bool inFraction) {
    if (out.digits.empty() && c == '0') {
      if (inFraction) ++fraction;
      return;
    }
    if (out.digits.size() < kMaxSignificantDigits) {
      out.digits.push_back(c);
      if (inFraction) ++fraction;
    } else {
      if (c != '0') out.sticky = true;
      if (!inFraction) ++dropped;
    }
  };
  while (i < n && IsDigit(text[i])) {
    take(text[i++], false);
    consumed = true;
  }
  if (i < n && text[i] == sep) {
    ++i;
    consumed = true;
    while (i < n && IsDigit(text[i])) take(text[i++], true);
  }
  if (!consumed) return false;
  long long exponent = 0;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    // The exponent is read only while below 500: a longer one leaves a digit
    // behind and makes the text invalid.
    while (i < n && IsDigit(text[i]) && exponent < 500) exponent = exponent * 10 + (text[i++] - '0');
    if (negativeExponent) exponent = -exponent;
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n) return false;
  out.exponent = exponent - fraction + dropped;
  return true;
}

// Fast path: an integer below 2^64 and an exact power of ten give the
// correctly rounded value in one extended operation.
bool ScaleExactly(bool negative, std::uint64_t d, long long exponent, long double& value) {
  if (exponent < -27 || exponent > 27) return false;
  const long double x = static_cast<long double>(d);
  const long double v = exponent >= 0 ? x * kExactPow10[exponent] : x / kExactPow10[-exponent];
  value = negative ? -v : v;
  return true;
}

// Correctly rounded digits * 10^exponent (plus a sticky tail); false on
// overflow.
bool ScaleToExtended(const ScannedNumber& s, long double& value) {
  if (s.digits.empty()) {
    value = s.negative ? -0.0L : 0.0L;
    return true;
  }
  if (!s.sticky && s.digits.size() <= 19) {
    std::uint64_t d = 0;
    for (char c : s.digits) d = d * 10 + static_cast<unsigned>(c - '0');
    if (ScaleExactly(s.negative, d, s.exponent, value)) return true;
  }
  // Quick range checks before building large integers: the digits lie in
  // [10^(len-1), 10^len).
  const long long magnitude = static_cast<long long>(s.digits.size()) + s.exponent;  // value < 10^magnitude
  if (magnitude - 1 > 4933) return false;
  if (magnitude < -4952) {
    value = s.negative ? -0.0L : 0.0L;
    return true;
  }
  BigUint numerator;
  for (std::size_t i = 0; i < s.digits.size();) {
    std::uint32_t chunk = 0, factor = 1;
    for (int k = 0; k < 9 && i < s.digits.size(); ++k, ++i) {
      chunk = chunk * 10 + static_cast<unsigned>(s.digits[i] - '0');
      factor *= 10;
    }
    numerator.MulAdd(factor, chunk);
  }
  if (s.sticky) numerator.MulAdd(10, 1);  // a non-zero tail below the kept digits
  const int exponent = static_cast<int>(s.exponent) - (s.sticky ? 1 : 0);
  // value = numerator * 5^exponent * 2^exponent; the powers of two only move
  // the binary point, so only powers of five enter the integers.
  std::uint64_t q;
  int scale;  // value ~ q * 2^-scale
  bool roundUp;
  if (exponent >= 0) {
    numerator.MulPow5(exponent);
    const int drop = numerator.BitLength() - 64;
    if (drop <= 0) {
      q = numerator.Low64() << -drop;
      scale = drop - exponent;
      roundUp = false;
    } else {
      const bool half = numerator.Bit(drop - 1);
      const bool below = numerator.ShiftRight(drop - 1);  // bits under the half bit
      numerator.ShiftRight(1);
      q = numerator.Low64();
      scale = -drop - exponent;
      roundUp = half && (below || (q & 1));
    }
  } else {
    BigUint denominator(1);
    denominator.MulPow5(-exponent);
    // q = floor(numerator * 2^shift / denominator) in [2^63, 2^64), or
    // fewer bits in the denormal range: value = q * 2^-(shift - exponent).
    int shift = 64 - (numerator.BitLength() - denominator.BitLength());
    // One bit less where the quotient would need 65 bits.
    if (shift <= 64 ? numerator.CompareShifted(denominator, 64 - shift) >= 0
                    : denominator.CompareShifted(numerator, shift - 64) <= 0) {
      --shift;
    }
    constexpr int kMinExponent = -16445;
    if (-(shift - exponent) < kMinExponent) shift = -kMinExponent + exponent;
    if (shift >= 0) {
      numerator.ShiftLeft(shift);
    } else {
      denominator.ShiftLeft(-shift);
    }
    q = numerator.Divide64(denominator);
    scale = shift - exponent;
    // Half to even on the remainder.
    numerator.ShiftLeft(1);
    const int half = BigUint::Compare(numerator, denominator);
    roundUp = half > 0 || (half == 0 && (q & 1));
  }
  if (roundUp && ++q == 0) {
    q = std::uint64_t{1} << 63;
    --scale;
  }
  if (-scale + 64 > 16384) return false;
  value = Compose(s.negative, q, -scale);
  return extmath::IsFinite(value);
}

// The 15 significant digits of |value| (value finite, non-zero) as an
// integer without trailing zeros, and X with |value| ~ 0.digits * 10^X.
std::uint64_t SignificantDigits(long double value, int& X) {
  const Parts p = Decompose(value);
  std::uint64_t q18 = 0;
  // Fast path: whole numbers below 10^18 have at most 18 digits already.
  if (p.exponent <= 0 && p.exponent > -64 && (p.mantissa & ((std::uint64_t{1} << -p.exponent) - 1)) == 0 &&
      (p.mantissa >> -p.exponent) < kPow10[18]) {
    const std::uint64_t n = p.mantissa >> -p.exponent;
    int len = 1;
    while (len < 19 && n >= kPow10[len]) ++len;
    q18 = n * kPow10[18 - len];
    X = len;
  } else {
    const long long b = BitWidth(p.mantissa) + p.exponent;  // 2^(b-1) <= |value| < 2^b
    // 10^(X-1) <= |value| < 10^X, estimated from log10(2) ~ 78913 / 2^18.
    long long t = (b - 1) * 78913;
    X = static_cast<int>((t >= 0 ? t >> 18 : -((-t + (1 << 18) - 1) >> 18))) + 1;
    std::uint64_t q19 = 0;
    bool sticky = false;
    for (;;) {
      const int k = 19 - X;  // q19 = floor(|value| * 10^k) = floor(m * 5^k * 2^(e + k))
      const int twos = p.exponent + k;
      if (k >= 0 && k <= 27 && twos < 0 && twos > -128) {
        // Values from about 1E-8 to 1E18 with a fraction: m * 5^k has at
        // most 127 bits, so two 64-bit halves do what BigUint does.
        std::uint64_t hi, lo;
        MultiplyWide(p.mantissa, Pow5(k), hi, lo);
        const int shift = -twos;
        std::uint64_t n;
        if (shift >= 64) {
          sticky = lo != 0 || (shift > 64 && (hi << (128 - shift)) != 0);
          n = hi >> (shift - 64);
          hi = 0;
        } else {
          sticky = (lo << (64 - shift)) != 0;
          n = (lo >> shift) | (hi << (64 - shift));
          hi >>= shift;
        }
        if (hi != 0 || n >= kPow10[19]) {
          ++X;
          continue;
        }
        q19 = n;
        if (q19 < kPow10[18]) {
          --X;
          continue;
        }
        break;
      }
      BigUint n(p.mantissa);
      sticky = false;
      if (k >= 0) {
        n.MulPow5(k);
        if (twos >= 0) {
          n.ShiftLeft(twos);
        } else {
          sticky = n.ShiftRight(-twos);
        }
      } else {
        BigUint five(1);
        five.MulPow5(-k);
        if (twos >= 0) {
          n.ShiftLeft(twos);
        } else {
          five.ShiftLeft(-twos);
        }
        if (n.CompareShifted(five, 64) >= 0) {  // 20 digits or more: estimate too low
          ++X;
          continue;
        }
        const std::uint64_t quotient = n.Divide64(five);
        sticky = !n.IsZero();  // the remainder
        n = BigUint(quotient);
      }
      if (n.BitLength() > 64 || n.Low64() >= kPow10[19]) {
        ++X;
        continue;
      }
      q19 = n.Low64();
      if (q19 < kPow10[18]) {
        --X;
        continue;
      }
      break;
    }
    const unsigned last = static_cast<unsigned>(q19 % 10);
    q18 = q19 / 10;
    if (last > 5 || (last == 5 && (sticky || (q18 & 1)))) ++q18;
    if (q18 == kPow10[18]) {
      q18 = kPow10[17];
      ++X;
    }
  }
  std::uint64_t q15 = q18 / 1000;
  if ((q18 / 100) % 10 >= 5) ++q15;
  if (q15 == kPow10[15]) {
    q15 = kPow10[14];
    ++X;
  }
  // Sums of short decimals leave many zeros: drop them in steps.
  while (q15 % 10000 == 0) q15 /= 10000;
  while (q15 % 10 == 0) q15 /= 10;
  return q15;
}

std::string DigitsOf(std::uint64_t d) {
  char buffer[20];
  char* p = buffer + sizeof buffer;
  do {
    *--p = static_cast<char>('0' + d % 10);
    d /= 10;
  } while (d);
  return std::string(p, buffer + sizeof buffer);
}

int DigitCount(std::uint64_t d) {
  int n = 1;
  while (n < 19 && d >= kPow10[n]) ++n;
  return n;
}

}  // namespace

char DecimalSeparator() { return g_separator; }
void SetDecimalSeparator(char separator) { g_separator = separator; }

// The common short number texts ([sign] digits [separator digits], at most
// 19 significant digits and 27 fraction digits) read as Scan and
// ScaleToExtended would read them; false where the full reader must decide.
bool ReadPlainNumber(const char* p, std::size_t n, long double& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < n && (p[i] == '+' || p[i] == '-')) negative = p[i++] == '-';
  std::uint64_t digits = 0;
  int significant = 0, fraction = 0;
  bool consumed = false, inFraction = false;
  for (; i < n; ++i) {
    const char c = p[i];
    if (c == g_separator && !inFraction) {
      inFraction = consumed = true;
      continue;
    }
    if (!IsDigit(c)) return false;
    consumed = true;
    if (inFraction) ++fraction;
    if (significant == 0 && c == '0') continue;
    if (++significant > 19) return false;
    digits = digits * 10 + static_cast<unsigned>(c - '0');
  }
  if (!consumed) return false;
  if (significant == 0) {
    value = negative ? -0.0L : 0.0L;
    return true;
  }
  return ScaleExactly(negative, digits, -fraction, value);
}

bool TryTextToNumber(const char* text, std::size_t size, long double& value) {
  ExtendedPrecisionGuard guard;
  if (ReadPlainNumber(text, size, value)) return true;
  ScannedNumber scanned;
  if (!Scan(std::string(text, size), scanned)) return false;
  return ScaleToExtended(scanned, value);
}

bool TryTextToNumber(const std::string& text, long double& value) {
  return TryTextToNumber(text.data(), text.size(), value);
}

long double TextToNumber(const std::string& text) {
  long double value;
  if (!TryTextToNumber(text, value)) throw CalcError("not a number: " + text);
  return value;
}

bool IsNumber(const std::string& text) {
  long double value;
  return TryTextToNumber(text, value);
}

RoundedNumber RoundTo15Digits(long double value) {
  ExtendedPrecisionGuard guard;
  RoundedNumber r;
  if (value == 0) return r;
  if (!extmath::IsFinite(value)) throw CalcError("no number text for an infinite value");
  r.digits = SignificantDigits(value, r.exponent);
  r.negative = value < 0;
  return r;
}

long double RoundedValue(const RoundedNumber& r) {
  if (r.digits == 0) return 0;
  // Reading the text gives these digits and this power of ten (a whole
  // number written in full only adds zero digits, which changes nothing).
  const long long exponent = r.exponent - DigitCount(r.digits);
  long double value;
  ExtendedPrecisionGuard guard;
  if (ScaleExactly(r.negative, r.digits, exponent, value)) return value;
  ScannedNumber s;
  s.negative = r.negative;
  s.digits = DigitsOf(r.digits);
  s.exponent = exponent;
  // As reading the text would: an overflow (not met in practice: the
  // largest value's 16th digit is a 1) fails.
  if (!ScaleToExtended(s, value)) throw CalcError("not a number: " + RoundedText(r));
  return value;
}

std::string RoundedText(const RoundedNumber& r) {
  if (r.digits == 0) return "0";
  const std::string digits = DigitsOf(r.digits);
  const int X = r.exponent;
  std::string out;
  if (r.negative) out.push_back('-');
  const int n = static_cast<int>(digits.size());
  if (X > 15 || X < -3) {
    out.push_back(digits[0]);
    if (n > 1) {
      out.push_back(g_separator);
      out.append(digits, 1, std::string::npos);
    }
    out.push_back('E');
    const int e = X - 1;
    if (e < 0) out.push_back('-');
    out += std::to_string(e < 0 ? -e : e);
  } else if (X > 0) {
    if (n <= X) {
      out += digits;
      out.append(static_cast<std::size_t>(X - n), '0');
    } else {
      out.append(digits, 0, static_cast<std::size_t>(X));
      out.push_back(g_separator);
      out.append(digits, static_cast<std::size_t>(X), std::string::npos);
    }
  } else {
    out.push_back('0');
    out.push_back(g_separator);
    out.append(static_cast<std::size_t>(-X), '0');
    out += digits;
  }
  return out;
}

std::string NumberToText(long double value) { return RoundedText(RoundTo15Digits(value)); }

}  // namespace numbrook
