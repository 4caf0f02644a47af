/*
 * Builds the frame's interactive skin objects from skin data and gives each kind its drawing and
 * mouse behaviour. BuildSkinObjects creates one object per non-menu entry, and ApplyBorderIcons
 * then enables or hides the caption buttons. Objects read shared paint state through State() and
 * report back through their host, which repaints them, fires their events, runs commands and
 * starts the morph and animation timers. On each timer call, StepMorphs moves hover blends in
 * fifths and StepAnimations advances caption and animate frames. ObjectBoxes and TakeObjectRects
 * pass each object's rectangle out for layout and back in list order.
 */
#include "skin/form/ActiveObjects.h"

#include <algorithm>
#include <cmath>

#include "skin/data/EffectBmp.h"
#include "skin/data/SkinData.h"
#include "skin/data/StoredSkin.h"
#include "skin/form/PixelOps.h"

namespace numbrook {
namespace {

// Returns null both for an out-of-range index, such as -1, and for an empty picture, so callers
// test a single pointer.
const PixelBuffer* PictureAt(const FramePictures& p, int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(p.activePictures.size())) return nullptr;
  const PixelBuffer& b = p.activePictures[static_cast<std::size_t>(index)];
  return b.Empty() ? nullptr : &b;
}

// The result always has the rectangle's size. Without a source it stays as the constructor made
// it, so two looks being morphed still match in size.
PixelBuffer Cut(const PixelBuffer* src, const TRect& from) {
  PixelBuffer out(from.Width(), from.Height());
  if (src && !out.Empty()) CopyPixels(*src, from, out, 0, 0);
  return out;
}

// A maximise, minimise or roll-up button shows its restore look while the
// window is in that state.
bool CommandInRestoreState(TStdCommand command, const ObjectPaintState& s) {
  return (command == cmMaximize && s.maximized) || (command == cmMinimize && s.minimized) ||
         (command == cmRollUp && s.rolledUp);
}

}  // namespace

// --- skin data ---------------------------------------------------------------

FramePictures FramePicturesFromData(const TskSkinData& data) {
  // Active pictures keep their order from the data, so an object's ActivePictureIndex selects the
  // same picture in activePictures.
  FramePictures p;
  p.picture = data.Picture.ToPixelBuffer();
  p.inactivePicture = data.InActivePicture.ToPixelBuffer();
  p.mask = data.MaskPicture.ToPixelBuffer();
  for (const TBitmap& b : data.ActivePictures) p.activePictures.push_back(b.ToPixelBuffer());
  return p;
}

FrameSkin FrameSkinFromData(const TskSkinData& d) {
  FrameSkin s;
  // The picture size comes from the main Picture only.
  s.pictureWidth = d.Picture.Width();
  s.pictureHeight = d.Picture.Height();
  s.leftTop = d.LeftTopPoint;
  s.rightTop = d.RightTopPoint;
  s.leftBottom = d.LeftBottomPoint;
  s.rightBottom = d.RightBottomPoint;
  s.clientRect = d.ClientRect;
  s.maskRectArea = d.MaskRectArea;
  s.captionRect = d.CaptionRect;
  s.buttonsRect = d.ButtonsRect;
  s.buttonsInLeft = d.ButtonsInLeft;
  s.buttonsOffset = d.ButtonsOffset;
  s.hitTestLeftTop = d.HitTestLeftTopPoint;
  s.hitTestRightTop = d.HitTestRightTopPoint;
  s.hitTestLeftBottom = d.HitTestLeftBottomPoint;
  s.hitTestRightBottom = d.HitTestRightBottomPoint;
  s.topStretch = d.TopStretch;
  s.bottomStretch = d.BottomStretch;
  s.leftStretch = d.LeftStretch;
  s.rightStretch = d.RightStretch;
  return s;
}

namespace {

// Colour values, 0x00BBGGRR.
constexpr TColor kBlack = 0x000000, kWhite = 0xFFFFFF, kMidGrey = 0x808080, kDarkGrey = 0x404040;
constexpr TColor kStandardFace = 0xC8D0D4;  // the standard look's button face
// A built-in caption button under the mouse: a navy border around a pale
// blue face, a darker blue one while pressed.
constexpr TColor kHotButtonBorder = 0x800000, kHotButtonFace = 0xD2BDB6, kPressedButtonFace = 0xB59385;

}  // namespace

TColor StandardSystemColor(TColor color) {
  // Only values whose top byte is all ones are treated as system colours, with the low byte
  // choosing which one. Any other value passes through unchanged, and unknown indexes fall back to
  // the standard face.
  if ((static_cast<uint32_t>(color) & 0xFF000000u) != 0xFF000000u) return color;
  switch (color & 0xFF) {
    case kColorWindowText: return kBlack;
    case kColorBtnFace: return kStandardFace;
    case kColorBtnShadow: return kMidGrey;
    case kColorBtnText: return kBlack;
    case kColorBtnHighlight: return kWhite;
    case kColor3DDarkShadow: return kDarkGrey;
    case kColor3DLight: return kStandardFace;
    default: return kStandardFace;
  }
}

// --- text and looks ------------------------------------------------------------

std::u16string FitCaptionText(const std::u16string& text, int width,
                              const std::function<int(const std::u16string&)>& measure) {
  // Text that fits is returned as is. Otherwise characters are dropped from the end until the
  // remainder plus "..." fits. If nothing fits, the result is just "...", even when that is too
  // wide.
  if (measure(text) <= width) return text;
  std::u16string cut = text;
  while (!cut.empty()) {
    cut.pop_back();
    if (measure(cut + u"...") <= width) break;
  }
  return cut + u"...";
}

// --- TskActiveSkinObject ---------------------------------------------------------

TskActiveSkinObject::TskActiveSkinObject(ActiveObjectHost& parent, const TskDataSkinObject& data,
                                         const FramePictures& pictures)
    : Parent(parent),
      Picture(&pictures.picture),
      ActivePicture(PictureAt(pictures, data.ActivePictureIndex)),
      IDName(data.IDName),
      Hint(data.Hint),
      SkinRect(data.SkinRect),
      ActiveSkinRect(ActivePicture ? data.ActiveSkinRect : TRect{}),
      InActiveSkinRect(data.InActiveSkinRect),
      ObjectRect(data.SkinRect),
      MorphKind(data.MorphKind),
      SkinRectInAPicture(data.SkinRectInAPicture) {
  // ActiveSkinRect was already emptied when no active picture exists, so morphing is never enabled
  // without a picture to morph toward.
  Morphing = data.Morphing && !ActiveSkinRect.IsEmpty();
}

bool TskActiveSkinObject::MorphInEffect() const {
  const ObjectPaintState& s = State();
  // The object's own flag is not enough: effects must be on and a skin loaded. Otherwise hover
  // changes repaint at once instead of starting the morph timer.
  return Morphing && s.effectsEnabled && s.skinLoaded;
}

void TskActiveSkinObject::CopyLook(const PixelBuffer* src, const TRect& from, PixelBuffer& target,
                                   TPoint origin) const {
  if (!src) return;
  // The object's frame position minus origin gives its place in the target.
  CopyPixels(*src, from, target, ObjectRect.Left - origin.X, ObjectRect.Top - origin.Y);
}

void TskActiveSkinObject::DrawMorph(const PixelBuffer* normalSrc, const TRect& normal, const TRect& active,
                                    PixelBuffer& target, TPoint origin) const {
  // Cut gives both looks their rectangle sizes even when a picture is missing, so Morph always
  // receives a second image.
  TskEffectBmp a(Cut(normalSrc, normal));
  const TskEffectBmp b(Cut(ActivePicture, active));
  a.Morph(MorphKind, b, MorphFactor);
  CopyPixels(a.Pixels(), {0, 0, a.Width(), a.Height()}, target, ObjectRect.Left - origin.X, ObjectRect.Top - origin.Y);
}

void TskActiveSkinObject::Draw(PixelBuffer& target, TPoint origin, bool drawAlways) {
  const ObjectPaintState& s = State();
  if (!s.skinLoaded) return;
  // The precedence is: the inactive-frame look, then a blend mid-morph, then the hover look, then
  // the normal look. The blend is used only strictly between 0 and 1, so the end states draw the
  // exact looks.
  if (Enabled && !s.frameActive && !InActiveSkinRect.IsEmpty()) {
    CopyLook(ActivePicture, InActiveSkinRect, target, origin);
  } else if (MorphInEffect() && MorphFactor > 0 && MorphFactor < 1) {
    DrawMorph(NormalSource(), SkinRect, ActiveSkinRect, target, origin);
  } else if (Active && !ActiveSkinRect.IsEmpty()) {
    CopyLook(ActivePicture, ActiveSkinRect, target, origin);
  } else if (drawAlways || SkinRectInAPicture) {
    CopyLook(NormalSource(), SkinRect, target, origin);
  }
}

void TskActiveSkinObject::MouseEnter() {
  MouseIn = true;
  Active = true;
  // Without a hover look nothing changes visually, so no repaint is requested. With morphing, the
  // timer steps MorphFactor instead of switching the look at once.
  if (!ActiveSkinRect.IsEmpty()) {
    if (MorphInEffect())
      Parent.StartMorphTimer();
    else
      Parent.RepaintObject(*this);
  }
  // The event fires whether or not anything was repainted.
  Parent.FireObjectEvent(ObjectEvent::MouseEnter, *this, 0, {});
}

void TskActiveSkinObject::MouseLeave() {
  MouseIn = false;
  Active = false;
  if (!ActiveSkinRect.IsEmpty()) {
    if (MorphInEffect())
      Parent.StartMorphTimer();
    else
      Parent.RepaintObject(*this);
  }
  Parent.FireObjectEvent(ObjectEvent::MouseLeave, *this, 0, {});
}

void TskActiveSkinObject::MouseDown(int x, int y, int button) {
  Parent.FireObjectEvent(ObjectEvent::MouseDown, *this, button, {x, y});
}

void TskActiveSkinObject::MouseUp(int x, int y, int button) {
  // A release outside the object reports no MouseUp, so a press followed by dragging out does not
  // count as a click.
  if (MouseIn) Parent.FireObjectEvent(ObjectEvent::MouseUp, *this, button, {x, y});
}

// Clears hover state without repainting or firing events. MorphFactor 0 makes the next draw use
// the normal look.
void TskActiveSkinObject::ResetHover() {
  MouseIn = false;
  Active = false;
  MorphFactor = 0;
}

// --- TskSkinButtonObject -----------------------------------------------------------

TskSkinButtonObject::TskSkinButtonObject(ActiveObjectHost& parent, const TskDataSkinButton& data,
                                         const FramePictures& pictures)
    : TskActiveSkinObject(parent, data, pictures), DisabledSkinRect(data.DisabledSkinRect), DownRect(data.DownRect) {}

void TskSkinButtonObject::Draw(PixelBuffer& target, TPoint origin, bool drawAlways) {
  if (!State().skinLoaded) return;
  // The pressed look needs Down and the pointer inside, so dragging out of a held button shows its
  // other looks. If there is no active picture, the pressed look falls back to the main picture.
  if (!Enabled && !DisabledSkinRect.IsEmpty())
    CopyLook(ActivePicture, DisabledSkinRect, target, origin);
  else if (Enabled && Down && MouseIn && !DownRect.IsEmpty())
    CopyLook(ActivePicture ? ActivePicture : Picture, DownRect, target, origin);
  else
    TskActiveSkinObject::Draw(target, origin, drawAlways);
}

void TskSkinButtonObject::MouseEnter() {
  // Re-entering a held button with a pressed look jumps to MorphFactor 1 and repaints, so the
  // pressed look returns at once without the morph timer.
  if (Down && !DownRect.IsEmpty()) {
    MouseIn = true;
    Active = true;
    MorphFactor = 1;
    Parent.RepaintObject(*this);
    Parent.FireObjectEvent(ObjectEvent::MouseEnter, *this, 0, {});
    return;
  }
  TskActiveSkinObject::MouseEnter();
}

void TskSkinButtonObject::MouseLeave() {
  MouseIn = false;
  Active = false;
  // While its menu is open, the button keeps its current look. Otherwise it repaints and, with
  // morphing, blends back.
  if (!MenuOpen) {
    Parent.RepaintObject(*this);
    if (MorphInEffect()) Parent.StartMorphTimer();
  }
  Parent.FireObjectEvent(ObjectEvent::MouseLeave, *this, 0, {});
}

void TskSkinButtonObject::MouseDown(int x, int y, int button) {
  // Only a left press on an enabled button that is not yet down sets Down. The base call fires
  // MouseDown for every press.
  if (Enabled && button == kLeftButton && !Down) {
    Down = true;
    Parent.RepaintObject(*this);
  }
  TskActiveSkinObject::MouseDown(x, y, button);
}

void TskSkinButtonObject::Release(int button) {
  // A button whose menu is open stays down until the menu closes.
  if (Enabled && button == kLeftButton && !MenuOpen && Down) {
    Down = false;
    Parent.RepaintObject(*this);
  }
}

void TskSkinButtonObject::MouseUp(int x, int y, int button) {
  Release(button);
  TskActiveSkinObject::MouseUp(x, y, button);
}

void TskSkinButtonObject::ResetHover() {
  TskActiveSkinObject::ResetHover();
  // Down is kept while the menu is open, so the button stays pressed until Release runs after the
  // menu closes.
  if (!MenuOpen) Down = false;
}

// --- TskSkinStdButtonObject --------------------------------------------------------

TskSkinStdButtonObject::TskSkinStdButtonObject(ActiveObjectHost& parent, const TskDataSkinStdButton& data,
                                               const FramePictures& pictures)
    : TskSkinButtonObject(parent, data, pictures),
      RestoreRect(data.RestoreRect),
      RestoreActiveRect(data.RestoreActiveRect),
      RestoreInActiveRect(data.RestoreInActiveRect),
      RestoreDownRect(data.RestoreDownRect),
      FCommand(data.Command) {}

namespace {
// The 1x1 rectangles only make the IsEmpty tests pass, so hover and press logic works, while
// DrawBuiltIn does the painting.
TskDataSkinStdButton BuiltInData(std::string idName, TStdCommand command) {
  TskDataSkinStdButton d(std::move(idName));
  d.SkinRectInAPicture = true;
  d.SkinRect = d.ActiveSkinRect = d.DownRect = {0, 0, 1, 1};
  d.Command = command;
  return d;
}
}  // namespace

TskSkinStdButtonObject::TskSkinStdButtonObject(ActiveObjectHost& parent, std::string idName, TStdCommand command,
                                               const FramePictures& pictures)
    : TskSkinStdButtonObject(parent, BuiltInData(std::move(idName), command), pictures) {
  SkinSupport = false;
  // Set again because the base constructor empties ActiveSkinRect when PictureAt finds no active
  // picture.
  ActiveSkinRect = {0, 0, 1, 1};
}

bool TskSkinStdButtonObject::InRestoreState() const { return CommandInRestoreState(FCommand, State()); }

void TskSkinStdButtonObject::Draw(PixelBuffer& target, TPoint origin, bool drawAlways) {
  const ObjectPaintState& s = State();
  // Buttons without skin support are painted by DrawBuiltIn even when no skin is loaded.
  if (!SkinSupport) {
    DrawBuiltIn(target, origin);
    return;
  }
  // A system-menu button showing the icon draws the window's small icon, if there is one, instead
  // of any skin look. MorphFactor is reset so no blend is pending for it.
  if (FCommand == cmSysMenu && s.showIcon && SkinRectInAPicture) {
    if (s.smallIcon)
      CopyPixels(*s.smallIcon, {0, 0, s.smallIcon->Width, s.smallIcon->Height}, target, ObjectRect.Left - origin.X,
                 ObjectRect.Top - origin.Y);
    MorphFactor = 0;
    return;
  }
  if (!s.skinLoaded) return;
  // The restore looks follow the same precedence as the base Draw and all come from ActivePicture.
  if (Enabled && InRestoreState() && !RestoreRect.IsEmpty()) {
    if (!s.frameActive && !RestoreInActiveRect.IsEmpty())
      CopyLook(ActivePicture, RestoreInActiveRect, target, origin);
    else if (Down && MouseIn && !RestoreDownRect.IsEmpty())
      CopyLook(ActivePicture, RestoreDownRect, target, origin);
    else if (MorphInEffect() && MorphFactor > 0 && MorphFactor < 1 && !RestoreActiveRect.IsEmpty())
      DrawMorph(ActivePicture, RestoreRect, RestoreActiveRect, target, origin);
    else if (Active && !RestoreActiveRect.IsEmpty())
      CopyLook(ActivePicture, RestoreActiveRect, target, origin);
    else
      CopyLook(ActivePicture, RestoreRect, target, origin);
    return;
  }
  TskSkinButtonObject::Draw(target, origin, drawAlways);
}

namespace {

// 9 x 9 line glyphs of the built-in buttons, one string per row.
using Glyph = const char* [9];
constexpr Glyph kCloseGlyph = {"xx.....xx", ".xx...xx.", "..xx.xx..", "...xxx...", "...xxx...",
                               "..xx.xx..", ".xx...xx.", "xx.....xx", "........."};
constexpr Glyph kMaxGlyph = {"xxxxxxxxx", "xxxxxxxxx", "x.......x", "x.......x", "x.......x",
                             "x.......x", "x.......x", "xxxxxxxxx", "........."};
constexpr Glyph kRestoreGlyph = {"..xxxxxxx", "..x.....x", "xxxxxxx.x", "xxxxxxx.x", "x.....x.x",
                                 "x.....xxx", "x.....x..", "xxxxxxx..", "........."};
constexpr Glyph kMinGlyph = {".........", ".........", ".........", ".........", ".........",
                             ".........", "xxxxxxx..", "xxxxxxx..", "........."};
constexpr Glyph kSysMenuGlyph = {".........", "xxxxxxxxx", ".........", ".........", "xxxxxxxxx",
                                 ".........", ".........", "xxxxxxxxx", "........."};
constexpr Glyph kRollUpGlyph = {".........", "....x....", "...xxx...", "..xxxxx..", ".xxxxxxx.",
                                "xxxxxxxxx", ".........", ".........", "........."};
constexpr Glyph kRollDownGlyph = {".........", "xxxxxxxxx", ".xxxxxxx.", "..xxxxx..", "...xxx...",
                                  "....x....", ".........", ".........", "........."};
constexpr Glyph kTrayGlyph = {".........", ".........", ".........", ".........", ".........",
                              "...xxx...", "...xxx...", "xxxxxxxxx", "........."};

}  // namespace

// Paints the face, and on hover a border with a lighter or pressed inner face. It then picks a 9 x
// 9 glyph by command, with the close glyph as the default. The glyph is centred and moves one
// pixel right and down while pressed.
void TskSkinStdButtonObject::DrawBuiltIn(PixelBuffer& target, TPoint origin) const {
  const ObjectPaintState& s = State();
  const TRect r{ObjectRect.Left - origin.X, ObjectRect.Top - origin.Y, ObjectRect.Right - origin.X,
                ObjectRect.Bottom - origin.Y};
  const bool pressed = Down && MouseIn;
  FillPixels(target, r, s.colors(skSystemColor(kColorBtnFace)));
  if (MouseIn) {
    // Filling the whole rectangle and then the rectangle inset by one pixel leaves a one-pixel
    // border.
    FillPixels(target, r, kHotButtonBorder);
    FillPixels(target, {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1},
               pressed ? kPressedButtonFace : kHotButtonFace);
  }
  const Glyph* glyph = &kCloseGlyph;
  switch (FCommand) {
    case cmMaximize: glyph = s.maximized ? &kRestoreGlyph : &kMaxGlyph; break;
    case cmMinimize: glyph = s.minimized ? &kRestoreGlyph : &kMinGlyph; break;
    case cmSysMenu: glyph = &kSysMenuGlyph; break;
    case cmRollUp: glyph = s.rolledUp ? &kRollDownGlyph : &kRollUpGlyph; break;
    case cmMinimizeToTray: glyph = &kTrayGlyph; break;
    default: break;
  }
  const int w = r.Width(), h = r.Height();
  // For a 20 x 16 button, the glyph starts 5 right and 4 down from the corner, or 6 and 5 while
  // pressed.
  const int gx = r.Left + (pressed ? w / 2 - 4 : w / 2 - 5), gy = r.Top + (pressed ? h / 2 - 3 : h / 2 - 4);
  // A disabled button draws its glyph in the shadow colour.
  const TColor ink = s.colors(skSystemColor(Enabled ? kColorBtnText : kColorBtnShadow));
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x)
      if ((*glyph)[y][x] == 'x') FillPixels(target, {gx + x, gy + y, gx + x + 1, gy + y + 1}, ink);
}

// The base MouseDown is not called, so standard buttons fire no MouseDown event. The system menu
// drops on the press itself.
void TskSkinStdButtonObject::MouseDown(int, int, int button) {
  if (Enabled && button == kLeftButton && !Down) {
    Down = true;
    Parent.RepaintObject(*this);
    if (FCommand == cmSysMenu) Parent.DropSystemMenu(*this);
  }
}

void TskSkinStdButtonObject::MouseUp(int x, int y, int button) {
  // Requiring Active means a release after dragging out runs no command.
  const bool run = Enabled && Active && button == kLeftButton;
  // Close runs its command after the button's release and MouseUp event. The other commands run
  // first, and the release follows.
  if (FCommand == cmClose) {
    TskSkinButtonObject::MouseUp(x, y, button);
    if (run) Parent.ExecuteCommand(FCommand);
  } else {
    if (run) Parent.ExecuteCommand(FCommand);
    TskSkinButtonObject::MouseUp(x, y, button);
  }
}

void TskSkinStdButtonObject::DblClick() {
  // Double-clicking the system-menu button closes the form.
  if (FCommand == cmSysMenu) Parent.CloseForm();
}

// --- TskSkinCaptionObject ----------------------------------------------------------

TskSkinCaptionObject::TskSkinCaptionObject(ActiveObjectHost& parent, const TskDataSkinCaption& data,
                                           const FramePictures& pictures)
    : TskActiveSkinObject(parent, data, pictures), Data(data) {}

bool TskSkinCaptionObject::HasAnimation() const {
  // An animation needs effects on, an animation rectangle, at least one frame and an active
  // picture.
  return State().effectsEnabled && !Data.AnimateSkinRect.IsEmpty() && Data.FrameCount > 0 && ActivePicture;
}

bool TskSkinCaptionObject::StartAnimation() {
  if (!HasAnimation()) return false;
  // An active caption counts up from frame 1. An inactive one counts down from FrameCount when
  // InActiveAnimation is set, and otherwise gets 0, meaning none. The return value tells whether a
  // frame is running.
  CaptionFrame = Active ? 1 : (Data.InActiveAnimation ? Data.FrameCount : 0);
  FrameElapsed = 0;
  return CaptionFrame != 0;
}

bool TskSkinCaptionObject::AnimationTick(int elapsed) {
  if (CaptionFrame == 0 && !Active) return false;
  // Ticks stop once the frame leaves its range: past FrameCount going up, or 0 going down. Waiting
  // for the interval still returns true.
  if (Active ? CaptionFrame < 1 || CaptionFrame > Data.FrameCount : CaptionFrame <= 0) return false;
  FrameElapsed += elapsed;
  if (FrameElapsed < Data.AnimateInterval) return true;
  if (Active)
    ++CaptionFrame;
  else
    --CaptionFrame;
  // The counter restarts at elapsed, not 0. With interval 100 and ticks of 25, the first step
  // comes after 4 ticks and each later step after 3.
  FrameElapsed = elapsed;
  Parent.RepaintObject(*this);
  return true;
}

TRect TskSkinCaptionObject::EffectiveTextRect() const {
  TRect e = Data.TextRect;
  // The right edge keeps its distance from the object's right side. With SkinRect 200 wide,
  // TextRect.Right 180 and an object 300 wide, the right edge becomes 280.
  if (!Data.TextRect.IsEmpty()) e.Right = ObjectRect.Width() + Data.TextRect.Right - SkinRect.Width();
  // With a frame label, the text moves by the FrameTextRect offsets. The right edge shrinks by the
  // frame width minus FrameTextRect.Right.
  if (!Data.FrameRect.IsEmpty()) {
    e.Top += Data.FrameTextRect.Top;
    e.Left += Data.FrameTextRect.Left;
    e.Right += Data.FrameTextRect.Right - Data.FrameRect.Width();
  }
  return e;
}

void TskSkinCaptionObject::SetFont() {
  const ObjectPaintState& s = State();
  if (!s.text) return;
  CaptionFont f;
  f.name = Data.FontName;
  f.height = Data.FontHeight;
  f.style = Data.FontStyle;
  // The resource character set is used when it is set (zero or above). Otherwise the default
  // caption font's set applies.
  f.charSet = s.resourceCharSet >= 0 ? s.resourceCharSet : s.defaultCaptionFont.charSet;
  s.text->SetFont(f);
}

void TskSkinCaptionObject::DrawCaptionText(PixelBuffer& target, int x0, int y0, bool active) {
  const ObjectPaintState& s = State();
  const TRect e = EffectiveTextRect();
  if (!s.text || s.caption.empty() || e.IsEmpty()) return;
  SetFont();
  CaptionTextPainter& painter = *s.text;
  const std::u16string text =
      FitCaptionText(s.caption, e.Width(), [&painter](const std::u16string& t) { return painter.Measure(t).X; });
  const TPoint size = painter.Measure(text);
  const int tw = size.X, th = size.Y;
  // Text is centred both ways, and left or right alignment then overrides only x.
  int y = e.Top + e.Height() / 2 - th / 2;
  int x = e.Left + e.Width() / 2 - tw / 2;
  if (Data.Alignment == taLeftJustify) x = e.Left;
  if (Data.Alignment == taRightJustify) x = e.Right - tw;
  x += x0;
  y += y0;
  if (!Data.FrameRect.IsEmpty() && ActivePicture) {
    const TRect src = active && !Data.ActiveFrameRect.IsEmpty() ? Data.ActiveFrameRect : Data.FrameRect;
    const TRect& ftr = Data.FrameTextRect;
    if (Data.FullFrame) {
      // A full frame spans the object's width minus buttonsOffset on each side, and draws nothing
      // when that is not positive.
      const int w = ObjectRect.Width() - 2 * s.buttonsOffset;
      if (w > 0) {
        const PixelBuffer label =
            ResizeThreePart(*ActivePicture, src, w, Data.FrameLeftOffset, Data.FrameRightOffset, false);
        CopyPixels(label, {0, 0, label.Width, label.Height}, target, x0 + s.buttonsOffset, y - ftr.Top);
      }
    } else {
      // The label grows with the text. A frame 60 wide with a text area 40 wide and text 100 wide
      // gives a label 120 wide.
      const int w = Data.FrameRect.Width() + tw - ftr.Width();
      if (w > 0) {
        const PixelBuffer label =
            ResizeThreePart(*ActivePicture, src, w, Data.FrameLeftOffset, Data.FrameRightOffset, false);
        CopyPixels(label, {0, 0, label.Width, label.Height}, target, x - ftr.Left, y - ftr.Top);
      }
    }
  }
  // The light copy is offset up-left and the shadow down-right, and the main text is drawn last on
  // top.
  if (Data.Light) painter.Draw(target, x - 1, y - 1, text, s.colors(active ? Data.ActiveLightColor : Data.LightColor));
  if (Data.Shadow)
    painter.Draw(target, x + 1, y + 1, text, s.colors(active ? Data.ActiveShadowColor : Data.ShadowColor));
  painter.Draw(target, x, y, text, s.colors(active ? Data.ActiveFontColor : Data.FontColor));
}

PixelBuffer TskSkinCaptionObject::Look(const PixelBuffer* src, const TRect& from, bool textActive) {
  const ObjectPaintState& s = State();
  // Parts of the caption lying outside the skin's top corner points stay unstretched. With
  // from.Left 10 and skinLeftTop.X 30, the left end is 20 pixels; it is clamped at 0.
  const int leftEnd = std::max(0, s.skinLeftTop.X - from.Left);
  const int rightEnd = std::max(0, from.Right - s.skinRightTop.X);
  // Without a source, an unpainted buffer of the same size still takes the caption text.
  PixelBuffer look = src ? ResizeThreePart(*src, from, ObjectRect.Width(), leftEnd, rightEnd, Data.StretchEffect)
                         : PixelBuffer(ObjectRect.Width(), from.Height());
  DrawCaptionText(look, 0, 0, textActive);
  return look;
}

void TskSkinCaptionObject::Draw(PixelBuffer& target, TPoint origin, bool) {
  const ObjectPaintState& s = State();
  if (!s.skinLoaded) return;
  const TPoint at{ObjectRect.Left - origin.X, ObjectRect.Top - origin.Y};
  auto put = [&](TskEffectBmp& look, bool inactiveEffect) {
    if (inactiveEffect && s.autoRenderingInactiveImage) look.ApplyInactiveEffect(s.inactiveEffect);
    CopyPixels(look.Pixels(), {0, 0, look.Width(), look.Height()}, target, at.X, at.Y);
  };
  // Frames split AnimateSkinRect into rows when it is taller than SkinRect, otherwise into
  // columns. With a height of 120 and 6 frames, frame 3 starts 40 below the top.
  const bool animating = CaptionFrame >= 1 && CaptionFrame <= Data.FrameCount && HasAnimation();
  if (animating) {
    const TRect a = Data.AnimateSkinRect;
    TRect frame = a;
    if (a.Height() > SkinRect.Height()) {
      const int fh = a.Height() / Data.FrameCount;
      frame.Top = a.Top + (CaptionFrame - 1) * fh;
      frame.Bottom = frame.Top + fh;
    } else {
      const int fw = a.Width() / Data.FrameCount;
      frame.Left = a.Left + (CaptionFrame - 1) * fw;
      frame.Right = frame.Left + fw;
    }
    TskEffectBmp look(Look(ActivePicture, frame, !Active));
    put(look, false);
  } else if (MorphInEffect() && MorphFactor > 0 && MorphFactor < 1) {
    TskEffectBmp normal(Look(Picture, SkinRect, false));
    const TskEffectBmp active(Look(ActivePicture, ActiveSkinRect, true));
    normal.Morph(MorphKind, active, MorphFactor);
    // The inactive effect is applied only when the caption is not active, and only if automatic
    // inactive rendering is on.
    put(normal, !Active);
  } else if (ActiveSkinRect.IsEmpty() || (!Active && !Morphing && !Data.StretchEffect && !HasAnimation())) {
    DrawCaptionText(target, at.X, at.Y, Active);
  } else if (!Active) {
    TskEffectBmp look(Look(Picture, SkinRect, false));
    put(look, true);
  } else {
    TskEffectBmp look(Look(ActivePicture, ActiveSkinRect, true));
    put(look, false);
  }
}

// Caption hover only records MouseIn and fires the event. It changes neither Active nor the look.
void TskSkinCaptionObject::MouseEnter() {
  MouseIn = true;
  Parent.FireObjectEvent(ObjectEvent::MouseEnter, *this, 0, {});
}

void TskSkinCaptionObject::MouseLeave() {
  MouseIn = false;
  Parent.FireObjectEvent(ObjectEvent::MouseLeave, *this, 0, {});
}

// --- TskSkinAnimateObject ----------------------------------------------------------

TskSkinAnimateObject::TskSkinAnimateObject(ActiveObjectHost& parent, const TskDataSkinAnimate& data,
                                           const FramePictures& pictures)
    : TskActiveSkinObject(parent, data, pictures), Data(data) {}

bool TskSkinAnimateObject::InRestoreState() const { return CommandInRestoreState(Data.Command, State()); }

TRect TskSkinAnimateObject::FrameRect(int frame) const {
  // Frames lie side by side at the rectangle's width. With SkinRect spanning 10 to 30, frame 3
  // spans 50 to 70.
  TRect r = InRestoreState() && !Data.RestoreRect.IsEmpty() ? Data.RestoreRect : SkinRect;
  const int w = r.Width();
  r.Left += (frame - 1) * w;
  r.Right += (frame - 1) * w;
  return r;
}

void TskSkinAnimateObject::Draw(PixelBuffer& target, TPoint origin, bool) {
  const ObjectPaintState& s = State();
  if (!s.skinLoaded) return;
  const bool restore = InRestoreState() && !Data.RestoreRect.IsEmpty();
  const TRect inactive = restore ? Data.RestoreInActiveRect : InActiveSkinRect;
  const TRect down = restore ? Data.RestoreDownRect : Data.DownSkinRect;
  // With zero frames, the last frame is still 1.
  const int last = std::max(1, Data.CountFrames);
  // The precedence is: open menu (the down look or the last frame), then the inactive frame, then
  // held inside, then the current frame.
  if (MenuOpen)
    CopyLook(ActivePicture, down.IsEmpty() ? FrameRect(last) : down, target, origin);
  else if (!s.frameActive && !inactive.IsEmpty())
    CopyLook(ActivePicture, inactive, target, origin);
  else if (Pressed && MouseIn && !down.IsEmpty())
    CopyLook(ActivePicture, down, target, origin);
  else
    CopyLook(ActivePicture, FrameRect(CurrentFrame), target, origin);
}

void TskSkinAnimateObject::RunCommand() {
  switch (Data.Command) {
    case cmSysMenu: Parent.DropSystemMenu(*this); break;
    case cmDefault: break;  // a custom object's own menu: none on this frame
    default: Parent.ExecuteCommand(Data.Command); break;
  }
}

void TskSkinAnimateObject::MouseEnter() {
  MouseIn = true;
  // Objects without ButtonStyle only track the pointer and never animate on hover.
  if (!Data.ButtonStyle) return;
  Active = true;
  Forward = true;
  // A held object with a down look just repaints. Otherwise the timer runs frames forward on enter
  // and backward on leave.
  if (Pressed && !Data.DownSkinRect.IsEmpty())
    Parent.RepaintObject(*this);
  else
    Parent.StartAnimationTimer();
}

void TskSkinAnimateObject::MouseLeave() {
  MouseIn = false;
  if (!Data.ButtonStyle) return;
  Forward = false;
  if (Pressed && !Data.DownSkinRect.IsEmpty())
    Parent.RepaintObject(*this);
  else
    Parent.StartAnimationTimer();
}

void TskSkinAnimateObject::MouseDown(int x, int y, int button) {
  TskActiveSkinObject::MouseDown(x, y, button);
  if (button != kLeftButton) return;
  if (!Data.DownSkinRect.IsEmpty()) {
    // A press jumps to the last frame before showing the down look.
    CurrentFrame = std::max(1, Data.CountFrames);
    Pressed = true;
    Parent.RepaintObject(*this);
  }
  // The system menu runs on press, while other commands run on release.
  if (Data.Command == cmSysMenu && Data.ButtonStyle && MouseIn) RunCommand();
}

void TskSkinAnimateObject::MouseUp(int x, int y, int button) {
  TskActiveSkinObject::MouseUp(x, y, button);
  // While a menu is open, the object stays pressed.
  if (MenuOpen || button != kLeftButton) return;
  if (!Data.DownSkinRect.IsEmpty()) {
    Pressed = false;
    Parent.RepaintObject(*this);
    Parent.StartAnimationTimer();
  }
  if (Data.Command != cmSysMenu && Data.ButtonStyle && MouseIn) RunCommand();
}

void TskSkinAnimateObject::DblClick() {
  if (Data.Command == cmSysMenu) Parent.CloseForm();
}

void TskSkinAnimateObject::ResetHover() {
  MouseIn = false;
  Active = false;
  Pressed = false;
  CurrentFrame = 1;
  Elapsed = 0;
}

bool TskSkinAnimateObject::AnimationTick(int elapsed) {
  // Ticks are ignored while inactive or while held inside, and the interval is at least 25.
  if (!Active || (Pressed && MouseIn)) return false;
  const int interval = std::max(25, Data.TimerInterval);
  Elapsed += elapsed;
  if (Elapsed < interval) return true;
  Elapsed = elapsed;
  const int last = std::max(1, Data.CountFrames);
  if (Forward) {
    // Going forward wraps after the last frame. Without Cycle it stops there, so with 4 frames,
    // frame 3 becomes 4 and Active turns false. Going backward stops at frame 1.
    CurrentFrame = CurrentFrame >= last ? 1 : CurrentFrame + 1;
    if (!Data.Cycle && CurrentFrame == last) Active = false;
  } else {
    CurrentFrame = CurrentFrame <= 1 ? last : CurrentFrame - 1;
    if (CurrentFrame == 1) Active = false;
  }
  Parent.RepaintObject(*this);
  return true;
}

// --- lists ---------------------------------------------------------------------------

SkinObjectList BuildSkinObjects(ActiveObjectHost& host, const TskSkinData& data, const FramePictures& pictures) {
  SkinObjectList list;
  for (const auto& o : data.ObjectList) {
    const TskDataSkinObject* d = o.get();
    // Menu parts get no object. The first matching kind wins, and anything unmatched becomes a
    // user object.
    if (d->IsMenuPart()) continue;
    if (auto* b = d->AsStdButton())
      list.push_back(std::make_unique<TskSkinStdButtonObject>(host, *b, pictures));
    else if (auto* b2 = d->AsButton())
      list.push_back(std::make_unique<TskSkinButtonObject>(host, *b2, pictures));
    else if (auto* c = d->AsCaption())
      list.push_back(std::make_unique<TskSkinCaptionObject>(host, *c, pictures));
    else if (auto* a = d->AsAnimate())
      list.push_back(std::make_unique<TskSkinAnimateObject>(host, *a, pictures));
    else
      list.push_back(std::make_unique<TskUserObject>(host, *d, pictures));
  }
  return list;
}

void ApplyBorderIcons(SkinObjectList& objects, const BorderIcons& icons, bool hideCaptionButtons,
                      bool disableSystemMenu, const std::function<bool(const std::string&)>& customObjectVisible) {
  for (auto& o : objects) {
    const FrameObjectKind kind = o->Kind();
    // Only standard buttons and animate objects are touched.
    if (kind != FrameObjectKind::StdButton && kind != FrameObjectKind::Animate) continue;
    if (hideCaptionButtons) {
      o->Enabled = false;
      // When caption buttons are hidden, each one is disabled and stays visible only if
      // SkinRectInAPicture is false.
      o->Visible = !o->SkinRectInAPicture;
      continue;
    }
    // Animate objects without ButtonStyle keep their state.
    if (kind == FrameObjectKind::Animate && !o->ButtonStyle()) continue;
    bool enabled = o->Enabled;
    switch (o->Command()) {
      // The close button is never changed by the border icons.
      case cmClose: continue;
      case cmMaximize: enabled = icons.maximize; break;
      case cmMinimize: enabled = icons.minimize; break;
      case cmSysMenu: enabled = icons.systemMenu && !disableSystemMenu; break;
      case cmRollUp: enabled = icons.rollUp; break;
      case cmMinimizeToTray: enabled = icons.minimizeToTray; break;
      // The callback decides whether a custom object is visible; without one it is hidden. Enabled
      // is left unchanged.
      case cmDefault: o->Visible = customObjectVisible ? customObjectVisible(o->IDName) : false; continue;
    }
    o->Enabled = enabled;
    // A disabled button stays visible when its look is not in a picture.
    o->Visible = enabled || !o->SkinRectInAPicture;
  }
}

std::vector<FrameObjectBox> ObjectBoxes(const SkinObjectList& objects) {
  // Boxes follow list order, which TakeObjectRects relies on to match by index.
  std::vector<FrameObjectBox> boxes;
  for (const auto& o : objects) {
    FrameObjectBox b;
    b.kind = o->Kind();
    b.command = o->Command();
    b.skinRectInAPicture = o->SkinRectInAPicture;
    b.visible = o->Visible;
    b.skinRect = o->SkinRect;
    b.objectRect = o->ObjectRect;
    boxes.push_back(b);
  }
  return boxes;
}

void TakeObjectRects(SkinObjectList& objects, const std::vector<FrameObjectBox>& boxes) {
  // Rectangles are copied only up to the shorter of the two lists.
  for (std::size_t i = 0; i < objects.size() && i < boxes.size(); ++i) objects[i]->ObjectRect = boxes[i].objectRect;
}

bool StepMorphs(SkinObjectList& objects) {
  bool more = false;
  for (auto& o : objects) {
    if (!o->MorphInEffect() || !o->NeedsMorphStep()) continue;
    // A held button with its menu open keeps its blend.
    if (auto* b = AsButton(*o); b && b->Down && b->MenuOpen) continue;
    // Whole fifths, so that five steps land exactly on 0 or 1.
    const double next = std::round((o->MorphFactor + (o->Active ? 0.2 : -0.2)) * 5) / 5;
    o->MorphFactor = std::clamp(next, 0.0, 1.0);
    o->Parent.RepaintObject(*o);
    // The result is true while any stepped object still needs another step.
    more = more || o->NeedsMorphStep();
  }
  return more;
}

bool StepAnimations(SkinObjectList& objects) {
  bool moved = false;
  for (auto& o : objects) {
    if (auto* c = AsCaption(*o))
      moved = c->AnimationTick(25) || moved;
    else if (auto* a = AsAnimate(*o))
      moved = a->AnimationTick(25) || moved;
  }
  return moved;
}

}  // namespace numbrook
