#pragma once
// The x87 environment the calculator's arithmetic needs: the full 64-bit
// significand and round-to-nearest. A thread may start with 53-bit precision
// (threads created by CreateThread, foreign code that changed the control
// word), which would silently turn every long double into a double.
#include <cstdint>

namespace numbrook {

// Sets the x87 control word for the lifetime of the guard and restores the
// caller's word afterwards. All exceptions stay masked: failures are found by
// checking operands and results, never by traps.
class ExtendedPrecisionGuard {
 public:
  ExtendedPrecisionGuard();
  ~ExtendedPrecisionGuard();
  ExtendedPrecisionGuard(const ExtendedPrecisionGuard&) = delete;
  ExtendedPrecisionGuard& operator=(const ExtendedPrecisionGuard&) = delete;

 private:
  std::uint16_t saved_ = 0;
};

// Sets 64-bit precision and round-to-nearest for good, leaving the exception
// masks as they are: the program does it at start and before every handler,
// for its arithmetic outside the guard's reach. A no-op where there is no x87.
void UseExtendedPrecision();

// The current x87 control word (0 where there is no x87).
std::uint16_t X87ControlWord();
void SetX87ControlWord(std::uint16_t word);

}  // namespace numbrook
