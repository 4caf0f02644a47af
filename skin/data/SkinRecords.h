// The section records of a loaded skin: [POPUPWINDOW], [HINTWINDOW] and
// [SKINCOLORS]. They have readers only.
#pragma once

#include <cstdint>
#include <string>

#include "skin/data/SkinFields.h"
#include "skin/data/SkinIni.h"
#include "skin/data/SkinValues.h"

namespace numbrook {

// The window of a skinned pop-up menu.
class TskDataSkinPopupWindow {
 public:
  void LoadFromIni(const TskSkinIni& ini);
  void Fields(TskFieldVisitor& v);

  int32_t WindowPictureIndex = -1;
  int32_t MaskPictureIndex = -1;
  TPoint LeftTopPoint;
  TPoint RightTopPoint;
  TPoint LeftBottomPoint;
  TPoint RightBottomPoint;
  TRect ItemsRect;
  TColor ScrollMarkerColor = 0;
  TColor ScrollMarkerActiveColor = 0;
  bool TopStretch = false;
  bool LeftStretch = false;
  bool RightStretch = false;
  bool BottomStretch = false;
  bool StretchEffect = false;
  TStretchType StretchType = stFull;
};

// The skinned hint window.
class TskDataSkinHintWindow {
 public:
  void LoadFromIni(const TskSkinIni& ini);
  void Fields(TskFieldVisitor& v);

  int32_t WindowPictureIndex = -1;
  int32_t MaskPictureIndex = -1;
  TPoint LeftTopPoint;
  TPoint RightTopPoint;
  TPoint LeftBottomPoint;
  TPoint RightBottomPoint;
  TRect ClientRect;
  std::string FontName = "Arial";
  TFontStyles FontStyle;
  int32_t FontHeight = 12;  // the description's default is 14
  TColor FontColor = 0;
  bool TopStretch = false;
  bool LeftStretch = false;
  bool RightStretch = false;
  bool BottomStretch = false;
  bool StretchEffect = false;
  TStretchType StretchType = stFull;
};

// Colours that skinned controls use in place of the system colours.
class TskSkinColors {
 public:
  // Back to the system colours ([SKINCOLORS] defaults).
  void Reset();
  void LoadFromIni(const TskSkinIni& ini);
  void Fields(TskFieldVisitor& v);

  TColor cBtnFace = 0;
  TColor cBtnText = 0;
  TColor cWindow = 0;
  TColor cWindowText = 0;
  TColor cHighLight = 0;
  TColor cHighLightText = 0;
  TColor cBtnHighLight = 0;
  TColor cBtnShadow = 0;
};

}  // namespace numbrook
