/*
 * Describes each skin object kind as one ordered list of fields, in Fields, and runs that list
 * through a visitor. LoadFromIni passes a reader over the section named IDName, and SaveToIni
 * erases that section and passes a writer, so one list drives both directions. Each subclass
 * visits its base fields first, then its own. skCreateSkinObject maps a kind word to the class
 * that holds it.
 */
#include "skin/data/SkinObjects.h"

namespace numbrook {

void TskDataSkinObject::LoadFromIni(const TskSkinIni& ini) {
  TskIniFieldReader reader(ini, IDName);
  Fields(reader);
}

void TskDataSkinObject::SaveToIni(TskSkinIni& ini) {
  // Erasing removes every section of this name, duplicates and unknown keys included, so
  // WriteString then appends a fresh section holding only what Fields writes.
  ini.EraseSection(IDName);
  TskIniFieldWriter writer(ini, IDName);
  Fields(writer);
}

// The strings are the keys; since lookups ignore ASCII case, "Hint" also finds "hint".
void TskDataSkinObject::Fields(TskFieldVisitor& v) {
  v.String("Hint", Hint);
  v.PictureIndex("ActivePictureIndex", ActivePictureIndex);
  v.Flag("SkinRectInAPicture", SkinRectInAPicture);
  v.Rect("SkinRect", SkinRect);
  v.Rect("ActiveSkinRect", ActiveSkinRect);
  v.Rect("InActiveSkinRect", InActiveSkinRect);
  v.Flag("Morphing", Morphing);
  v.MorphKind("MorphKind", MorphKind);
}

void TskDataUserObject::Fields(TskFieldVisitor& v) {
  // A user object reads its place only; the inherited fields keep their
  // creation values and are listed only where every field is wanted.
  if (v.AllFields()) {
    TskDataSkinObject::Fields(v);
  } else {
    // Only the place is visited, under the same key the base class uses for it.
    v.Rect("SkinRect", SkinRect);
  }
}

void TskDataSkinButton::Fields(TskFieldVisitor& v) {
  TskDataSkinObject::Fields(v);
  v.Rect("DownRect", DownRect);
  // Two spellings are handed over for one field; which one is read or written is decided by the
  // visitor.
  v.Rect({"DisabledSkinRect", "disableskinrsect"}, DisabledSkinRect);
}

void TskDataSkinStdButton::Fields(TskFieldVisitor& v) {
  TskDataSkinButton::Fields(v);
  // TskDataSkinMainMenuBarButton inherits this list unchanged.
  v.Command("Command", Command);
  v.Rect("RestoreRect", RestoreRect);
  v.Rect("RestoreActiveRect", RestoreActiveRect);
  v.Rect("RestoreDownRect", RestoreDownRect);
  v.Rect("RestoreInActiveRect", RestoreInActiveRect);
}

void TskDataSkinCaption::Fields(TskFieldVisitor& v) {
  TskDataSkinObject::Fields(v);
  v.Rect("TextRect", TextRect);
  // kFontFields supplies the keys for the four font members, which are passed together in one
  // call.
  v.Font(kFontFields, {FontName, FontHeight, FontStyle, FontColor});
  v.Color("ActiveFontColor", ActiveFontColor);
  v.Alignment("Alignment", Alignment);
  v.Flag("Light", Light);
  v.Color("LightColor", LightColor);
  v.Color("ActiveLightColor", ActiveLightColor);
  v.Flag("Shadow", Shadow);
  v.Color("ShadowColor", ShadowColor);
  v.Color("ActiveShadowColor", ActiveShadowColor);
  v.Rect("FrameRect", FrameRect);
  v.Rect("ActiveFrameRect", ActiveFrameRect);
  v.Rect("FrameTextRect", FrameTextRect);
  v.Integer("FrameLeftOffset", FrameLeftOffset);
  v.Integer("FrameRightOffset", FrameRightOffset);
  v.Flag("StretchEffect", StretchEffect);
  // The three animation members are passed together, and the visitor picks their keys.
  v.Animation(AnimateSkinRect, FrameCount, AnimateInterval);
  v.Flag("InActiveAnimation", InActiveAnimation);
  v.Flag("FullFrame", FullFrame);
}

void TskDataSkinMenuItem::Fields(TskFieldVisitor& v) {
  TskDataSkinObject::Fields(v);
  v.Integer("ItemLeftOffset", ItemLeftOffset);
  v.Integer("ItemRightOffset", ItemRightOffset);
  v.Rect("DividerRect", DividerRect);
  v.Integer("DividerLeftOffset", DividerLeftOffset);
  v.Integer("DividerRightOffset", DividerRightOffset);
  v.Rect("TextRect", TextRect);
  v.Rect("ImageRect", ImageRect);
  v.Font(kFontFields, {FontName, FontHeight, FontStyle, FontColor});
  v.Color("ActiveFontColor", ActiveFontColor);
  v.Color("UnEnabledFontColor", UnEnabledFontColor);
  v.Flag("StretchEffect", StretchEffect);
  v.Flag("InActiveStretchEffect", InActiveStretchEffect);
  v.Flag("DividerStretchEffect", DividerStretchEffect);
  v.Animation(AnimateSkinRect, FrameCount, AnimateInterval);
  v.Flag("InActiveAnimation", InActiveAnimation);
  v.Flag("UseImageColor", UseImageColor);
  v.Color("ImageColor", ImageColor);
  v.Color("ActiveImageColor", ActiveImageColor);
  v.Flag("InActiveTransparent", InActiveTransparent);
  v.Rect("CheckImageRect", CheckImageRect);
  v.Rect("ActiveCheckImageRect", ActiveCheckImageRect);
  v.Rect("RadioImageRect", RadioImageRect);
  v.Rect("ActiveRadioImageRect", ActiveRadioImageRect);
  v.Rect("ArrowImageRect", ArrowImageRect);
  v.Rect("ActiveArrowImageRect", ActiveArrowImageRect);
}

void TskDataSkinMenuItem::LoadFromIni(const TskSkinIni& ini) {
  TskDataSkinObject::LoadFromIni(ini);
  // Runs after reading, so a later SaveToIni writes the copied rect, and an empty active rect on
  // disk comes back equal to its plain twin.
  if (ActiveCheckImageRect.IsEmpty()) ActiveCheckImageRect = CheckImageRect;
  if (ActiveRadioImageRect.IsEmpty()) ActiveRadioImageRect = RadioImageRect;
  if (ActiveArrowImageRect.IsEmpty()) ActiveArrowImageRect = ArrowImageRect;
}

void TskDataSkinMainMenuItem::Fields(TskFieldVisitor& v) {
  TskDataSkinObject::Fields(v);
  v.Integer("ItemLeftOffset", ItemLeftOffset);
  v.Integer("ItemRightOffset", ItemRightOffset);
  v.Rect("DownRect", DownRect);
  v.Rect("TextRect", TextRect);
  v.Font(kFontFields, {FontName, FontHeight, FontStyle, FontColor});
  v.Color("ActiveFontColor", ActiveFontColor);
  v.Color("DownFontColor", DownFontColor);
  v.Color("UnEnabledFontColor", UnEnabledFontColor);
  v.Flag("StretchEffect", StretchEffect);
  v.Animation(AnimateSkinRect, FrameCount, AnimateInterval);
  v.Flag("InActiveAnimation", InActiveAnimation);
}

void TskDataSkinAnimate::Fields(TskFieldVisitor& v) {
  TskDataSkinObject::Fields(v);
  // The third argument equals the member's initial value, 1 here and 50 for TimerInterval below.
  v.Integer("CountFrames", CountFrames, 1);
  v.Flag("Cycle", Cycle);
  v.Flag("ButtonStyle", ButtonStyle);
  v.Integer("TimerInterval", TimerInterval, 50);
  v.Command("Command", Command);
  v.Rect("DownSkinRect", DownSkinRect);
  v.Rect("RestoreRect", RestoreRect);
  v.Rect("RestoreActiveRect", RestoreActiveRect);
  v.Rect("RestoreDownRect", RestoreDownRect);
  v.Rect("RestoreInActiveRect", RestoreInActiveRect);
}

void TskDataSkinAnimate::LoadFromIni(const TskSkinIni& ini) {
  TskDataSkinObject::LoadFromIni(ini);
  // The Morphing key is still read by the base class and then overridden, so SaveToIni writes it
  // as false.
  Morphing = false;
}

// Kind words match exactly and are case-sensitive; "mainmenubaritem" gives a
// TskDataSkinMainMenuBarItem, which reads the main menu item fields, and the caller owns the
// result.
std::unique_ptr<TskDataSkinObject> skCreateSkinObject(std::string_view kind, std::string idName) {
  if (kind == "menuitem") return std::make_unique<TskDataSkinMenuItem>(std::move(idName));
  if (kind == "mainmenubaritem") return std::make_unique<TskDataSkinMainMenuBarItem>(std::move(idName));
  if (kind == "stdbutton") return std::make_unique<TskDataSkinStdButton>(std::move(idName));
  if (kind == "mainmenubarbutton") return std::make_unique<TskDataSkinMainMenuBarButton>(std::move(idName));
  if (kind == "button") return std::make_unique<TskDataSkinButton>(std::move(idName));
  if (kind == "caption") return std::make_unique<TskDataSkinCaption>(std::move(idName));
  if (kind == "animate") return std::make_unique<TskDataSkinAnimate>(std::move(idName));
  if (kind == "userobject") return std::make_unique<TskDataUserObject>(std::move(idName));
  return nullptr;
}

}  // namespace numbrook
