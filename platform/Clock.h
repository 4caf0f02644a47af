/*
 * A local date, weekday and time, and the interface that reads the current one.
 */
#pragma once

namespace numbrook {

struct LocalTime {
  int year = 0, month = 0, day = 0;
  int dayOfWeek = 0;  // 1 is Sunday
  int hour = 0, minute = 0, second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime Now() const = 0;
};

}  // namespace numbrook
