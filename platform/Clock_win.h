#pragma once
#include "platform/Clock.h"

namespace numbrook {

// The local date and time (GetLocalTime).
class WinClock : public Clock {
 public:
  LocalTime Now() const override;
};

}  // namespace numbrook
