// Typed values of the skin description and their readers and writers.
//
// Rectangles and points are written 'l,t,r,b' and 'x,y'. Each field keeps only
// its digits (so coordinates are never negative); a field without a digit or a
// wrong number of fields stops the load with EConvertError. Every other kind
// falls back to its default or to the fallback word of its kind.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "skin/data/SkinIni.h"

namespace numbrook {

// Right and bottom are exclusive.
struct TRect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  int32_t Width() const { return Right - Left; }
  int32_t Height() const { return Bottom - Top; }
  // Zero or negative width or height.
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  bool operator==(const TRect& o) const {
    return Left == o.Left && Top == o.Top && Right == o.Right && Bottom == o.Bottom;
  }
  bool operator!=(const TRect& o) const { return !(*this == o); }
};

struct TPoint {
  int32_t X = 0, Y = 0;
  bool operator==(const TPoint& o) const { return X == o.X && Y == o.Y; }
  bool operator!=(const TPoint& o) const { return !(*this == o); }
};

// 0x00BBGGRR, or 0xFF0000nn for system colour nn.
using TColor = int32_t;
constexpr TColor skSystemColor(int index) { return static_cast<TColor>(0xFF000000u | static_cast<uint32_t>(index)); }

struct TFontStyles {
  bool Bold = false, Italic = false, Underline = false, StrikeOut = false;
  bool operator==(const TFontStyles& o) const {
    return Bold == o.Bold && Italic == o.Italic && Underline == o.Underline && StrikeOut == o.StrikeOut;
  }
  bool operator!=(const TFontStyles& o) const { return !(*this == o); }
};

enum TAlignment : int32_t { taCenter, taLeftJustify, taRightJustify };
enum TMorphKind : int32_t { mkDefault, mkGradient, mkLeftGradient, mkRightGradient, mkLeftSlide, mkRightSlide, mkPush };
enum TStretchType : int32_t { stFull, stHorz, stVert };
enum TInActiveEffect : int32_t { ieBrightness, ieDarkness, ieGrayScale, ieNoise, ieSplitBlur, ieInvert };
enum TStdCommand : int32_t { cmClose, cmMaximize, cmMinimize, cmSysMenu, cmDefault, cmRollUp, cmMinimizeToTray };

// The platform's integer-conversion error.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// "'%s' is not a valid integer value"
[[noreturn]] void skRaiseInvalidInteger(std::string_view text);

// Parsers of the value texts (exposed for tests and tools).
TRect skParseRect(std::string_view text);    // throws EConvertError
TPoint skParsePoint(std::string_view text);  // throws EConvertError
TFontStyles skParseFontStyle(std::string_view text);
TAlignment skParseAlignment(std::string_view word);
TMorphKind skParseMorphKind(std::string_view word);
TStretchType skParseStretchType(std::string_view word);
TInActiveEffect skParseInActiveEffect(std::string_view word);
TStdCommand skParseCommand(std::string_view word);

// Value texts as SaveToIni writes them.
std::string skRectText(const TRect& r);
std::string skPointText(const TPoint& p);
std::string skFontStyleText(const TFontStyles& s);
const char* skAlignmentWord(TAlignment a);
const char* skMorphKindWord(TMorphKind m);
const char* skStretchTypeWord(TStretchType s);
const char* skInActiveEffectWord(TInActiveEffect e);
const char* skCommandWord(TStdCommand c);

void WriteRect(TskSkinIni& ini, std::string_view section, std::string_view key, const TRect& r);
void WritePoint(TskSkinIni& ini, std::string_view section, std::string_view key, const TPoint& p);
void WriteFlag(TskSkinIni& ini, std::string_view section, std::string_view key, bool f);

}  // namespace numbrook
