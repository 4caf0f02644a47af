#include "engine/Token.h"

namespace numbrook {

std::string Tokens::Text(const Token& token) const {
  if (token.text) return texts[token.text - 1];
  if (token.op) return std::string(1, token.op);
  // Writing the value read back gives the text it was read from.
  return token.kind == kNumber ? NumberToText(token.Value()) : std::string();
}

Token ResultToken(long double value) {
  Token token;
  token.kind = kNumber;
  // A whole number below 10^15 is written in full and reads back exactly.
  const long double magnitude = value < 0 ? -value : value;
  if (magnitude < 1e15L && static_cast<long double>(static_cast<std::uint64_t>(magnitude)) == magnitude) {
    token.SetValue(value == 0 ? 0 : value);  // "0", also for -0
  } else {
    token.SetValue(RoundedValue(RoundTo15Digits(value)));
  }
  return token;
}

}  // namespace numbrook
