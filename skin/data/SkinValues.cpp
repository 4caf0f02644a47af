/*
 * Converts between the value texts of the skin description and the typed values of the header.
 * Rectangles and points go through ParseFields, which keeps only the digits of each
 * comma-separated field and raises EConvertError on a wrong field count or a rejected number. Enum
 * words share one table per kind: FindWord maps a word to its index and WordOf maps a value back,
 * so reading and writing match for the tabled kinds. Alignment and stretch type are parsed by
 * direct compares whose fallbacks match their writers' fallback words.
 */
#include "skin/data/SkinValues.h"

#include <array>

namespace numbrook {

namespace {

// Splits at every ',' into exactly N fields of digits only.
template <std::size_t N>
std::array<int32_t, N> ParseFields(std::string_view text) {
  // Example: "-5, 10" as a point splits into "-5" and " 10", keeps "5" and "10", and gives {5,
  // 10}; "1,2,3" as a rectangle ends with field at 3, not 4, and raises.
  std::array<int32_t, N> out{};
  std::size_t field = 0;
  std::size_t pos = 0;
  while (true) {
    const std::size_t comma = text.find(',', pos);
    const std::string_view part =
        text.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos);
    // Checked before out[field] is written, so the fifth part of "1,2,3,4,5" raises instead of
    // indexing past the array.
    if (field >= N) skRaiseInvalidInteger("");  // more fields than the kind has
    std::string digits;
    for (char c : part) {
      if (c >= '0' && c <= '9') digits.push_back(c);
    }
    int32_t v;
    // Raises with the kept digits as the text when skTryStrToInt rejects them.
    if (!skTryStrToInt(digits, v)) skRaiseInvalidInteger(digits);
    out[field++] = v;
    if (comma == std::string_view::npos) break;
    pos = comma + 1;
  }
  if (field != N) skRaiseInvalidInteger("");
  return out;
}

// A negative value casts to a huge index and, like any value from N up, gets the fallback word.
template <typename E, std::size_t N>
const char* WordOf(const std::array<const char*, N>& words, E value, const char* fallback) {
  const auto i = static_cast<std::size_t>(value);
  return i < N ? words[i] : fallback;
}

// Exact, case-sensitive match; on no match value is left as the caller preset it, which is how
// each parser below chooses its default.
template <typename E, std::size_t N>
bool FindWord(const std::array<const char*, N>& words, std::string_view word, E& value) {
  for (std::size_t i = 0; i < N; ++i) {
    if (word == words[i]) {
      value = static_cast<E>(i);
      return true;
    }
  }
  return false;
}

// Each table is indexed by enum value, so its order must match the enum declaration in the header.
constexpr std::array<const char*, 3> kAlignments = {"tacenter", "taleftjustify", "tarightjustify"};
constexpr std::array<const char*, 7> kMorphKinds = {"mkdefault",   "mkgradient",   "mkleftgradient", "mkrightgradient",
                                                    "mkleftslide", "mkrightslide", "mkpush"};
constexpr std::array<const char*, 3> kStretchTypes = {"stfull", "sthorz", "stvert"};
constexpr std::array<const char*, 6> kInActiveEffects = {"iebrightness", "iedarkness",  "iegrayscale",
                                                         "ienoise",      "iesplitblur", "ieinvert"};
constexpr std::array<const char*, 7> kCommands = {"cmclose",   "cmmaximize", "cmminimize",      "cmsysmenu",
                                                  "cmdefault", "cmrollup",   "cmminimizetotray"};

}  // namespace

void skRaiseInvalidInteger(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

TRect skParseRect(std::string_view text) {
  const auto f = ParseFields<4>(text);
  return TRect{f[0], f[1], f[2], f[3]};
}

TPoint skParsePoint(std::string_view text) {
  const auto f = ParseFields<2>(text);
  return TPoint{f[0], f[1]};
}

TFontStyles skParseFontStyle(std::string_view text) {
  TFontStyles s;
  // Substring search: "fsbold,fsitalic" sets Bold and Italic in either order, and unknown words
  // are ignored.
  s.Bold = text.find("fsbold") != std::string_view::npos;
  s.Italic = text.find("fsitalic") != std::string_view::npos;
  s.Underline = text.find("fsunderline") != std::string_view::npos;
  s.StrikeOut = text.find("fsstrikeout") != std::string_view::npos;
  return s;
}

TAlignment skParseAlignment(std::string_view word) {
  if (word == "tacenter") return taCenter;
  if (word == "taleftjustify") return taLeftJustify;
  // Any other word, the empty one included, reads as taRightJustify, matching skAlignmentWord's
  // fallback.
  return taRightJustify;
}

TMorphKind skParseMorphKind(std::string_view word) {
  TMorphKind m = mkDefault;
  FindWord(kMorphKinds, word, m);
  return m;
}

TStretchType skParseStretchType(std::string_view word) {
  if (word == "stfull") return stFull;
  if (word == "stvert") return stVert;
  // Unknown words give stHorz, the same word skStretchTypeWord falls back to.
  return stHorz;
}

TInActiveEffect skParseInActiveEffect(std::string_view word) {
  TInActiveEffect e = ieGrayScale;
  FindWord(kInActiveEffects, word, e);
  return e;
}

TStdCommand skParseCommand(std::string_view word) {
  TStdCommand c = cmMinimizeToTray;
  FindWord(kCommands, word, c);
  return c;
}

std::string skRectText(const TRect& r) {
  return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
         std::to_string(r.Bottom);
}

std::string skPointText(const TPoint& p) { return std::to_string(p.X) + "," + std::to_string(p.Y); }

std::string skFontStyleText(const TFontStyles& s) {
  std::string out;
  // Writes the set in a fixed order joined by commas, so no styles gives an empty text, which
  // skParseFontStyle reads back as no styles.
  auto add = [&](bool on, const char* word) {
    if (!on) return;
    if (!out.empty()) out += ",";
    out += word;
  };
  add(s.Bold, "fsbold");
  add(s.Italic, "fsitalic");
  add(s.Underline, "fsunderline");
  add(s.StrikeOut, "fsstrikeout");
  return out;
}

const char* skAlignmentWord(TAlignment a) { return WordOf(kAlignments, a, "tarightjustify"); }
const char* skMorphKindWord(TMorphKind m) { return WordOf(kMorphKinds, m, "mkdefault"); }
const char* skStretchTypeWord(TStretchType s) { return WordOf(kStretchTypes, s, "sthorz"); }
const char* skInActiveEffectWord(TInActiveEffect e) { return WordOf(kInActiveEffects, e, "iegrayscale"); }
const char* skCommandWord(TStdCommand c) { return WordOf(kCommands, c, "cmminimizetotray"); }

void WriteRect(TskSkinIni& ini, std::string_view section, std::string_view key, const TRect& r) {
  ini.WriteString(section, key, skRectText(r));
}

void WritePoint(TskSkinIni& ini, std::string_view section, std::string_view key, const TPoint& p) {
  ini.WriteString(section, key, skPointText(p));
}

void WriteFlag(TskSkinIni& ini, std::string_view section, std::string_view key, bool f) {
  ini.WriteString(section, key, f ? "1" : "0");
}

}  // namespace numbrook
