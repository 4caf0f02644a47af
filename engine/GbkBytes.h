#pragma once
// GBK byte classes as the edit control sees them: the capture keeps a
// double-byte character whole, and the pad counts it as one caret step.

namespace numbrook {

// A GBK double-byte character is a lead byte 0x81..0xFE followed by a trail
// byte 0x40..0xFE other than 0x7F; every other byte stands alone (0x80 is the
// single-byte euro sign of code page 936).
inline bool IsGbkLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }
inline bool IsGbkTrailByte(unsigned char byte) { return byte >= 0x40 && byte <= 0xFE && byte != 0x7F; }

}  // namespace numbrook
