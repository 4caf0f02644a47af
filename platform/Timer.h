#pragma once

namespace numbrook {

// A window-message timer; re-enabling restarts its count.
class Timer {
 public:
  virtual ~Timer() = default;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
};

}  // namespace numbrook
