/*
 * Section records of the skin description: each Fields call lists the record's keys once against a
 * TskFieldVisitor, and LoadFromIni binds a TskIniFieldReader to the record's section name and runs
 * Fields with it, so reading follows that same key list. TskSkinColors also has Reset, which puts
 * every colour back to a system colour.
 */
#include "skin/data/SkinRecords.h"

namespace numbrook {

namespace {
// System colour indexes of the [SKINCOLORS] defaults.
constexpr int kBtnFace = 15, kBtnText = 18, kWindow = 5, kWindowText = 8, kHighlight = 13, kHighlightText = 14,
              kBtnHighlight = 20, kBtnShadow = 16;
}  // namespace

// The names and order here decide what the reader looks up in [POPUPWINDOW]; a member left out of
// this list is not loaded by LoadFromIni and keeps its header default.
void TskDataSkinPopupWindow::Fields(TskFieldVisitor& v) {
  v.PictureIndex("WindowPictureIndex", WindowPictureIndex);
  v.PictureIndex("MaskPictureIndex", MaskPictureIndex);
  v.Corners(kCornerFields, LeftTopPoint, RightTopPoint, LeftBottomPoint, RightBottomPoint);
  v.Rect("ItemsRect", ItemsRect);
  v.Color("ScrollMarkerColor", ScrollMarkerColor);
  v.Color("ScrollMarkerActiveColor", ScrollMarkerActiveColor);
  v.Stretch(TskSideOrder::LeftRightTopBottom,
            {LeftStretch, TopStretch, RightStretch, BottomStretch, StretchEffect, StretchType});
}

void TskDataSkinPopupWindow::LoadFromIni(const TskSkinIni& ini) {
  TskIniFieldReader reader(ini, "POPUPWINDOW");
  Fields(reader);
}

void TskDataSkinHintWindow::Fields(TskFieldVisitor& v) {
  v.PictureIndex("WindowPictureIndex", WindowPictureIndex);
  v.PictureIndex("MaskPictureIndex", MaskPictureIndex);
  v.Corners(kCornerFields, LeftTopPoint, RightTopPoint, LeftBottomPoint, RightBottomPoint);
  v.Rect("ClientRect", ClientRect);
  v.Font(kFontFields, {FontName, FontHeight, FontStyle, FontColor});
  v.Stretch(TskSideOrder::LeftRightTopBottom,
            {LeftStretch, TopStretch, RightStretch, BottomStretch, StretchEffect, StretchType});
}

void TskDataSkinHintWindow::LoadFromIni(const TskSkinIni& ini) {
  TskIniFieldReader reader(ini, "HINTWINDOW");
  Fields(reader);
}

// Uses the same index constants that Fields passes as per-key defaults, so the two stay in step
// only if both are changed together.
void TskSkinColors::Reset() {
  cBtnFace = skSystemColor(kBtnFace);
  cBtnText = skSystemColor(kBtnText);
  cWindow = skSystemColor(kWindow);
  cWindowText = skSystemColor(kWindowText);
  cHighLight = skSystemColor(kHighlight);
  cHighLightText = skSystemColor(kHighlightText);
  cBtnHighLight = skSystemColor(kBtnHighlight);
  cBtnShadow = skSystemColor(kBtnShadow);
}

// Each key is paired with the colour Reset assigns to it, e.g. cBtnFace with skSystemColor(15),
// which is 0xFF00000F.
void TskSkinColors::Fields(TskFieldVisitor& v) {
  v.Color("cBtnFace", cBtnFace, skSystemColor(kBtnFace));
  v.Color("cBtnText", cBtnText, skSystemColor(kBtnText));
  v.Color("cWindow", cWindow, skSystemColor(kWindow));
  v.Color("cWindowText", cWindowText, skSystemColor(kWindowText));
  v.Color("cHighLight", cHighLight, skSystemColor(kHighlight));
  v.Color("cHighLightText", cHighLightText, skSystemColor(kHighlightText));
  v.Color("cBtnHighLight", cBtnHighLight, skSystemColor(kBtnHighlight));
  v.Color("cBtnShadow", cBtnShadow, skSystemColor(kBtnShadow));
}

void TskSkinColors::LoadFromIni(const TskSkinIni& ini) {
  TskIniFieldReader reader(ini, "SKINCOLORS");
  Fields(reader);
}

}  // namespace numbrook
