#pragma once
// The values kept beside the calculator's nine settings: whether the pad is
// kept, whether the window stays on top, and where the pad was left (caret
// and first visible line, in the edit control's UTF-16 units and lines).
#include <cstdint>

#include "platform/Registry.h"

namespace numbrook {

struct KeptSettings {
  bool keepPad = true;        // "KeepPad", 0 or 1
  bool stayOnTop = false;     // "StayOnTop", 0 or 1
  std::int32_t caretPos = 0;  // "CaretPos"
  std::int32_t topLine = 0;   // "TopLine"
};

// Each value on its own: a missing or ill-typed one keeps its default.
KeptSettings ReadKeptSettings(Registry& store);
// Into the settings key when it exists (it is never created here); a failed
// write throws RegistryError.
void WriteKeptSettings(Registry& store, const KeptSettings& values);

}  // namespace numbrook
