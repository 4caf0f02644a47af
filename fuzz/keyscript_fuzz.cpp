// Types arbitrary key scripts into the in-memory pad with every handler of
// the calculator window attached, as numbrook-pad does (input forms:
// fuzz/PadFuzzInput.h).
// Besides the sanitizers it checks that the caret stays inside the text,
// that the only error reaching the error box is Revert's, when no position
// was saved before, and after every stroke that the lines the handlers read
// before the caret (CaptureLines) give the equals key and the command words
// exactly what the whole text gives.
//
// That check reads the whole pad, and a script of a few hundred bytes can
// grow it to near a megabyte (each Enter on an unknown word echoes the whole
// line back), so one input could cost a second. Strokes stop once the pad
// texts checked add up to kPadBudget bytes, and the same input always stops
// at the same stroke. 32 KiB still lets a pad grow to a few KiB over
// hundreds of strokes; a megabyte made the target three times slower.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/PadFuzzInput.h"
#include "calc/CalcForm.h"
#include "engine/Calculator.h"
#include "headless/KeyStroke.h"
#include "headless/PadSession.h"
#include "platform/GbkText.h"

using namespace numbrook;

namespace {

void CheckReadsMatchTheWholeText(const MemoryPad& pad) {
  const CaretLines read = CaptureLines(pad);
  const std::string text = pad.Text();
  const std::size_t caret = pad.CaretPos();
  Check(read.caret <= caret && text.compare(caret - read.caret, read.text.size(), read.text) == 0);
  Tokens wholeTokens, readTokens;
  const EqualsOutcome whole = EvaluateBeforeCaret(text, caret, wholeTokens);
  const EqualsOutcome part = EvaluateBeforeCaret(read.text, read.caret, readTokens);
  Check(part.rejected == whole.rejected && part.result == whole.result && part.lines == whole.lines);
  Check(CommandWordBeforeCaret(read.text, read.caret) == CommandWordBeforeCaret(text, caret));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PadFuzzInput input;
  if (!DecodePadFuzzInput(data, size, input)) return 0;
  const std::vector<KeyStroke>& strokes = input.strokes;

  PadSession session;
  session.SetReport([](const std::string& kind, const std::string& message) {
    if (kind == "error") Check(message == "Failed to get data for 'FrmTop'");
  });
  session.Start();
  PresetPad(session, input);
  std::size_t scanned = 0;
  for (std::size_t i = 0; i < strokes.size() && scanned < kPadBudget; ++i) {
    if (!session.Stroke(strokes[i])) break;
    const std::size_t size = session.pad.Size();
    scanned += size;
    Check(session.pad.CaretPos() <= size);
    Check(session.pad.SelEnd() <= size);
    CheckReadsMatchTheWholeText(session.pad);
    // The pointer handlers never touch the text; run them now and then.
    if (i % 5 == 4) session.Guard([&] { session.Form().Memo1MouseMove(); });
    if (i % 7 == 6) session.Guard([&] { session.Form().Timer1Timer(); });
  }
  session.Finish();
  GbkToUtf8(session.PadLines());
  return 0;
}
