#pragma once
// The caption and caption buttons of a skinned frame: the active skin objects.
// Each object knows its look in every state and draws itself into a 24-bit
// pixel buffer (a frame band, or a copy of the window's pixels under it);
// text goes through a CaptionTextPainter, which the Windows layer backs with
// GDI. What the objects do to the window (repaint, timers, commands, menus)
// goes through the ActiveObjectHost.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "skin/data/PixelBuffer.h"
#include "skin/data/SkinObjects.h"
#include "skin/form/FrameGeometry.h"
#include "skin/form/ObjectLayout.h"
#include "skin/form/PixelOps.h"

namespace numbrook {

class TskSkinData;

// The skin's pictures as 24-bit pixels, converted once per rebuild.
struct FramePictures {
  PixelBuffer picture, inactivePicture, mask;
  std::vector<PixelBuffer> activePictures;
};
FramePictures FramePicturesFromData(const TskSkinData& data);
// The [FORMINFO] values the frame maths reads.
FrameSkin FrameSkinFromData(const TskSkinData& data);

// The system colours (GetSysColor indices) the built-in frame and buttons
// are drawn with, as skSystemColor(index).
constexpr int kColorWindowText = 8, kColorBtnFace = 15, kColorBtnShadow = 16, kColorBtnText = 18,
              kColorBtnHighlight = 20, kColor3DDarkShadow = 21, kColor3DLight = 22;

// Resolves a colour value to 0x00BBGGRR (system colours looked up).
using ColorResolver = std::function<TColor(TColor)>;
// The system colours of a standard Windows look, for tests and for a
// platform without them.
TColor StandardSystemColor(TColor color);

struct CaptionFont {
  std::string name = "Arial";
  int height = 14;
  TFontStyles style;
  int charSet = 1;
};

class CaptionTextPainter {
 public:
  virtual ~CaptionTextPainter() = default;
  virtual void SetFont(const CaptionFont& font) = 0;
  // Width and height of a single line in the current font.
  virtual TPoint Measure(const std::u16string& text) = 0;
  // Draws with a transparent background, top-left at (x, y).
  virtual void Draw(PixelBuffer& target, int x, int y, const std::u16string& text, TColor color) = 0;
};

// The text itself when it fits `width`; else as many leading UTF-16 units as
// fit together with "...", followed by "...".
std::u16string FitCaptionText(const std::u16string& text, int width,
                              const std::function<int(const std::u16string&)>& measure);

// The window state the looks depend on.
struct ObjectPaintState {
  bool skinLoaded = true;
  bool frameActive = true;     // IsFrameActive
  bool effectsEnabled = true;  // the skin data's EnableSkinEffects
  bool maximized = false, minimized = false, rolledUp = false;
  bool showIcon = false;
  int buttonsOffset = 0;
  TPoint skinLeftTop, skinRightTop;  // the skin's lefttoppoint / righttoppoint
  bool autoRenderingInactiveImage = false;
  TInActiveEffect inactiveEffect = ieGrayScale;
  std::u16string caption;
  CaptionFont defaultCaptionFont;  // its character set stands in when the skin has none
  int resourceCharSet = -1;        // the skin's resource strings' set, -1 for none
  ColorResolver colors = StandardSystemColor;
  const PixelBuffer* smallIcon = nullptr;  // the form's small icon (ShowIcon)
  CaptionTextPainter* text = nullptr;
};

class TskActiveSkinObject;

enum class ObjectEvent { MouseEnter, MouseLeave, MouseDown, MouseUp };

class ActiveObjectHost {
 public:
  virtual ~ActiveObjectHost() = default;
  virtual const ObjectPaintState& PaintState() const = 0;
  virtual void RepaintObject(TskActiveSkinObject& object) = 0;
  virtual void StartMorphTimer() = 0;
  virtual void StartAnimationTimer() = 0;
  virtual void ExecuteCommand(TStdCommand command) = 0;
  // Drops the frame's system menu under the object (screen placement is the host's).
  virtual void DropSystemMenu(TskActiveSkinObject& object) = 0;
  virtual void CloseForm() = 0;
  virtual void FireObjectEvent(ObjectEvent, TskActiveSkinObject&, int /*button*/, TPoint) {}
};

constexpr int kLeftButton = 0, kRightButton = 1;

class TskActiveSkinObject {
 public:
  TskActiveSkinObject(ActiveObjectHost& parent, const TskDataSkinObject& data, const FramePictures& pictures);
  virtual ~TskActiveSkinObject() = default;
  TskActiveSkinObject(const TskActiveSkinObject&) = delete;
  TskActiveSkinObject& operator=(const TskActiveSkinObject&) = delete;

  virtual FrameObjectKind Kind() const { return FrameObjectKind::User; }
  virtual TStdCommand Command() const { return cmDefault; }
  virtual bool ButtonStyle() const { return true; }

  bool NeedsMorphStep() const { return (Active && MorphFactor < 1) || (!Active && MorphFactor > 0); }
  // Draws into `target`, whose pixel (0, 0) is window point `origin`.
  virtual void Draw(PixelBuffer& target, TPoint origin, bool drawAlways);
  virtual void DblClick() {}
  virtual void MouseDown(int x, int y, int button);
  virtual void MouseUp(int x, int y, int button);
  virtual void MouseMove(int, int) {}
  virtual void MouseEnter();
  virtual void MouseLeave();
  // Back to rest: no hover, no press, no morph (captions keep Active).
  virtual void ResetHover();

  bool MorphInEffect() const;
  const ObjectPaintState& State() const { return Parent.PaintState(); }

  ActiveObjectHost& Parent;
  double MorphFactor = 0;
  bool MouseIn = false;
  const PixelBuffer* Picture = nullptr;
  const PixelBuffer* ActivePicture = nullptr;
  std::string IDName, Hint;
  TRect SkinRect, ActiveSkinRect, InActiveSkinRect, ObjectRect;
  bool Active = false;
  bool Morphing = false;
  TMorphKind MorphKind = mkDefault;
  bool Enabled = true, Visible = true;
  bool SkinRectInAPicture = false;

 protected:
  // Copies `from` of `src` to ObjectRect's top-left.
  void CopyLook(const PixelBuffer* src, const TRect& from, PixelBuffer& target, TPoint origin) const;
  // Blends `normal` towards `active` by MorphFactor and draws the result.
  void DrawMorph(const PixelBuffer* normalSrc, const TRect& normal, const TRect& active, PixelBuffer& target,
                 TPoint origin) const;
  const PixelBuffer* NormalSource() const { return SkinRectInAPicture ? ActivePicture : Picture; }
};

class TskUserObject : public TskActiveSkinObject {
 public:
  using TskActiveSkinObject::TskActiveSkinObject;
  // Drawn by the form's paint event; the frame has none assigned.
  void Draw(PixelBuffer&, TPoint, bool) override {}
};

class TskSkinButtonObject : public TskActiveSkinObject {
 public:
  TskSkinButtonObject(ActiveObjectHost& parent, const TskDataSkinButton& data, const FramePictures& pictures);
  FrameObjectKind Kind() const override { return FrameObjectKind::Button; }
  void Draw(PixelBuffer& target, TPoint origin, bool drawAlways) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void ResetHover() override;

  bool Down = false;
  bool PopupUp = false;
  bool MenuOpen = false;  // a menu this button dropped is showing
  TRect DisabledSkinRect, DownRect;

 protected:
  TskSkinButtonObject(ActiveObjectHost& parent, const TskDataSkinObject& data, const FramePictures& pictures)
      : TskActiveSkinObject(parent, data, pictures) {}
  void Release(int button);
};

class TskSkinStdButtonObject : public TskSkinButtonObject {
 public:
  TskSkinStdButtonObject(ActiveObjectHost& parent, const TskDataSkinStdButton& data, const FramePictures& pictures);
  // A built-in button of the default frame (no skin).
  TskSkinStdButtonObject(ActiveObjectHost& parent, std::string idName, TStdCommand command,
                         const FramePictures& pictures);
  FrameObjectKind Kind() const override { return FrameObjectKind::StdButton; }
  TStdCommand Command() const override { return FCommand; }
  void Draw(PixelBuffer& target, TPoint origin, bool drawAlways) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  void DblClick() override;
  bool InRestoreState() const;

  bool SkinSupport = true;
  TRect RestoreRect, RestoreActiveRect, RestoreInActiveRect, RestoreDownRect;

 private:
  void DrawBuiltIn(PixelBuffer& target, TPoint origin) const;
  TStdCommand FCommand = cmDefault;
};

class TskSkinCaptionObject : public TskActiveSkinObject {
 public:
  TskSkinCaptionObject(ActiveObjectHost& parent, const TskDataSkinCaption& data, const FramePictures& pictures);
  FrameObjectKind Kind() const override { return FrameObjectKind::Caption; }
  void Draw(PixelBuffer& target, TPoint origin, bool drawAlways) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void ResetHover() override { MouseIn = false; }
  // The text rectangle E, relative to the object's top-left.
  TRect EffectiveTextRect() const;
  // Draws the caption text (label, light, shadow, text) with the object's
  // top-left at (x0, y0) of target.
  void DrawCaptionText(PixelBuffer& target, int x0, int y0, bool active);
  bool HasAnimation() const;
  // Activation or deactivation starts the caption animation; true when it runs.
  bool StartAnimation();
  // One 25 ms tick; true when the frame moved.
  bool AnimationTick(int elapsed);

  const TskDataSkinCaption& Data;
  int CaptionFrame = 0;
  int FrameElapsed = 0;

 private:
  PixelBuffer Look(const PixelBuffer* src, const TRect& from, bool textActive);
  void SetFont();
};

class TskSkinAnimateObject : public TskActiveSkinObject {
 public:
  TskSkinAnimateObject(ActiveObjectHost& parent, const TskDataSkinAnimate& data, const FramePictures& pictures);
  FrameObjectKind Kind() const override { return FrameObjectKind::Animate; }
  TStdCommand Command() const override { return Data.Command; }
  bool ButtonStyle() const override { return Data.ButtonStyle; }
  void Draw(PixelBuffer& target, TPoint origin, bool drawAlways) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void DblClick() override;
  void ResetHover() override;
  // One 25 ms tick; true when the frame moved.
  bool AnimationTick(int elapsed);
  bool InRestoreState() const;
  TRect FrameRect(int frame) const;

  const TskDataSkinAnimate& Data;
  int CurrentFrame = 1;
  bool Forward = true;
  bool Pressed = false;
  bool MenuOpen = false;
  int Elapsed = 0;

 private:
  void RunCommand();
};

// Checked downcasts by kind (the Windows program is built without run-time
// type information); a standard button is a button too.
inline TskSkinButtonObject* AsButton(TskActiveSkinObject& o) {
  const FrameObjectKind kind = o.Kind();
  return kind == FrameObjectKind::Button || kind == FrameObjectKind::StdButton ? static_cast<TskSkinButtonObject*>(&o)
                                                                               : nullptr;
}
inline TskSkinCaptionObject* AsCaption(TskActiveSkinObject& o) {
  return o.Kind() == FrameObjectKind::Caption ? static_cast<TskSkinCaptionObject*>(&o) : nullptr;
}
inline TskSkinAnimateObject* AsAnimate(TskActiveSkinObject& o) {
  return o.Kind() == FrameObjectKind::Animate ? static_cast<TskSkinAnimateObject*>(&o) : nullptr;
}

using SkinObjectList = std::vector<std::unique_ptr<TskActiveSkinObject>>;

// One object per skin object of the frame (menu items, main-menu items and
// menu-bar buttons are left out), in the skin's order.
SkinObjectList BuildSkinObjects(ActiveObjectHost& host, const TskSkinData& data, const FramePictures& pictures);

// The form's BorderIcons.
struct BorderIcons {
  bool systemMenu = true, minimize = true, maximize = true, rollUp = true, minimizeToTray = false;
};
void ApplyBorderIcons(SkinObjectList& objects, const BorderIcons& icons, bool hideCaptionButtons,
                      bool disableSystemMenu,
                      const std::function<bool(const std::string&)>& customObjectVisible = nullptr);

// The objects as layout boxes, and the laid-out rectangles back.
std::vector<FrameObjectBox> ObjectBoxes(const SkinObjectList& objects);
void TakeObjectRects(SkinObjectList& objects, const std::vector<FrameObjectBox>& boxes);

// Morph timer tick: +-0.2 for every object in a morph, each repainted.
// Returns true while some object still needs a step.
bool StepMorphs(SkinObjectList& objects);
// Caption-animation timer tick (25 ms). Returns true when something moved.
bool StepAnimations(SkinObjectList& objects);

}  // namespace numbrook
