#include "engine/Token.h"

#include <array>
#include <utility>

#include "engine/Keywords.h"

namespace numbrook {

TokenKind KeywordKind(int keyword) {
  // In the order of Keywords.
  static constexpr std::array<TokenKind, 37> kKinds = {
      kSumDifference, kSumDifference, kProductQuotient, kProductQuotient, kPower,      kFactorial,
      kSquare,        kSquareRoot,    kRemainder,       kAbsolute,        kIntPart,    kIntPart,
      kFraction,      kArcTanWord,    kCosine,          kNaturalLog,      kPiWord,     kSine,
      kTangent,       kRounding,      kBinaryLog,       kCommonLog,       kSilentWord, kSilentWord,
      kArcSine,       kArcCosine,     kSilentWord,      kOtherToken,      kOtherToken, kOtherToken,
      kOtherToken,    kOpen,          kClose,           kSilentWord,      kSilentWord, kSilentWord,
      kSilentWord};
  return kKinds[static_cast<std::size_t>(keyword)];
}

TokenKind OperatorKind(char op) {
  switch (op) {
    case '+':
    case '-': return kSumDifference;
    case '*':
    case '/': return kProductQuotient;
    case '^': return kPower;
    case '!': return kFactorial;
    case '%': return kRemainder;
    case '(': return kOpen;
    case ')': return kClose;
    default: return kOtherToken;
  }
}

std::string Tokens::Text(const Token& token) const {
  if (token.text) return texts[token.text - 1];
  if (token.op) return std::string(1, token.op);
  // Writing the value read back gives the text it was read from.
  return token.kind == kNumber ? NumberToText(token.Value()) : std::string();
}

void AddClassified(Tokens& tokens, std::string text) {
  Token token;
  const int keyword = FindKeyword(text.data(), text.size(), true);
  long double value;
  if (keyword >= 0) {
    token.kind = KeywordKind(keyword);
    if (text.size() == 1) token.op = text[0];
  } else if (TryTextToNumber(text, value)) {
    token.kind = kNumber;
    token.SetValue(value);
  }
  tokens.Add(token, std::move(text));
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
