#pragma once
// Unsigned integers of any size, for the number text's exact conversions:
// reading a long digit string or writing an extreme value needs the digits
// or a power of five as one integer. Little-endian 32-bit limbs, no leading
// zero limbs; zero has none.
#include <cstdint>
#include <vector>

namespace numbrook {

// The number of bits |v| needs; the loop is the portable fallback.
inline int BitWidth(std::uint64_t v) {
#if defined(__GNUC__)
  return v ? 64 - __builtin_clzll(v) : 0;
#else
  int bits = 0;
  for (; v; v >>= 1) ++bits;
  return bits;
#endif
}

class BigUint {
 public:
  BigUint() = default;
  explicit BigUint(std::uint64_t v) {
    while (v) {
      limbs_.push_back(static_cast<std::uint32_t>(v));
      v >>= 32;
    }
  }

  bool IsZero() const { return limbs_.empty(); }

  bool Bit(int i) const {
    const std::size_t w = static_cast<std::size_t>(i / 32);
    return w < limbs_.size() && ((limbs_[w] >> (i % 32)) & 1u);
  }

  int BitLength() const {
    if (limbs_.empty()) return 0;
    return static_cast<int>(limbs_.size() - 1) * 32 + BitWidth(limbs_.back());
  }

  // Only meaningful when BitLength() <= 64.
  std::uint64_t Low64() const {
    std::uint64_t v = 0;
    if (limbs_.size() > 0) v = limbs_[0];
    if (limbs_.size() > 1) v |= static_cast<std::uint64_t>(limbs_[1]) << 32;
    return v;
  }

  // *this = *this * factor + addend.
  void MulAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (auto& limb : limbs_) {
      const std::uint64_t t = static_cast<std::uint64_t>(limb) * factor + carry;
      limb = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    if (carry) limbs_.push_back(static_cast<std::uint32_t>(carry));
    Trim();
  }
  // *this *= 5^n.
  void MulPow5(int n);
  void ShiftLeft(int bits);
  // Returns whether any bit shifted out was set.
  bool ShiftRight(int bits);
  // Compares *this with other << shift: -1, 0 or 1.
  int CompareShifted(const BigUint& other, int shift) const;
  // floor(*this / divisor) where the quotient is below 2^64; *this becomes
  // the remainder.
  std::uint64_t Divide64(const BigUint& divisor);
  // -1, 0 or 1 as a is below, equal to or above b.
  static int Compare(const BigUint& a, const BigUint& b);

 private:
  BigUint Product(const BigUint& other) const;
  // Limb i of (*this << 32 * words + bits).
  std::uint32_t ShiftedLimb(std::size_t i, std::size_t words, int bits) const;
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }

  std::vector<std::uint32_t> limbs_;
};

}  // namespace numbrook
