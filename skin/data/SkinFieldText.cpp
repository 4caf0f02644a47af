// The field texts of the dump tool, apart from the loader so that a program
// that only loads skins does not carry them.
#include "skin/data/SkinFields.h"

namespace numbrook {

// The default is ignored here: the dump shows whatever value the field now holds, read or
// defaulted, and a string goes out as it stands, unquoted.
void TskFieldTextVisitor::String(TskFieldName f, std::string& v, const char*) { Field(f.Name, v); }
void TskFieldTextVisitor::Integer(TskFieldName f, int32_t& v, int32_t) { Field(f.Name, std::to_string(v)); }
// A colour is dumped as its plain decimal number, the same integer the writer stores, so the dump
// matches the description's notation.
void TskFieldTextVisitor::Color(TskFieldName f, TColor& v, TColor) { Field(f.Name, std::to_string(v)); }
void TskFieldTextVisitor::PictureIndex(TskFieldName f, int32_t& v) { Field(f.Name, std::to_string(v)); }
// Only true becomes "1"; the reader turns back to true only on exactly 1, so this text reads back
// to the same flag.
void TskFieldTextVisitor::Flag(TskFieldName f, bool& v) { Field(f.Name, v ? "1" : "0"); }
void TskFieldTextVisitor::Rect(TskFieldName f, TRect& v) { Field(f.Name, skRectText(v)); }
void TskFieldTextVisitor::Point(TskFieldName f, TPoint& v) { Field(f.Name, skPointText(v)); }
void TskFieldTextVisitor::FontStyle(TskFieldName f, TFontStyles& v) { Field(f.Name, skFontStyleText(v)); }
void TskFieldTextVisitor::Alignment(TskFieldName f, TAlignment& v) { Field(f.Name, skAlignmentWord(v)); }
void TskFieldTextVisitor::MorphKind(TskFieldName f, TMorphKind& v) { Field(f.Name, skMorphKindWord(v)); }
void TskFieldTextVisitor::StretchType(TskFieldName f, TStretchType& v) { Field(f.Name, skStretchTypeWord(v)); }
void TskFieldTextVisitor::InActiveEffect(TskFieldName f, TInActiveEffect& v) { Field(f.Name, skInActiveEffectWord(v)); }
void TskFieldTextVisitor::Command(TskFieldName f, TStdCommand& v) { Field(f.Name, skCommandWord(v)); }

}  // namespace numbrook
