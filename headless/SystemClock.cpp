/*
 * Reads local time through the C library, and checks and derives calendar facts for LocalTime
 * values.
 */
#include "headless/SystemClock.h"

#include <ctime>

namespace numbrook {

LocalTime SystemClock::Now() const {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
#ifdef _WIN32
  // localtime_s takes the result first, localtime_r last; both fill parts from now.
  localtime_s(&parts, &now);
#else
  localtime_r(&now, &parts);
#endif
  LocalTime time;
  time.year = parts.tm_year + 1900;
  time.month = parts.tm_mon + 1;
  time.day = parts.tm_mday;
  // tm_wday runs 0 (Sunday) to 6, so adding one gives LocalTime's 1-is-Sunday numbering.
  time.dayOfWeek = parts.tm_wday + 1;
  time.hour = parts.tm_hour;
  time.minute = parts.tm_min;
  // A leap second reads as the last second of its minute.
  time.second = parts.tm_sec > 59 ? 59 : parts.tm_sec;
  return time;
}

int DayOfWeek(int year, int month, int day) {
  // Days since 1970-01-01 (a Thursday) by the civil-from-days inverse.
  const long long y = static_cast<long long>(year) - (month <= 2 ? 1 : 0);
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yearOfEra = y - era * 400;
  const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  const long long days = era * 146097 + dayOfEra - 719468;
  // Traced for 1970-01-01: y 1969, era 4, yearOfEra 369, dayOfYear 306, days 0, so weekday 4 and
  // the result 5, Thursday.
  const long long weekday = ((days + 4) % 7 + 7) % 7;  // 0 is Sunday
  return static_cast<int>(weekday) + 1;
}

bool IsValidLocalTime(const LocalTime& t) {
  if (t.month < 1 || t.month > 12 || t.day < 1) return false;
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // 2024 and 2000 are leap years and 1900 is not, so 29 February 1900 is rejected.
  const bool leap = (t.year % 4 == 0 && t.year % 100 != 0) || t.year % 400 == 0;
  const int days = kDays[t.month - 1] + (t.month == 2 && leap ? 1 : 0);
  if (t.day > days) return false;
  return t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 59;
}

}  // namespace numbrook
