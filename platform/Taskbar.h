#pragma once

namespace numbrook {

// The shell's taskbar window ("Shell_TrayWnd"); nothing happens when there is none.
class Taskbar {
 public:
  virtual ~Taskbar() = default;
  virtual void Hide() = 0;
  virtual void Show() = 0;
};

}  // namespace numbrook
