#include "engine/FpEnvironment.h"

namespace numbrook {

namespace {
// Precision control 11 (64-bit significand), rounding control 00 (nearest),
// all six exception masks set.
constexpr std::uint16_t kPrecisionMask = 0x0F00;
constexpr std::uint16_t kExtendedNearest = 0x0300;
constexpr std::uint16_t kAllMasked = 0x003F;

constexpr std::uint16_t ExtendedNearest(std::uint16_t word) {
  return static_cast<std::uint16_t>((word & ~kPrecisionMask) | kExtendedNearest);
}
}  // namespace

#if defined(__i386__) || defined(__x86_64__)

std::uint16_t X87ControlWord() {
  std::uint16_t word;
  __asm__ __volatile__("fnstcw %0" : "=m"(word));
  return word;
}

void SetX87ControlWord(std::uint16_t word) { __asm__ __volatile__("fldcw %0" : : "m"(word)); }

static void ClearX87Exceptions() { __asm__ __volatile__("fnclex"); }

#else

std::uint16_t X87ControlWord() { return 0; }
void SetX87ControlWord(std::uint16_t) {}
static void ClearX87Exceptions() {}

#endif

void UseExtendedPrecision() {
  const std::uint16_t saved = X87ControlWord();
  const std::uint16_t wanted = ExtendedNearest(saved);
  if (wanted != saved) SetX87ControlWord(wanted);
}

ExtendedPrecisionGuard::ExtendedPrecisionGuard() : saved_(X87ControlWord()) {
  const auto wanted = static_cast<std::uint16_t>(ExtendedNearest(saved_) | kAllMasked);
  if (wanted != saved_) SetX87ControlWord(wanted);
}

ExtendedPrecisionGuard::~ExtendedPrecisionGuard() {
  if (X87ControlWord() == saved_) return;
  // Our arithmetic leaves sticky flags behind; with a caller word that
  // unmasks exceptions they would fire at the caller's next x87 instruction.
  if ((saved_ & kAllMasked) != kAllMasked) ClearX87Exceptions();
  SetX87ControlWord(saved_);
}

}  // namespace numbrook
