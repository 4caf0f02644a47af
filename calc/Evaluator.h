#pragma once
// The evaluator rewrites a token list in place: innermost parenthesised group
// first, each group by a fixed sequence of left-to-right passes, every
// intermediate value written back as number text.
#include <functional>
#include <optional>
#include <string>

#include "calc/Keywords.h"

namespace numbrook {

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

 private:
  AppendLine appendLine_;
};

}  // namespace numbrook
