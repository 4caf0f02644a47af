// The equals key: the key press captures and evaluates the expression before
// the caret and parks the result; the release of the "=" key writes it behind
// the "=" the pad inserted in between. Also the one way the calculator
// appends lines to the pad.
#include <cstdint>

#include "calc/CalcForm.h"
#include "engine/Calculator.h"
#include "engine/Keywords.h"
#include "engine/Texts.h"

namespace numbrook {

std::optional<CaretLines> CaptureLinesWithin(const Pad& pad, std::size_t farthest) {
  // Three lines cover an expression typed under an earlier result, and the
  // empty line behind a command word; each miss reads four times as far
  // back, so the reads add up to little more than the last one.
  for (std::size_t lines = 3;; lines = lines > SIZE_MAX / 4 ? SIZE_MAX : lines * 4) {
    CaretLines read = pad.LinesToCaret(lines);
    if (read.fromPadStart || RegionStartsWithin(read.text, read.caret)) return read;
    if (read.caret > farthest) return std::nullopt;
  }
}

CaretLines CaptureLines(const Pad& pad) { return *CaptureLinesWithin(pad, SIZE_MAX); }

void TCalcForm::AppendLine(const std::string& line) {
  Pad& pad = host_.memo1;
  const bool lastLineEmpty = pad.LastLineEmpty();
  // Either way the line lands at the very end and the caret with it; an
  // empty last line is filled rather than followed by another one.
  pad.MoveCaretToEnd();
  pad.InsertAtCaret(lastLineEmpty ? line + "\r\n" : "\r\n" + line);
}

void TCalcForm::Memo1KeyPress(char32_t key) {
  if (key != U'=') return;
  // Normally made by FormShow; a key press outside show..close still works.
  if (!FTokens) FTokens = std::make_unique<Tokens>();
  const CaretLines read = CaptureLines(host_.memo1);
  EqualsOutcome outcome = EvaluateBeforeCaret(read.text, read.caret, *FTokens);
  if (outcome.rejected) FRejectedText = std::move(*outcome.rejected);
  if (outcome.result) FResultText = std::move(*outcome.result);
  for (const std::string& line : outcome.lines) AppendLine(line);
}

std::string TCalcForm::LiveResult() const {
  const Pad& pad = host_.memo1;
  if (pad.Empty()) return {};
  // A region that has not started within the preview's bound is longer than
  // it: the reads stop there.
  const std::optional<CaretLines> read = CaptureLinesWithin(pad, kPreviewRegionLimit);
  if (!read) return {};
  Tokens tokens;  // its own list: the equals key's stays as it is
  const std::string result = PreviewBeforeCaret(read->text, read->caret, tokens);
  return result.empty() ? result : "= " + result;
}

void TCalcForm::EqualsOutputStep(int key) {
  Pad& pad = host_.memo1;
  if (key != kVkEquals || pad.ByteBeforeCaret() != '=') return;
  const std::string rejected = Trim(FRejectedText);
  // At the end of the pad the result and the line break behind it are one
  // insertion: each one costs the edit control time that grows with its text.
  const CaretLines line = pad.LinesToCaret(1);
  if (rejected.empty() && line.caret == line.text.size()) {
    pad.InsertAtCaret(FResultText + "\r\n");
    FResultText.clear();
    return;
  }
  pad.InsertAtCaret(FResultText);
  if (!rejected.empty()) {
    AppendLine(std::string(texts::kRejectedOpen) + rejected + texts::kRejectedClose + texts::kRejectedSuffix);
    FRejectedText.clear();
  }
  AppendLine("");
  FResultText.clear();
}

}  // namespace numbrook
