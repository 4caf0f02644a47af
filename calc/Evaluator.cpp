// The evaluator rewrites the token list: the innermost parenthesised group
// first (the last "(" with the first ")" after it), each group by 21
// left-to-right passes, one per operator family, every result written back
// as number text. Each pass is one sweep that compacts into a second vector,
// and parentheses are matched in one right-to-left walk over a linked list,
// so a long expression costs linear time while giving exactly the results
// of rescanning the list after every reduction.
#include "calc/Evaluator.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "calc/CalcError.h"
#include "calc/ExtMath.h"
#include "calc/FpEnvironment.h"
#include "calc/NumberText.h"
#include "calc/Texts.h"

namespace numbrook {

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kTwoTo63 = 9223372036854775808.0L;

// Item kinds; the values 1 to 21 are the passes in the order they run.
enum Kind : std::uint8_t {
  kOther = 0,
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
};
constexpr int kPassCount = 21;

struct Item {
  std::string text;
  Kind kind;
};

Kind Classify(const std::string& text) {
  if (text.size() == 1) {
    switch (text[0]) {
      case '!': return kFactorial;
      case '^': return kPower;
      case '%': return kRemainder;
      case '*': case '/': return kProductQuotient;
      case '+': case '-': return kSumDifference;
      case '(': return kOpen;
      case ')': return kClose;
      default: return kOther;
    }
  }
  if (text.size() > 6) return kOther;
  const std::string upper = UpperCase(text);
  static const std::pair<const char*, Kind> kWords[] = {
      {"PI", kPiWord},      {"SQR", kSquare},      {"SQRT", kSquareRoot}, {"INT", kIntPart},
      {"TRUNC", kIntPart},  {"ROUND", kRounding},  {"ABS", kAbsolute},    {"FRAC", kFraction},
      {"ARCTAN", kArcTanWord}, {"SIN", kSine},     {"COS", kCosine},      {"TAN", kTangent},
      {"ARCSIN", kArcSine}, {"ARCCOS", kArcCosine}, {"LN", kNaturalLog},  {"LOG2", kBinaryLog},
      {"LOG10", kCommonLog}};
  for (const auto& [word, kind] : kWords) {
    if (upper == word) return kind;
  }
  return kOther;
}

bool IsBinary(Kind k) {
  return k == kPower || k == kRemainder || k == kProductQuotient || k == kSumDifference;
}

[[noreturn]] void Fail(const char* why) { throw CalcError(why); }

long double Checked(long double v) {
  // Operands are always finite, so a non-finite result is an overflow,
  // a division by zero or an invalid operation.
  if (!extmath::IsFinite(v)) Fail("overflow or invalid operation");
  return v;
}

long double Operand(const std::string& text) { return TextToNumber(text); }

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

long double ApplyBinary(Kind kind, const std::string& op, long double left, long double right) {
  switch (kind) {
    case kPower: return Power(left, right);
    case kRemainder: return Remainder(left, right);
    case kProductQuotient:
      if (op == "*") return Checked(left * right);
      if (right == 0) Fail("division by zero");
      return Checked(left / right);
    default:
      return Checked(op == "+" ? left + right : left - right);
  }
}

long double ApplyFunction(Kind kind, long double x) {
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
    default:
      Fail("not a function");
  }
}

const std::string& PiText() {
  static const std::string text = NumberToText(kPi);
  return text;
}

// One pass: a single sweep from `in` into `out`. A matched operator takes
// its left operand from the end of `out` (the item in front of it after the
// reductions made so far) and its right operand from `in`; the sweep then
// continues behind the consumed items, which is where the rescanning index
// of the list would stand.
void RunPass(Kind pass, std::vector<Item>& in, std::vector<Item>& out) {
  out.clear();
  out.reserve(in.size());
  const std::size_t n = in.size();
  for (std::size_t i = 0; i < n;) {
    Item& item = in[i];
    if (item.kind != pass) {
      out.push_back(std::move(item));
      ++i;
      continue;
    }
    if (pass == kPiWord) {
      out.push_back({PiText(), kOther});
      ++i;
    } else if (pass == kFactorial) {
      if (out.empty()) Fail("missing operand");
      Item& left = out.back();
      left.text = NumberToText(Factorial(Operand(left.text)));
      left.kind = kOther;
      ++i;
    } else if (IsBinary(pass)) {
      if (out.empty() || i + 1 >= n) Fail("missing operand");
      Item& left = out.back();
      const long double l = Operand(left.text);
      const long double r = Operand(in[i + 1].text);
      left.text = NumberToText(ApplyBinary(pass, item.text, l, r));
      left.kind = kOther;
      i += 2;
    } else {
      if (i + 1 >= n) Fail("missing operand");
      out.push_back({NumberToText(ApplyFunction(pass, Operand(in[i + 1].text))), kOther});
      i += 2;
    }
  }
  in.swap(out);
}

}  // namespace

class GroupEvaluator {
 public:
  explicit GroupEvaluator(const ExpressionEvaluator::AppendLine& appendLine) : appendLine_(appendLine) {}

  long double Evaluate(std::vector<Item>& items) {
    std::uint32_t present = 0;
    for (const Item& item : items) present |= 1u << item.kind;
    for (int pass = 1; pass <= kPassCount; ++pass) {
      // A pass with nothing to match leaves the list as it is.
      if (present & (1u << pass)) RunPass(static_cast<Kind>(pass), items, scratch_);
    }
    if (items.size() > 1) Append(texts::kUnsupported);
    if (items.empty()) Fail("empty group");
    return Operand(items.front().text);
  }

  void Append(const char* line) {
    if (appendLine_) appendLine_(line);
  }

 private:
  const ExpressionEvaluator::AppendLine& appendLine_;
  std::vector<Item> scratch_;
};

ExpressionEvaluator::ExpressionEvaluator(AppendLine appendLine) : appendLine_(std::move(appendLine)) {}

long double ExpressionEvaluator::EvaluateGroup(TokenList& group) {
  ExtendedPrecisionGuard guard;
  std::vector<Item> items;
  items.reserve(group.size());
  for (std::string& text : group) {
    const Kind kind = Classify(text);
    items.push_back({std::move(text), kind});
  }
  GroupEvaluator evaluator(appendLine_);
  long double value = 0;
  std::exception_ptr failure;
  try {
    value = evaluator.Evaluate(items);
  } catch (...) {
    failure = std::current_exception();
  }
  group.clear();
  for (Item& item : items) group.push_back(std::move(item.text));
  if (failure) std::rethrow_exception(failure);
  return value;
}

std::optional<long double> ExpressionEvaluator::EvaluateExpression(TokenList& tokens) {
  ExtendedPrecisionGuard guard;
  if (tokens.empty()) Fail("empty expression");
  const std::size_t n = tokens.size();
  std::vector<Item> nodes;
  nodes.reserve(n);
  for (std::string& text : tokens) {
    const Kind kind = Classify(text);
    nodes.push_back({std::move(text), kind});
  }
  // Items left in the list form a chain from node 0; a reduced group
  // collapses into its "(" node.
  std::vector<std::size_t> next(n);
  for (std::size_t i = 0; i < n; ++i) next[i] = i + 1;
  auto writeBack = [&] {
    tokens.clear();
    for (std::size_t i = 0; i < n; i = next[i]) tokens.push_back(std::move(nodes[i].text));
  };

  GroupEvaluator evaluator(appendLine_);
  std::vector<Item> group;
  if (n > 1) {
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
        writeBack();
        return std::nullopt;
      }
      const std::size_t c = closers.back();
      closers.pop_back();
      group.clear();
      for (std::size_t i = next[o]; i != c; i = next[i]) group.push_back(std::move(nodes[i]));
      // "()" has no value to put in its place.
      if (group.empty()) Fail("empty parentheses");
      nodes[o] = {NumberToText(evaluator.Evaluate(group)), kOther};
      next[o] = next[c];
    }
    if (next[0] < n) {
      group.clear();
      for (std::size_t i = 0; i < n; i = next[i]) group.push_back(std::move(nodes[i]));
      nodes[0] = {NumberToText(evaluator.Evaluate(group)), kOther};
      next[0] = n;
    }
  }
  const Item& last = nodes[0];
  const long double value = UpperCase(last.text) == "PI" ? kPi : Operand(last.text);
  writeBack();
  return value;
}

}  // namespace numbrook
