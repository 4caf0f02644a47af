// Skin objects: the entries of [SKINOBJECTS] (caption, caption buttons, menu
// items, menu bar items, animations, user objects). Plain records; the frame
// and the skinned menus read them.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "skin/data/SkinFields.h"
#include "skin/data/SkinIni.h"
#include "skin/data/SkinValues.h"

namespace numbrook {

class TskDataSkinButton;
class TskDataSkinStdButton;
class TskDataSkinCaption;
class TskDataSkinMenuItem;
class TskDataSkinAnimate;

class TskDataSkinObject {
 public:
  explicit TskDataSkinObject(std::string idName) : IDName(std::move(idName)) {}
  virtual ~TskDataSkinObject() = default;
  TskDataSkinObject(const TskDataSkinObject&) = default;
  TskDataSkinObject& operator=(const TskDataSkinObject&) = default;

  // Reads the keys of section IDName.
  virtual void LoadFromIni(const TskSkinIni& ini);
  // Erases section IDName and writes back every key LoadFromIni reads.
  virtual void SaveToIni(TskSkinIni& ini);
  virtual const char* ClassName() const { return "TskDataSkinObject"; }
  // Every field, base class first, in the order the keys are read.
  virtual void Fields(TskFieldVisitor& v);

  // Checked downcasts for the frame and the menus (the Windows program is
  // built without run-time type information). AsButton answers for every
  // kind of button.
  virtual const TskDataSkinButton* AsButton() const { return nullptr; }
  virtual const TskDataSkinStdButton* AsStdButton() const { return nullptr; }
  virtual const TskDataSkinCaption* AsCaption() const { return nullptr; }
  virtual const TskDataSkinMenuItem* AsMenuItem() const { return nullptr; }
  virtual const TskDataSkinAnimate* AsAnimate() const { return nullptr; }
  // Menu items, main menu items and menu bar buttons: the frame leaves them
  // to the menus.
  virtual bool IsMenuPart() const { return false; }

  std::string IDName;
  std::string Hint;
  bool SkinRectInAPicture = false;
  TRect SkinRect;
  TRect ActiveSkinRect;
  int32_t ActivePictureIndex = -1;
  TRect InActiveSkinRect;
  bool Morphing = false;
  TMorphKind MorphKind = mkDefault;
};

// Reads "skinrect" only.
class TskDataUserObject : public TskDataSkinObject {
 public:
  using TskDataSkinObject::TskDataSkinObject;
  const char* ClassName() const override { return "TskDataUserObject"; }
  void Fields(TskFieldVisitor& v) override;
};

class TskDataSkinButton : public TskDataSkinObject {
 public:
  using TskDataSkinObject::TskDataSkinObject;
  const char* ClassName() const override { return "TskDataSkinButton"; }
  const TskDataSkinButton* AsButton() const override { return this; }
  void Fields(TskFieldVisitor& v) override;

  TRect DownRect;
  TRect DisabledSkinRect;  // key "disableskinrsect"
};

class TskDataSkinStdButton : public TskDataSkinButton {
 public:
  using TskDataSkinButton::TskDataSkinButton;
  const char* ClassName() const override { return "TskDataSkinStdButton"; }
  const TskDataSkinStdButton* AsStdButton() const override { return this; }
  void Fields(TskFieldVisitor& v) override;

  TStdCommand Command = cmDefault;
  TRect RestoreRect;
  TRect RestoreActiveRect;
  TRect RestoreDownRect;
  TRect RestoreInActiveRect;
};

// The frame leaves these out of its caption buttons.
class TskDataSkinMainMenuBarButton : public TskDataSkinStdButton {
 public:
  using TskDataSkinStdButton::TskDataSkinStdButton;
  const char* ClassName() const override { return "TskDataSkinMainMenuBarButton"; }
  bool IsMenuPart() const override { return true; }
};

class TskDataSkinCaption : public TskDataSkinObject {
 public:
  using TskDataSkinObject::TskDataSkinObject;
  const char* ClassName() const override { return "TskDataSkinCaption"; }
  const TskDataSkinCaption* AsCaption() const override { return this; }
  void Fields(TskFieldVisitor& v) override;

  TRect TextRect;
  std::string FontName = "Arial";
  int32_t FontHeight = 14;
  TFontStyles FontStyle;
  TColor FontColor = 0;
  TColor ActiveFontColor = 0;
  TAlignment Alignment = taCenter;
  bool Light = false;
  TColor LightColor = 0;
  TColor ActiveLightColor = 0;
  bool Shadow = false;
  TColor ShadowColor = 0;
  TColor ActiveShadowColor = 0;
  TRect FrameRect;
  TRect ActiveFrameRect;
  TRect FrameTextRect;
  int32_t FrameLeftOffset = 0;
  int32_t FrameRightOffset = 0;
  bool StretchEffect = false;
  TRect AnimateSkinRect;
  int32_t FrameCount = 0;
  int32_t AnimateInterval = 25;
  bool InActiveAnimation = false;
  bool FullFrame = false;
};

class TskDataSkinMenuItem : public TskDataSkinObject {
 public:
  using TskDataSkinObject::TskDataSkinObject;
  // After reading, an empty active check, radio or arrow image takes its plain twin.
  void LoadFromIni(const TskSkinIni& ini) override;
  const char* ClassName() const override { return "TskDataSkinMenuItem"; }
  const TskDataSkinMenuItem* AsMenuItem() const override { return this; }
  bool IsMenuPart() const override { return true; }
  void Fields(TskFieldVisitor& v) override;

  int32_t ItemLeftOffset = 0;
  int32_t ItemRightOffset = 0;
  TRect DividerRect;
  int32_t DividerLeftOffset = 0;
  int32_t DividerRightOffset = 0;
  TRect TextRect;
  TRect ImageRect;
  std::string FontName = "Arial";
  int32_t FontHeight = 14;
  TFontStyles FontStyle;
  TColor FontColor = 0;
  TColor ActiveFontColor = 0;
  TColor UnEnabledFontColor = 0;
  bool StretchEffect = false;
  bool InActiveStretchEffect = false;
  bool DividerStretchEffect = false;
  TRect AnimateSkinRect;
  int32_t FrameCount = 0;
  int32_t AnimateInterval = 25;
  bool InActiveAnimation = false;
  bool UseImageColor = false;
  TColor ImageColor = 0;
  TColor ActiveImageColor = 0;
  bool InActiveTransparent = false;
  TRect CheckImageRect;
  TRect ActiveCheckImageRect;
  TRect RadioImageRect;
  TRect ActiveRadioImageRect;
  TRect ArrowImageRect;
  TRect ActiveArrowImageRect;
};

class TskDataSkinMainMenuItem : public TskDataSkinObject {
 public:
  using TskDataSkinObject::TskDataSkinObject;
  const char* ClassName() const override { return "TskDataSkinMainMenuItem"; }
  bool IsMenuPart() const override { return true; }
  void Fields(TskFieldVisitor& v) override;

  int32_t ItemLeftOffset = 0;
  int32_t ItemRightOffset = 0;
  TRect DownRect;
  TRect TextRect;
  std::string FontName = "Arial";
  int32_t FontHeight = 14;
  TFontStyles FontStyle;
  TColor FontColor = 0;
  TColor ActiveFontColor = 0;
  TColor DownFontColor = 0;
  TColor UnEnabledFontColor = 0;
  bool StretchEffect = false;
  TRect AnimateSkinRect;
  int32_t FrameCount = 0;
  int32_t AnimateInterval = 25;
  bool InActiveAnimation = false;
};

// Kind "mainmenubaritem".
class TskDataSkinMainMenuBarItem : public TskDataSkinMainMenuItem {
 public:
  using TskDataSkinMainMenuItem::TskDataSkinMainMenuItem;
  const char* ClassName() const override { return "TskDataSkinMainMenuBarItem"; }
};

class TskDataSkinAnimate : public TskDataSkinObject {
 public:
  using TskDataSkinObject::TskDataSkinObject;
  // Animations never morph, whatever the description says.
  void LoadFromIni(const TskSkinIni& ini) override;
  const char* ClassName() const override { return "TskDataSkinAnimate"; }
  const TskDataSkinAnimate* AsAnimate() const override { return this; }
  void Fields(TskFieldVisitor& v) override;

  int32_t CountFrames = 1;
  bool Cycle = false;
  bool ButtonStyle = false;
  int32_t TimerInterval = 50;
  TStdCommand Command = cmDefault;
  TRect DownSkinRect;
  TRect RestoreRect;
  TRect RestoreActiveRect;
  TRect RestoreDownRect;
  TRect RestoreInActiveRect;
};

// The object of a [SKINOBJECTS] kind word ("caption", "stdbutton", ...), or
// nullptr for a word that is not a kind.
std::unique_ptr<TskDataSkinObject> skCreateSkinObject(std::string_view kind, std::string idName);

}  // namespace numbrook
