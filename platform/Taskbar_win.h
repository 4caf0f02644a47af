#pragma once
#include "platform/Taskbar.h"

namespace numbrook {

// The shell's taskbar window, found anew on every call (the shell may restart).
class WinTaskbar : public Taskbar {
 public:
  void Hide() override;
  void Show() override;
};

}  // namespace numbrook
