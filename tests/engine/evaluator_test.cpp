// The evaluator through the path the equals key takes: capture in
// expression mode, then EvaluateExpression with a sink that records the
// lines it appends.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/CalcError.h"
#include "engine/Capture.h"
#include "engine/Evaluator.h"
#include "engine/FpEnvironment.h"
#include "engine/NumberText.h"
#include "engine/Texts.h"

namespace numbrook {
namespace {

// The two bracketed markers fill the result field for a thrown CalcError and for an empty
// optional; kUnsupported and kBracketError are the texts compared against the lines the sink
// records.
const std::string kFails = "<fails>";
const std::string kNoValue = "<no value>";
const std::string kUnsupported = texts::kUnsupported;
const std::string kBracketError = texts::kBracketError;

// Everything one Evaluate call observes: the printed result, the appended lines in order and the
// list as the evaluator left it.
struct Outcome {
  std::string result;  // number text, kFails or kNoValue
  std::vector<std::string> lines;
  TokenList left;  // the token list after the evaluation
};

// Captures the whole string, with its full length as the end, and evaluates it with a sink
// appending to out.lines. A value becomes number text, an empty optional kNoValue and any
// CalcError kFails; whatever capture rejected is ignored here.
Outcome Evaluate(const std::string& expression) {
  Outcome out;
  TokenList tokens;
  std::string rejected;
  CaptureTokens(tokens, expression, expression.size(), rejected, false);
  // The sink holds out by reference, which is valid because the evaluator does not outlive this
  // call.
  ExpressionEvaluator evaluator([&out](const std::string& line) { out.lines.push_back(line); });
  try {
    const auto value = evaluator.EvaluateExpression(tokens);
    out.result = value ? NumberToText(*value) : kNoValue;
  } catch (const CalcError&) {
    out.result = kFails;
  }
  // Copied after the try, so a failing or unbalanced evaluation still shows how far the list was
  // reduced.
  out.left = tokens;
  return out;
}

// An empty lines vector asserts that nothing at all was appended.
struct Case {
  const char* expression;
  std::string result;
  std::vector<std::string> lines;
};

// All cases run in one loop, so the trace puts the quoted expression on every failure message.
void Check(const Case& c) {
  SCOPED_TRACE(std::string("'") + c.expression + "'");
  const Outcome out = Evaluate(c.expression);
  EXPECT_EQ(c.result, out.result);
  EXPECT_EQ(c.lines, out.lines);
}

// Precedence, shown by results: equal operators reduce left to right, so "2^3^2" is (2^3)^2 = 64
// and "8/4/2" is 1. ^ goes before the prefix functions: "sin(0)^0" reduces 0^0 = 1 first and gives
// SIN(1), and "INT(2.5)^2" is INT(6.25) = 6. "2^(sqr(3))" needs its parentheses to give 2^9 = 512.
TEST(Evaluator, TypicalResults) {
  // Every reduced value passes through 15-digit text, so 1/3 becomes 0.333333333333333 and times 3
  // gives 0.999999999999999. Integer operations truncate: "3.7!" is 3! = 6, "7.9%2.9" is 7%2 = 1,
  // and "4294967298!" is 2^32 + 2. The remainder keeps the dividend's sign ("(0-7)%3" is -1,
  // "7%(0-3)" is 1). ROUND takes halves to the even neighbour: 2.5 to 2, 3.5 to 4.
  const Case cases[] = {
      {"1+2", "3", {}},
      {"1.23456789012345678", "1.23456789012346", {}},
      {"PI", "3.14159265358979", {}},
      {"pi", "3.14159265358979", {}},
      {"pi*2", "6.28318530717958", {}},
      {"2*pi", "6.28318530717958", {}},
      {"(1+2)*3", "9", {}},
      {"((1))", "1", {}},
      {"2*(3+(4-1))", "12", {}},
      {"(1+2)*(3+4)", "21", {}},
      {"((2)+(3))*((4))", "20", {}},
      {"1/3*3", "0.999999999999999", {}},
      {"Sqrt(16)", "4", {}},
      {"sqr(3)^2", "81", {}},
      {"2^10", "1024", {}},
      {"2^0.5", "1.4142135623731", {}},  // double arithmetic would give 1.41421356237309
      {"0^0", "1", {}},
      {"(0-2)^3", "-8", {}},
      {"2^(0-2)", "0.25", {}},
      {"10^(0-4000)", "1E-4000", {}},
      {"1/1E4000/1E4000", "0", {}},       // underflow is no error
      {"1/1E4000/1E900", "1E-4900", {}},  // a denormal
      {"5!", "120", {}},
      {"0!", "1", {}},
      {"(0-3)!", "1", {}},
      {"3.7!", "6", {}},
      {"1000!", "4.02387260077094E2567", {}},
      {"1754!", "1.97926189010501E4930", {}},
      {"4294967298!", "2", {}},  // only the low 32 bits count: 2
      {"7%3", "1", {}},
      {"(0-7)%3", "-1", {}},
      {"7%(0-3)", "1", {}},
      {"7.9%2.9", "1", {}},
      {"(0-9.22337203685477E18)%(0-1)", "0", {}},
      {"ROUND(2.5)", "2", {}},
      {"ROUND(3.5)", "4", {}},
      {"ROUND(0-2.5)", "-2", {}},
      {"ROUND(2.4999)", "2", {}},
      {"INT(0-2.7)", "-2", {}},
      {"trunc(2.7)", "2", {}},
      {"FRAC(0-2.5)", "-0.5", {}},
      {"FRAC(1E100)", "0", {}},
      {"ABS(0-3)", "3", {}},
      {"ARCSIN(1)", "1.5707963267949", {}},
      {"ARCSIN(0-1)", "-1.5707963267949", {}},
      {"ARCSIN(0.5)", "0.523598775598299", {}},
      {"ARCCOS(1)", "0", {}},
      {"ARCCOS(0-1)", "3.14159265358979", {}},
      {"ARCCOS(0)", "1.5707963267949", {}},
      {"ARCTAN(1)", "0.785398163397448", {}},
      {"SIN(PI/6)", "0.499999999999999", {}},  // pi arrives with 15 digits
      {"COS(0)", "1", {}},
      {"TAN(PI/4)", "0.999999999999999", {}},
      {"SIN(0.523598775598299)", "0.5", {}},
      {"SIN(3.14159265358979)", "3.23846172363808E-15", {}},
      {"SIN(1E18)", "-0.992969320740405", {}},
      {"COS(1E18)", "0.118371990218711", {}},
      {"SIN(1E19)", "0", {}},  // 2^63 or more
      {"COS(0-1E19)", "0", {}},
      {"LN(2)", "0.693147180559945", {}},
      {"LOG2(1024)", "10", {}},
      {"LOG10(1000)", "3", {}},
      {"LOG10(0.00001)", "-5", {}},
      {"LOG10(1E-5)", kFails, {}},  // "1E", "-", "5" inside the group
      {"LN(1E4000)", "9210.34037197618", {}},
      {"1E4932*1.1", "1.1E4932", {}},
      {"1e-5", "-4", {}},  // "1e", "-", "5"
      {"2^3^2", "64", {}},
      {"8/4/2", "1", {}},
      {"10-4-3", "3", {}},
      {"INT(2.5)^2", "6", {}},
      {"sin(0)^0", "0.841470984807897", {}},
      {"2^(sqr(3))", "512", {}},
      {"1+2*3", "7", {}},
      {"2*3!", "12", {}},
      {"SQRT(4)%3", "2", {}},  // SQRT is reduced before "%"
      {"2%SQRT(9)", "2", {}},
      {"ABS(0-2)^2", "4", {}},
  };
  for (const auto& c : cases) Check(c);
}

// Three outcomes: a CalcError gives kFails and no lines. An unclosed "(" appends kBracketError and
// yields no value. Tokens left over after a group's passes append kUnsupported but keep the first
// token's value, so "1+(2)3" reduces to "3", "3" and gives 3 with one message.
TEST(Evaluator, FailuresAndMessages) {
  // Precedence makes some inputs fail: in "2^sqr(3)" the ^ is reduced before SQR, so its right
  // operand is the word itself, and "7%abs(0-2)" fails the same way. "-" is only binary, so "-3"
  // and "3*-2" fail. In "(3)(1/0)" the last "(" is taken first, and its division fails before any
  // leftover is reported.
  const Case cases[] = {
      {"1/0", kFails, {}},
      {"0/0", kFails, {}},
      {"7%0", kFails, {}},
      {"0^(0-1)", kFails, {}},
      {"(0-8)^(1/3)", kFails, {}},
      {"0^(0-0.5)", kFails, {}},
      {"1755!", kFails, {}},
      {"1E4000*1E4000", kFails, {}},
      {"1E4932+1E4932", kFails, {}},
      {"10^5000", kFails, {}},
      {"10^(0-5000)", kFails, {}},  // the squaring overflows before the reciprocal
      {"SQRT(0-1)", kFails, {}},
      {"LN(0)", kFails, {}},
      {"LOG2(0-1)", kFails, {}},
      {"LOG10(0-5)", kFails, {}},
      {"ARCSIN(2)", kFails, {}},
      {"ARCCOS(0-1.5)", kFails, {}},
      {"INT(1E19)", kFails, {}},
      {"ROUND(0-1E19)", kFails, {}},
      {"1E19%2", kFails, {}},
      {"2%1E19", kFails, {}},
      {"1E19!", kFails, {}},
      {"TAN(1E19)", kFails, {}},
      {"-3", kFails, {}},
      {"3*-2", kFails, {}},
      {"3+", kFails, {}},
      {"*3", kFails, {}},
      {"sqrt", kFails, {}},
      {"2^sqr(3)", kFails, {}},
      {"7%abs(0-2)", kFails, {}},
      {"clear", kFails, {}},
      {"(", kFails, {}},
      {")", kFails, {}},
      {"()", kFails, {}},  // no value to stand for an empty pair
      {"2*()", kFails, {}},
      {"(1+2", kNoValue, {kBracketError}},
      {")(", kNoValue, {kBracketError}},
      {"((1)", kNoValue, {kBracketError}},
      {"(1/0", kNoValue, {kBracketError}},  // the bracket error comes first
      {"(1)+(2", kNoValue, {kBracketError}},
      {"1+2)", "3", {kUnsupported}},
      {")1", kFails, {kUnsupported}},
      {"1\r\n2", "1", {kUnsupported}},
      {"1 2", kFails, {}},  // one segment, rejected: nothing left to evaluate
      {"(1 2)", kFails, {}},
      {"(1)(2)", "1", {kUnsupported}},
      {"(1)(2)+(3)(4)", "1", {kUnsupported}},
      {"(3)(1/0)", kFails, {}},
      {"1+(2)3", "3", {kUnsupported}},
      {"(1)2+(3)(0-4", kNoValue, {kBracketError}},
      {"((1)2)3", "1", {kUnsupported, kUnsupported}},
      {"((1)2)/0", kFails, {kUnsupported}},
  };
  for (const auto& c : cases) Check(c);
}

// A literal transcription of the scheme the evaluator must follow: rescan
// the list after every reduction, erase in the middle, find the last "("
// anew each time, every value through number text. Each single reduction
// is delegated to EvaluateGroup on a list of two or three texts, so only the
// list handling differs. Its failures carry the evaluator's messages.
class RescanningEvaluator {
 public:
  // Filled in the order bracket errors and leftover warnings arise, to be compared with the
  // evaluator's sink.
  std::vector<std::string> lines;

  // Reduces the group of the last "(" until one token remains, then reads that token. Returns
  // nullopt after a bracket error, and throws CalcError on an empty pair or a failing reduction.
  // The list is changed in place, so afterwards it holds what the real evaluator must also leave.
  std::optional<long double> Expression(TokenList& tokens) {
    while (tokens.size() > 1) {
      // open ends at the last "(", or stays at size() when there is none.
      std::size_t open = tokens.size();
      for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i] == "(") open = i;
      }
      // No "(" is left: the whole list, stray ")" included, is one group, reduced on a copy and
      // then replaced by its single result text.
      if (open == tokens.size()) {
        TokenList all = tokens;
        const long double value = Group(all);
        tokens.assign(1, NumberToText(value));
        break;
      }
      // The first ")" after the last "(" closes it, so the pair found encloses no other bracket.
      std::size_t close = tokens.size();
      for (std::size_t i = open; i < tokens.size(); ++i) {
        if (tokens[i] == ")") {
          close = i;
          break;
        }
      }
      // The list keeps the reductions done so far; "((1+2)*4" ends as "(", "3", "*", "4".
      if (close == tokens.size()) {
        lines.push_back(kBracketError);
        return std::nullopt;
      }
      TokenList inner(tokens.begin() + open + 1, tokens.begin() + close);
      if (inner.empty()) throw CalcError("empty parentheses");
      const long double value = Group(inner);
      // Erasing [open, close) keeps the ")" at index open, which is then overwritten: "(", "1",
      // "+", "2", ")", "*", "3" becomes "3", "*", "3".
      tokens.erase(tokens.begin() + open, tokens.begin() + close);
      tokens[open] = NumberToText(value);
    }
    // A single token never reaches Group, so a lone PI, in any case, is resolved here rather than
    // by pass 1.
    if (UpperCase(tokens[0]) == "PI") return Pi();
    return TextToNumber(tokens[0]);
  }

 private:
  static long double Pi() { return 3.141592653589793238462643383279502884L; }

  // Maps a token case-insensitively to its reduction pass, 1 to 21. Numbers, brackets and unknown
  // words give 0 and are never reduced.
  static int PassOf(const std::string& item) {
    // Row 0 is empty so that a row index equals its pass. Words in one row share a pass, so "*"
    // and "/" reduce together from left to right; "%" sits between SQRT and INT.
    static const char* const kWords[22][2] = {
        {nullptr, nullptr},  {"PI", nullptr},     {"!", nullptr},   {"^", nullptr},     {"SQR", nullptr},
        {"SQRT", nullptr},   {"%", nullptr},      {"INT", "TRUNC"}, {"ROUND", nullptr}, {"ABS", nullptr},
        {"FRAC", nullptr},   {"ARCTAN", nullptr}, {"SIN", nullptr}, {"COS", nullptr},   {"TAN", nullptr},
        {"ARCSIN", nullptr}, {"ARCCOS", nullptr}, {"LN", nullptr},  {"LOG2", nullptr},  {"LOG10", nullptr},
        {"*", "/"},          {"+", "-"}};
    const std::string upper = UpperCase(item);
    for (int pass = 1; pass <= 21; ++pass) {
      for (const char* word : kWords[pass]) {
        if (word && upper == word) return pass;
      }
    }
    return 0;
  }

  // A fresh evaluator without a sink does each single reduction, so the arithmetic and its
  // CalcError messages are the evaluator's own. mini is taken by value because EvaluateGroup
  // changes the list it gets.
  long double Single(TokenList mini) {
    ExpressionEvaluator evaluator(nullptr);
    return evaluator.EvaluateGroup(mini);
  }

  long double Group(TokenList& list) {
    for (int pass = 1; pass <= 21; ++pass) {
      // i advances only when nothing was reduced at i, so the same index is checked again. In "8",
      // "/", "4", "/", "2" the first "/" leaves "2", "/", "2" at the same index, and the next
      // check gives "1".
      for (std::size_t i = 0; i < list.size();) {
        if (PassOf(list[i]) != pass) {
          ++i;
          continue;
        }
        // PI becomes its 15-digit text in place, and i moves on because the result is a number.
        if (pass == 1) {
          list[i] = NumberToText(Pi());
          ++i;
        } else if (pass == 2) {
          // Postfix "!" combines with the token before it, which takes the result.
          if (i == 0) throw CalcError("missing operand");
          list[i - 1] = NumberToText(Single({list[i - 1], list[i]}));
          list.erase(list.begin() + i);
        } else if (pass == 3 || pass == 6 || pass == 20 || pass == 21) {
          // Binary passes need a token on each side; the result replaces the left operand, and the
          // operator and right operand are erased.
          if (i == 0 || i + 1 >= list.size()) throw CalcError("missing operand");
          list[i - 1] = NumberToText(Single({list[i - 1], list[i], list[i + 1]}));
          list.erase(list.begin() + i, list.begin() + i + 2);
        } else {
          // The remaining passes are prefix words taking the following token; the word's slot
          // takes the result.
          if (i + 1 >= list.size()) throw CalcError("missing operand");
          list[i] = NumberToText(Single({list[i], list[i + 1]}));
          list.erase(list.begin() + i + 1);
        }
      }
    }
    // Tokens left after all passes, such as two adjacent numbers or a stray ")", append one
    // kUnsupported for this group, and the first token still gives the value.
    if (list.size() > 1) lines.push_back(kUnsupported);
    // A reduction always keeps one token, so only a list that came in empty is empty here.
    if (list.empty()) throw CalcError("empty group");
    return TextToNumber(list[0]);
  }
};

struct Evaluation {
  std::string result;  // number text, kNoValue, or the failure's message
  std::vector<std::string> lines;
  TokenList left;  // the list as left behind, when the evaluation did not fail
};

// Random token lists from keywords (in any case) and number texts, including
// failing operations, overflow and stray parentheses. Each goes through the
// literal scheme, through EvaluateExpression on the string list, and through
// the equals key's path: the list written into a pad one token a line,
// captured into classified tokens and evaluated. Results, appended lines and
// failure messages must agree.
TEST(Evaluator, MatchesTheRescanningScheme) {
  // "(", ")", "+" and "-" appear twice to raise their frequency. Entries such as "1755", "1E4000"
  // and "clear" bring in failing factorials, overflow and a non-arithmetic keyword.
  const char* const alphabet[] = {"1",    "2",      "3",      "0",     "0.5",    "10",    "(",     "(",      ")",
                                  ")",    "+",      "-",      "*",     "/",      "^",     "!",     "%",      "sqr",
                                  "SQRT", "Pi",     "sin",    "ABS",   "round",  "ln",    "clear", "int",    "1E3",
                                  "3.7",  ".5",     "1755",   "1e400", "1E4000", "TRUNC", "frac",  "ArcTan", "cos",
                                  "tan",  "arcsin", "ARCCOS", "log2",  "LOG10",  "2.5",   "7",     "-",      "+"};
  const std::size_t letters = sizeof alphabet / sizeof alphabet[0];
  // A fixed seed draws the same 30000 lists on every run, so a failure reproduces, with the list
  // in the trace.
  std::uint32_t state = 2024;
  auto next = [&state](std::uint32_t n) {
    // A linear congruential step modulo 2^32 through unsigned wrap-around; the low 8 bits are
    // dropped because their period is short.
    state = state * 1664525u + 1013904223u;
    return (state >> 8) % n;
  };
  // Runs one path on run.lines. A CalcError is kept as "fails: " plus its message, so the paths
  // must also agree on which failure occurred.
  auto evaluate = [](auto&& how) {
    Evaluation run;
    try {
      const std::optional<long double> value = how(run.lines);
      run.result = value ? NumberToText(*value) : kNoValue;
    } catch (const CalcError& e) {
      run.result = std::string("fails: ") + e.what();
    }
    return run;
  };
  for (int round = 0; round < 30000; ++round) {
    TokenList tokens;
    // Lists of 1 to 12 tokens.
    const std::size_t length = 1 + next(12);
    for (std::size_t i = 0; i < length; ++i) tokens.push_back(alphabet[next(letters)]);
    // joined only labels the trace; pad holds one token a line with CRLF endings, the form the
    // equals key captures.
    std::string joined, pad;
    for (const auto& t : tokens) {
      joined += t + " ";
      pad += t + "\r\n";
    }
    SCOPED_TRACE(joined);

    // Each path reduces its list in place, so each gets its own copy.
    TokenList expectedLeft = tokens;
    RescanningEvaluator reference;
    // The reference records lines in its own member, so the callable ignores run.lines and they
    // are copied afterwards.
    Evaluation expected = evaluate([&](std::vector<std::string>&) { return reference.Expression(expectedLeft); });
    expected.lines = reference.lines;

    TokenList left = tokens;
    const Evaluation listed = evaluate([&](std::vector<std::string>& lines) {
      ExpressionEvaluator evaluator([&lines](const std::string& line) { lines.push_back(line); });
      return evaluator.EvaluateExpression(left);
    });
    // ASSERT stops at the first disagreeing list instead of reporting thousands.
    ASSERT_EQ(expected.result, listed.result);
    ASSERT_EQ(expected.lines, listed.lines);
    // rfind with position 0 is a starts-with test; the lists are compared only when the reference
    // did not throw.
    if (expected.result.rfind("fails", 0) != 0) {
      ASSERT_EQ(expectedLeft, left);
    }

    const Evaluation captured = evaluate([&](std::vector<std::string>& lines) {
      Tokens classified;
      std::string rejected;
      // Every generated token, alone on its line, must be accepted by capture. The classified
      // tokens' final state is not compared, only the result and lines.
      CaptureExpression(classified, pad, pad.size(), rejected);
      EXPECT_EQ("", rejected);
      ExpressionEvaluator evaluator([&lines](const std::string& line) { lines.push_back(line); });
      return evaluator.Evaluate(classified);
    });
    ASSERT_EQ(expected.result, captured.result);
    ASSERT_EQ(expected.lines, captured.lines);
  }
}

// "(1+2" comes back untouched because the bracket error returns before any reduction. "1+2)"
// reduces to "3", with the stray ")" dropped by the final replacement.
TEST(Evaluator, LeavesTheListReduced) {
  EXPECT_EQ(TokenList{"3"}, Evaluate("1+2").left);
  EXPECT_EQ(TokenList{"3"}, Evaluate("1+2)").left);
  EXPECT_EQ((TokenList{"(", "1", "+", "2"}), Evaluate("(1+2").left);
  // The last "(" is taken first: its error leaves everything unreduced.
  EXPECT_EQ((TokenList{"(", "1", "+", "2", ")", "*", "(", "3"}), Evaluate("(1+2)*(3").left);
  // "(1+2)" is reduced to "3" first, and only then does the outer "(" fail.
  EXPECT_EQ((TokenList{"(", "3", "*", "4"}), Evaluate("((1+2)*4").left);
}

// EvaluateGroup reduces its argument in place: "2 + 3 * 4 5" reduces the * first to "2 + 12 5",
// then the + to "14 5". Two tokens remain, so one kUnsupported is appended and 14 is returned.
TEST(Evaluator, GroupPassesAndLeftovers) {
  std::vector<std::string> lines;
  ExpressionEvaluator evaluator([&lines](const std::string& line) { lines.push_back(line); });
  TokenList group{"2", "+", "3", "*", "4", "5"};
  EXPECT_EQ(14, evaluator.EvaluateGroup(group));
  EXPECT_EQ((TokenList{"14", "5"}), group);
  EXPECT_EQ(std::vector<std::string>{kUnsupported}, lines);

  lines.clear();
  // Words match in any case; SQR is reduced before *, so this is pi times 4.
  TokenList words{"pI", "*", "sqr", "2"};
  EXPECT_EQ(TextToNumber("12.5663706143592"), evaluator.EvaluateGroup(words));
  EXPECT_TRUE(lines.empty());

  // Both an empty group and a prefix word with no operand throw.
  TokenList empty;
  EXPECT_THROW(evaluator.EvaluateGroup(empty), CalcError);
  TokenList word{"sin"};
  EXPECT_THROW(evaluator.EvaluateGroup(word), CalcError);
}

// A caller thread may run the x87 at 53 bits; the result must not change.
TEST(Evaluator, FullPrecisionWhateverTheCallerSet) {
  const std::uint16_t original = X87ControlWord();
  ASSERT_NE(original, 0) << "no x87 here: the calculator needs its 80-bit format";
  SetX87ControlWord(static_cast<std::uint16_t>((original & ~0x0300) | 0x0200));
  const Outcome root = Evaluate("2^0.5");
  const Outcome third = Evaluate("1/3*3");
  const std::uint16_t after = X87ControlWord();
  // Restored before the expectations, so the remaining tests run with the original word.
  SetX87ControlWord(original);
  EXPECT_EQ("1.4142135623731", root.result);
  EXPECT_EQ("0.999999999999999", third.result);
  EXPECT_EQ(0x0200, after & 0x0F00);
}

// Without a sink, "1 2" still gives 1 and "(1" still gives nullopt; only the messages are lost.
TEST(Evaluator, WorksWithoutASink) {
  ExpressionEvaluator evaluator(nullptr);
  TokenList tokens{"1", "2"};
  EXPECT_EQ(1, evaluator.EvaluateExpression(tokens));
  TokenList open{"(", "1"};
  EXPECT_EQ(std::nullopt, evaluator.EvaluateExpression(open));
}

TEST(Evaluator, LongSumsAndDeepNesting) {
  std::string sum = "1";
  for (int i = 1; i < 20000; ++i) sum += "+1";
  // Deep nesting: 5000 bracket pairs around one number and 3000 groups chained as "((1+1)+1)…",
  // reduced innermost first to 1 + 3000 = 3001.
  EXPECT_EQ("20000", Evaluate(sum).result);
  std::string nested = std::string(5000, '(') + "2" + std::string(5000, ')');
  EXPECT_EQ("2", Evaluate(nested).result);
  std::string chain = "1";
  for (int i = 0; i < 3000; ++i) chain = "(" + chain + "+1)";
  EXPECT_EQ("3001", Evaluate(chain).result);
}

}  // namespace
}  // namespace numbrook
