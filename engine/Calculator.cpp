#include "engine/Calculator.h"

#include "engine/Capture.h"
#include "engine/Evaluator.h"
#include "engine/Keywords.h"
#include "engine/NumberText.h"
#include "engine/Texts.h"

namespace numbrook {
namespace {

// "5", "-5", "+-5": a number the user is typing, not a calculation.
bool IsSignedNumber(const Tokens& tokens) {
  std::size_t i = 0;
  while (i < tokens.items.size() && tokens.items[i].kind == kSumDifference) ++i;
  return i + 1 == tokens.items.size() && tokens.items[i].kind == kNumber;
}

// The equals key's work. A preview does not evaluate what it would not
// show: a region with a rejected rest (its release writes a line for it), or
// a signed number.
EqualsOutcome Outcome(const std::string& text, std::size_t caret, Tokens& scratch, bool preview) {
  EqualsOutcome outcome;
  try {
    std::string rejected;
    // An empty pad throws here.
    CaptureExpression(scratch, text, caret, rejected);
    outcome.rejected = std::move(rejected);
    if (preview && (!Trim(*outcome.rejected).empty() || IsSignedNumber(scratch))) return outcome;
    if (!scratch.items.empty()) {
      ExpressionEvaluator evaluator([&outcome](const std::string& line) { outcome.lines.push_back(line); });
      // No value after an unmatched "(": its message is the whole answer.
      if (const auto value = evaluator.Evaluate(scratch)) outcome.result = NumberToText(*value);
    }
  } catch (...) {
    // Whatever failed, the user sees one line, never a dialog.
    outcome.lines.emplace_back(texts::kExpressionInvalid);
  }
  return outcome;
}

}  // namespace

EqualsOutcome EvaluateBeforeCaret(const std::string& text, std::size_t caret, Tokens& scratch) {
  return Outcome(text, caret, scratch, false);
}

std::string PreviewBeforeCaret(const std::string& text, std::size_t caret, Tokens& scratch) {
  if (text.empty() || ExpressionRegionSize(text, caret) > kPreviewRegionLimit) return {};
  const EqualsOutcome outcome = Outcome(text, caret, scratch, true);
  return outcome.result && outcome.lines.empty() ? *outcome.result : std::string();
}

std::string CommandWordBeforeCaret(const std::string& text, std::size_t caret) {
  TokenList list;
  std::string rejected;  // command mode leaves it empty
  CaptureTokens(list, text, caret, rejected, true);
  return list.empty() ? std::string() : Trim(list.front());
}

bool RegionStartsWithin(const std::string& text, std::size_t caret) { return RegionFound(text, caret); }

const Word* FindCommand(const std::string& word) {
  const Word* found = FindWord(word.data(), word.size());
  return found && found->command != Command::kNone ? found : nullptr;
}

bool IsOrdinaryInput(const std::string& word) { return IsKeyword(word) || IsNumber(word) || word.empty(); }

}  // namespace numbrook
