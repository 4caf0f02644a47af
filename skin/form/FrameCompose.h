#pragma once
// The pixels of one frame paint, composed off-screen: the four bands with the
// caption objects drawn into them and the inactive effect applied; the
// built-in frame when there is no skin; and the tiles of the client
// background. The Windows layer only blits the results.
#include <vector>

#include "skin/form/ActiveObjects.h"
#include "skin/form/FrameStrips.h"

namespace numbrook {

struct FrameLook {
  bool autoRenderingInactiveImage = false;
  TInActiveEffect inactiveEffect = ieGrayScale;
};

// Bands of a skinned frame for the geometry's window size. `active` chooses
// between the main and the inactive picture (when there is one) and decides
// whether the inactive effect is applied.
FrameStrips ComposeFrame(const FramePictures& pictures, const FrameSkin& skin, const FrameGeometry& g,
                         SkinObjectList& objects, bool active, const FrameLook& look);

constexpr int kDefaultCaptionHeight = 22;  // the built-in frame's caption band
constexpr int kDefaultButtonSize = 16;

// The built-in frame's caption bitmap ((W - 6) x caption height) with lines,
// text and buttons; `captionArea` is in window coordinates.
PixelBuffer ComposeDefaultCaption(int width, const TRect& captionArea, SkinObjectList& buttons,
                                  const ObjectPaintState& state, const CaptionFont& font, TColor textColor);
// The built-in frame as four bands (top: caption height + 3, the others 3):
// the caption bitmap at (3, 3) inside three one-pixel bevels.
FrameStrips ComposeDefaultFrame(int width, int height, const PixelBuffer& caption, const ColorResolver& colors);

// Where the client-background tile (a piece of the frame picture) goes: each
// rectangle receives the whole tile, scaled to it.
std::vector<TRect> ClientBackgroundTiles(int tileWidth, int tileHeight, int clientWidth, int clientHeight,
                                         bool stretchEffect, TStretchType stretchType);

}  // namespace numbrook
