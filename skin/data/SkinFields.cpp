/*
 * Turns the per-class field lists into reading and writing of one skin description section. The
 * grouped fields (font, corners, stretch, animation) expand into single-field calls in a fixed key
 * order, which is also the order every visitor sees. The reader finds its section once, looks each
 * key up in lower case and falls back to a per-kind default when the key is missing. The
 * single-key helpers build such a reader for one key, and the writer stores each field under its
 * lower-case key in the text form the reader parses.
 */
#include "skin/data/SkinFields.h"

namespace numbrook {

namespace {

// ASCII lower case by table: every object reads some fifty keys, and a
// comparison per byte is what sanitizer builds pay most for.
struct LowerTable {
  // Built at compile time: only 'A'..'Z' change, so bytes above 127 keep their value and no locale
  // is consulted.
  char map[256];
  constexpr LowerTable() : map() {
    for (int c = 0; c < 256; ++c) map[c] = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
};
constexpr LowerTable kLower;

// The cast matters where char is signed: a byte such as 0xC4 would otherwise index the table with
// a negative number.
char AsciiLower(char c) { return kLower.map[static_cast<unsigned char>(c)]; }

}  // namespace

std::string TskFieldName::KeyText() const {
  // An explicit key is returned as spelled, not lowered; without one, "FontName" becomes
  // "fontname".
  if (Key) return Key;
  std::string key(Name);
  for (char& c : key) c = AsciiLower(c);
  return key;
}

// Name and height carry the TskFont defaults, so a missing key reads as "Arial" of height 14;
// colour falls back to 0.
void TskFieldVisitor::Font(const TskFontFieldNames& names, const TskFontFields& font) {
  String(names.Name, font.Name, TskFont::DefaultName);
  Integer(names.Height, font.Height, TskFont::DefaultHeight);
  FontStyle(names.Style, font.Style);
  Color(names.Color, font.Color);
}

void TskFieldVisitor::Corners(const TskCornerFieldNames& names, TPoint& leftTop, TPoint& rightTop, TPoint& leftBottom,
                              TPoint& rightBottom) {
  Point(names.LeftTop, leftTop);
  Point(names.RightTop, rightTop);
  Point(names.LeftBottom, leftBottom);
  Point(names.RightBottom, rightBottom);
}

// Only the middle two flags swap with the order; LeftStretch comes first and BottomStretch,
// StretchEffect and StretchType always follow in the same places.
void TskFieldVisitor::Stretch(TskSideOrder order, const TskStretchFields& s) {
  Flag("LeftStretch", s.Left);
  if (order == TskSideOrder::LeftTopRightBottom) {
    Flag("TopStretch", s.Top);
    Flag("RightStretch", s.Right);
  } else {
    Flag("RightStretch", s.Right);
    Flag("TopStretch", s.Top);
  }
  Flag("BottomStretch", s.Bottom);
  Flag("StretchEffect", s.Effect);
  StretchType("StretchType", s.Type);
}

void TskFieldVisitor::Animation(TRect& skinRect, int32_t& frameCount, int32_t& interval) {
  Rect("AnimateSkinRect", skinRect);
  Integer("FrameCount", frameCount);
  // A missing interval reads as 25, while a missing frame count reads as 0 and a missing rectangle
  // as all zeros.
  Integer("AnimateInterval", interval, 25);
}

// --- reading ---
// Each section is looked up once for all its keys.

const std::string* TskIniFieldReader::Find(const TskFieldName& f) const {
  // A negative index means the section was not found, so every field of this reader takes its
  // default.
  if (FSection < 0) return nullptr;
  // Descriptions spell keys in lower case; asking in lower case lets the
  // comparison take its exact fast path.
  const std::string_view name = f.LookupKey();
  char lower[64];
  // A name longer than the buffer is passed as spelled; since keys match without regard to case it
  // is still found, only without the fast path.
  if (name.size() > sizeof lower) return FIni.FindValueAt(FSection, name);
  for (std::size_t i = 0; i < name.size(); ++i) lower[i] = AsciiLower(name[i]);
  // The view points into the local buffer, which lives only for this call; the returned pointer is
  // into the description, not into it.
  return FIni.FindValueAt(FSection, std::string_view(lower, name.size()));
}

void TskIniFieldReader::String(TskFieldName f, std::string& v, const char* def) {
  const std::string* p = Find(f);
  // Only a missing key gives the default: a key present with an empty value leaves the string
  // empty.
  v = p ? *p : std::string(def);
}
void TskIniFieldReader::Integer(TskFieldName f, int32_t& v, int32_t def) {
  const std::string* p = Find(f);
  // A value that does not parse also gives the default, so "abc" under a key with default 25 reads
  // as 25.
  if (!p || !skTryStrToInt(*p, v)) v = def;
}
void TskIniFieldReader::Color(TskFieldName f, TColor& v, TColor def) { Integer(f, v, def); }
void TskIniFieldReader::PictureIndex(TskFieldName f, int32_t& v) { Integer(f, v, -1); }
void TskIniFieldReader::Flag(TskFieldName f, bool& v) {
  int32_t n = 0;
  // Exactly 1 is true; "2", "-1", text that does not parse and a missing key all give false.
  Integer(f, n, 0);
  v = n == 1;
}
void TskIniFieldReader::Rect(TskFieldName f, TRect& v) {
  const std::string* p = Find(f);
  v = p ? skParseRect(*p) : TRect{};
}
void TskIniFieldReader::Point(TskFieldName f, TPoint& v) {
  const std::string* p = Find(f);
  v = p ? skParsePoint(*p) : TPoint{};
}
void TskIniFieldReader::FontStyle(TskFieldName f, TFontStyles& v) {
  const std::string* p = Find(f);
  v = p ? skParseFontStyle(*p) : TFontStyles{};
}
void TskIniFieldReader::Alignment(TskFieldName f, TAlignment& v) {
  const std::string* p = Find(f);
  // These defaults apply only to a missing key; a present word is left to the parse function of
  // its kind.
  v = p ? skParseAlignment(*p) : taCenter;
}
void TskIniFieldReader::MorphKind(TskFieldName f, TMorphKind& v) {
  const std::string* p = Find(f);
  v = p ? skParseMorphKind(*p) : mkDefault;
}
void TskIniFieldReader::StretchType(TskFieldName f, TStretchType& v) {
  const std::string* p = Find(f);
  v = p ? skParseStretchType(*p) : stFull;
}
void TskIniFieldReader::InActiveEffect(TskFieldName f, TInActiveEffect& v) {
  const std::string* p = Find(f);
  v = p ? skParseInActiveEffect(*p) : ieBrightness;
}
void TskIniFieldReader::Command(TskFieldName f, TStdCommand& v) {
  const std::string* p = Find(f);
  v = p ? skParseCommand(*p) : cmDefault;
}

namespace {
// A single key goes through the section reader too, so both follow one set of rules.
template <typename T, void (TskIniFieldReader::*Read)(TskFieldName, T&)>
T ReadOne(const TskSkinIni& ini, std::string_view section, std::string_view key) {
  // The key is copied because TskFieldName keeps a C string, and a string_view need not end in a
  // terminator.
  const std::string name(key);
  T value{};
  // Each call finds the section again; reading many keys of one section is cheaper with one
  // reader.
  TskIniFieldReader reader(ini, section);
  (reader.*Read)(name.c_str(), value);
  return value;
}
}  // namespace

TRect ReadRect(const TskSkinIni& ini, std::string_view section, std::string_view key) {
  return ReadOne<TRect, &TskIniFieldReader::Rect>(ini, section, key);
}
TPoint ReadPoint(const TskSkinIni& ini, std::string_view section, std::string_view key) {
  return ReadOne<TPoint, &TskIniFieldReader::Point>(ini, section, key);
}
bool ReadFlag(const TskSkinIni& ini, std::string_view section, std::string_view key) {
  return ReadOne<bool, &TskIniFieldReader::Flag>(ini, section, key);
}
TFontStyles ReadFontStyle(const TskSkinIni& ini, std::string_view section, std::string_view key) {
  return ReadOne<TFontStyles, &TskIniFieldReader::FontStyle>(ini, section, key);
}
TAlignment ReadAlignment(const TskSkinIni& ini, std::string_view section, std::string_view key) {
  return ReadOne<TAlignment, &TskIniFieldReader::Alignment>(ini, section, key);
}
TMorphKind ReadMorphKind(const TskSkinIni& ini, std::string_view section, std::string_view key) {
  return ReadOne<TMorphKind, &TskIniFieldReader::MorphKind>(ini, section, key);
}
TStretchType ReadStretchType(const TskSkinIni& ini, std::string_view section, std::string_view key) {
  return ReadOne<TStretchType, &TskIniFieldReader::StretchType>(ini, section, key);
}
TInActiveEffect ReadInActiveEffect(const TskSkinIni& ini, std::string_view section, std::string_view key) {
  return ReadOne<TInActiveEffect, &TskIniFieldReader::InActiveEffect>(ini, section, key);
}
TStdCommand ReadCommand(const TskSkinIni& ini, std::string_view section, std::string_view key) {
  return ReadOne<TStdCommand, &TskIniFieldReader::Command>(ini, section, key);
}

// --- writing ---

void TskIniFieldWriter::String(TskFieldName f, std::string& v, const char*) {
  // Every field is written, even one equal to its default, and always under the lower-case key.
  FIni.WriteString(FSection, f.KeyText(), v);
}
void TskIniFieldWriter::Integer(TskFieldName f, int32_t& v, int32_t) { FIni.WriteInteger(FSection, f.KeyText(), v); }
void TskIniFieldWriter::Color(TskFieldName f, TColor& v, TColor) { FIni.WriteInteger(FSection, f.KeyText(), v); }
void TskIniFieldWriter::PictureIndex(TskFieldName f, int32_t& v) { FIni.WriteInteger(FSection, f.KeyText(), v); }
void TskIniFieldWriter::Flag(TskFieldName f, bool& v) { WriteFlag(FIni, FSection, f.KeyText(), v); }
void TskIniFieldWriter::Rect(TskFieldName f, TRect& v) { WriteRect(FIni, FSection, f.KeyText(), v); }
void TskIniFieldWriter::Point(TskFieldName f, TPoint& v) { WritePoint(FIni, FSection, f.KeyText(), v); }
void TskIniFieldWriter::FontStyle(TskFieldName f, TFontStyles& v) {
  // Enumerations and font styles are written as their words, the text the matching skParse
  // function reads back.
  FIni.WriteString(FSection, f.KeyText(), skFontStyleText(v));
}
void TskIniFieldWriter::Alignment(TskFieldName f, TAlignment& v) {
  FIni.WriteString(FSection, f.KeyText(), skAlignmentWord(v));
}
void TskIniFieldWriter::MorphKind(TskFieldName f, TMorphKind& v) {
  FIni.WriteString(FSection, f.KeyText(), skMorphKindWord(v));
}
void TskIniFieldWriter::StretchType(TskFieldName f, TStretchType& v) {
  FIni.WriteString(FSection, f.KeyText(), skStretchTypeWord(v));
}
void TskIniFieldWriter::InActiveEffect(TskFieldName f, TInActiveEffect& v) {
  FIni.WriteString(FSection, f.KeyText(), skInActiveEffectWord(v));
}
void TskIniFieldWriter::Command(TskFieldName f, TStdCommand& v) {
  FIni.WriteString(FSection, f.KeyText(), skCommandWord(v));
}

}  // namespace numbrook
