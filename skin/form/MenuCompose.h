#pragma once
// The pixels of a skinned menu level, composed off-screen: the window
// background from the popup picture (built like the frame: four bands around
// the items area, which is filled from the picture's own items area), the
// window's shape from the mask picture, and the item images (normal, active,
// animation frame, morph between the two). Text and marks are the Windows
// layer's.
#include <vector>

#include "skin/data/EffectBmp.h"
#include "skin/data/PixelBuffer.h"
#include "skin/data/SkinObjects.h"
#include "skin/data/SkinRecords.h"
#include "skin/form/FrameGeometry.h"

namespace numbrook {

// The popup record as frame metrics: the items area plays the client area.
FrameSkin PopupFrameSkin(const TskDataSkinPopupWindow& popup, int pictureWidth, int pictureHeight);

// The whole window background for width x height.
PixelBuffer ComposePopupBackground(const PixelBuffer& picture, const TskDataSkinPopupWindow& popup, int width,
                                   int height);
// The window's shape cut from the mask picture (pure black is inside).
std::vector<TRect> PopupRegionRects(const PixelBuffer& mask, const TskDataSkinPopupWindow& popup, int pictureWidth,
                                    int pictureHeight, int width, int height);

// An item image `from` of `picture` brought to width x height, keeping
// `leftEnd` and `rightEnd` columns and stretching (or repeating) the middle;
// rows are stretched to the height.
PixelBuffer ComposeItemImage(const PixelBuffer& picture, const TRect& from, int width, int height, int leftEnd,
                             int rightEnd, bool stretch);

// What one skinned item looks like for its state.
struct MenuItemLook {
  bool active = false;    // highlighted or its submenu open
  double morph = 0;       // 0 normal .. 1 active; blended strictly between
  bool morphing = false;  // the object morphs and skin effects are on
  TMorphKind morphKind = mkDefault;
  int frame = 0;                                    // animation frame, 0 = none
  const PixelBuffer* inactiveBackground = nullptr;  // InActiveTransparent: the window behind the item
  TPoint itemOrigin;                                // the item's place in that background
};
// The background of a non-separator item, width x height.
PixelBuffer ComposeMenuItem(const PixelBuffer& picture, const TskDataSkinMenuItem& data, int width, int height,
                            const MenuItemLook& look, bool effectsEnabled);
// A separator: the divider image stretched to the width keeping its offsets.
PixelBuffer ComposeMenuDivider(const PixelBuffer& picture, const TskDataSkinMenuItem& data, int width);

// Copies `from` of `src` to (x, y) of `dst`, leaving out the pixels of the
// colour of its bottom-left pixel (the transparent colour of skin images).
void DrawTransparent(const PixelBuffer& src, const TRect& from, PixelBuffer& dst, int x, int y);

}  // namespace numbrook
