#include "platform/Timer_win.h"

namespace numbrook {

WinTimer::WinTimer(HWND window, UINT_PTR id, UINT interval) : window_(window), id_(id), interval_(interval) {
  SetEnabled(true);
}

WinTimer::~WinTimer() {
  if (enabled_ && IsWindow(window_)) KillTimer(window_, id_);
}

void WinTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  if (enabled) {
    enabled_ = SetTimer(window_, id_, interval_, nullptr) != 0;
  } else {
    KillTimer(window_, id_);
    enabled_ = false;
  }
}

}  // namespace numbrook
