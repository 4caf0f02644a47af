#pragma once
// Code page 936 (GBK) text helpers for the in-memory pad, its key scripts and the
// native tools: byte classes as the edit control sees them, and conversions
// between GBK and Unicode. The conversions use iconv natively and the code
// page functions of the system on Windows.
#include <cstddef>
#include <string>

#include "engine/GbkBytes.h"

namespace numbrook {

// Length of the character that starts at `pos` (CR LF counts as one unit):
// 2 for CR LF and for a lead byte with a trail byte behind it, else 1; 0 at
// or past the end.
std::size_t GbkUnitLength(const std::string& text, std::size_t pos);

// Appends the UTF-8 form of `codePoint`; false for surrogates and values
// past U+10FFFF.
bool AppendUtf8(std::u32string::value_type codePoint, std::string& out);

// Strict UTF-8: no overlong forms, surrogates or values past U+10FFFF.
// The check works in place, for texts of many megabytes; the decoding, on
// failure, returns false and sets `badOffset` to the byte offset of the
// first bad sequence.
bool IsStrictUtf8(const std::string& bytes);
bool DecodeUtf8(const std::string& utf8, std::u32string& out, std::size_t& badOffset);

// The GBK bytes of one Unicode character; false when code page 936 has none.
bool CodePointToGbk(char32_t codePoint, std::string& out);

// Whole-text conversion; false when a character is not valid UTF-8 or has
// no GBK form.
bool Utf8ToGbk(const std::string& utf8, std::string& out);

// Lossy decoding for display: every byte or byte pair that is no GBK
// character becomes U+FFFD, so any pad content can be printed.
std::string GbkToUtf8(const std::string& gbk);

}  // namespace numbrook
