/*
 * Reads the system's local date and time with GetLocalTime and copies each field into a LocalTime,
 * with weekdays running from 1 (Sunday) to 7.
 */
#include "platform/Clock_win.h"

#include "platform/Windows_win.h"

namespace numbrook {

LocalTime WinClock::Now() const {
  SYSTEMTIME now;
  GetLocalTime(&now);
  LocalTime time;
  time.year = now.wYear;
  time.month = now.wMonth;
  time.day = now.wDay;
  time.dayOfWeek = now.wDayOfWeek + 1;  // Windows counts Sunday as 0
  time.hour = now.wHour;
  time.minute = now.wMinute;
  time.second = now.wSecond;
  return time;
}

}  // namespace numbrook
