/*
 * Wraps a WindowTimer, starting it at construction and starting or stopping it only when the
 * requested state differs.
 */
#include "platform/Timer_win.h"

namespace numbrook {

WinTimer::WinTimer(HWND window, UINT_PTR id, UINT interval) : timer_(window, id, interval) { timer_.Start(); }

void WinTimer::SetEnabled(bool enabled) {
  if (enabled == timer_.Running()) return;
  if (enabled)
    timer_.Start();
  else
    timer_.Stop();
}

}  // namespace numbrook
