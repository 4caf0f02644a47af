#pragma once
// Which part of the skinned frame is under a point (window coordinates),
// answered with the system's hit-test codes; and the frame's size limits.
#include <vector>

#include "skin/form/FrameStrips.h"
#include "skin/form/ObjectLayout.h"

namespace numbrook {

enum HitCode : int {
  kHtClient = 1,
  kHtCaption = 2,
  kHtLeft = 10,
  kHtRight = 11,
  kHtTop = 12,
  kHtTopLeft = 13,
  kHtTopRight = 14,
  kHtBottom = 15,
  kHtBottomLeft = 16,
  kHtBottomRight = 17,
  kHtObject = 19  // a frame area the system must leave alone
};

struct FrameState {
  bool rolledUp = false, minimized = false, maximized = false;
  bool resizable = true;  // AlwaysResize, or a sizeable border style
  bool inSizeMove = false;
  int hotObject = -1;  // index into the objects, -1 for none
};

// `maskStrips` is null when the skin has no mask (rectangular window).
int HitTestFrame(TPoint p, const FrameSkin& skin, const FrameGeometry& g, int borderWidth,
                 const std::vector<FrameObjectBox>& objects, const FrameStrips* maskStrips, const FrameState& state);

// No skin: a 2-pixel border, the built-in caption area and client area.
int HitTestDefaultFrame(TPoint p, int width, int height, const TRect& captionArea, int defaultCaptionHeight,
                        const FrameState& state);

struct SizeLimitInputs {
  bool skinLoaded = false;
  int pictureWidth = 0, pictureHeight = 0, clientRectHeight = 0;
  int formMinWidth = 0;             // [FORMINFO] formminwidth
  int minWidth = 0, minHeight = 0;  // the component's MinWidth / MinHeight
  int defaultCaptionHeight = 0;
  bool rolledUp = false, minimized = false;
};
int MinFrameWidth(const SizeLimitInputs& in);
int MinFrameHeight(const SizeLimitInputs& in);

}  // namespace numbrook
