// The equals key: the key press captures and evaluates the expression before
// the caret and parks the result; the release of the "=" key writes it behind
// the "=" the pad inserted in between. Also the one way the calculator
// appends lines to the pad.
#include "calc/CalcForm.h"
#include "engine/Calculator.h"
#include "engine/Keywords.h"
#include "engine/Texts.h"

namespace numbrook {

void TCalcForm::AppendLine(const std::string& line) {
  Pad& pad = host_.memo1;
  const std::string text = pad.Text();
  const bool lastLineEmpty = text.empty() || (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0);
  // Either way the line lands at the very end and the caret with it; an
  // empty last line is filled rather than followed by another one.
  pad.SetCaretPos(text.size());
  pad.InsertAtCaret(lastLineEmpty ? line + "\r\n" : "\r\n" + line);
}

void TCalcForm::Memo1KeyPress(char32_t key) {
  if (key != U'=') return;
  // Normally made by FormShow; a key press outside show..close still works.
  if (!FTokens) FTokens = std::make_unique<Tokens>();
  EqualsOutcome outcome = EvaluateBeforeCaret(host_.memo1.Text(), host_.memo1.CaretPos(), *FTokens);
  if (outcome.rejected) FRejectedText = std::move(*outcome.rejected);
  if (outcome.result) FResultText = std::move(*outcome.result);
  for (const std::string& line : outcome.lines) AppendLine(line);
}

void TCalcForm::EqualsOutputStep(int key) {
  Pad& pad = host_.memo1;
  if (key != kVkEquals) return;
  const std::string text = pad.Text();
  const std::size_t caret = pad.CaretPos();
  if (caret == 0 || caret > text.size() || text[caret - 1] != '=') return;
  pad.InsertAtCaret(FResultText);
  const std::string rejected = Trim(FRejectedText);
  if (!rejected.empty()) {
    AppendLine(std::string(texts::kRejectedOpen) + rejected + texts::kRejectedClose + texts::kRejectedSuffix);
    FRejectedText.clear();
  }
  AppendLine("");
  FResultText.clear();
}

}  // namespace numbrook
