#pragma once
// The screen area of the monitor a window is on.
#include "platform/Windows_win.h"

namespace numbrook {

// The work area (without the taskbar) of the monitor nearest to `window`,
// or with wholeMonitor the monitor's whole rectangle. Without monitor
// information: the primary screen's work area, or the whole screen.
RECT MonitorArea(HWND window, bool wholeMonitor);

}  // namespace numbrook
