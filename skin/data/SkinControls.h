// Skin controls: the entries of [SKINCONTROLS]. Each kind word makes one class;
// the skinned controls that would draw them are not part of this program, so
// the data is only loaded, saved and looked up by name.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "skin/data/SkinFields.h"
#include "skin/data/SkinIni.h"
#include "skin/data/SkinValues.h"

namespace numbrook {

// Base of every [SKINCONTROLS] entry, holding the keys every kind has. Each kind class overrides
// ClassName, and all but treeview, listview and richedit also override Fields to add their own
// fields.
class TskDataSkinControl {
 public:
  // The name is both the INI section the keys are read from and the value GetControlIndex matches
  // exactly.
  explicit TskDataSkinControl(std::string idName) : IDName(std::move(idName)) {}
  virtual ~TskDataSkinControl() = default;
  // Copying is defaulted explicitly because the declared virtual destructor suppresses the
  // implicit moves; with no move declared, moving an instance falls back to these copies.
  TskDataSkinControl(const TskDataSkinControl&) = default;
  TskDataSkinControl& operator=(const TskDataSkinControl&) = default;

  // Reads the keys of section IDName.
  virtual void LoadFromIni(const TskSkinIni& ini);
  // Erases section IDName and writes back every key LoadFromIni reads.
  virtual void SaveToIni(TskSkinIni& ini);
  // Returns a string literal, so the pointer stays valid for the life of the program.
  virtual const char* ClassName() const { return "TskDataSkinControl"; }
  // Every field, base class first, in the order the keys are read.
  virtual void Fields(TskFieldVisitor& v);

  std::string IDName;
  // Both picture indexes default to -1, as does every BGPictureIndex below.
  int32_t PictureIndex = -1;
  int32_t MaskPictureIndex = -1;
  TRect SkinRect;
};

// The framed-control keys, shared by most kinds.
class TskDataSkinCustomControl : public TskDataSkinControl {
 public:
  using TskDataSkinControl::TskDataSkinControl;
  const char* ClassName() const override { return "TskDataSkinCustomControl"; }
  // By the base rule, the inherited fields come before these.
  void Fields(TskFieldVisitor& v) override;

  // These are the same four corners and client rectangle that FORMINFO uses for the form, but here
  // they are kept as read, without the clamping ApplyFormInfoRules applies to the form.
  TPoint LeftTopPoint;
  TPoint RightTopPoint;
  TPoint LeftBottomPoint;
  TPoint RightBottomPoint;
  TRect ClientRect;
  bool LeftStretch = false;
  bool TopStretch = false;
  bool RightStretch = false;
  bool BottomStretch = false;
  bool StretchEffect = false;
  // stFull is the default, as in TskDataSkinTabControl, which declares these stretch fields again
  // itself.
  TStretchType StretchType = stFull;
};

// Kind "panel".
class TskDataSkinPanelControl : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  const char* ClassName() const override { return "TskDataSkinPanelControl"; }
  void Fields(TskFieldVisitor& v) override;

  int32_t BGPictureIndex = -1;
  TRect CaptionRect;
  // taCenter by default; this is the only TAlignment field in this header.
  TAlignment Alignment = taCenter;
  TskFont Font;
  TRect CheckImageRect;
  TRect UnCheckImageRect;
  TRect MarkFrameRect;
  TRect FrameRect;
  TRect FrameTextRect;
  int32_t FrameLeftOffset = 0;
  int32_t FrameRightOffset = 0;
  // The gripper trio appears again in the splitter kind, declared separately there.
  TRect GripperRect;
  bool GripperTransparent = false;
  TColor GripperTransparentColor = 0;
};

// Kind "expanel".
class TskDataSkinExPanelControl : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  const char* ClassName() const override { return "TskDataSkinExPanelControl"; }
  void Fields(TskFieldVisitor& v) override;

  // Roll rects and offsets come in H and V pairs, and each button rect comes in normal, Active and
  // Down versions.
  TRect RollHSkinRect;
  TRect RollVSkinRect;
  int32_t RollLeftOffset = 0;
  int32_t RollRightOffset = 0;
  int32_t RollTopOffset = 0;
  int32_t RollBottomOffset = 0;
  TRect RollVCaptionRect;
  TRect RollHCaptionRect;
  TRect CloseButtonRect;
  TRect CloseButtonActiveRect;
  TRect CloseButtonDownRect;
  TRect HRollButtonRect;
  TRect HRollButtonActiveRect;
  TRect HRollButtonDownRect;
  TRect HRestoreButtonRect;
  TRect HRestoreButtonActiveRect;
  TRect HRestoreButtonDownRect;
  TRect VRollButtonRect;
  TRect VRollButtonActiveRect;
  TRect VRollButtonDownRect;
  TRect VRestoreButtonRect;
  TRect VRestoreButtonActiveRect;
  TRect VRestoreButtonDownRect;
  TRect CaptionRect;
  TskFont Font;
  bool ButtonsTransparent = false;
  TColor ButtonsTransparentColor = 0;
};

// Kind "button".
class TskDataSkinButtonControl : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  const char* ClassName() const override { return "TskDataSkinButtonControl"; }
  void Fields(TskFieldVisitor& v) override;

  TskFont Font;
  TColor ActiveFontColor = 0;
  TColor DownFontColor = 0;
  TColor DisabledFontColor = 0;
  TRect ActiveSkinRect;
  TRect DownSkinRect;
  TRect FocusedSkinRect;
  TRect DisabledSkinRect;
  // Morphing and MorphKind also appear in checkradio, which declares them again instead of sharing
  // a base.
  bool Morphing = false;
  TMorphKind MorphKind = mkDefault;
  TRect AnimateSkinRect;
  int32_t FrameCount = 0;
  // 25 is the only non-zero animation default in this header; FrameCount starts at 0.
  int32_t AnimateInterval = 25;
  bool ShowFocus = false;
  TRect MenuMarkerFlatRect;
  TRect MenuMarkerRect;
  TRect MenuMarkerActiveRect;
  TRect MenuMarkerDownRect;
  TColor MenuMarkerTransparentColor = 0;
};

// Kind "menubutton".
class TskDataSkinMenuButtonControl : public TskDataSkinButtonControl {
 public:
  using TskDataSkinButtonControl::TskDataSkinButtonControl;
  const char* ClassName() const override { return "TskDataSkinMenuButtonControl"; }
  // Adds TrackButtonRect to the inherited button fields, so a menubutton section carries every
  // button key too.
  void Fields(TskFieldVisitor& v) override;

  TRect TrackButtonRect;
};

// Kind "checkradio".
class TskDataSkinCheckRadioControl : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  const char* ClassName() const override { return "TskDataSkinCheckRadioControl"; }
  void Fields(TskFieldVisitor& v) override;

  TskFont Font;
  TColor ActiveFontColor = 0;
  TColor UnEnabledFontColor = 0;
  TColor FrameFontColor = 0;
  TRect ActiveSkinRect;
  TRect CheckImageArea;
  TRect TextArea;
  TRect CheckImageRect;
  TRect UnCheckImageRect;
  TRect ActiveCheckImageRect;
  TRect ActiveUnCheckImageRect;
  TRect UnEnabledCheckImageRect;
  TRect UnEnabledUnCheckImageRect;
  // Grayed images come only in normal and Active versions, with no disabled grayed rect.
  TRect GrayedCheckImageRect;
  TRect ActiveGrayedCheckImageRect;
  bool Morphing = false;
  TMorphKind MorphKind = mkDefault;
};

// Kind "gauge".
class TskDataSkinGaugeControl : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  const char* ClassName() const override { return "TskDataSkinGaugeControl"; }
  void Fields(TskFieldVisitor& v) override;

  TRect ProgressArea;
  TRect ProgressRect;
  int32_t BeginOffset = 0;
  int32_t EndOffset = 0;
  bool Vertical = false;
  TskFont Font;
  bool ProgressTransparent = false;
  TColor ProgressTransparentColor = 0;
  bool ProgressStretch = false;
  // Two animation sets, each a rect, a frame count and a timer interval, all zero by default.
  TRect AnimationSkinRect;
  int32_t AnimationCountFrames = 0;
  int32_t AnimationTimerInterval = 0;
  TRect ProgressAnimationSkinRect;
  int32_t ProgressAnimationCountFrames = 0;
  int32_t ProgressAnimationTimerInterval = 0;
  int32_t AnimationBeginOffset = 0;
  int32_t AnimationEndOffset = 0;
};

// Kind "splitter".
class TskDataSkinSplitterControl : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  const char* ClassName() const override { return "TskDataSkinSplitterControl"; }
  void Fields(TskFieldVisitor& v) override;

  // The same three gripper fields as the panel kind, declared again here.
  TRect GripperRect;
  bool GripperTransparent = false;
  TColor GripperTransparentColor = 0;
};

// Kind "trackbar".
class TskDataSkinTrackBarControl : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  const char* ClassName() const override { return "TskDataSkinTrackBarControl"; }
  void Fields(TskFieldVisitor& v) override;

  TRect ActiveSkinRect;
  TRect TrackArea;
  TRect ButtonRect;
  TRect ActiveButtonRect;
  bool Vertical = false;
  bool ButtonTransparent = false;
  TColor ButtonTransparentColor = 0;
};

// Kind "label".
class TskDataSkinLabelControl : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  const char* ClassName() const override { return "TskDataSkinLabelControl"; }
  void Fields(TskFieldVisitor& v) override;

  TskFont Font;
};

// Kind "stdlabel".
class TskDataSkinStdLabelControl : public TskDataSkinControl {
 public:
  using TskDataSkinControl::TskDataSkinControl;
  // Derives straight from TskDataSkinControl, so a stdlabel section has none of the framed keys.
  const char* ClassName() const override { return "TskDataSkinStdLabelControl"; }
  void Fields(TskFieldVisitor& v) override;

  TskFont Font;
  // The only TColor in this header with a non-zero default; every other colour starts at 0.
  TColor ActiveFontColor = 16711680;
};

// Kind "updown".
class TskDataSkinUpDownControl : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  const char* ClassName() const override { return "TskDataSkinUpDownControl"; }
  void Fields(TskFieldVisitor& v) override;

  // Each button has normal, Active and Down rects, with the up button first.
  TRect UpButtonRect;
  TRect ActiveUpButtonRect;
  TRect DownUpButtonRect;
  TRect DownButtonRect;
  TRect ActiveDownButtonRect;
  TRect DownDownButtonRect;
};

// Kind "grid".
class TskDataSkinGridControl : public TskDataSkinControl {
 public:
  using TskDataSkinControl::TskDataSkinControl;
  // Like stdlabel, grid skips the framed keys and uses its own cell rects and offsets instead.
  const char* ClassName() const override { return "TskDataSkinGridControl"; }
  void Fields(TskFieldVisitor& v) override;

  TRect FixedCellRect;
  TRect SelectCellRect;
  TRect FocusCellRect;
  int32_t FixedCellLeftOffset = 0;
  int32_t FixedCellRightOffset = 0;
  TRect FixedCellTextRect;
  int32_t CellLeftOffset = 0;
  int32_t CellRightOffset = 0;
  TRect CellTextRect;
  int32_t BGPictureIndex = -1;
  TColor LinesColor = 0;
  TColor BGColor = 0;
  TskFont Font;
  TColor SelectFontColor = 0;
  TColor FocusFontColor = 0;
  TskFont FixedFont;
  bool CellStretchEffect = false;
  bool FixedCellStretchEffect = false;
  bool ShowFocus = false;
};

// Kind "tab".
class TskDataSkinTabControl : public TskDataSkinControl {
 public:
  using TskDataSkinControl::TskDataSkinControl;
  // Declares its own corners, ClientRect and stretch fields rather than inheriting them, so
  // changes to TskDataSkinCustomControl do not reach tab.
  const char* ClassName() const override { return "TskDataSkinTabControl"; }
  void Fields(TskFieldVisitor& v) override;

  TRect TabRect;
  TRect ActiveTabRect;
  TRect FocusTabRect;
  TRect MouseInTabRect;
  TRect ClientRect;
  int32_t BGPictureIndex = -1;
  TPoint LeftTopPoint;
  TPoint RightTopPoint;
  TPoint LeftBottomPoint;
  TPoint RightBottomPoint;
  int32_t TabLeftOffset = 0;
  int32_t TabRightOffset = 0;
  TRect TabsBGRect;
  bool TabStretchEffect = false;
  bool LeftStretch = false;
  bool TopStretch = false;
  bool RightStretch = false;
  bool BottomStretch = false;
  bool StretchEffect = false;
  TStretchType StretchType = stFull;
  TskFont Font;
  TColor ActiveFontColor = 0;
  TColor FocusFontColor = 0;
  TColor MouseInFontColor = 0;
  // Empty by default, like ListBoxName on combobox.
  std::string UpDown = "";
  bool ShowFocus = false;
  int32_t FocusOffsetX = 0;
  int32_t FocusOffsetY = 0;
  TRect CloseButtonRect;
  TRect CloseButtonActiveRect;
  TRect CloseButtonDownRect;
  bool ButtonTransparent = false;
  TColor ButtonTransparentColor = 0;
};

// Kind "mainmenubar".
class TskDataSkinMainMenuBar : public TskDataSkinControl {
 public:
  using TskDataSkinControl::TskDataSkinControl;
  // Another kind built directly on the base class, without the framed keys.
  const char* ClassName() const override { return "TskDataSkinMainMenuBar"; }
  void Fields(TskFieldVisitor& v) override;

  TRect ItemsRect;
  std::string MenuBarItem = "";
  std::string CloseButton = "";
  std::string MinButton = "";
  std::string MaxButton = "";
  std::string SysMenuButton = "";
  TColor TrackMarkColor = 0;
  TColor TrackMarkActiveColor = 0;
  bool StretchEffect = false;
  bool ItemTransparent = false;
};

// Kind "controlbar".
class TskDataSkinControlBar : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  const char* ClassName() const override { return "TskDataSkinControlBar"; }
  void Fields(TskFieldVisitor& v) override;

  TRect ItemRect;
  int32_t BGPictureIndex = -1;
  TRect HGripRect;
  TRect VGripRect;
  int32_t GripOffset1 = 0;
  int32_t GripOffset2 = 0;
  bool ItemStretchEffect = false;
  // Both item offsets default to 3, where every other offset here defaults to 0.
  int32_t ItemOffset1 = 3;
  int32_t ItemOffset2 = 3;
  bool ItemTransparent = false;
  TColor ItemTransparentColor = 0;
  bool GripTransparent = false;
  TColor GripTransparentColor = 0;
};

// Kind "edit".
class TskDataSkinEditControl : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  const char* ClassName() const override { return "TskDataSkinEditControl"; }
  void Fields(TskFieldVisitor& v) override;

  TRect ActiveSkinRect;
  TskFont Font;
  TColor DisabledFontColor = 0;
  TColor ActiveFontColor = 0;
  TRect ButtonRect;
  TRect ActiveButtonRect;
  TRect DownButtonRect;
  TRect UnEnabledButtonRect;
};

// Kind "memo".
class TskDataSkinMemoControl : public TskDataSkinEditControl {
 public:
  using TskDataSkinEditControl::TskDataSkinEditControl;
  // Inherits every edit field, buttons included, and adds only the two background colours.
  const char* ClassName() const override { return "TskDataSkinMemoControl"; }
  void Fields(TskFieldVisitor& v) override;

  TColor BGColor = 0;
  TColor ActiveBGColor = 0;
};

// Kind "listbox".
class TskDataSkinListBox : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  const char* ClassName() const override { return "TskDataSkinListBox"; }
  void Fields(TskFieldVisitor& v) override;

  TRect ItemRect;
  TRect ActiveItemRect;
  TRect FocusItemRect;
  int32_t ItemLeftOffset = 0;
  int32_t ItemRightOffset = 0;
  TRect ItemTextRect;
  TskFont Font;
  TColor ActiveFontColor = 0;
  TColor FocusFontColor = 0;
  TRect CaptionRect;
  TskFont CaptionFont;
  TRect UpButtonRect;
  TRect ActiveUpButtonRect;
  TRect DownUpButtonRect;
  TRect DownButtonRect;
  TRect ActiveDownButtonRect;
  TRect DownDownButtonRect;
  TRect CheckButtonRect;
  TRect ActiveCheckButtonRect;
  TRect DownCheckButtonRect;
  // The three scroll-bar names start non-empty, unlike the other string fields in this header,
  // which start empty.
  std::string VScrollBarName = "vscrollbar";
  std::string HScrollBarName = "hscrollbar";
  std::string BothHScrollBarName = "bothhscrollbar";
  bool ShowFocus = false;
};

// Kind "checklistbox".
class TskDataSkinCheckListBox : public TskDataSkinListBox {
 public:
  using TskDataSkinListBox::TskDataSkinListBox;
  // Adds three check rects on top of the full set of list box fields.
  const char* ClassName() const override { return "TskDataSkinCheckListBox"; }
  void Fields(TskFieldVisitor& v) override;

  TRect ItemCheckRect;
  TRect CheckImageRect;
  TRect UnCheckImageRect;
};

// Kind "combobox".
class TskDataSkinComboBox : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  const char* ClassName() const override { return "TskDataSkinComboBox"; }
  void Fields(TskFieldVisitor& v) override;

  TRect ActiveSkinRect;
  TRect ItemRect;
  TRect ActiveItemRect;
  TRect FocusItemRect;
  int32_t ItemLeftOffset = 0;
  int32_t ItemRightOffset = 0;
  TRect ItemTextRect;
  TskFont Font;
  TColor FocusFontColor = 0;
  TColor ActiveFontColor = 0;
  std::string ListBoxName = "";
  TRect ButtonRect;
  TRect ActiveButtonRect;
  TRect DownButtonRect;
  TRect UnEnabledButtonRect;
  bool ItemStretchEffect = false;
  bool FocusItemStretchEffect = false;
  bool ShowFocus = false;
};

// Kind "scrollbar".
class TskDataSkinScrollBarControl : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  const char* ClassName() const override { return "TskDataSkinScrollBarControl"; }
  void Fields(TskFieldVisitor& v) override;

  TRect TrackArea;
  TRect UpButtonRect;
  TRect ActiveUpButtonRect;
  TRect DownUpButtonRect;
  TRect DownButtonRect;
  TRect ActiveDownButtonRect;
  TRect DownDownButtonRect;
  TRect ThumbRect;
  TRect ActiveThumbRect;
  TRect DownThumbRect;
  // Thumb offsets and minimum sizes all default to 0.
  int32_t ThumbOffset1 = 0;
  int32_t ThumbOffset2 = 0;
  bool ThumbTransparent = false;
  TColor ThumbTransparentColor = 0;
  bool ThumbStretchEffect = false;
  int32_t ThumbMinSize = 0;
  int32_t ThumbMinPageSize = 0;
  TRect GlyphRect;
  TRect ActiveGlyphRect;
  TRect DownGlyphRect;
  bool GlyphTransparent = false;
  TColor GlyphTransparentColor = 0;
};

// Kind "spinedit".
class TskDataSkinSpinEditControl : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  const char* ClassName() const override { return "TskDataSkinSpinEditControl"; }
  void Fields(TskFieldVisitor& v) override;

  TRect ActiveSkinRect;
  TskFont Font;
  TColor ActiveFontColor = 0;
  TColor DisabledFontColor = 0;
  TRect UpButtonRect;
  TRect ActiveUpButtonRect;
  TRect DownUpButtonRect;
  TRect DownButtonRect;
  TRect ActiveDownButtonRect;
  TRect DownDownButtonRect;
};

// Kind "scrollbox".
class TskDataSkinScrollBoxControl : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  const char* ClassName() const override { return "TskDataSkinScrollBoxControl"; }
  // Adds only BGPictureIndex to the framed keys.
  void Fields(TskFieldVisitor& v) override;

  int32_t BGPictureIndex = -1;
};

// The keys "treeview", "listview" and "richedit" share; not a kind itself.
class TskDataSkinFontBGControl : public TskDataSkinControl {
 public:
  using TskDataSkinControl::TskDataSkinControl;
  // Overrides Fields but not ClassName, so only the three subclasses below report a name of their
  // own.
  void Fields(TskFieldVisitor& v) override;

  TskFont Font;
  TColor BGColor = 0;
};

// Kind "treeview".
class TskDataSkinTreeView : public TskDataSkinFontBGControl {
 public:
  using TskDataSkinFontBGControl::TskDataSkinFontBGControl;
  // Adds no fields and no Fields override, and differs from listview and richedit only in
  // ClassName.
  const char* ClassName() const override { return "TskDataSkinTreeView"; }
};

// Kind "listview".
class TskDataSkinListView : public TskDataSkinFontBGControl {
 public:
  using TskDataSkinFontBGControl::TskDataSkinFontBGControl;
  const char* ClassName() const override { return "TskDataSkinListView"; }
};

// Kind "richedit".
class TskDataSkinRichEdit : public TskDataSkinFontBGControl {
 public:
  using TskDataSkinFontBGControl::TskDataSkinFontBGControl;
  const char* ClassName() const override { return "TskDataSkinRichEdit"; }
};

// Kind "bevel".
class TskDataSkinBevel : public TskDataSkinControl {
 public:
  using TskDataSkinControl::TskDataSkinControl;
  // Only two colours are added to the base keys.
  const char* ClassName() const override { return "TskDataSkinBevel"; }
  void Fields(TskFieldVisitor& v) override;

  TColor LightColor = 0;
  TColor DarkColor = 0;
};

// Kind "slider".
class TskDataSkinSlider : public TskDataSkinControl {
 public:
  using TskDataSkinControl::TskDataSkinControl;
  const char* ClassName() const override { return "TskDataSkinSlider"; }
  void Fields(TskFieldVisitor& v) override;

  // Rulers and thumbs come in H and V pairs, with a single EdgeSize shared between them.
  TColor BGColor = 0;
  TRect HRulerRect;
  TRect HThumbRect;
  TRect VRulerRect;
  TRect VThumbRect;
  int32_t EdgeSize = 0;
  TColor PointsColor = 0;
};
// The control of a [SKINCONTROLS] kind word ("panel", "scrollbar", ...), or
// nullptr for a word that is not a kind.
std::unique_ptr<TskDataSkinControl> skCreateSkinControl(std::string_view kind, std::string idName);

}  // namespace numbrook
