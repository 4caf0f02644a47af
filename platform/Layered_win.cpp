/*
 * Sets a window's layered extended style and its whole-window alpha.
 */
#include "platform/Layered_win.h"

namespace numbrook {

void SetLayeredStyle(HWND window, bool on) {
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_EXSTYLE);
  const LONG_PTR next = on ? (style | WS_EX_LAYERED) : (style & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
  // Writes the style only when it changes.
  if (next != style) SetWindowLongPtrW(window, GWL_EXSTYLE, next);
}

void SetWindowAlpha(HWND window, BYTE alpha) { SetLayeredWindowAttributes(window, 0, alpha, LWA_ALPHA); }

}  // namespace numbrook
