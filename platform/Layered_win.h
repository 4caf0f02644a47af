#pragma once
// Translucent top-level windows: the layered style and the window's alpha.
#include "platform/Windows_win.h"

namespace numbrook {

// Adds or removes WS_EX_LAYERED; a window without it ignores its alpha.
void SetLayeredStyle(HWND window, bool on);
// The opacity of a layered window, 0 (invisible) to 255 (opaque).
void SetWindowAlpha(HWND window, BYTE alpha);

}  // namespace numbrook
