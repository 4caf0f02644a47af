#pragma once
// Number text: how values travel between the calculator's steps. Reading
// accepts an optional sign, digits with one decimal separator, and an
// exponent; writing gives 15 significant digits in general format.
#include <string>

namespace numbrook {

// The program-wide decimal separator, set once at start from the locale.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// Throws CalcError when the text is no number text or overflows.
long double TextToNumber(const std::string& text);
bool TryTextToNumber(const std::string& text, long double& value);
bool IsNumber(const std::string& text);

std::string NumberToText(long double value);

}  // namespace numbrook
