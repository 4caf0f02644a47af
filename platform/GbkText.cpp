/*
 * Platform-neutral text helpers: splitting GBK text into units, encoding and strictly decoding
 * UTF-8, and converting UTF-8 to GBK. Utf8Sequence is the single decoder behind both IsStrictUtf8
 * and DecodeUtf8. Utf8ToGbk decodes with DecodeUtf8, then hands each non-ASCII code point to the
 * platform's CodePointToGbk.
 */
#include "platform/GbkText.h"

namespace numbrook {
namespace {

// The length (1 to 4) of the strict UTF-8 sequence at `p`, of which
// `available` bytes are there, with its code point; 0 when none starts there
// (a stray or missing continuation byte, an overlong form, a surrogate, a
// value past U+10FFFF).
std::size_t Utf8Sequence(const unsigned char* p, std::size_t available, char32_t& cp) {
  const unsigned char lead = p[0];
  std::size_t length;
  char32_t minimum;
  if (lead < 0x80) {
    length = 1, cp = lead, minimum = 0;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, cp = lead & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the input is rejected rather than read past the end.
  if (length > available) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((p[k] & 0xC0) != 0x80) return 0;
    // Accumulates six bits per continuation byte. For example, C3 A9 gives 0x03, then (0x03 << 6)
    // | 0x29 = 0xE9.
    cp = (cp << 6) | (p[k] & 0x3F);
  }
  // An overlong C0 80 decodes to 0, which is below the two-byte minimum of 0x80, so it is
  // rejected.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

std::size_t GbkUnitLength(const std::string& text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  if (pos + 1 < text.size()) {
    const auto first = static_cast<unsigned char>(text[pos]);
    const auto second = static_cast<unsigned char>(text[pos + 1]);
    // CR LF is treated as one unit, like a two-byte character.
    if (first == '\r' && second == '\n') return 2;
    if (IsGbkLeadByte(first) && IsGbkTrailByte(second)) return 2;
  }
  // A lone lead byte, including one at the end of the text, counts as a single unit.
  return 1;
}

bool AppendUtf8(char32_t cp, std::string& out) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    // Example: U+00E9 gives 0xC0 | 0x03 = C3 and 0x80 | 0x29 = A9.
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

bool IsStrictUtf8(const std::string& bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  char32_t cp;
  for (std::size_t i = 0; i < n;) {
    // ASCII bytes skip the full decoder, which keeps the check cheap on long texts.
    if (p[i] < 0x80) {
      ++i;
      continue;
    }
    const std::size_t length = Utf8Sequence(p + i, n - i, cp);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

bool DecodeUtf8(const std::string& utf8, std::u32string& out, std::size_t& badOffset) {
  out.clear();
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const std::size_t n = utf8.size();
  for (std::size_t i = 0; i < n;) {
    char32_t cp;
    const std::size_t length = Utf8Sequence(p + i, n - i, cp);
    if (length == 0) {
      // out keeps the code points decoded before the bad sequence.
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
  // On any failure here or below, out keeps its previous contents; it is assigned only after every
  // character has converted.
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
