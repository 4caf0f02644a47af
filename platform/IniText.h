#pragma once
// The portable mode's ini file as text: the one section, integers as the
// registry holds them, and text quoted where the system's profile functions
// would change it on the way back. Pure text work; the file itself is read
// and written by IniStore_win.
#include <cstdint>
#include <string>

namespace numbrook {

// The section that holds every setting.
constexpr const wchar_t* kIniSection = L"Numbrook";

// Decimal, signed or up to 2^32 - 1 (read back as the 32 bits it stands
// for); anything else, spaces and a "+" included, is no integer.
bool ParseIniInteger(const std::wstring& text, std::int32_t& value);
// Decimal, "-" before a negative value.
std::wstring IniIntegerText(std::int32_t value);
// Reading drops the spaces around a value and one pair of quotes: a text
// that starts or ends so is stored inside double quotes and reads back whole.
std::wstring IniQuoted(const std::wstring& text);

// The bytes that add the section's header to the file, which the profile
// functions never write for an empty section: an empty file gets a UTF-16
// byte-order mark and the header in UTF-16; any other gets it on a line of
// its own, in UTF-16 when its first two bytes are that mark, else one byte
// per character.
std::string IniSectionHeader(bool emptyFile, const std::string& firstBytes);

}  // namespace numbrook
