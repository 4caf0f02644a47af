/*
 * Finds the screen rectangle of the monitor a window is on.
 */
#include "platform/Monitor_win.h"

namespace numbrook {

RECT MonitorArea(HWND window, bool wholeMonitor) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
  if (monitor && GetMonitorInfoW(monitor, &info)) return wholeMonitor ? info.rcMonitor : info.rcWork;
  // Primary screen size, kept whole or narrowed to its work area.
  RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (!wholeMonitor) SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

}  // namespace numbrook
