#pragma once
// The user's locale values, read once when the object is made.
#include "platform/Windows_win.h"

#include "platform/Locale.h"

namespace numbrook {

class WinLocale : public Locale {
 public:
  explicit WinLocale(LCID locale = LOCALE_USER_DEFAULT);
  char DecimalSeparator() const override { return decimalSeparator_; }
  LongTimeFormat TimeFormat() const override { return timeFormat_; }

 private:
  char decimalSeparator_ = '.';
  LongTimeFormat timeFormat_;
};

}  // namespace numbrook
