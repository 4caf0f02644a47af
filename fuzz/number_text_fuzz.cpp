// Number text. The first byte chooses:
//   even: the rest is a text to read; reading never fails other than by
//         saying "no number", and a text that reads gives a finite value
//         whose written text reads back to itself;
//   odd:  the rest gives a finite value (sign, binary exponent and 64-bit
//         significand, denormals included); its text reads back to the
//         value rounded to 15 significant digits (by way of 18), and
//         writing that again gives the same text.
// The evaluator's shortcuts must agree: RoundedValue and ResultToken give
// exactly what reading the text gives.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/ExtMath.h"
#include "engine/NumberText.h"
#include "engine/Token.h"

using namespace numbrook;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool Same(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

// Writes `value` (finite) and checks what reading the text gives.
void CheckWritten(long double value) {
  const std::string text = NumberToText(value);
  long double back;
  Check(TryTextToNumber(text, back));
  Check(Same(back, RoundedValue(RoundTo15Digits(value))));
  Check(Same(back, ResultToken(value).Value()));
  Check(NumberToText(back) == text);
  if (value == 0) {
    Check(text == "0");
    return;
  }
  // Within half a unit of the 15th significant digit, plus what rounding to
  // 18 digits first may add (half a unit of the 18th), plus the rounding of
  // the text's value to 64 bits (below 10^-4 units), plus the last bit of
  // the format, which matters for denormals.
  const int X = RoundTo15Digits(value).exponent;
  const long double unit = std::pow(10.0L, static_cast<long double>(X - 15));
  const long double error = std::fabs(back - value);
  Check(error <= unit * 0.5006L + 4e-4951L);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const char* rest = reinterpret_cast<const char*>(data + 1);
  const std::size_t length = size - 1;
  if (data[0] % 2 == 0) {
    const std::string text(rest, length);
    long double value;
    const bool read = TryTextToNumber(text, value);
    Check(read == IsNumber(text));
    if (read) {
      Check(extmath::IsFinite(value));
      CheckWritten(value);
    }
    return 0;
  }
  if (length < 10) return 0;
  std::uint64_t mantissa;
  std::memcpy(&mantissa, rest, 8);
  const int field = (static_cast<unsigned char>(rest[8]) | static_cast<unsigned char>(rest[9]) << 8) & 0x7FFF;
  const bool negative = rest[9] & 0x80;
  if (field == 0x7FFF) return 0;  // infinities and not-a-number: never written
  // The canonical form: the integer bit set exactly for normal numbers.
  long double value;
  if (field == 0) {
    value = extmath::Compose(negative, mantissa & ~(std::uint64_t{1} << 63), -16445);
  } else {
    value = extmath::Compose(negative, mantissa | std::uint64_t{1} << 63, field - 16383 - 63);
  }
  Check(extmath::IsFinite(value));
  CheckWritten(value);
  return 0;
}
