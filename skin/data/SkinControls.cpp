/*
 * Gives each kind of skinned control's data a single Fields method that hands every member, with
 * its ini key, to a visitor, so one list drives both loading and saving and the two cannot drift
 * apart. LoadFromIni wraps the skin ini's section named IDName in a reader visitor. SaveToIni
 * clears that section and wraps it in a writer. Both then call Fields. Each Fields first calls its
 * parent class's Fields, so a derived kind's keys sit after the inherited ones in the same
 * section. skCreateSkinControl turns a kind word into a new object of the matching class.
 */
#include "skin/data/SkinControls.h"

namespace numbrook {

namespace {
// Key names for a grid's second font. Passing these rather than kFontFields lets FixedFont live in
// the same section as the main Font without the two sets of keys overwriting each other.
constexpr TskFontFieldNames kFixedFontFields = {"FixedFontName", "FixedFontHeight", "FixedFontStyle", "FixedFontColor"};
// Key names for a list box's caption font, kept apart from the main font keys for the same reason
// as the fixed-font set above.
constexpr TskFontFieldNames kCaptionFontFields = {"CaptionFontName", "CaptionFontHeight", "CaptionFontStyle",
                                                  "CaptionFontColor"};
}  // namespace

// The reader only lives for this call and is bound to the section named IDName, so every key
// Fields names is looked up in that one section.
void TskDataSkinControl::LoadFromIni(const TskSkinIni& ini) {
  TskIniFieldReader reader(ini, IDName);
  Fields(reader);
}

// Erasing first means that, once Fields has written, the section holds no keys left over from
// earlier contents that this call does not write.
void TskDataSkinControl::SaveToIni(TskSkinIni& ini) {
  ini.EraseSection(IDName);
  // The writer is bound to the same section name the reader uses, so what is saved here is what
  // LoadFromIni looks up.
  TskIniFieldWriter writer(ini, IDName);
  Fields(writer);
}

// The keys every kind shares: two picture indexes and SkinRect. Every other Fields method in this
// file starts from this one, either directly or through its parent's Fields.
void TskDataSkinControl::Fields(TskFieldVisitor& v) {
  v.PictureIndex("PictureIndex", PictureIndex);
  v.PictureIndex("MaskPictureIndex", MaskPictureIndex);
  v.Rect("SkinRect", SkinRect);
}

// Adds the corner points, ClientRect and the stretch settings on top of the base keys. The six
// stretch members go to the visitor in one brace list, with LeftTopRightBottom telling it the
// order of the four side members.
void TskDataSkinCustomControl::Fields(TskFieldVisitor& v) {
  TskDataSkinControl::Fields(v);
  v.Corners(kCornerFields, LeftTopPoint, RightTopPoint, LeftBottomPoint, RightBottomPoint);
  v.Rect("ClientRect", ClientRect);
  v.Stretch(TskSideOrder::LeftTopRightBottom,
            {LeftStretch, TopStretch, RightStretch, BottomStretch, StretchEffect, StretchType});
}

// Beyond the custom-control keys, a panel carries a caption, a check mark, a frame and a gripper.
// The three gripper calls use the same keys as the splitter's, so both kinds read the same names.
void TskDataSkinPanelControl::Fields(TskFieldVisitor& v) {
  TskDataSkinCustomControl::Fields(v);
  v.PictureIndex("BGPictureIndex", BGPictureIndex);
  v.Rect("CaptionRect", CaptionRect);
  v.Alignment("Alignment", Alignment);
  // Font keys come from kFontFields; each Font call passes a whole set of key names rather than
  // one key.
  v.Font(kFontFields, Font);
  v.Rect("CheckImageRect", CheckImageRect);
  v.Rect("UnCheckImageRect", UnCheckImageRect);
  v.Rect("MarkFrameRect", MarkFrameRect);
  v.Rect("FrameRect", FrameRect);
  v.Rect("FrameTextRect", FrameTextRect);
  v.Integer("FrameLeftOffset", FrameLeftOffset);
  v.Integer("FrameRightOffset", FrameRightOffset);
  v.Rect("GripperRect", GripperRect);
  v.Flag("GripperTransparent", GripperTransparent);
  v.Color("GripperTransparentColor", GripperTransparentColor);
}

// The expanel keeps three state rectangles (normal, active, down) for each of its close, roll and
// restore buttons, in both horizontal and vertical forms.
void TskDataSkinExPanelControl::Fields(TskFieldVisitor& v) {
  TskDataSkinCustomControl::Fields(v);
  v.Rect("RollHSkinRect", RollHSkinRect);
  v.Rect("RollVSkinRect", RollVSkinRect);
  v.Integer("RollLeftOffset", RollLeftOffset);
  v.Integer("RollRightOffset", RollRightOffset);
  v.Integer("RollTopOffset", RollTopOffset);
  v.Integer("RollBottomOffset", RollBottomOffset);
  v.Rect("RollVCaptionRect", RollVCaptionRect);
  v.Rect("RollHCaptionRect", RollHCaptionRect);
  v.Rect("CloseButtonRect", CloseButtonRect);
  v.Rect("CloseButtonActiveRect", CloseButtonActiveRect);
  v.Rect("CloseButtonDownRect", CloseButtonDownRect);
  v.Rect("HRollButtonRect", HRollButtonRect);
  v.Rect("HRollButtonActiveRect", HRollButtonActiveRect);
  v.Rect("HRollButtonDownRect", HRollButtonDownRect);
  v.Rect("HRestoreButtonRect", HRestoreButtonRect);
  v.Rect("HRestoreButtonActiveRect", HRestoreButtonActiveRect);
  v.Rect("HRestoreButtonDownRect", HRestoreButtonDownRect);
  v.Rect("VRollButtonRect", VRollButtonRect);
  v.Rect("VRollButtonActiveRect", VRollButtonActiveRect);
  v.Rect("VRollButtonDownRect", VRollButtonDownRect);
  v.Rect("VRestoreButtonRect", VRestoreButtonRect);
  v.Rect("VRestoreButtonActiveRect", VRestoreButtonActiveRect);
  v.Rect("VRestoreButtonDownRect", VRestoreButtonDownRect);
  v.Rect("CaptionRect", CaptionRect);
  v.Font(kFontFields, Font);
  v.Flag("ButtonsTransparent", ButtonsTransparent);
  v.Color("ButtonsTransparentColor", ButtonsTransparentColor);
}

// A button keeps a rectangle per state (active, down, focused, disabled) and a font colour for
// three of them. The Animation call hands the visitor three related members in one call, so their
// key names are set by the visitor, not here.
void TskDataSkinButtonControl::Fields(TskFieldVisitor& v) {
  TskDataSkinCustomControl::Fields(v);
  v.Font(kFontFields, Font);
  v.Color("ActiveFontColor", ActiveFontColor);
  v.Color("DownFontColor", DownFontColor);
  v.Color("DisabledFontColor", DisabledFontColor);
  v.Rect("ActiveSkinRect", ActiveSkinRect);
  v.Rect("DownSkinRect", DownSkinRect);
  v.Rect("FocusedSkinRect", FocusedSkinRect);
  v.Rect("DisabledSkinRect", DisabledSkinRect);
  v.Flag("Morphing", Morphing);
  v.MorphKind("MorphKind", MorphKind);
  v.Animation(AnimateSkinRect, FrameCount, AnimateInterval);
  v.Flag("ShowFocus", ShowFocus);
  v.Rect("MenuMarkerFlatRect", MenuMarkerFlatRect);
  v.Rect("MenuMarkerRect", MenuMarkerRect);
  v.Rect("MenuMarkerActiveRect", MenuMarkerActiveRect);
  v.Rect("MenuMarkerDownRect", MenuMarkerDownRect);
  v.Color("MenuMarkerTransparentColor", MenuMarkerTransparentColor);
}

// A menu button reuses every button key and adds only the rectangle of its track button, written
// after all of them.
void TskDataSkinMenuButtonControl::Fields(TskFieldVisitor& v) {
  TskDataSkinButtonControl::Fields(v);
  v.Rect("TrackButtonRect", TrackButtonRect);
}

// Check and radio controls keep check and uncheck images for the normal, active and disabled
// states, and grayed images for the normal and active states.
void TskDataSkinCheckRadioControl::Fields(TskFieldVisitor& v) {
  TskDataSkinCustomControl::Fields(v);
  v.Font(kFontFields, Font);
  v.Color("ActiveFontColor", ActiveFontColor);
  v.Color("UnEnabledFontColor", UnEnabledFontColor);
  v.Color("FrameFontColor", FrameFontColor);
  v.Rect("ActiveSkinRect", ActiveSkinRect);
  v.Rect("CheckImageArea", CheckImageArea);
  v.Rect("TextArea", TextArea);
  v.Rect("CheckImageRect", CheckImageRect);
  v.Rect("UnCheckImageRect", UnCheckImageRect);
  v.Rect("ActiveCheckImageRect", ActiveCheckImageRect);
  v.Rect("ActiveUnCheckImageRect", ActiveUnCheckImageRect);
  v.Rect("UnEnabledCheckImageRect", UnEnabledCheckImageRect);
  v.Rect("UnEnabledUnCheckImageRect", UnEnabledUnCheckImageRect);
  v.Rect("GrayedCheckImageRect", GrayedCheckImageRect);
  v.Rect("ActiveGrayedCheckImageRect", ActiveGrayedCheckImageRect);
  v.Flag("Morphing", Morphing);
  v.MorphKind("MorphKind", MorphKind);
}

// A gauge has two animations, one for the control and one for the progress part. Each has its own
// rectangle, frame count and timer interval, and the control's animation also has begin and end
// offsets.
void TskDataSkinGaugeControl::Fields(TskFieldVisitor& v) {
  TskDataSkinCustomControl::Fields(v);
  v.Rect("ProgressArea", ProgressArea);
  v.Rect("ProgressRect", ProgressRect);
  v.Integer("BeginOffset", BeginOffset);
  v.Integer("EndOffset", EndOffset);
  v.Flag("Vertical", Vertical);
  v.Font(kFontFields, Font);
  v.Flag("ProgressTransparent", ProgressTransparent);
  v.Color("ProgressTransparentColor", ProgressTransparentColor);
  v.Flag("ProgressStretch", ProgressStretch);
  v.Rect("AnimationSkinRect", AnimationSkinRect);
  v.Integer("AnimationCountFrames", AnimationCountFrames);
  v.Integer("AnimationTimerInterval", AnimationTimerInterval);
  v.Rect("ProgressAnimationSkinRect", ProgressAnimationSkinRect);
  v.Integer("ProgressAnimationCountFrames", ProgressAnimationCountFrames);
  v.Integer("ProgressAnimationTimerInterval", ProgressAnimationTimerInterval);
  v.Integer("AnimationBeginOffset", AnimationBeginOffset);
  v.Integer("AnimationEndOffset", AnimationEndOffset);
}

// The gripper keys here match the panel's gripper keys name for name.
void TskDataSkinSplitterControl::Fields(TskFieldVisitor& v) {
  TskDataSkinCustomControl::Fields(v);
  v.Rect("GripperRect", GripperRect);
  v.Flag("GripperTransparent", GripperTransparent);
  v.Color("GripperTransparentColor", GripperTransparentColor);
}

void TskDataSkinTrackBarControl::Fields(TskFieldVisitor& v) {
  TskDataSkinCustomControl::Fields(v);
  v.Rect("ActiveSkinRect", ActiveSkinRect);
  v.Rect("TrackArea", TrackArea);
  v.Rect("ButtonRect", ButtonRect);
  v.Rect("ActiveButtonRect", ActiveButtonRect);
  v.Flag("Vertical", Vertical);
  v.Flag("ButtonTransparent", ButtonTransparent);
  v.Color("ButtonTransparentColor", ButtonTransparentColor);
}

// Unlike the standard label below, this label builds on the custom control, so it also has
// corners, a client rect and stretch keys.
void TskDataSkinLabelControl::Fields(TskFieldVisitor& v) {
  TskDataSkinCustomControl::Fields(v);
  v.Font(kFontFields, Font);
}

// Builds only on the plain base, so there are no corner, client-rect or stretch keys.
// ActiveFontColor is the only colour in this file handed to the visitor with an extra value.
void TskDataSkinStdLabelControl::Fields(TskFieldVisitor& v) {
  TskDataSkinControl::Fields(v);
  v.Font(kFontFields, Font);
  v.Color("ActiveFontColor", ActiveFontColor, 16711680);
}

// The names pair a button (up or down) with its state: DownUpButtonRect is the up button while
// pressed, and DownDownButtonRect the down button while pressed.
void TskDataSkinUpDownControl::Fields(TskFieldVisitor& v) {
  TskDataSkinCustomControl::Fields(v);
  v.Rect("UpButtonRect", UpButtonRect);
  v.Rect("ActiveUpButtonRect", ActiveUpButtonRect);
  v.Rect("DownUpButtonRect", DownUpButtonRect);
  v.Rect("DownButtonRect", DownButtonRect);
  v.Rect("ActiveDownButtonRect", ActiveDownButtonRect);
  v.Rect("DownDownButtonRect", DownDownButtonRect);
}

// A grid builds on the plain base and carries two fonts. Font uses the shared key names and
// FixedFont uses the Fixed-prefixed ones, so both fit in one section.
void TskDataSkinGridControl::Fields(TskFieldVisitor& v) {
  TskDataSkinControl::Fields(v);
  v.Rect("FixedCellRect", FixedCellRect);
  v.Rect("SelectCellRect", SelectCellRect);
  v.Rect("FocusCellRect", FocusCellRect);
  v.Integer("FixedCellLeftOffset", FixedCellLeftOffset);
  v.Integer("FixedCellRightOffset", FixedCellRightOffset);
  v.Rect("FixedCellTextRect", FixedCellTextRect);
  v.Integer("CellLeftOffset", CellLeftOffset);
  v.Integer("CellRightOffset", CellRightOffset);
  v.Rect("CellTextRect", CellTextRect);
  v.PictureIndex("BGPictureIndex", BGPictureIndex);
  v.Color("LinesColor", LinesColor);
  v.Color("BGColor", BGColor);
  v.Font(kFontFields, Font);
  v.Color("SelectFontColor", SelectFontColor);
  v.Color("FocusFontColor", FocusFontColor);
  v.Font(kFixedFontFields, FixedFont);
  v.Flag("CellStretchEffect", CellStretchEffect);
  v.Flag("FixedCellStretchEffect", FixedCellStretchEffect);
  v.Flag("ShowFocus", ShowFocus);
}

// A tab control builds on the plain base but makes its own ClientRect, Corners and Stretch calls.
// They pass the same key sets as the custom control, so those keys are named as in custom kinds.
void TskDataSkinTabControl::Fields(TskFieldVisitor& v) {
  TskDataSkinControl::Fields(v);
  v.Rect("TabRect", TabRect);
  v.Rect("ActiveTabRect", ActiveTabRect);
  v.Rect("FocusTabRect", FocusTabRect);
  v.Rect("MouseInTabRect", MouseInTabRect);
  v.Rect("ClientRect", ClientRect);
  v.PictureIndex("BGPictureIndex", BGPictureIndex);
  v.Corners(kCornerFields, LeftTopPoint, RightTopPoint, LeftBottomPoint, RightBottomPoint);
  v.Integer("TabLeftOffset", TabLeftOffset);
  v.Integer("TabRightOffset", TabRightOffset);
  v.Rect("TabsBGRect", TabsBGRect);
  v.Flag("TabStretchEffect", TabStretchEffect);
  v.Stretch(TskSideOrder::LeftTopRightBottom,
            {LeftStretch, TopStretch, RightStretch, BottomStretch, StretchEffect, StretchType});
  v.Font(kFontFields, Font);
  v.Color("ActiveFontColor", ActiveFontColor);
  v.Color("FocusFontColor", FocusFontColor);
  v.Color("MouseInFontColor", MouseInFontColor);
  // UpDown is kept as a string value, not as a rectangle or index.
  v.String("UpDown", UpDown);
  v.Flag("ShowFocus", ShowFocus);
  v.Integer("FocusOffsetX", FocusOffsetX);
  v.Integer("FocusOffsetY", FocusOffsetY);
  v.Rect("CloseButtonRect", CloseButtonRect);
  v.Rect("CloseButtonActiveRect", CloseButtonActiveRect);
  v.Rect("CloseButtonDownRect", CloseButtonDownRect);
  v.Flag("ButtonTransparent", ButtonTransparent);
  v.Color("ButtonTransparentColor", ButtonTransparentColor);
}

// The menu bar keeps its item rectangle plus several string values, one for the item and one for
// each caption button.
void TskDataSkinMainMenuBar::Fields(TskFieldVisitor& v) {
  TskDataSkinControl::Fields(v);
  v.Rect("ItemsRect", ItemsRect);
  v.String("MenuBarItem", MenuBarItem);
  v.String("CloseButton", CloseButton);
  v.String("MinButton", MinButton);
  v.String("MaxButton", MaxButton);
  v.String("SysMenuButton", SysMenuButton);
  v.Color("TrackMarkColor", TrackMarkColor);
  v.Color("TrackMarkActiveColor", TrackMarkActiveColor);
  v.Flag("StretchEffect", StretchEffect);
  v.Flag("ItemTransparent", ItemTransparent);
}

// Control-bar items and grips each have their own transparency flag and colour.
void TskDataSkinControlBar::Fields(TskFieldVisitor& v) {
  TskDataSkinCustomControl::Fields(v);
  v.Rect("ItemRect", ItemRect);
  v.PictureIndex("BGPictureIndex", BGPictureIndex);
  v.Rect("HGripRect", HGripRect);
  v.Rect("VGripRect", VGripRect);
  v.Integer("GripOffset1", GripOffset1);
  v.Integer("GripOffset2", GripOffset2);
  v.Flag("ItemStretchEffect", ItemStretchEffect);
  // The two item offsets, unlike the other integers in this file, are handed to the visitor with
  // an extra value of 3.
  v.Integer("ItemOffset1", ItemOffset1, 3);
  v.Integer("ItemOffset2", ItemOffset2, 3);
  v.Flag("ItemTransparent", ItemTransparent);
  v.Color("ItemTransparentColor", ItemTransparentColor);
  v.Flag("GripTransparent", GripTransparent);
  v.Color("GripTransparentColor", GripTransparentColor);
}

// An edit control keeps a rectangle for each state of its button: normal, active, down and
// disabled.
void TskDataSkinEditControl::Fields(TskFieldVisitor& v) {
  TskDataSkinCustomControl::Fields(v);
  v.Rect("ActiveSkinRect", ActiveSkinRect);
  v.Font(kFontFields, Font);
  v.Color("DisabledFontColor", DisabledFontColor);
  v.Color("ActiveFontColor", ActiveFontColor);
  v.Rect("ButtonRect", ButtonRect);
  v.Rect("ActiveButtonRect", ActiveButtonRect);
  v.Rect("DownButtonRect", DownButtonRect);
  v.Rect("UnEnabledButtonRect", UnEnabledButtonRect);
}

// A memo reuses every edit-control key and adds its two background colours after them.
void TskDataSkinMemoControl::Fields(TskFieldVisitor& v) {
  TskDataSkinEditControl::Fields(v);
  v.Color("BGColor", BGColor);
  v.Color("ActiveBGColor", ActiveBGColor);
}

// A list box has two fonts, the main one and CaptionFont with the Caption-prefixed keys, and its
// own up, down and check buttons in three states each.
void TskDataSkinListBox::Fields(TskFieldVisitor& v) {
  TskDataSkinCustomControl::Fields(v);
  v.Rect("ItemRect", ItemRect);
  v.Rect("ActiveItemRect", ActiveItemRect);
  v.Rect("FocusItemRect", FocusItemRect);
  v.Integer("ItemLeftOffset", ItemLeftOffset);
  v.Integer("ItemRightOffset", ItemRightOffset);
  v.Rect("ItemTextRect", ItemTextRect);
  v.Font(kFontFields, Font);
  v.Color("ActiveFontColor", ActiveFontColor);
  v.Color("FocusFontColor", FocusFontColor);
  v.Rect("CaptionRect", CaptionRect);
  v.Font(kCaptionFontFields, CaptionFont);
  v.Rect("UpButtonRect", UpButtonRect);
  v.Rect("ActiveUpButtonRect", ActiveUpButtonRect);
  v.Rect("DownUpButtonRect", DownUpButtonRect);
  v.Rect("DownButtonRect", DownButtonRect);
  v.Rect("ActiveDownButtonRect", ActiveDownButtonRect);
  v.Rect("DownDownButtonRect", DownDownButtonRect);
  v.Rect("CheckButtonRect", CheckButtonRect);
  v.Rect("ActiveCheckButtonRect", ActiveCheckButtonRect);
  v.Rect("DownCheckButtonRect", DownCheckButtonRect);
  // The three scroll-bar name strings are the only strings in this file handed to the visitor with
  // an extra value.
  v.String("VScrollBarName", VScrollBarName, "vscrollbar");
  v.String("HScrollBarName", HScrollBarName, "hscrollbar");
  v.String("BothHScrollBarName", BothHScrollBarName, "bothhscrollbar");
  v.Flag("ShowFocus", ShowFocus);
}

// A check list box reuses every list-box key, including the scroll-bar names, and adds the check
// area and its two images.
void TskDataSkinCheckListBox::Fields(TskFieldVisitor& v) {
  TskDataSkinListBox::Fields(v);
  v.Rect("ItemCheckRect", ItemCheckRect);
  v.Rect("CheckImageRect", CheckImageRect);
  v.Rect("UnCheckImageRect", UnCheckImageRect);
}

// ListBoxName is a string value next to the combo box's own item and button rectangles.
void TskDataSkinComboBox::Fields(TskFieldVisitor& v) {
  TskDataSkinCustomControl::Fields(v);
  v.Rect("ActiveSkinRect", ActiveSkinRect);
  v.Rect("ItemRect", ItemRect);
  v.Rect("ActiveItemRect", ActiveItemRect);
  v.Rect("FocusItemRect", FocusItemRect);
  v.Integer("ItemLeftOffset", ItemLeftOffset);
  v.Integer("ItemRightOffset", ItemRightOffset);
  v.Rect("ItemTextRect", ItemTextRect);
  v.Font(kFontFields, Font);
  v.Color("FocusFontColor", FocusFontColor);
  v.Color("ActiveFontColor", ActiveFontColor);
  v.String("ListBoxName", ListBoxName);
  v.Rect("ButtonRect", ButtonRect);
  v.Rect("ActiveButtonRect", ActiveButtonRect);
  v.Rect("DownButtonRect", DownButtonRect);
  v.Rect("UnEnabledButtonRect", UnEnabledButtonRect);
  v.Flag("ItemStretchEffect", ItemStretchEffect);
  v.Flag("FocusItemStretchEffect", FocusItemStretchEffect);
  v.Flag("ShowFocus", ShowFocus);
}

// A scroll bar has up and down buttons, a thumb and a glyph, each in normal, active and down
// states, plus the thumb's offsets, minimum sizes and transparency.
void TskDataSkinScrollBarControl::Fields(TskFieldVisitor& v) {
  TskDataSkinCustomControl::Fields(v);
  v.Rect("TrackArea", TrackArea);
  v.Rect("UpButtonRect", UpButtonRect);
  v.Rect("ActiveUpButtonRect", ActiveUpButtonRect);
  v.Rect("DownUpButtonRect", DownUpButtonRect);
  v.Rect("DownButtonRect", DownButtonRect);
  v.Rect("ActiveDownButtonRect", ActiveDownButtonRect);
  v.Rect("DownDownButtonRect", DownDownButtonRect);
  v.Rect("ThumbRect", ThumbRect);
  v.Rect("ActiveThumbRect", ActiveThumbRect);
  v.Rect("DownThumbRect", DownThumbRect);
  v.Integer("ThumbOffset1", ThumbOffset1);
  v.Integer("ThumbOffset2", ThumbOffset2);
  v.Flag("ThumbTransparent", ThumbTransparent);
  v.Color("ThumbTransparentColor", ThumbTransparentColor);
  v.Flag("ThumbStretchEffect", ThumbStretchEffect);
  v.Integer("ThumbMinSize", ThumbMinSize);
  v.Integer("ThumbMinPageSize", ThumbMinPageSize);
  v.Rect("GlyphRect", GlyphRect);
  v.Rect("ActiveGlyphRect", ActiveGlyphRect);
  v.Rect("DownGlyphRect", DownGlyphRect);
  v.Flag("GlyphTransparent", GlyphTransparent);
  v.Color("GlyphTransparentColor", GlyphTransparentColor);
}

// A spin edit has the same six up and down button rectangles as the up-down control, plus an
// active skin rect and font colours.
void TskDataSkinSpinEditControl::Fields(TskFieldVisitor& v) {
  TskDataSkinCustomControl::Fields(v);
  v.Rect("ActiveSkinRect", ActiveSkinRect);
  v.Font(kFontFields, Font);
  v.Color("ActiveFontColor", ActiveFontColor);
  v.Color("DisabledFontColor", DisabledFontColor);
  v.Rect("UpButtonRect", UpButtonRect);
  v.Rect("ActiveUpButtonRect", ActiveUpButtonRect);
  v.Rect("DownUpButtonRect", DownUpButtonRect);
  v.Rect("DownButtonRect", DownButtonRect);
  v.Rect("ActiveDownButtonRect", ActiveDownButtonRect);
  v.Rect("DownDownButtonRect", DownDownButtonRect);
}

void TskDataSkinScrollBoxControl::Fields(TskFieldVisitor& v) {
  TskDataSkinCustomControl::Fields(v);
  v.PictureIndex("BGPictureIndex", BGPictureIndex);
}

// Builds on the plain base and adds only a font and a background colour.
void TskDataSkinFontBGControl::Fields(TskFieldVisitor& v) {
  TskDataSkinControl::Fields(v);
  v.Font(kFontFields, Font);
  v.Color("BGColor", BGColor);
}

// Builds on the plain base and adds only two colours.
void TskDataSkinBevel::Fields(TskFieldVisitor& v) {
  TskDataSkinControl::Fields(v);
  v.Color("LightColor", LightColor);
  v.Color("DarkColor", DarkColor);
}

// A slider keeps separate ruler and thumb rectangles for the horizontal and vertical forms.
void TskDataSkinSlider::Fields(TskFieldVisitor& v) {
  TskDataSkinControl::Fields(v);
  v.Color("BGColor", BGColor);
  v.Rect("HRulerRect", HRulerRect);
  v.Rect("HThumbRect", HThumbRect);
  v.Rect("VRulerRect", VRulerRect);
  v.Rect("VThumbRect", VThumbRect);
  v.Integer("EdgeSize", EdgeSize);
  v.Color("PointsColor", PointsColor);
}

// Kind words are compared exactly, so letter case matters: "Panel" matches nothing. A kind with no
// match returns nullptr, so callers must check the result before use. The id name is moved into
// the new object, which saves and loads it as the section name.
std::unique_ptr<TskDataSkinControl> skCreateSkinControl(std::string_view kind, std::string idName) {
  if (kind == "panel") return std::make_unique<TskDataSkinPanelControl>(std::move(idName));
  if (kind == "expanel") return std::make_unique<TskDataSkinExPanelControl>(std::move(idName));
  if (kind == "button") return std::make_unique<TskDataSkinButtonControl>(std::move(idName));
  if (kind == "menubutton") return std::make_unique<TskDataSkinMenuButtonControl>(std::move(idName));
  if (kind == "checkradio") return std::make_unique<TskDataSkinCheckRadioControl>(std::move(idName));
  if (kind == "gauge") return std::make_unique<TskDataSkinGaugeControl>(std::move(idName));
  if (kind == "splitter") return std::make_unique<TskDataSkinSplitterControl>(std::move(idName));
  if (kind == "trackbar") return std::make_unique<TskDataSkinTrackBarControl>(std::move(idName));
  if (kind == "label") return std::make_unique<TskDataSkinLabelControl>(std::move(idName));
  if (kind == "stdlabel") return std::make_unique<TskDataSkinStdLabelControl>(std::move(idName));
  if (kind == "updown") return std::make_unique<TskDataSkinUpDownControl>(std::move(idName));
  if (kind == "grid") return std::make_unique<TskDataSkinGridControl>(std::move(idName));
  if (kind == "tab") return std::make_unique<TskDataSkinTabControl>(std::move(idName));
  if (kind == "mainmenubar") return std::make_unique<TskDataSkinMainMenuBar>(std::move(idName));
  if (kind == "controlbar") return std::make_unique<TskDataSkinControlBar>(std::move(idName));
  if (kind == "edit") return std::make_unique<TskDataSkinEditControl>(std::move(idName));
  if (kind == "memo") return std::make_unique<TskDataSkinMemoControl>(std::move(idName));
  if (kind == "listbox") return std::make_unique<TskDataSkinListBox>(std::move(idName));
  if (kind == "checklistbox") return std::make_unique<TskDataSkinCheckListBox>(std::move(idName));
  if (kind == "combobox") return std::make_unique<TskDataSkinComboBox>(std::move(idName));
  if (kind == "scrollbar") return std::make_unique<TskDataSkinScrollBarControl>(std::move(idName));
  if (kind == "spinedit") return std::make_unique<TskDataSkinSpinEditControl>(std::move(idName));
  if (kind == "scrollbox") return std::make_unique<TskDataSkinScrollBoxControl>(std::move(idName));
  if (kind == "treeview") return std::make_unique<TskDataSkinTreeView>(std::move(idName));
  if (kind == "listview") return std::make_unique<TskDataSkinListView>(std::move(idName));
  if (kind == "richedit") return std::make_unique<TskDataSkinRichEdit>(std::move(idName));
  if (kind == "bevel") return std::make_unique<TskDataSkinBevel>(std::move(idName));
  if (kind == "slider") return std::make_unique<TskDataSkinSlider>(std::move(idName));
  // Reached for any kind word not listed above, including an empty one.
  return nullptr;
}

}  // namespace numbrook
