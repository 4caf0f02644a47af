#pragma once
// An expression's token, classified once when it is captured: the
// evaluator's passes match kinds, and an operand carries the value its text
// reads as, so no token is compared or read as text again. A result carries
// its rounded digits; its number text is written only if someone asks.
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/NumberText.h"

namespace numbrook {

// Tokens as texts, for the evaluator's callers that work on texts.
using TokenList = std::vector<std::string>;

// The kinds 1 to 21 are the evaluator's passes, in the order they run.
enum TokenKind : std::uint8_t {
  kOtherToken = 0,  // no number, no operator, no function ("CLEAR", "1.2.3")
  kPiWord = 1,
  kFactorial,
  kPower,
  kSquare,
  kSquareRoot,
  kRemainder,
  kIntPart,
  kRounding,
  kAbsolute,
  kFraction,
  kArcTanWord,
  kSine,
  kCosine,
  kTangent,
  kArcSine,
  kArcCosine,
  kNaturalLog,
  kBinaryLog,
  kCommonLog,
  kProductQuotient,
  kSumDifference,
  kOpen,
  kClose,
  kNumber,      // `value` is what the text reads as
  kSilentWord,  // a command word that stays in the pad after it ran
};
constexpr int kPassCount = 21;

// 16 bytes, so that a pasted expression of a million tokens stays small.
class Token {
 public:
  TokenKind kind = kOtherToken;
  char op = 0;             // an operator's or parenthesis' one byte
  std::uint32_t text = 0;  // 1 + its index in Tokens::texts; 0 for none

  // For kNumber: what the token's text reads as.
  long double Value() const {
    long double v = 0;
    std::memcpy(&v, value_, sizeof value_);
    return v;
  }
  void SetValue(long double v) { std::memcpy(value_, &v, sizeof value_); }

 private:
  unsigned char value_[10] = {};  // the 80-bit extended format
};
static_assert(std::numeric_limits<long double>::digits == 64, "the calculator needs the 80-bit extended format");

// A token list and the texts that its tokens keep: the words, and where
// asked for, the numbers as captured. A number without a text has its
// number text; an operator's text is its byte.
struct Tokens {
  std::vector<Token> items;
  std::vector<std::string> texts;

  std::string Text(const Token& token) const;
  void Clear() {
    items.clear();
    texts.clear();
  }
  void Add(Token token, std::string text) {
    texts.push_back(std::move(text));
    token.text = static_cast<std::uint32_t>(texts.size());
    items.push_back(token);
  }
};

// The number text of `value` as a token: its value is the text's value.
Token ResultToken(long double value);

}  // namespace numbrook
