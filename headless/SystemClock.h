#pragma once
// The local date and time of the machine, through the C++ library (the
// Windows program reads GetLocalTime instead; this one serves native tools).
#include "platform/Clock.h"

namespace numbrook {

class SystemClock : public Clock {
 public:
  LocalTime Now() const override;
};

// 1 for Sunday .. 7 for Saturday, proleptic Gregorian calendar.
int DayOfWeek(int year, int month, int day);
// True for a real calendar date and a time of 00:00:00 .. 23:59:59.
bool IsValidLocalTime(const LocalTime& time);

}  // namespace numbrook
