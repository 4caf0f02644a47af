/*
 * Windows versions of the GBK conversions, built on code page 936 through WideCharToMultiByte and
 * MultiByteToWideChar. GbkToUtf8 converts one GBK unit at a time, so a bad byte or pair becomes a
 * single U+FFFD.
 */
#include "platform/GbkText.h"

#include "platform/Gbk_win.h"

namespace numbrook {
namespace {

const char kReplacement[] = "\xEF\xBF\xBD";

}  // namespace

bool CodePointToGbk(char32_t codePoint, std::string& out) {
  if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return false;
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
    return true;
  }
  wchar_t wide[2];
  int units = 1;
  if (codePoint >= 0x10000) {
    // A supplementary code point becomes a surrogate pair; for example, U+20000 gives 0xD840 and
    // 0xDC00.
    wide[0] = static_cast<wchar_t>(0xD800 + ((codePoint - 0x10000) >> 10));
    wide[1] = static_cast<wchar_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
    units = 2;
  } else {
    wide[0] = static_cast<wchar_t>(codePoint);
  }
  char buffer[8];
  BOOL usedDefault = FALSE;
  // No best-fit mapping: a character the code page lacks must fail, not turn
  // into a look-alike.
  const int length = WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, wide, units, buffer, sizeof buffer,
                                         nullptr, &usedDefault);
  // A fallback to the default character sets usedDefault, so an unmapped character also fails.
  if (length <= 0 || usedDefault) return false;
  out.append(buffer, length);
  return true;
}

std::string GbkToUtf8(const std::string& gbk) {
  std::string out;
  std::size_t pos = 0;
  while (pos < gbk.size()) {
    const auto byte = static_cast<unsigned char>(gbk[pos]);
    if (byte < 0x80) {
      out += static_cast<char>(byte);
      ++pos;
      continue;
    }
    const std::size_t length = GbkUnitLength(gbk, pos);
    wchar_t wide[4];
    const int count =
        MultiByteToWideChar(kGbkCodePage, MB_ERR_INVALID_CHARS, gbk.data() + pos, static_cast<int>(length), wide, 4);
    // Any result other than exactly one UTF-16 unit, such as a rejected pair or a lone surrogate
    // that AppendUtf8 refuses, is replaced by U+FFFD.
    if (count != 1 || !AppendUtf8(wide[0], out)) out += kReplacement;
    pos += length;
  }
  return out;
}

}  // namespace numbrook
