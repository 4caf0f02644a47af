/*
 * Builds popup-menu pictures by reusing the frame code: the items rect serves as both client and
 * mask rect, so the frame band and mask builders give the background and the window region. Menu
 * items are resized in three parts, and each is drawn as an animation frame, a morph between the
 * normal and active looks, or a single look. DrawTransparent blits with the source's bottom-left
 * pixel as the colour key.
 */
#include "skin/form/MenuCompose.h"

#include <algorithm>
#include <cstring>

#include "skin/form/FrameCompose.h"
#include "skin/form/FrameStrips.h"
#include "skin/form/MenuLayout.h"
#include "skin/form/PixelOps.h"

namespace numbrook {

FrameSkin PopupFrameSkin(const TskDataSkinPopupWindow& p, int pw, int ph) {
  FrameSkin s;
  s.pictureWidth = pw;
  s.pictureHeight = ph;
  s.leftTop = p.LeftTopPoint;
  s.rightTop = p.RightTopPoint;
  s.leftBottom = p.LeftBottomPoint;
  s.rightBottom = p.RightBottomPoint;
  // Because the items rect is both client and mask rect, the bands are the picture around it; no
  // caption, buttons or hit-test points are set.
  s.clientRect = p.ItemsRect;
  s.maskRectArea = p.ItemsRect;
  s.topStretch = p.TopStretch;
  s.bottomStretch = p.BottomStretch;
  s.leftStretch = p.LeftStretch;
  s.rightStretch = p.RightStretch;
  return s;
}

PixelBuffer ComposePopupBackground(const PixelBuffer& picture, const TskDataSkinPopupWindow& popup, int width,
                                   int height) {
  PixelBuffer out(width, height);
  // An empty size or an empty picture returns the buffer uncomposed.
  if (out.Empty() || picture.Empty()) return out;
  const FrameSkin skin = PopupFrameSkin(popup, picture.Width, picture.Height);
  const FrameGeometry g = ComputeFrameGeometry(skin, width, height);
  const FrameStrips bands = BuildFrameStrips(picture, skin, g);
  // The middle: the picture's items area, stretched or tiled like the frame's
  // client background, cut to the middle before the bands go round it.
  const TRect& to = g.FrameClientRect;
  // The tiles are drawn into a buffer the size of the middle so that none spills into the bands,
  // which are then laid over the edges.
  PixelBuffer middle(to.Width(), to.Height());
  for (const TRect& tile : ClientBackgroundTiles(popup.ItemsRect.Width(), popup.ItemsRect.Height(), middle.Width,
                                                 middle.Height, popup.StretchEffect, popup.StretchType))
    StretchPixels(picture, popup.ItemsRect, middle, tile);
  CopyPixels(middle, {0, 0, middle.Width, middle.Height}, out, to.Left, to.Top);
  const int T = skin.TopBand();
  CopyPixels(bands.top, {0, 0, bands.top.Width, bands.top.Height}, out, 0, 0);
  // The bottom and right bands are placed back from the window's far edges by the skin's band
  // sizes, and the side bands start below the top band.
  CopyPixels(bands.bottom, {0, 0, bands.bottom.Width, bands.bottom.Height}, out, 0, height - skin.BottomBand());
  CopyPixels(bands.left, {0, 0, bands.left.Width, bands.left.Height}, out, 0, T);
  CopyPixels(bands.right, {0, 0, bands.right.Width, bands.right.Height}, out, width - skin.RightBand(), T);
  return out;
}

std::vector<TRect> PopupRegionRects(const PixelBuffer& mask, const TskDataSkinPopupWindow& popup, int pw, int ph,
                                    int width, int height) {
  // No mask gives no rectangles.
  if (mask.Empty()) return {};
  const FrameSkin skin = PopupFrameSkin(popup, pw, ph);
  return WindowRegionRects(mask, skin, ComputeFrameGeometry(skin, width, height));
}

PixelBuffer ComposeItemImage(const PixelBuffer& picture, const TRect& from, int width, int height, int leftEnd,
                             int rightEnd, bool stretch) {
  PixelBuffer row = ResizeThreePart(picture, from, width, leftEnd, rightEnd, stretch, false);
  // A row that is already the asked height is returned as it is; otherwise the three-part row is
  // stretched to that height.
  if (row.Empty() || row.Height == height) return row;
  PixelBuffer out(width, height);
  StretchPixels(row, {0, 0, row.Width, row.Height}, out, {0, 0, width, height});
  return out;
}

namespace {

PixelBuffer NormalLook(const PixelBuffer& picture, const TskDataSkinMenuItem& d, int w, int h,
                       const MenuItemLook& look) {
  // A transparent inactive item shows the inactive background cut at the item's origin instead of
  // the skin picture.
  if (d.InActiveTransparent && look.inactiveBackground) {
    PixelBuffer out(w, h);
    CopyPixels(*look.inactiveBackground,
               {look.itemOrigin.X, look.itemOrigin.Y, look.itemOrigin.X + w, look.itemOrigin.Y + h}, out, 0, 0);
    return out;
  }
  return ComposeItemImage(picture, d.SkinRect, w, h, d.ItemLeftOffset, d.ItemRightOffset, d.InActiveStretchEffect);
}

PixelBuffer ActiveLook(const PixelBuffer& picture, const TskDataSkinMenuItem& d, int w, int h) {
  return ComposeItemImage(picture, d.ActiveSkinRect, w, h, d.ItemLeftOffset, d.ItemRightOffset, d.StretchEffect);
}

}  // namespace

PixelBuffer ComposeMenuItem(const PixelBuffer& picture, const TskDataSkinMenuItem& d, int w, int h,
                            const MenuItemLook& look, bool effects) {
  // The order is: an animation frame, when effects are on and a rectangle comes back; then a morph
  // strictly between 0 and 1; then the plain active or normal look. A morph of 0 or 1 therefore
  // lands on the plain look.
  const TRect frame = effects && !d.AnimateSkinRect.IsEmpty()
                          ? AnimationFrameRect(d.AnimateSkinRect, d.SkinRect, d.FrameCount, look.frame)
                          : TRect{};
  if (!frame.IsEmpty())
    return ComposeItemImage(picture, frame, w, h, d.ItemLeftOffset, d.ItemRightOffset, d.StretchEffect);
  if (effects && d.Morphing && look.morph > 0 && look.morph < 1) {
    TskEffectBmp normal(NormalLook(picture, d, w, h, look));
    const TskEffectBmp active(ActiveLook(picture, d, w, h));
    normal.Morph(d.MorphKind, active, look.morph);
    return normal.Pixels();
  }
  return look.active ? ActiveLook(picture, d, w, h) : NormalLook(picture, d, w, h, look);
}

PixelBuffer ComposeMenuDivider(const PixelBuffer& picture, const TskDataSkinMenuItem& d, int w) {
  return ResizeThreePart(picture, d.DividerRect, w, d.DividerLeftOffset, d.DividerRightOffset, d.DividerStretchEffect,
                         false);
}

void DrawTransparent(const PixelBuffer& src, const TRect& from, PixelBuffer& dst, int x, int y) {
  // The source rectangle is clipped to the source picture, and destination pixels are clipped one
  // by one.
  const int l = std::max(0, from.Left), t = std::max(0, from.Top);
  const int r = std::min(src.Width, from.Right), b = std::min(src.Height, from.Bottom);
  if (l >= r || t >= b) return;
  // The colour key is the clipped area's bottom-left pixel; source pixels equal to it in all three
  // bytes are skipped.
  const std::uint8_t* key = src.At(l, b - 1);
  for (int sy = t; sy < b; ++sy) {
    const int dy = y + sy - from.Top;
    if (dy < 0 || dy >= dst.Height) continue;
    for (int sx = l; sx < r; ++sx) {
      // Offsets are measured from the unclipped rectangle, so clipping keeps the alignment: with
      // from.Left -2, source column 0 lands at x + 2.
      const int dx = x + sx - from.Left;
      if (dx < 0 || dx >= dst.Width) continue;
      const std::uint8_t* p = src.At(sx, sy);
      if (std::memcmp(p, key, 3) != 0) std::memcpy(dst.At(dx, dy), p, 3);
    }
  }
}

}  // namespace numbrook
