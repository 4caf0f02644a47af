#pragma once
// The input both key-script targets take, so that one corpus seeds both:
//   - a key script (UTF-8, with the brace escapes of headless/KeyStroke.h);
//   - 0xFF, one byte choosing the caret, raw pad bytes, 0xFF, a key script:
//     the pad starts with those bytes (any bytes, not only valid GBK), so the
//     handlers meet content no key script can produce.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "headless/KeyStroke.h"
#include "headless/PadSession.h"

namespace numbrook {

inline void Check(bool condition) {
  if (!condition) std::abort();
}

// The pad texts a target reads add up to at most this many bytes per input
// (a few hundred bytes of script can grow the pad to near a megabyte).
constexpr std::size_t kPadBudget = 32u << 10;

struct PadFuzzInput {
  std::string pad;  // raw pad bytes, for the second form
  std::size_t caret = 0;
  bool raw = false;
  std::vector<KeyStroke> strokes;
};

// False when the input is neither form or its script does not parse.
inline bool DecodePadFuzzInput(const std::uint8_t* data, std::size_t size, PadFuzzInput& out) {
  std::string input(reinterpret_cast<const char*>(data), size);
  if (!input.empty() && static_cast<unsigned char>(input[0]) == 0xFF) {
    if (input.size() < 2) return false;
    const std::size_t end = input.find('\xFF', 2);
    if (end == std::string::npos) return false;
    out.pad = input.substr(2, end - 2);
    out.caret = static_cast<unsigned char>(input[1]) * (out.pad.size() + 1) / 256;
    input = input.substr(end + 1);
    out.raw = true;
  }
  std::string error;
  return ParseKeyScript(input, out.strokes, error);
}

// The raw pad and its caret, for the second form; call after Start.
inline void PresetPad(PadSession& session, const PadFuzzInput& input) {
  if (!input.raw) return;
  session.pad.SetText(input.pad);
  session.pad.SetCaretPos(input.caret);
}

}  // namespace numbrook
