#pragma once
// The user's locale values the calculator reads once at start.
#include <string>

namespace numbrook {

struct LongTimeFormat {
  bool leadingZero = false;          // LOCALE_ITLZERO != 0: hh, else h
  std::string separator = ":";       // LOCALE_STIME
  bool twelveHour = false;           // LOCALE_ITIME == 0
  std::string am = "am", pm = "pm";  // LOCALE_S1159 / LOCALE_S2359 (GBK)
  bool markFirst = false;            // LOCALE_ITIMEMARKPOSN != 0
};

class Locale {
 public:
  virtual ~Locale() = default;
  virtual char DecimalSeparator() const = 0;  // '.' when the locale gives none
  virtual LongTimeFormat TimeFormat() const = 0;
};

}  // namespace numbrook
