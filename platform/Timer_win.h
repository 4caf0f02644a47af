#pragma once
// A window-message timer: WM_TIMER with `id` reaches `window`'s procedure.
#include "platform/Windows_win.h"

#include "platform/Timer.h"

namespace numbrook {

class WinTimer : public Timer {
 public:
  // Starts enabled, as the design's Timer1.
  WinTimer(HWND window, UINT_PTR id, UINT interval);
  ~WinTimer() override;
  WinTimer(const WinTimer&) = delete;
  WinTimer& operator=(const WinTimer&) = delete;

  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override;
  UINT_PTR Id() const { return id_; }

 private:
  HWND window_;
  UINT_PTR id_;
  UINT interval_;
  bool enabled_ = false;
};

}  // namespace numbrook
