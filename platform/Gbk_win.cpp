/*
 * Converts between GBK or UTF-8 bytes and the UTF-16 the W functions take, and turns the pad's
 * colour and font into GDI values. ToWide and FromWide both ask the system for the output size
 * first, then convert into a buffer of exactly that size. Empty input, input too long for an int
 * count, or a failed sizing call each give an empty result.
 */
#include "platform/Gbk_win.h"

#include <algorithm>
#include <climits>
#include <cwchar>

namespace numbrook {
namespace {

bool IsSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDFFF; }

std::wstring ToWide(UINT codePage, const std::string& text) {
  if (text.empty() || text.size() > INT_MAX) return {};
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), size, &wide[0], length);
  return wide;
}

std::string FromWide(UINT codePage, const wchar_t* text, std::size_t length) {
  if (length == 0 || length > INT_MAX / 2) return {};
  const int size = static_cast<int>(length);
  const int bytes = WideCharToMultiByte(codePage, 0, text, size, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return {};
  std::string out(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(codePage, 0, text, size, &out[0], bytes, nullptr, nullptr);
  return out;
}

}  // namespace

std::wstring GbkToWide(const std::string& text) { return ToWide(kGbkCodePage, text); }

std::wstring Utf8ToWide(const std::string& text) { return ToWide(CP_UTF8, text); }

std::string WideToUtf8(const std::wstring& text) { return FromWide(CP_UTF8, text.data(), text.size()); }

std::string WideToGbk(const wchar_t* text, std::size_t length) {
  if (length == 0 || length > INT_MAX / 2) return {};
  // Code page 936 has nothing beyond the BMP; converters differ in whether a
  // surrogate pair gives one '?' or two, so both halves are made '?' first and
  // byte positions stay computable per UTF-16 unit.
  std::wstring sane;
  for (std::size_t i = 0; i < length; ++i) {
    if (IsSurrogate(text[i])) {
      sane.assign(text, length);
      for (wchar_t& c : sane)
        if (IsSurrogate(c)) c = L'?';
      text = sane.data();
      break;
    }
  }
  return FromWide(kGbkCodePage, text, length);
}

COLORREF ColorToRgb(Color color) {
  // A value with the top bit set is read as a system colour index in its low byte, so 0x80000005
  // reads GetSysColor(5). Any other value keeps only its low 24 bits.
  if (color & 0x80000000u) return GetSysColor(static_cast<int>(color & 0xFF));
  return color & 0x00FFFFFF;
}

LOGFONTW ToLogFont(const PadFont& font) {
  LOGFONTW log{};
  log.lfHeight = font.height;
  // Bold is the only style kept as a weight; without it the weight is FW_NORMAL.
  log.lfWeight = (font.style & fsBold) ? FW_BOLD : FW_NORMAL;
  log.lfItalic = (font.style & fsItalic) ? TRUE : FALSE;
  log.lfUnderline = (font.style & fsUnderline) ? TRUE : FALSE;
  log.lfStrikeOut = (font.style & fsStrikeOut) ? TRUE : FALSE;
  log.lfCharSet = static_cast<BYTE>(font.charset);
  log.lfOutPrecision = OUT_DEFAULT_PRECIS;
  log.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  log.lfQuality = DEFAULT_QUALITY;
  log.lfPitchAndFamily = DEFAULT_PITCH;
  const std::wstring name = GbkToWide(font.name);
  // A face name of 40 characters keeps its first 31, which leaves room for the terminator.
  const std::size_t n = std::min<std::size_t>(name.size(), LF_FACESIZE - 1);
  std::wmemcpy(log.lfFaceName, name.data(), n);
  log.lfFaceName[n] = L'\0';
  return log;
}

}  // namespace numbrook
