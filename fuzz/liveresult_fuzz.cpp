// The live result against the "=" key: arbitrary key scripts typed into the
// in-memory pad, as the key-script target types them (the same two input
// forms, so its corpus seeds this one), and at every "=" the preview at that
// caret is read first and must be what the "=" then writes
// (headless/LiveResultCheck.h). The pad budget is the key-script target's.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/PadFuzzInput.h"
#include "headless/KeyStroke.h"
#include "headless/LiveResultCheck.h"
#include "headless/PadSession.h"

using namespace numbrook;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PadFuzzInput input;
  if (!DecodePadFuzzInput(data, size, input)) return 0;
  const std::vector<KeyStroke>& strokes = input.strokes;

  PadSession session;
  session.Start();
  PresetPad(session, input);
  std::size_t scanned = 0;
  for (std::size_t i = 0; i < strokes.size() && scanned < kPadBudget; ++i) {
    if (strokes[i].key == Key::Char && strokes[i].character == U'=') {
      // The preview reads the pad once more.
      scanned += session.pad.Size();
      Check(TypeEqualsAgainstLiveResult(session).empty());
      if (session.window.closeRequested) break;
    } else if (!session.Stroke(strokes[i])) {
      break;
    }
    scanned += session.pad.Size();
  }
  session.Finish();
  return 0;
}
