#pragma once
// Placement of the caption and caption buttons on the frame for a window
// size: objects drawn as part of the frame picture move with its corners;
// buttons with their own pictures are laid out along the button row.
#include <vector>

#include "skin/form/FrameGeometry.h"

namespace numbrook {

enum class FrameObjectKind { Caption, StdButton, Button, Animate, User };

// What layout and hit testing need to know of one active skin object.
struct FrameObjectBox {
  FrameObjectKind kind = FrameObjectKind::User;
  TStdCommand command = cmDefault;
  bool skinRectInAPicture = false;
  bool visible = true;
  TRect skinRect;
  TRect objectRect;
};

TRect AnchorSkinRect(const TRect& s, const FrameSkin& skin, const FrameGeometry& g);

// `smallIcon` is the system's small-icon size, used for a system-menu
// button when the form's icon is shown in its place.
void LayoutSkinObjects(std::vector<FrameObjectBox>& objects, const FrameSkin& skin, const FrameGeometry& g,
                       bool showIcon, TPoint smallIcon);

// The built-in frame (no skin): square buttons of `buttonSize` along the top
// right, the system-menu button at the left; returns the caption area.
TRect LayoutDefaultButtons(std::vector<FrameObjectBox>& buttons, int width, int buttonSize, int defaultCaptionHeight,
                           bool showIcon, TPoint smallIcon);

}  // namespace numbrook
