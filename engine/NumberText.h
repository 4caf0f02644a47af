#pragma once
// Number text: how values travel between the calculator's steps. Reading
// accepts an optional sign, digits with one decimal separator, and an
// exponent; writing gives 15 significant digits in general format.
#include <cstddef>
#include <cstdint>
#include <string>

namespace numbrook {

// A value as its number text holds it: `digits` (1 to 15 of them, no trailing
// zero; 0 for zero) times ten to the power of `exponent` minus their count.
// Lets the evaluator carry a written value without writing and reading text.
struct RoundedNumber {
  std::uint64_t digits = 0;
  int exponent = 0;  // X: the value is 0.d1...dn * 10^X
  bool negative = false;
};

// The program-wide decimal separator, set once at start from the locale.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// Throws CalcError when the text is no number text or overflows.
long double TextToNumber(const std::string& text);
bool TryTextToNumber(const std::string& text, long double& value);
bool TryTextToNumber(const char* text, std::size_t size, long double& value);
bool IsNumber(const std::string& text);

std::string NumberToText(long double value);

// NumberToText(v) is RoundedText(RoundTo15Digits(v)), and
// TextToNumber(NumberToText(v)) is RoundedValue(RoundTo15Digits(v)), bit for
// bit. RoundTo15Digits throws CalcError for an infinite value.
RoundedNumber RoundTo15Digits(long double value);
std::string RoundedText(const RoundedNumber& number);
long double RoundedValue(const RoundedNumber& number);

}  // namespace numbrook
