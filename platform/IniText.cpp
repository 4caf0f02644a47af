/*
 * Converts settings to and from the ini file's text form: 32-bit integers as decimal, text quoted
 * against the profile functions' trimming, and the bytes of the section header.
 */
#include "platform/IniText.h"

namespace numbrook {

bool ParseIniInteger(const std::wstring& text, std::int32_t& value) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == L'-';
  if (negative) i = 1;
  if (i == text.size()) return false;
  unsigned long long magnitude = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < L'0' || text[i] > L'9') return false;
    magnitude = magnitude * 10 + static_cast<unsigned>(text[i] - L'0');
    // Checked after each digit, so the 64-bit sum never overflows and anything above 4294967295
    // fails.
    if (magnitude > 0xFFFFFFFFull) return false;
  }
  if (negative && magnitude > 0x80000000ull) return false;
  // Negatives turn into two's-complement bits: "-1" becomes 0xFFFFFFFF, which reads as -1, as
  // "4294967295" does.
  const unsigned long long bits = negative ? (0x100000000ull - magnitude) & 0xFFFFFFFFull : magnitude;
  value = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
  return true;
}

std::wstring IniIntegerText(std::int32_t value) {
  // Digits by hand: the runtime's wide formatting would add 30 KB to the program.
  std::uint32_t magnitude = value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
  std::wstring digits;
  do {
    // Digits are prepended, least significant first: 120 builds "0", "20", "120".
    digits.insert(digits.begin(), static_cast<wchar_t>(L'0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude);
  return value < 0 ? L"-" + digits : digits;
}

std::wstring IniQuoted(const std::wstring& text) {
  if (!text.empty() && (text.front() == L' ' || text.back() == L' ' || text.front() == L'"' || text.front() == L'\''))
    return L"\"" + text + L"\"";
  return text;
}

std::string IniSectionHeader(bool emptyFile, const std::string& firstBytes) {
  const bool utf16 = emptyFile || firstBytes == "\xFF\xFE";
  // Only a file that already has text gets the leading CR LF that puts the header on its own line.
  std::string header = emptyFile ? "[" : "\r\n[";
  for (const wchar_t* c = kIniSection; *c; ++c) header += static_cast<char>(*c);
  header += "]\r\n";
  std::string bytes = emptyFile ? "\xFF\xFE" : "";
  for (char c : header) {
    bytes += c;
    if (utf16) bytes += '\0';
  }
  return bytes;
}

}  // namespace numbrook
