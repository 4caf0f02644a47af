/*
 * Builds a frame's four pixel bands (top, left, right, bottom) for drawing. ComposeFrame cuts the
 * bands from the skin picture and lets each visible object draw itself into the top or bottom
 * band. For the built-in frame, ComposeDefaultCaption draws the caption strip first, and
 * ComposeDefaultFrame then copies it into the top band and adds three bevel rings.
 * ClientBackgroundTiles lists the rectangles that a client-area background picture is repeated
 * over.
 */
#include "skin/form/FrameCompose.h"

#include <algorithm>

#include "skin/data/EffectBmp.h"
#include "skin/form/PixelOps.h"

namespace numbrook {
namespace {

void SetPixel(PixelBuffer& b, int x, int y, TColor c) { FillPixels(b, {x, y, x + 1, y + 1}, c); }

// A window pixel of the built-in frame, routed to the band that holds it.
struct DefaultBands {
  // Bands: top holds rows 0 to top-1 at full width, bottom holds the last three rows, and left and
  // right each hold three columns of the rows in between. Put drops any pixel outside all four
  // bands.
  FrameStrips& s;
  int w, h, top;
  void Put(int x, int y, TColor c) {
    if (y < top)
      SetPixel(s.top, x, y, c);
    else if (y >= h - 3)
      SetPixel(s.bottom, x, y - (h - 3), c);
    else if (x < 3)
      SetPixel(s.left, x, y - top, c);
    else if (x >= w - 3)
      SetPixel(s.right, x - (w - 3), y - top, c);
  }
  // One bevel ring inset by `i`: light colour on the top row and left
  // column, dark colour on the right column and bottom row (corners dark).
  void Ring(int i, TColor light, TColor dark) {
    // Example with w = 10: r = 9, so the top row is light for x = 0 to 8 and the right column x =
    // 9 is dark. The top-right and bottom-left corners therefore come out dark, and the top-left
    // corner stays light.
    const int l = i, t = i, r = w - 1 - i, b = h - 1 - i;
    for (int x = l; x < r; ++x) Put(x, t, light);
    for (int y = t; y < b; ++y) Put(l, y, light);
    for (int y = t; y <= b; ++y) Put(r, y, dark);
    for (int x = l; x <= r; ++x) Put(x, b, dark);
  }
};

}  // namespace

FrameStrips ComposeFrame(const FramePictures& pictures, const FrameSkin& skin, const FrameGeometry& g,
                         SkinObjectList& objects, bool active, const FrameLook& look) {
  // The inactive picture is used only when the frame is inactive and the skin has one.
  const PixelBuffer& picture =
      !active && !pictures.inactivePicture.Empty() ? pictures.inactivePicture : pictures.picture;
  FrameStrips strips = BuildFrameStrips(picture, skin, g);
  const TRect& cr = g.FrameClientRect;
  for (auto& o : objects) {
    if (!o->Visible) continue;
    // An object reaching below the client top is drawn into the bottom band, whose pixel (0, 0) is
    // window point (0, cr.Bottom).
    if (o->ObjectRect.Bottom > cr.Top)
      o->Draw(strips.bottom, {0, cr.Bottom}, false);
    else
      o->Draw(strips.top, {0, 0}, false);
  }
  // The effect runs after the objects are drawn, so the objects are dimmed along with the frame.
  if (!active && look.autoRenderingInactiveImage) {
    for (PixelBuffer* band : {&strips.top, &strips.left, &strips.right, &strips.bottom}) {
      TskEffectBmp e(std::move(*band));
      e.ApplyInactiveEffect(static_cast<TskInactiveEffect>(look.inactiveEffect));
      *band = std::move(e.Pixels());
    }
  }
  return strips;
}

PixelBuffer ComposeDefaultCaption(int width, const TRect& area, SkinObjectList& buttons, const ObjectPaintState& state,
                                  const CaptionFont& font, TColor textColor) {
  const int ch = kDefaultCaptionHeight;
  // The strip is six pixels narrower than the window, leaving the three-pixel border on each side.
  PixelBuffer cap(width - 6, ch);
  if (cap.Empty()) return cap;
  const TColor face = state.colors(skSystemColor(kColorBtnFace));
  FillPixels(cap, {0, 0, cap.Width, cap.Height}, face);
  if (ch - 4 > 1) {
    // Rows 2 to ch-4 alternate highlight and shadow. The -3 turns window x into strip x.
    for (int y = 2; y <= ch - 4; ++y) {
      const TColor c = state.colors(skSystemColor((y - 2) % 2 == 0 ? kColorBtnHighlight : kColorBtnShadow));
      FillPixels(cap, {area.Left + 2 - 3, y, area.Right - 6 - 3, y + 1}, c);
    }
  }
  if (state.text && !state.caption.empty()) {
    CaptionTextPainter& painter = *state.text;
    painter.SetFont(font);
    const std::u16string text = FitCaptionText(state.caption, area.Width(),
                                               [&painter](const std::u16string& t) { return painter.Measure(t).X; });
    const TPoint size = painter.Measure(text);
    // Centres the text, widened by 5, in the area. Example: area 3..103 and text 40 wide gives x =
    // 0 + 50 - 22 = 28.
    const int x = area.Left - 3 + area.Width() / 2 - (size.X + 5) / 2;
    const int y = ch / 2 - size.Y / 2;
    // Clears a two-pixel margin back to the face colour so the stripes stop short of the text.
    FillPixels(cap, {x - 2, y - 2, x + size.X + 2, y + size.Y + 2}, face);
    painter.Draw(cap, x, y, text, state.colors(textColor));
  }
  for (auto& b : buttons)
    if (b->Visible) b->Draw(cap, {3, 3}, true);
  return cap;
}

FrameStrips ComposeDefaultFrame(int width, int height, const PixelBuffer& caption, const ColorResolver& colors) {
  FrameStrips s;
  // The top band is the caption height plus the three-pixel border.
  const int top = kDefaultCaptionHeight + 3;
  if (width <= 0 || height <= 0) return s;
  s.top = PixelBuffer(width, std::min(top, height));
  s.bottom = PixelBuffer(width, height > top ? std::min(3, height - top) : 0);
  s.left = PixelBuffer(3, height - top - 3);
  s.right = PixelBuffer(3, height - top - 3);
  // The caption sits inside the border at (3, 3), the same offset the buttons drew with.
  CopyPixels(caption, {0, 0, caption.Width, caption.Height}, s.top, 3, 3);
  DefaultBands bands{s, width, height, top};
  bands.Ring(0, colors(skSystemColor(kColor3DLight)), colors(skSystemColor(kColor3DDarkShadow)));
  bands.Ring(1, colors(skSystemColor(kColorBtnHighlight)), colors(skSystemColor(kColorBtnShadow)));
  bands.Ring(2, colors(skSystemColor(kColorBtnFace)), colors(skSystemColor(kColorBtnFace)));
  return s;
}

// Every count runs to n / size inclusive, so the last tile can overrun the client. Example: tw =
// 30 and cw = 100 gives four columns, the last spanning 90 to 120.
std::vector<TRect> ClientBackgroundTiles(int tw, int th, int cw, int ch, bool stretchEffect, TStretchType type) {
  std::vector<TRect> out;
  if (tw <= 0 || th <= 0 || cw <= 0 || ch <= 0) return out;
  if (stretchEffect) {
    if (type == stFull) {
      out.push_back({0, 0, cw, ch});
    } else if (type == stHorz) {
      for (int i = 0; i <= cw / tw; ++i) out.push_back({i * tw, 0, (i + 1) * tw, ch});
    } else {
      for (int i = 0; i <= ch / th; ++i) out.push_back({0, i * th, cw, (i + 1) * th});
    }
    return out;
  }
  for (int row = 0; row <= ch / th; ++row)
    for (int col = 0; col <= cw / tw; ++col) out.push_back({col * tw, row * th, (col + 1) * tw, (row + 1) * th});
  return out;
}

}  // namespace numbrook
