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

#include "headless/KeyStroke.h"
#include "headless/LiveResultCheck.h"
#include "headless/PadSession.h"

using namespace numbrook;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

constexpr std::size_t kPadBudget = 32u << 10;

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
  session.Start();
  if (raw) {
    session.pad.SetText(preset);
    session.pad.SetCaretPos(caret);
  }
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
