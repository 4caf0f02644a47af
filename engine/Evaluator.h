#pragma once
// The evaluator rewrites a token list in place: innermost parenthesised group
// first, each group by a fixed sequence of left-to-right passes, every
// intermediate value written back as number text.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Keywords.h"
#include "engine/Token.h"

namespace numbrook {

class GroupEvaluator;

class ExpressionEvaluator {
 public:
  // Receives the evaluator's own message lines (GBK), to append to the pad.
  using AppendLine = std::function<void(const std::string&)>;

  explicit ExpressionEvaluator(AppendLine appendLine);

  // The value of the whole list; std::nullopt after an unmatched "(" (the
  // bracket-error line has been appended). Throws CalcError on failure,
  // also for an empty pair of parentheses, which has no value.
  std::optional<long double> EvaluateExpression(TokenList& tokens);
  // The value of a list without "(". Throws CalcError on failure.
  long double EvaluateGroup(TokenList& group);
  // EvaluateExpression on classified tokens (as CaptureExpression makes them).
  std::optional<long double> Evaluate(Tokens& tokens);

 private:
  // Reduces every parenthesised group and then the rest; false after an
  // unmatched "(" (its line appended).
  bool ReduceGroups(std::vector<Token>& items, GroupEvaluator& evaluator);

  AppendLine appendLine_;
};

}  // namespace numbrook
