/*
 * Implements BigUint's heavier operations: multiplying by a power of five, schoolbook products,
 * bit shifts both ways, comparison with a shifted value, and long division with a quotient below
 * 2^64. MulPow5 takes large powers from a static table that grows on demand, through Product. The
 * other methods work directly on the little-endian limb vector and finish with Trim, so no leading
 * zero limbs remain. Compare depends on that when it orders values by limb count first.
 */
#include "engine/BigUint.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace numbrook {

namespace {

// Each table step is built from 5^13 factors, so the step must be a multiple of 13 to land exactly
// on 5^65.
constexpr int kPow5Step = 65;
static_assert(kPow5Step % 13 == 0, "the table grows by powers 5^13");

// 5^(kPow5Step * k), made when first needed: the powers that reading and
// writing extreme values need (up to about 5^11500) then cost one product
// instead of hundreds of passes over a growing number.
const BigUint& Pow5Multiple(int k) {
  // Entry 0 is 1 and entries are only appended, so an entry built once is reused by every later
  // call.
  static std::vector<BigUint> table(1, BigUint(1));
  while (static_cast<int>(table.size()) <= k) {
    BigUint next = table.back();
    // Entry k+1 is entry k times 5^65, built from five multiplications by 5^13, which fits in 32
    // bits.
    for (int n = 0; n < kPow5Step; n += 13) next.MulAdd(1220703125u, 0);  // 5^13
    table.push_back(std::move(next));
  }
  return table[static_cast<std::size_t>(k)];
}

}  // namespace

void BigUint::MulPow5(int n) {
  // A small number (a mantissa, a digit string of up to 38 digits) takes
  // the large part of the power from a table in one product.
  if (n >= kPow5Step && limbs_.size() <= 4) {
    *this = Product(Pow5Multiple(n / kPow5Step));
    // Example: n = 150 takes entry 2 (5^130) in one product and leaves n = 20 for the loops below.
    n %= kPow5Step;
  }
  // With n = 20, one 5^13 step leaves 7, and 5^7 = 78125 finishes it; after this loop n is below
  // 13, and 5^12 still fits in 32 bits.
  for (; n >= 13; n -= 13) MulAdd(1220703125u, 0);  // 5^13
  std::uint32_t f = 1;
  while (n-- > 0) f *= 5;
  if (f != 1) MulAdd(f, 0);
}

BigUint BigUint::Product(const BigUint& other) const {
  BigUint p;
  if (IsZero() || other.IsZero()) return p;
  // The product has at most the sum of the two limb counts; Trim drops the top limb when it stays
  // zero.
  p.limbs_.assign(limbs_.size() + other.limbs_.size(), 0u);
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < other.limbs_.size(); ++j) {
      // A limb product plus two 32-bit terms is at most 2^64 - 1, so t never overflows.
      const std::uint64_t t = static_cast<std::uint64_t>(limbs_[i]) * other.limbs_[j] + p.limbs_[i + j] + carry;
      p.limbs_[i + j] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    // No earlier row wrote this slot, because row i-1 reached only index i - 1 + other's size.
    p.limbs_[i + other.limbs_.size()] = static_cast<std::uint32_t>(carry);
  }
  p.Trim();
  return p;
}

void BigUint::ShiftLeft(int bits) {
  if (limbs_.empty() || bits <= 0) return;
  const std::size_t whole = static_cast<std::size_t>(bits / 32);
  const int part = bits % 32;
  // Whole limbs become zero limbs inserted at the bottom, so the carry loop handles only the
  // remaining 1..31 bits and starts behind those zeros.
  limbs_.insert(limbs_.begin(), whole, 0u);
  if (part) {
    std::uint32_t carry = 0;
    for (std::size_t i = whole; i < limbs_.size(); ++i) {
      const std::uint32_t limb = limbs_[i];
      limbs_[i] = (limb << part) | carry;
      carry = limb >> (32 - part);
    }
    if (carry) limbs_.push_back(carry);
  }
}

bool BigUint::ShiftRight(int bits) {
  if (bits <= 0 || limbs_.empty()) return false;
  const std::size_t whole = static_cast<std::size_t>(bits / 32);
  const int part = bits % 32;
  // The value was non-empty, so shifting out all its limbs loses a set bit.
  if (whole >= limbs_.size()) {
    limbs_.clear();
    return true;  // the value was non-zero
  }
  bool sticky = false;
  // sticky gathers every set bit dropped: first the whole limbs, then the low `part` bits of the
  // new bottom limb.
  for (std::size_t i = 0; i < whole; ++i) sticky |= limbs_[i] != 0;
  limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole));
  if (part) {
    sticky |= (limbs_[0] & ((1u << part) - 1)) != 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      std::uint32_t v = limbs_[i] >> part;
      // The top limb takes zeros from above; if it becomes zero, Trim removes it.
      if (i + 1 < limbs_.size()) v |= limbs_[i + 1] << (32 - part);
      limbs_[i] = v;
    }
  }
  Trim();
  return sticky;
}

std::uint32_t BigUint::ShiftedLimb(std::size_t i, std::size_t words, int bits) const {
  if (i < words) return 0;
  const std::size_t j = i - words;
  std::uint32_t v = j < limbs_.size() ? limbs_[j] << bits : 0;
  // The limb just past the top (j == size) still receives the last limb's overflow bits.
  if (bits && j >= 1 && j - 1 < limbs_.size()) v |= limbs_[j - 1] >> (32 - bits);
  return v;
}

int BigUint::CompareShifted(const BigUint& other, int shift) const {
  const std::size_t words = static_cast<std::size_t>(shift / 32);
  const int bits = shift % 32;
  // other << shift needs at most other's size + words + 1 limbs. Scanning down from the larger
  // size compares top limbs first without building the shifted copy.
  const std::size_t otherSize = other.limbs_.empty() ? 0 : other.limbs_.size() + words + 1;
  for (std::size_t i = std::max(limbs_.size(), otherSize); i-- > 0;) {
    const std::uint32_t a = i < limbs_.size() ? limbs_[i] : 0;
    const std::uint32_t b = other.ShiftedLimb(i, words, bits);
    if (a != b) return a < b ? -1 : 1;
  }
  return 0;
}

// Long division in base 2^32 (Knuth's algorithm D).
std::uint64_t BigUint::Divide64(const BigUint& divisor) {
  const std::vector<std::uint32_t>& v = divisor.limbs_;
  const std::size_t n = v.size();
  const std::size_t m = limbs_.size();
  // A dividend with fewer limbs is below the divisor: the quotient is 0 and the remainder is the
  // dividend.
  if (m < n) return 0;
  constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
  std::vector<std::uint32_t> q(m - n + 1, 0u);
  // For a single-limb divisor, rem stays below v[0], so each cur / v[0] fits in 32 bits.
  if (n == 1) {
    std::uint64_t rem = 0;
    for (std::size_t j = m; j-- > 0;) {
      const std::uint64_t cur = (rem << 32) | limbs_[j];
      q[j] = static_cast<std::uint32_t>(cur / v[0]);
      rem = cur % v[0];
    }
    limbs_.assign(1, static_cast<std::uint32_t>(rem));
  } else {
    // Normalise so that the divisor's top limb has its top bit set.
    int shift = 0;
    // The divisor's top limb is non-zero, so shift is 0..31; a top limb of 0x00010000 gives 15.
    for (std::uint32_t top = v[n - 1]; !(top & 0x80000000u); top <<= 1) ++shift;
    std::vector<std::uint32_t> vn(n), un(m + 1);
    for (std::size_t i = n - 1; i > 0; --i) {
      // The 64-bit cast makes a shift of 0 give 0 here, where a 32-bit shift by 32 would be
      // undefined.
      vn[i] = (v[i] << shift) | static_cast<std::uint32_t>(static_cast<std::uint64_t>(v[i - 1]) >> (32 - shift));
    }
    vn[0] = v[0] << shift;
    // The extra top limb of un holds the dividend bits pushed out by normalising.
    un[m] = static_cast<std::uint32_t>(static_cast<std::uint64_t>(limbs_[m - 1]) >> (32 - shift));
    for (std::size_t i = m - 1; i > 0; --i) {
      un[i] =
          (limbs_[i] << shift) | static_cast<std::uint32_t>(static_cast<std::uint64_t>(limbs_[i - 1]) >> (32 - shift));
    }
    un[0] = limbs_[0] << shift;
    for (std::size_t j = m - n + 1; j-- > 0;) {
      const std::uint64_t top = (static_cast<std::uint64_t>(un[j + n]) << 32) | un[j + n - 1];
      std::uint64_t qhat = top / vn[n - 1];
      std::uint64_t rhat = top % vn[n - 1];
      // qhat drops while it reaches the base or overshoots against the second divisor limb; once
      // rhat reaches the base, that test can no longer hold.
      while (qhat >= kBase || qhat * vn[n - 2] > ((rhat << 32) | un[j + n - 2])) {
        --qhat;
        rhat += vn[n - 1];
        if (rhat >= kBase) break;
      }
      std::int64_t borrow = 0;
      std::int64_t t = 0;
      for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t product = qhat * vn[i];
        t = static_cast<std::int64_t>(un[i + j]) - borrow - static_cast<std::int64_t>(product & 0xFFFFFFFFu);
        un[i + j] = static_cast<std::uint32_t>(t);
        // When t went negative, t >> 32 is -1, so the borrow also takes that one.
        borrow = static_cast<std::int64_t>(product >> 32) - (t >> 32);
      }
      t = static_cast<std::int64_t>(un[j + n]) - borrow;
      un[j + n] = static_cast<std::uint32_t>(t);
      q[j] = static_cast<std::uint32_t>(qhat);
      if (t < 0) {  // qhat was one too large: add the divisor back
        --q[j];
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < n; ++i) {
          const std::uint64_t sum = static_cast<std::uint64_t>(un[i + j]) + vn[i] + carry;
          un[i + j] = static_cast<std::uint32_t>(sum);
          carry = sum >> 32;
        }
        un[j + n] = static_cast<std::uint32_t>(un[j + n] + carry);
      }
    }
    // The remainder is the low n limbs of un, shifted right again by the normalising shift.
    limbs_.assign(n, 0u);
    for (std::size_t i = 0; i < n; ++i) {
      limbs_[i] = (un[i] >> shift) | static_cast<std::uint32_t>(static_cast<std::uint64_t>(un[i + 1]) << (32 - shift));
    }
  }
  Trim();
  // Only two quotient limbs are read; the header's precondition keeps any higher ones zero.
  std::uint64_t quotient = q[0];
  if (q.size() > 1) quotient |= static_cast<std::uint64_t>(q[1]) << 32;
  return quotient;
}

int BigUint::Compare(const BigUint& a, const BigUint& b) {
  // With no leading zero limbs, more limbs always means a larger value.
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
  for (std::size_t i = a.limbs_.size(); i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
  }
  return 0;
}

}  // namespace numbrook
