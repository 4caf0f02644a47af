#pragma once
// A window-message timer: WM_TIMER with `id` reaches `window`'s procedure.
#include "platform/Handles_win.h"
#include "platform/Timer.h"

namespace numbrook {

class WinTimer : public Timer {
 public:
  // Starts enabled: the pad's pointer timer runs for the window's whole life.
  WinTimer(HWND window, UINT_PTR id, UINT interval);

  bool Enabled() const override { return timer_.Running(); }
  void SetEnabled(bool enabled) override;
  UINT_PTR Id() const { return timer_.Id(); }

 private:
  WindowTimer timer_;
};

}  // namespace numbrook
