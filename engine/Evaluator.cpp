// The evaluator rewrites the token list: the innermost parenthesised group
// first (the last "(" with the first ")" after it), each group by 21
// left-to-right passes, one per operator family, every result written back
// as number text. Each pass is one sweep that compacts into a second vector,
// and parentheses are matched in one right-to-left walk over a linked list,
// so a long expression costs linear time while giving exactly the results
// of rescanning the list after every reduction. Tokens come classified, and
// a result carries the value its number text reads as (RoundedValue), so
// the text itself is written only for what is left in the list at the end.
#include "engine/Evaluator.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/CalcError.h"
#include "engine/ExtMath.h"
#include "engine/FpEnvironment.h"
#include "engine/NumberText.h"
#include "engine/Texts.h"

namespace numbrook {

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kTwoTo63 = 9223372036854775808.0L;

bool IsBinary(TokenKind k) { return k == kPower || k == kRemainder || k == kProductQuotient || k == kSumDifference; }

[[noreturn]] void Fail(const char* why) { throw CalcError(why); }

long double Checked(long double v) {
  // Operands are always finite, so a non-finite result is an overflow,
  // a division by zero or an invalid operation.
  if (!extmath::IsFinite(v)) Fail("overflow or invalid operation");
  return v;
}

std::int64_t TruncToInt64(long double x) {
  const long double t = extmath::Trunc(x);
  if (!(t >= -kTwoTo63 && t < kTwoTo63)) Fail("outside the signed 64-bit range");
  return static_cast<std::int64_t>(t);
}

long double Factorial(long double x) {
  // Only the low 32 bits of the count are used, as a signed count.
  const auto count = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(TruncToInt64(x))));
  long double acc = 1;
  for (std::int32_t i = 1; i <= count; ++i) {
    acc = Checked(acc * static_cast<long double>(i));
  }
  return acc;
}

long double Power(long double base, long double exponent) {
  if (exponent == 0) return 1;
  if (base == 0 && exponent > 0) return 0;
  if (extmath::Trunc(exponent) == exponent && exponent >= -2147483647.0L && exponent <= 2147483647.0L) {
    const auto e = static_cast<std::int64_t>(exponent);
    std::uint64_t bits = static_cast<std::uint64_t>(e < 0 ? -e : e);
    long double r = 1, b = base;
    // Every product is checked: an overflowing square fails even when a
    // later reciprocal would bring the value back into range.
    while (bits) {
      if (bits & 1) r = Checked(r * b);
      bits >>= 1;
      if (bits) b = Checked(b * b);
    }
    if (e < 0) {
      if (r == 0) Fail("division by zero");
      r = Checked(1 / r);
    }
    return r;
  }
  if (base <= 0) Fail("logarithm of a number not above zero");
  return Checked(extmath::Exp(Checked(exponent * extmath::Ln(base))));
}

long double Remainder(long double left, long double right) {
  const std::int64_t r = TruncToInt64(right);
  const std::int64_t l = TruncToInt64(left);
  if (r == 0) Fail("remainder by zero");
  if (r == -1) return 0;  // INT64_MIN % -1 would trap
  return static_cast<long double>(l % r);
}

long double RoundHalfEven(long double x) {
  long double t = extmath::Trunc(x);
  const long double f = x - t;  // exact
  const long double half = f < 0 ? -f : f;
  if (half > 0.5L || (half == 0.5L && extmath::Trunc(t / 2) * 2 != t)) t += x < 0 ? -1 : 1;
  if (!(t >= -kTwoTo63 && t < kTwoTo63)) Fail("outside the signed 64-bit range");
  return t;
}

// 1 - x*x without the cancellation of the plain formula near |x| = 1.
long double OneMinusSquare(long double x) {
  const long double a = x < 0 ? -x : x;
  return a < 0.5L ? 1 - a * a : (1 - a) * (1 + a);
}

long double ApplyBinary(TokenKind kind, char op, long double left, long double right) {
  switch (kind) {
    case kPower: return Power(left, right);
    case kRemainder: return Remainder(left, right);
    case kProductQuotient:
      if (op == '*') return Checked(left * right);
      if (right == 0) Fail("division by zero");
      return Checked(left / right);
    default: return Checked(op == '+' ? left + right : left - right);
  }
}

long double ApplyFunction(TokenKind kind, long double x) {
  const long double a = x < 0 ? -x : x;
  switch (kind) {
    case kSquare: return Checked(x * x);
    case kSquareRoot:
      if (x < 0) Fail("square root of a negative number");
      return extmath::Sqrt(x);
    case kIntPart: return static_cast<long double>(TruncToInt64(x));
    case kRounding: return RoundHalfEven(x);
    case kAbsolute: return a;
    case kFraction: return x - extmath::Trunc(x);
    case kArcTanWord: return extmath::ArcTan(x);
    case kSine: return a >= kTwoTo63 ? 0 : extmath::Sin(x);
    case kCosine: return a >= kTwoTo63 ? 0 : extmath::Cos(x);
    case kTangent:
      // No value is defined there; as 0 / 0 it is an invalid operation.
      if (a >= kTwoTo63) Fail("tangent out of range");
      return Checked(extmath::Tan(x));
    case kArcSine:
      if (a > 1) Fail("arc sine out of range");
      return extmath::ArcTan2(x, extmath::Sqrt(OneMinusSquare(x)));
    case kArcCosine:
      if (a > 1) Fail("arc cosine out of range");
      return extmath::ArcTan2(extmath::Sqrt(OneMinusSquare(x)), x);
    case kNaturalLog:
    case kBinaryLog:
    case kCommonLog:
      if (x <= 0) Fail("logarithm of a number not above zero");
      return kind == kNaturalLog ? extmath::Ln(x) : kind == kBinaryLog ? extmath::Log2(x) : extmath::Log10(x);
    default: Fail("not a function");
  }
}

const Token& PiToken() {
  static const Token token = ResultToken(kPi);
  return token;
}

}  // namespace

// Reduces groups by the passes. Operands are read as TextToNumber reads
// their texts, failures included.
class GroupEvaluator {
 public:
  GroupEvaluator(const ExpressionEvaluator::AppendLine& appendLine, const Tokens& tokens)
      : appendLine_(appendLine), tokens_(tokens) {}

  long double Evaluate(std::vector<Token>& items) {
    std::uint32_t present = 0;
    for (const Token& item : items) present |= 1u << item.kind;
    for (int pass = 1; pass <= kPassCount; ++pass) {
      // A pass with nothing to match leaves the list as it is.
      if (present & (1u << pass)) RunPass(static_cast<TokenKind>(pass), items);
    }
    if (items.size() > 1) Append(texts::kUnsupported);
    if (items.empty()) Fail("empty group");
    return Operand(items.front());
  }

  long double Operand(const Token& token) const {
    if (token.kind != kNumber) throw CalcError("not a number: " + tokens_.Text(token));
    return token.Value();
  }

  void Append(const char* line) {
    if (appendLine_) appendLine_(line);
  }

 private:
  // One pass: a single sweep that compacts the list in place. Items [0, w)
  // are the list as reduced so far; a matched operator takes its left
  // operand from item w-1 (the item in front of it after the reductions made
  // so far) and its right operand from in front of the sweep, which then
  // continues behind the consumed items, where the rescanning index of the
  // list would stand. A failure leaves the list as the rescanning scheme
  // would.
  void RunPass(TokenKind pass, std::vector<Token>& items) const {
    const std::size_t n = items.size();
    std::size_t w = 0, i = 0;
    try {
      while (i < n) {
        const Token item = items[i];
        if (item.kind != pass) {
          items[w++] = item;
          ++i;
        } else if (pass == kPiWord) {
          items[w++] = PiToken();
          ++i;
        } else if (pass == kFactorial) {
          if (w == 0) Fail("missing operand");
          items[w - 1] = ResultToken(Factorial(Operand(items[w - 1])));
          ++i;
        } else if (IsBinary(pass)) {
          if (w == 0 || i + 1 >= n) Fail("missing operand");
          const long double l = Operand(items[w - 1]);
          const long double r = Operand(items[i + 1]);
          items[w - 1] = ResultToken(ApplyBinary(pass, item.op, l, r));
          i += 2;
        } else {
          if (i + 1 >= n) Fail("missing operand");
          items[w++] = ResultToken(ApplyFunction(pass, Operand(items[i + 1])));
          i += 2;
        }
      }
    } catch (...) {
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(w), items.begin() + static_cast<std::ptrdiff_t>(i));
      throw;
    }
    items.resize(w);
  }

  const ExpressionEvaluator::AppendLine& appendLine_;
  const Tokens& tokens_;
};

namespace {

Tokens Classified(TokenList& list) {
  Tokens tokens;
  tokens.items.reserve(list.size());
  for (std::string& text : list) AddClassified(tokens, std::move(text));
  return tokens;
}

// The texts of what is left, back into a string list.
void WriteBack(const Tokens& tokens, TokenList& list) {
  list.clear();
  for (const Token& token : tokens.items) list.push_back(tokens.Text(token));
}

}  // namespace

ExpressionEvaluator::ExpressionEvaluator(AppendLine appendLine) : appendLine_(std::move(appendLine)) {}

long double ExpressionEvaluator::EvaluateGroup(TokenList& group) {
  ExtendedPrecisionGuard guard;
  Tokens tokens = Classified(group);
  GroupEvaluator evaluator(appendLine_, tokens);
  long double value = 0;
  std::exception_ptr failure;
  try {
    value = evaluator.Evaluate(tokens.items);
  } catch (...) {
    failure = std::current_exception();
  }
  WriteBack(tokens, group);
  if (failure) std::rethrow_exception(failure);
  return value;
}

std::optional<long double> ExpressionEvaluator::EvaluateExpression(TokenList& list) {
  Tokens tokens = Classified(list);
  std::optional<long double> value;
  std::exception_ptr failure;
  try {
    value = Evaluate(tokens);
  } catch (...) {
    failure = std::current_exception();
  }
  WriteBack(tokens, list);
  if (failure) std::rethrow_exception(failure);
  return value;
}

std::optional<long double> ExpressionEvaluator::Evaluate(Tokens& tokens) {
  ExtendedPrecisionGuard guard;
  std::vector<Token>& items = tokens.items;
  if (items.empty()) Fail("empty expression");
  GroupEvaluator evaluator(appendLine_, tokens);
  if (items.size() > 1) {
    bool parentheses = false;
    for (const Token& token : items) parentheses |= token.kind == kOpen;
    if (!parentheses) {
      // One group: the whole list, reduced where it stands.
      const Token result = ResultToken(evaluator.Evaluate(items));
      items.assign(1, result);
    } else if (!ReduceGroups(items, evaluator)) {
      return std::nullopt;
    }
  }
  const Token& last = items[0];
  return last.kind == kPiWord ? kPi : evaluator.Operand(last);
}

bool ExpressionEvaluator::ReduceGroups(std::vector<Token>& nodes, GroupEvaluator& evaluator) {
  const std::size_t n = nodes.size();
  // Items left in the list form a chain from node 0; a reduced group
  // collapses into its "(" node. The list is compacted to that chain on
  // every way out.
  std::vector<std::size_t> next(n);
  for (std::size_t i = 0; i < n; ++i) next[i] = i + 1;
  auto compact = [&] {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; i = next[i]) nodes[kept++] = nodes[i];
    nodes.resize(kept);
  };
  std::vector<Token> group;
  try {
    // Walking right to left, the last unprocessed "(" is always the last one
    // in the list, and the nearest unmatched ")" to its right is the first
    // ")" after it: everything in between has been reduced already.
    std::vector<std::size_t> closers;
    for (std::size_t o = n; o-- > 0;) {
      if (nodes[o].kind == kClose) {
        closers.push_back(o);
        continue;
      }
      if (nodes[o].kind != kOpen) continue;
      if (closers.empty()) {
        evaluator.Append(texts::kBracketError);
        compact();
        return false;
      }
      const std::size_t c = closers.back();
      closers.pop_back();
      group.clear();
      for (std::size_t i = next[o]; i != c; i = next[i]) group.push_back(nodes[i]);
      // "()" has no value to put in its place.
      if (group.empty()) Fail("empty parentheses");
      nodes[o] = ResultToken(evaluator.Evaluate(group));
      next[o] = next[c];
    }
    if (next[0] < n) {
      group.clear();
      for (std::size_t i = 0; i < n; i = next[i]) group.push_back(nodes[i]);
      nodes[0] = ResultToken(evaluator.Evaluate(group));
      next[0] = n;
    }
  } catch (...) {
    compact();
    throw;
  }
  compact();
  return true;
}

}  // namespace numbrook
