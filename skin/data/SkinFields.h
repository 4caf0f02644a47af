// One list of fields per data class drives loading, saving and dumping.
//
// A class names each field once, in the order its keys are read; the key is
// the field name in lower case unless given (one key is spelled differently
// from its field). Readers, writers and the dump tool are visitors.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "skin/data/SkinIni.h"
#include "skin/data/SkinValues.h"

namespace numbrook {

struct TskFieldName {
  TskFieldName(const char* name) : Name(name) {}  // NOLINT: implicit on purpose
  TskFieldName(const char* name, const char* key) : Name(name), Key(key) {}
  // The key as written by SaveToIni: lower case.
  std::string KeyText() const;
  // Keys match without regard to case, so the field name itself finds its key.
  std::string_view LookupKey() const { return Key ? std::string_view(Key) : std::string_view(Name); }
  const char* Name;
  const char* Key = nullptr;
};

// A font as the skin controls describe it: four keys, always read, written
// and dumped together; "Arial" of height 14 where the description has none.
struct TskFont {
  static constexpr const char* DefaultName = "Arial";
  static constexpr int32_t DefaultHeight = 14;
  std::string Name = DefaultName;
  int32_t Height = DefaultHeight;
  TFontStyles Style;
  TColor Color = 0;
};

// The field names of one font's four keys.
struct TskFontFieldNames {
  const char* Name;
  const char* Height;
  const char* Style;
  const char* Color;
};
inline constexpr TskFontFieldNames kFontFields = {"FontName", "FontHeight", "FontStyle", "FontColor"};

// A font the skin objects and records keep as four properties of their own.
struct TskFontFields {
  std::string& Name;
  int32_t& Height;
  TFontStyles& Style;
  TColor& Color;
};

// The field names of the four corner points that divide a picture into the
// parts a frame, window or control stretches.
struct TskCornerFieldNames {
  const char* LeftTop;
  const char* RightTop;
  const char* LeftBottom;
  const char* RightBottom;
};
inline constexpr TskCornerFieldNames kCornerFields = {"LeftTopPoint", "RightTopPoint", "LeftBottomPoint",
                                                      "RightBottomPoint"};

// How the parts between the corner points grow: a flag per side, then
// StretchEffect and StretchType. The controls list the sides left, top,
// right, bottom; the form and the popup and hint windows left, right, top,
// bottom.
struct TskStretchFields {
  bool& Left;
  bool& Top;
  bool& Right;
  bool& Bottom;
  bool& Effect;
  TStretchType& Type;
};
enum class TskSideOrder { LeftTopRightBottom, LeftRightTopBottom };

class TskFieldVisitor {
 public:
  virtual ~TskFieldVisitor() = default;
  // True when every field is wanted, not only those read from the description.
  virtual bool AllFields() const { return false; }
  virtual void String(TskFieldName f, std::string& v, const char* def = "") = 0;
  virtual void Integer(TskFieldName f, int32_t& v, int32_t def = 0) = 0;
  virtual void Color(TskFieldName f, TColor& v, TColor def = 0) = 0;
  virtual void PictureIndex(TskFieldName f, int32_t& v) = 0;  // default -1
  virtual void Flag(TskFieldName f, bool& v) = 0;
  virtual void Rect(TskFieldName f, TRect& v) = 0;
  virtual void Point(TskFieldName f, TPoint& v) = 0;
  virtual void FontStyle(TskFieldName f, TFontStyles& v) = 0;
  virtual void Alignment(TskFieldName f, TAlignment& v) = 0;
  virtual void MorphKind(TskFieldName f, TMorphKind& v) = 0;
  virtual void StretchType(TskFieldName f, TStretchType& v) = 0;
  virtual void InActiveEffect(TskFieldName f, TInActiveEffect& v) = 0;
  virtual void Command(TskFieldName f, TStdCommand& v) = 0;
  // The four fields of a font, in the order name, height, style, colour.
  void Font(const TskFontFieldNames& names, const TskFontFields& font);
  void Font(const TskFontFieldNames& names, TskFont& font) {
    Font(names, TskFontFields{font.Name, font.Height, font.Style, font.Color});
  }
  // The four corner points, in the order left-top, right-top, left-bottom,
  // right-bottom.
  void Corners(const TskCornerFieldNames& names, TPoint& leftTop, TPoint& rightTop, TPoint& leftBottom,
               TPoint& rightBottom);
  void Stretch(TskSideOrder order, const TskStretchFields& stretch);
  // An animation strip: AnimateSkinRect, FrameCount, AnimateInterval (25 by
  // default).
  void Animation(TRect& skinRect, int32_t& frameCount, int32_t& interval);
};

// Reads each field from one section with the readers of its kind.
class TskIniFieldReader : public TskFieldVisitor {
 public:
  TskIniFieldReader(const TskSkinIni& ini, std::string_view section) : FIni(ini), FSection(ini.SectionIndex(section)) {}
  void String(TskFieldName f, std::string& v, const char* def) override;
  void Integer(TskFieldName f, int32_t& v, int32_t def) override;
  void Color(TskFieldName f, TColor& v, TColor def) override;
  void PictureIndex(TskFieldName f, int32_t& v) override;
  void Flag(TskFieldName f, bool& v) override;
  void Rect(TskFieldName f, TRect& v) override;
  void Point(TskFieldName f, TPoint& v) override;
  void FontStyle(TskFieldName f, TFontStyles& v) override;
  void Alignment(TskFieldName f, TAlignment& v) override;
  void MorphKind(TskFieldName f, TMorphKind& v) override;
  void StretchType(TskFieldName f, TStretchType& v) override;
  void InActiveEffect(TskFieldName f, TInActiveEffect& v) override;
  void Command(TskFieldName f, TStdCommand& v) override;

 private:
  // The section is looked up once; nullptr for a missing key.
  const std::string* Find(const TskFieldName& f) const;
  const TskSkinIni& FIni;
  int64_t FSection;
};

// One key read by the rules of TskIniFieldReader; a missing key gives the
// kind's default.
TRect ReadRect(const TskSkinIni& ini, std::string_view section, std::string_view key);
TPoint ReadPoint(const TskSkinIni& ini, std::string_view section, std::string_view key);
bool ReadFlag(const TskSkinIni& ini, std::string_view section, std::string_view key);
TFontStyles ReadFontStyle(const TskSkinIni& ini, std::string_view section, std::string_view key);
TAlignment ReadAlignment(const TskSkinIni& ini, std::string_view section, std::string_view key);
TMorphKind ReadMorphKind(const TskSkinIni& ini, std::string_view section, std::string_view key);
TStretchType ReadStretchType(const TskSkinIni& ini, std::string_view section, std::string_view key);
TInActiveEffect ReadInActiveEffect(const TskSkinIni& ini, std::string_view section, std::string_view key);
TStdCommand ReadCommand(const TskSkinIni& ini, std::string_view section, std::string_view key);

// Writes each field into one section in the text form its reader takes back.
class TskIniFieldWriter : public TskFieldVisitor {
 public:
  TskIniFieldWriter(TskSkinIni& ini, std::string_view section) : FIni(ini), FSection(section) {}
  void String(TskFieldName f, std::string& v, const char* def) override;
  void Integer(TskFieldName f, int32_t& v, int32_t def) override;
  void Color(TskFieldName f, TColor& v, TColor def) override;
  void PictureIndex(TskFieldName f, int32_t& v) override;
  void Flag(TskFieldName f, bool& v) override;
  void Rect(TskFieldName f, TRect& v) override;
  void Point(TskFieldName f, TPoint& v) override;
  void FontStyle(TskFieldName f, TFontStyles& v) override;
  void Alignment(TskFieldName f, TAlignment& v) override;
  void MorphKind(TskFieldName f, TMorphKind& v) override;
  void StretchType(TskFieldName f, TStretchType& v) override;
  void InActiveEffect(TskFieldName f, TInActiveEffect& v) override;
  void Command(TskFieldName f, TStdCommand& v) override;

 private:
  TskSkinIni& FIni;
  std::string_view FSection;
};

// Hands every field to a callback as (field name, value text), values in the
// description's own notation: rectangles 'l,t,r,b', points 'x,y', flags 0/1,
// numbers in signed decimal, enumerations as their words.
class TskFieldTextVisitor : public TskFieldVisitor {
 public:
  bool AllFields() const override { return true; }
  virtual void Field(const char* name, const std::string& text) = 0;

  void String(TskFieldName f, std::string& v, const char* def) override;
  void Integer(TskFieldName f, int32_t& v, int32_t def) override;
  void Color(TskFieldName f, TColor& v, TColor def) override;
  void PictureIndex(TskFieldName f, int32_t& v) override;
  void Flag(TskFieldName f, bool& v) override;
  void Rect(TskFieldName f, TRect& v) override;
  void Point(TskFieldName f, TPoint& v) override;
  void FontStyle(TskFieldName f, TFontStyles& v) override;
  void Alignment(TskFieldName f, TAlignment& v) override;
  void MorphKind(TskFieldName f, TMorphKind& v) override;
  void StretchType(TskFieldName f, TStretchType& v) override;
  void InActiveEffect(TskFieldName f, TInActiveEffect& v) override;
  void Command(TskFieldName f, TStdCommand& v) override;
};

}  // namespace numbrook
