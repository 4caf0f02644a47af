#pragma once
// The calculator's text is GBK (code page 936) whatever the system's ANSI
// code page is; the windows, the registry and the dialogs get UTF-16 through
// the W functions. These convert explicitly, never through CP_ACP.
#include "platform/Windows_win.h"

#include <cstddef>
#include <string>

#include "platform/Pad.h"

namespace numbrook {

constexpr UINT kGbkCodePage = 936;

std::wstring GbkToWide(const std::string& text);
// Every UTF-16 unit becomes exactly one GBK character (one or two bytes):
// characters GBK lacks, surrogate halves included, become '?'.
std::string WideToGbk(const wchar_t* text, std::size_t length);
inline std::string WideToGbk(const std::wstring& text) { return WideToGbk(text.data(), text.size()); }

// UTF-8, as the kept pad's file holds it; lone surrogates become U+FFFD.
std::wstring Utf8ToWide(const std::string& text);
std::string WideToUtf8(const std::wstring& text);

// A colour value as GDI takes it: system colours (0xFF0000nn) resolved,
// the flag byte of any other value dropped.
COLORREF ColorToRgb(Color color);

// The pad's font as GDI takes it; the face name is cut to LOGFONT's 31 characters.
LOGFONTW ToLogFont(const PadFont& font);

}  // namespace numbrook
