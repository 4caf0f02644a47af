/*
 * Places frame objects for the current window size. Objects drawn as part of the frame picture are
 * anchored by AnchorSkinRect to the picture's corner regions, so they move or stretch as the
 * window grows. Buttons with their own pictures are then laid out in a row, the fixed commands
 * first and custom buttons after, along the buttons rect or, without one, the caption rect, from
 * the right or the left; the caption is trimmed to leave room. LayoutDefaultButtons does the same
 * for the unskinned frame with square buttons. Both write objectRect of the objects passed in.
 */
#include "skin/form/ObjectLayout.h"

namespace numbrook {
namespace {

TRect Offset(TRect r, int dx, int dy) {
  r.Left += dx;
  r.Right += dx;
  r.Top += dy;
  r.Bottom += dy;
  return r;
}

// Placed in this order from the row's outer edge inward, by both layouts.
constexpr TStdCommand kRowOrder[] = {cmClose, cmMaximize, cmMinimize, cmRollUp, cmMinimizeToTray};

bool IsPictureButton(const FrameObjectBox& o) {
  // Only visible StdButton and Animate objects with their own picture join the row.
  return o.visible && o.skinRectInAPicture &&
         (o.kind == FrameObjectKind::StdButton || o.kind == FrameObjectKind::Animate);
}

FrameObjectBox* FirstButton(std::vector<FrameObjectBox>& objects, TStdCommand command) {
  // Only the first object of a command is returned, so a later one with that command is not placed
  // by the row.
  for (FrameObjectBox& o : objects)
    if (IsPictureButton(o) && o.command == command) return &o;
  return nullptr;
}

FrameObjectBox* FirstCaption(std::vector<FrameObjectBox>& objects) {
  for (FrameObjectBox& o : objects)
    if (o.kind == FrameObjectKind::Caption) return &o;
  return nullptr;
}

TPoint ButtonSize(const FrameObjectBox& o, bool showIcon, TPoint smallIcon) {
  // With the icon shown, the system-menu button takes the small-icon size instead of its
  // picture's.
  if (showIcon && o.kind == FrameObjectKind::StdButton && o.command == cmSysMenu) return smallIcon;
  return {o.skinRect.Width(), o.skinRect.Height()};
}

// The row's buttons in their order: the fixed commands, then custom ones.
std::vector<FrameObjectBox*> RowButtons(std::vector<FrameObjectBox>& objects) {
  std::vector<FrameObjectBox*> row;
  for (TStdCommand c : kRowOrder)
    if (FrameObjectBox* b = FirstButton(objects, c)) row.push_back(b);
  for (FrameObjectBox& o : objects)
    if (IsPictureButton(o) && o.command == cmDefault) row.push_back(&o);
  return row;
}

}  // namespace

TRect AnchorSkinRect(const TRect& s, const FrameSkin& skin, const FrameGeometry& g) {
  // dx and dy are how much the window exceeds the picture: picture 200 wide, window 300, a rect
  // inside the right-top corner moves 100 right, one spanning left-top to right-top grows 100
  // wider.
  const int dx = g.width - skin.pictureWidth, dy = g.height - skin.pictureHeight;
  const TRect lt{0, 0, skin.leftTop.X, skin.leftTop.Y};
  const TRect rt{skin.rightTop.X, 0, skin.pictureWidth, skin.rightTop.Y};
  const TRect lb{0, skin.leftBottom.Y, skin.leftBottom.X, skin.pictureHeight};
  const TRect rb{skin.rightBottom.X, skin.rightBottom.Y, skin.pictureWidth, skin.pictureHeight};
  // Each test looks only at the rect's top-left and bottom-right corners; a rect fitting no case
  // keeps picture coordinates.
  auto whole = [&](const TRect& a) { return InRect(a, {s.Left, s.Top}) && InRect(a, {s.Right, s.Bottom}); };
  auto from = [&](const TRect& a) { return InRect(a, {s.Left, s.Top}); };
  auto to = [&](const TRect& a) { return InRect(a, {s.Right, s.Bottom}); };
  TRect r = s;
  if (whole(lt)) return r;
  if (whole(rt)) return Offset(r, dx, 0);
  if (whole(lb)) return Offset(r, 0, dy);
  if (whole(rb)) return Offset(r, dx, dy);
  if (from(lt) && to(rb)) {
    r.Right += dx;
    r.Bottom += dy;
    return r;
  }
  if (from(lt) && to(rt)) {
    r.Right += dx;
    return r;
  }
  if (from(lb) && to(rb)) {
    r.Right += dx;
    return Offset(r, 0, dy);
  }
  if (from(lt) && to(lb)) {
    r.Bottom += dy;
    return r;
  }
  if (from(rt) && to(rb)) {
    r = Offset(r, dx, 0);
    r.Bottom += dy;
    return r;
  }
  return r;
}

void LayoutSkinObjects(std::vector<FrameObjectBox>& objects, const FrameSkin& skin, const FrameGeometry& g,
                       bool showIcon, TPoint smallIcon) {
  for (FrameObjectBox& o : objects)
    if (!o.skinRectInAPicture) o.objectRect = AnchorSkinRect(o.skinRect, skin, g);

  TRect rowRect;
  // The row prefers the buttons rect, then the caption rect; with neither, nothing more is laid
  // out.
  if (!skin.buttonsRect.IsEmpty())
    rowRect = g.FrameButtonsRect;
  else if (!skin.captionRect.IsEmpty())
    rowRect = g.FrameCaptionRect;
  else
    return;
  const int y = rowRect.Top, o = g.ButtonsOffset;
  FrameObjectBox* caption = FirstCaption(objects);
  FrameObjectBox* sysMenu = FirstButton(objects, cmSysMenu);
  const std::vector<FrameObjectBox*> row = RowButtons(objects);

  if (!g.ButtonsOnLeft) {
    // Right to left with gap o: right edge 300, 20-wide buttons, o 2 gives 280..300 then 258..278.
    int x = rowRect.Right;
    for (FrameObjectBox* b : row) {
      const TPoint size = ButtonSize(*b, showIcon, smallIcon);
      b->objectRect = {x - size.X, y, x, y + size.Y};
      x = x - size.X - o;
    }
    // Sharing the caption row, the caption ends at the leftmost button; x + o undoes the last gap.
    if (skin.buttonsRect.IsEmpty() && caption) caption->objectRect.Right = x + o;
    x = g.FrameCaptionRect.Left;
    if (sysMenu) {
      const TPoint size = ButtonSize(*sysMenu, showIcon, smallIcon);
      // The system-menu button is centred vertically in the caption rect at its left, and the
      // caption then starts at its right edge.
      const int yc = g.FrameCaptionRect.Top + g.FrameCaptionRect.Height() / 2 - size.Y / 2;
      sysMenu->objectRect = {x, yc, x + size.X, yc + size.Y};
      x = x + size.X + o;
      if (caption) caption->objectRect.Left = x - o;
    }
  } else {
    int x = rowRect.Left;
    std::vector<FrameObjectBox*> all = row;
    // Without a buttons rect the system-menu button joins the end of the left-hand row, and the
    // caption starts two gaps after the last button.
    if (skin.buttonsRect.IsEmpty() && sysMenu) all.push_back(sysMenu);
    for (FrameObjectBox* b : all) {
      const TPoint size = ButtonSize(*b, showIcon, smallIcon);
      b->objectRect = {x, y, x + size.X, y + size.Y};
      x = x + size.X + o;
    }
    if (skin.buttonsRect.IsEmpty() && caption) caption->objectRect.Left = x + o;
  }
}

TRect LayoutDefaultButtons(std::vector<FrameObjectBox>& buttons, int width, int s, int captionHeight, bool showIcon,
                           TPoint smallIcon) {
  // width is the window width and s the square button size; buttons go right to left without gaps
  // from 3 pixels inside: width 200, s 18 gives 179..197, then 161..179.
  TRect caption{3, 3, width - 3, captionHeight};
  int x = width - 3;
  const int y = 4;
  for (TStdCommand c : kRowOrder) {
    for (FrameObjectBox& b : buttons) {
      if (b.command != c || !b.visible) continue;
      b.objectRect = {x - s, y, x, y + s};
      x -= s;
      break;
    }
  }
  // The caption ends where the last placed button begins, or 3 pixels inside the right edge when
  // none is visible.
  caption.Right = x;
  for (FrameObjectBox& b : buttons) {
    // Only the first visible system-menu button is placed, and the caption then starts at its
    // right edge.
    if (b.command != cmSysMenu || !b.visible) continue;
    const int w = showIcon ? smallIcon.X : s, h = showIcon ? smallIcon.Y : s;
    b.objectRect = {3, y, 3 + w, y + h};
    caption.Left = b.objectRect.Right;
    break;
  }
  return caption;
}

}  // namespace numbrook
