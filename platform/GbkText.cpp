#include "platform/GbkText.h"

namespace numbrook {

std::size_t GbkUnitLength(const std::string& text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  if (pos + 1 < text.size()) {
    const auto first = static_cast<unsigned char>(text[pos]);
    const auto second = static_cast<unsigned char>(text[pos + 1]);
    if (first == '\r' && second == '\n') return 2;
    if (IsGbkLeadByte(first) && IsGbkTrailByte(second)) return 2;
  }
  return 1;
}

bool AppendUtf8(char32_t cp, std::string& out) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return true;
}

bool DecodeUtf8(const std::string& utf8, std::u32string& out, std::size_t& badOffset) {
  out.clear();
  std::size_t i = 0;
  const std::size_t n = utf8.size();
  while (i < n) {
    const auto b0 = static_cast<unsigned char>(utf8[i]);
    std::size_t length;
    char32_t cp;
    char32_t minimum;
    if (b0 < 0x80) {
      length = 1, cp = b0, minimum = 0;
    } else if ((b0 & 0xE0) == 0xC0) {
      length = 2, cp = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
      length = 3, cp = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
      length = 4, cp = b0 & 0x07, minimum = 0x10000;
    } else {
      badOffset = i;
      return false;
    }
    if (length > n - i) {
      badOffset = i;
      return false;
    }
    for (std::size_t k = 1; k < length; ++k) {
      const auto b = static_cast<unsigned char>(utf8[i + k]);
      if ((b & 0xC0) != 0x80) {
        badOffset = i;
        return false;
      }
      cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      badOffset = i;
      return false;
    }
    out += cp;
    i += length;
  }
  return true;
}

bool Utf8ToGbk(const std::string& utf8, std::string& out) {
  // ASCII is the same in both.
  bool ascii = true;
  for (char c : utf8) ascii &= static_cast<unsigned char>(c) < 0x80;
  if (ascii) {
    out = utf8;
    return true;
  }
  std::u32string codePoints;
  std::size_t bad = 0;
  if (!DecodeUtf8(utf8, codePoints, bad)) return false;
  std::string result;
  for (char32_t cp : codePoints) {
    if (cp < 0x80) {
      result += static_cast<char>(cp);
    } else if (!CodePointToGbk(cp, result)) {
      return false;
    }
  }
  out = std::move(result);
  return true;
}

}  // namespace numbrook
