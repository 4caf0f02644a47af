// Types arbitrary key scripts into the in-memory pad with every handler of
// the calculator window attached, as numbrook-pad does. Input forms:
//   - a key script (UTF-8, with the brace escapes of platform/KeyStroke.h);
//   - 0xFF, one byte choosing the caret, raw pad bytes, 0xFF, a key script:
//     the pad starts with those bytes (any bytes, not only valid GBK), so the
//     handlers meet content no key script can produce.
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

#include "calc/CalcForm.h"
#include "engine/Calculator.h"
#include "headless/KeyStroke.h"
#include "headless/PadSession.h"
#include "platform/GbkText.h"

using namespace numbrook;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

constexpr std::size_t kPadBudget = 32u << 10;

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
  std::string input(reinterpret_cast<const char*>(data), size);
  std::string preset;
  std::size_t caret = 0;
  bool raw = false;
  if (!input.empty() && static_cast<unsigned char>(input[0]) == 0xFF) {
    if (input.size() < 2) return 0;
    const std::size_t end = input.find('\xFF', 2);
    if (end == std::string::npos) return 0;
    preset = input.substr(2, end - 2);
    caret = static_cast<unsigned char>(input[1]) * (preset.size() + 1) / 256;
    input = input.substr(end + 1);
    raw = true;
  }

  std::vector<KeyStroke> strokes;
  std::string error;
  if (!ParseKeyScript(input, strokes, error)) return 0;

  PadSession session;
  session.SetReport([](const std::string& kind, const std::string& message) {
    if (kind == "error") Check(message == "Failed to get data for 'FrmTop'");
  });
  session.Start();
  if (raw) {
    session.pad.SetText(preset);
    session.pad.SetCaretPos(caret);
  }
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
