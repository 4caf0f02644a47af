#include "skin/data/SkinFields.h"

namespace numbrook {

std::string TskFieldName::KeyText() const {
  if (Key) return Key;
  std::string key(Name);
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

// --- reading ---

void TskIniFieldReader::String(TskFieldName f, std::string& v, const char* def) {
  v = FIni.ReadString(FSection, f.KeyText(), def);
}
void TskIniFieldReader::Integer(TskFieldName f, int32_t& v, int32_t def) {
  v = FIni.ReadInteger(FSection, f.KeyText(), def);
}
void TskIniFieldReader::Color(TskFieldName f, TColor& v, TColor def) {
  v = FIni.ReadInteger(FSection, f.KeyText(), def);
}
void TskIniFieldReader::PictureIndex(TskFieldName f, int32_t& v) {
  v = FIni.ReadInteger(FSection, f.KeyText(), -1);
}
void TskIniFieldReader::Flag(TskFieldName f, bool& v) { v = ReadFlag(FIni, FSection, f.KeyText()); }
void TskIniFieldReader::Rect(TskFieldName f, TRect& v) { v = ReadRect(FIni, FSection, f.KeyText()); }
void TskIniFieldReader::Point(TskFieldName f, TPoint& v) { v = ReadPoint(FIni, FSection, f.KeyText()); }
void TskIniFieldReader::FontStyle(TskFieldName f, TFontStyles& v) {
  v = ReadFontStyle(FIni, FSection, f.KeyText());
}
void TskIniFieldReader::Alignment(TskFieldName f, TAlignment& v) {
  v = ReadAlignment(FIni, FSection, f.KeyText());
}
void TskIniFieldReader::MorphKind(TskFieldName f, TMorphKind& v) {
  v = ReadMorphKind(FIni, FSection, f.KeyText());
}
void TskIniFieldReader::StretchType(TskFieldName f, TStretchType& v) {
  v = ReadStretchType(FIni, FSection, f.KeyText());
}
void TskIniFieldReader::InActiveEffect(TskFieldName f, TInActiveEffect& v) {
  v = ReadInActiveEffect(FIni, FSection, f.KeyText());
}
void TskIniFieldReader::Command(TskFieldName f, TStdCommand& v) { v = ReadCommand(FIni, FSection, f.KeyText()); }

// --- writing ---

void TskIniFieldWriter::String(TskFieldName f, std::string& v, const char*) {
  FIni.WriteString(FSection, f.KeyText(), v);
}
void TskIniFieldWriter::Integer(TskFieldName f, int32_t& v, int32_t) { FIni.WriteInteger(FSection, f.KeyText(), v); }
void TskIniFieldWriter::Color(TskFieldName f, TColor& v, TColor) { FIni.WriteInteger(FSection, f.KeyText(), v); }
void TskIniFieldWriter::PictureIndex(TskFieldName f, int32_t& v) { FIni.WriteInteger(FSection, f.KeyText(), v); }
void TskIniFieldWriter::Flag(TskFieldName f, bool& v) { WriteFlag(FIni, FSection, f.KeyText(), v); }
void TskIniFieldWriter::Rect(TskFieldName f, TRect& v) { WriteRect(FIni, FSection, f.KeyText(), v); }
void TskIniFieldWriter::Point(TskFieldName f, TPoint& v) { WritePoint(FIni, FSection, f.KeyText(), v); }
void TskIniFieldWriter::FontStyle(TskFieldName f, TFontStyles& v) {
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

// --- text ---

void TskFieldTextVisitor::String(TskFieldName f, std::string& v, const char*) { Field(f.Name, v); }
void TskFieldTextVisitor::Integer(TskFieldName f, int32_t& v, int32_t) { Field(f.Name, std::to_string(v)); }
void TskFieldTextVisitor::Color(TskFieldName f, TColor& v, TColor) { Field(f.Name, std::to_string(v)); }
void TskFieldTextVisitor::PictureIndex(TskFieldName f, int32_t& v) { Field(f.Name, std::to_string(v)); }
void TskFieldTextVisitor::Flag(TskFieldName f, bool& v) { Field(f.Name, v ? "1" : "0"); }
void TskFieldTextVisitor::Rect(TskFieldName f, TRect& v) { Field(f.Name, skRectText(v)); }
void TskFieldTextVisitor::Point(TskFieldName f, TPoint& v) { Field(f.Name, skPointText(v)); }
void TskFieldTextVisitor::FontStyle(TskFieldName f, TFontStyles& v) { Field(f.Name, skFontStyleText(v)); }
void TskFieldTextVisitor::Alignment(TskFieldName f, TAlignment& v) { Field(f.Name, skAlignmentWord(v)); }
void TskFieldTextVisitor::MorphKind(TskFieldName f, TMorphKind& v) { Field(f.Name, skMorphKindWord(v)); }
void TskFieldTextVisitor::StretchType(TskFieldName f, TStretchType& v) { Field(f.Name, skStretchTypeWord(v)); }
void TskFieldTextVisitor::InActiveEffect(TskFieldName f, TInActiveEffect& v) {
  Field(f.Name, skInActiveEffectWord(v));
}
void TskFieldTextVisitor::Command(TskFieldName f, TStdCommand& v) { Field(f.Name, skCommandWord(v)); }

}  // namespace numbrook
