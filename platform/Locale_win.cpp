/*
 * Reads the locale's decimal separator and long-time format values once, as GBK text, into the
 * object.
 */
#include "platform/Locale_win.h"

#include <cwchar>

#include "platform/Gbk_win.h"

namespace numbrook {
namespace {

// The value as GBK, or `fallback` when the locale gives none.
std::string Info(LCID locale, LCTYPE type, const std::string& fallback) {
  wchar_t buffer[128];
  const int length = GetLocaleInfoW(locale, type, buffer, 128);
  // The length counts the terminating zero, so 1 or less means no value.
  if (length <= 1) return fallback;
  const std::string text = WideToGbk(buffer, static_cast<std::size_t>(length - 1));
  return text.empty() ? fallback : text;
}

// Numeric values come as digit text; anything but "0" counts as set.
bool Flag(LCID locale, LCTYPE type) { return Info(locale, type, "0") != "0"; }

}  // namespace

WinLocale::WinLocale(LCID locale) {
  decimalSeparator_ = Info(locale, LOCALE_SDECIMAL, ".")[0];
  timeFormat_.leadingZero = Flag(locale, LOCALE_ITLZERO);
  timeFormat_.separator = Info(locale, LOCALE_STIME, ":");
  timeFormat_.twelveHour = !Flag(locale, LOCALE_ITIME);
  timeFormat_.am = Info(locale, LOCALE_S1159, "am");
  timeFormat_.pm = Info(locale, LOCALE_S2359, "pm");
  timeFormat_.markFirst = Flag(locale, LOCALE_ITIMEMARKPOSN);
}

}  // namespace numbrook
