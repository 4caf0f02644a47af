// Skin objects and skin controls: kinds, keys, defaults, and SaveToIni back
// through LoadFromIni for every class.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "skin/data/SkinControls.h"
#include "skin/data/SkinFields.h"
#include "skin/data/SkinIni.h"
#include "skin/data/SkinObjects.h"

using namespace numbrook;

namespace {

// "button" appears here and in the control table with different classes, because objects and
// controls have separate factories.
const char* const kObjectKinds[][2] = {
    {"menuitem", "TskDataSkinMenuItem"},   {"mainmenubaritem", "TskDataSkinMainMenuBarItem"},
    {"stdbutton", "TskDataSkinStdButton"}, {"mainmenubarbutton", "TskDataSkinMainMenuBarButton"},
    {"button", "TskDataSkinButton"},       {"caption", "TskDataSkinCaption"},
    {"animate", "TskDataSkinAnimate"},     {"userobject", "TskDataUserObject"},
};

const char* const kControlKinds[][2] = {
    {"panel", "TskDataSkinPanelControl"},
    {"expanel", "TskDataSkinExPanelControl"},
    {"button", "TskDataSkinButtonControl"},
    {"menubutton", "TskDataSkinMenuButtonControl"},
    {"checkradio", "TskDataSkinCheckRadioControl"},
    {"gauge", "TskDataSkinGaugeControl"},
    {"splitter", "TskDataSkinSplitterControl"},
    {"trackbar", "TskDataSkinTrackBarControl"},
    {"label", "TskDataSkinLabelControl"},
    {"stdlabel", "TskDataSkinStdLabelControl"},
    {"updown", "TskDataSkinUpDownControl"},
    {"grid", "TskDataSkinGridControl"},
    {"tab", "TskDataSkinTabControl"},
    {"mainmenubar", "TskDataSkinMainMenuBar"},
    {"controlbar", "TskDataSkinControlBar"},
    {"edit", "TskDataSkinEditControl"},
    {"memo", "TskDataSkinMemoControl"},
    {"listbox", "TskDataSkinListBox"},
    {"checklistbox", "TskDataSkinCheckListBox"},
    {"combobox", "TskDataSkinComboBox"},
    {"scrollbar", "TskDataSkinScrollBarControl"},
    {"spinedit", "TskDataSkinSpinEditControl"},
    {"scrollbox", "TskDataSkinScrollBoxControl"},
    {"treeview", "TskDataSkinTreeView"},
    {"listview", "TskDataSkinListView"},
    {"richedit", "TskDataSkinRichEdit"},
    {"bevel", "TskDataSkinBevel"},
    {"slider", "TskDataSkinSlider"},
};

// Every field as "Name=text", all fields included.
class TFieldTexts : public TskFieldTextVisitor {
 public:
  // Lines keep the order in which fields are visited, so two lists compare equal only when every
  // field's text and its position match.
  void Field(const char* name, const std::string& text) override { Lines.push_back(std::string(name) + "=" + text); }
  std::vector<std::string> Lines;
};

template <typename T>
std::vector<std::string> Texts(T& item) {
  TFieldTexts t;
  item.Fields(t);
  return t.Lines;
}

// Gives every field a value of its kind that differs from its neighbours' and
// from every default: signed numbers, system colours, GBK text, each word.
class TFiller : public TskFieldVisitor {
 public:
  // n counts every call, so no two fields get the same value. Integer gives -1000-n for odd n and
  // 1000+n for even n. Color switches between a system colour with index n % 25 and 0x00FF8000+n.
  void String(TskFieldName, std::string& v, const char*) override { v = "s " + std::to_string(++n) + " \xB2\xE2"; }
  void Integer(TskFieldName, int32_t& v, int32_t) override { v = (++n % 2) ? -1000 - n : 1000 + n; }
  void Color(TskFieldName, TColor& v, TColor) override { v = (++n % 2) ? skSystemColor(n % 25) : 0x00FF8000 + n; }
  void PictureIndex(TskFieldName, int32_t& v) override { v = 100 + ++n; }
  void Flag(TskFieldName, bool& v) override { v = true; }
  // Braced initializers run left to right, so n is incremented before n + 1 and the other members
  // read it.
  void Rect(TskFieldName, TRect& v) override { v = {++n, n + 1, n + 30, n + 40}; }
  void Point(TskFieldName, TPoint& v) override { v = {++n, n + 7}; }
  void FontStyle(TskFieldName, TFontStyles& v) override {
    ++n;
    // Italic is always set, so the filled style is never empty.
    v = {n % 2 == 0, true, n % 3 == 0, n % 2 == 1};
  }
  // Adding 1 keeps each enumeration off the enumerator numbered 0.
  void Alignment(TskFieldName, TAlignment& v) override { v = TAlignment(1 + ++n % 2); }
  void MorphKind(TskFieldName, TMorphKind& v) override { v = TMorphKind(1 + ++n % 6); }
  void StretchType(TskFieldName, TStretchType& v) override { v = TStretchType(1 + ++n % 2); }
  void InActiveEffect(TskFieldName, TInActiveEffect& v) override { v = TInActiveEffect(1 + ++n % 5); }
  // cmClose on every fourth call, cmRollUp on all the others.
  void Command(TskFieldName, TStdCommand& v) override { v = TStdCommand(++n % 4 == 0 ? cmClose : cmRollUp); }

 private:
  int n = 0;
};

// Keys and field names a class reads, in order.
class TKeys : public TskFieldVisitor {
 public:
  // Records the field name and the key it reads, in visiting order.
  void Add(TskFieldName f) { Keys.emplace_back(f.Name, f.KeyText()); }
  void String(TskFieldName f, std::string&, const char*) override { Add(f); }
  void Integer(TskFieldName f, int32_t&, int32_t) override { Add(f); }
  void Color(TskFieldName f, TColor&, TColor) override { Add(f); }
  void PictureIndex(TskFieldName f, int32_t&) override { Add(f); }
  void Flag(TskFieldName f, bool&) override { Add(f); }
  void Rect(TskFieldName f, TRect&) override { Add(f); }
  void Point(TskFieldName f, TPoint&) override { Add(f); }
  void FontStyle(TskFieldName f, TFontStyles&) override { Add(f); }
  void Alignment(TskFieldName f, TAlignment&) override { Add(f); }
  void MorphKind(TskFieldName f, TMorphKind&) override { Add(f); }
  void StretchType(TskFieldName f, TStretchType&) override { Add(f); }
  void InActiveEffect(TskFieldName f, TInActiveEffect&) override { Add(f); }
  void Command(TskFieldName f, TStdCommand&) override { Add(f); }
  std::vector<std::pair<std::string, std::string>> Keys;
};

template <typename T>
void CheckRoundTrip(T& original, T& reloaded) {
  TFiller filler;
  original.Fields(filler);
  // Morphing is cleared because loading never sets it on an animation (see SpecialReads), so a
  // filled true value could not come back.
  if (auto* animate = dynamic_cast<TskDataSkinAnimate*>(&original)) animate->Morphing = false;
  // The seeded "stale" key tests that saving replaces the object's whole section; "[other]" tests
  // that other sections survive.
  TskSkinIni ini({"[" + original.IDName + "]", "stale=1", "[other]", "a=1"});
  original.SaveToIni(ini);
  EXPECT_FALSE(ini.ValueExists(original.IDName, "stale")) << "SaveToIni keeps the old section";
  EXPECT_TRUE(ini.ValueExists("other", "a"));
  // A fresh round trip through text lines: what was written is all there is.
  const TskSkinIni reread(ini.GetLines());
  reloaded.LoadFromIni(reread);
  EXPECT_EQ(Texts(reloaded), Texts(original));
}

TEST(SkinObjects, EveryKindMakesItsClassAndRoundTrips) {
  for (const auto& kind : kObjectKinds) {
    SCOPED_TRACE(kind[0]);
    auto original = skCreateSkinObject(kind[0], "obj");
    // The reloaded copy's name differs only in case, so its section must still be found.
    auto reloaded = skCreateSkinObject(kind[0], "OBJ");  // sections match without regard to case
    ASSERT_TRUE(original && reloaded);
    EXPECT_STREQ(original->ClassName(), kind[1]);
    const std::vector<std::string> fresh = Texts(*original);
    CheckRoundTrip(*original, *reloaded);
    // Every kind except userobject must also differ after reloading from its fresh defaults, which
    // shows the filled values really went out and came back.
    if (std::string(kind[0]) != "userobject") {
      EXPECT_NE(Texts(*reloaded), fresh);
    }
  }
  // Kind words match exactly: wrong case, or a leading or trailing space, gives null.
  for (const char* bad : {"", "Caption", "nosuchkind", " stdbutton", "stdbutton "})
    EXPECT_EQ(skCreateSkinObject(bad, "x"), nullptr) << bad;
}

TEST(SkinControls, EveryKindMakesItsClassAndRoundTrips) {
  std::set<std::string> classes;
  for (const auto& kind : kControlKinds) {
    SCOPED_TRACE(kind[0]);
    auto original = skCreateSkinControl(kind[0], "ctl");
    auto reloaded = skCreateSkinControl(kind[0], "ctl");
    ASSERT_TRUE(original && reloaded);
    EXPECT_STREQ(original->ClassName(), kind[1]);
    classes.insert(kind[1]);
    const std::vector<std::string> fresh = Texts(*original);
    CheckRoundTrip(*original, *reloaded);
    EXPECT_NE(Texts(*reloaded), fresh);
  }
  // No two control kinds may share a class.
  EXPECT_EQ(classes.size(), std::size(kControlKinds));
  // "menuitem" is an object kind, so the control factory rejects it.
  for (const char* bad : {"", "Panel", "nosuchkind", "menuitem"}) EXPECT_EQ(skCreateSkinControl(bad, "x"), nullptr);
}

// Within one class no key is read twice (a field that shadows a base field
// would be read into one and lost in the other), and keys follow the names.
TEST(SkinObjects, KeysAreUniqueAndFollowTheFieldNames) {
  auto check = [](auto& item) {
    TKeys keys;
    item.Fields(keys);
    std::set<std::string> seen;
    for (const auto& [name, key] : keys.Keys) {
      EXPECT_TRUE(seen.insert(key).second) << item.ClassName() << " reads " << key << " twice";
      // Every key read must be the lower-cased field name. The one exemption is DisabledSkinRect
      // on classes without "Control" in their name, whose key is spelled differently (see
      // SpecialReads).
      if (name != "DisabledSkinRect" || std::string(item.ClassName()).find("Control") != std::string::npos) {
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(key, lower) << item.ClassName();
      }
    }
  };
  for (const auto& kind : kObjectKinds) check(*skCreateSkinObject(kind[0], "x"));
  for (const auto& kind : kControlKinds) check(*skCreateSkinControl(kind[0], "x"));
}

TEST(SkinObjects, MissingSectionGivesDefaults) {
  const TskSkinIni ini({"[other]", "fontname=Tahoma"});
  struct Case {
    const char* kind;
    std::map<std::string, std::string> expected;
  } cases[] = {
      {"caption",
       {{"ActivePictureIndex", "-1"},
        {"FontName", "Arial"},
        {"FontHeight", "14"},
        {"AnimateInterval", "25"},
        {"Alignment", "tacenter"},
        {"MorphKind", "mkdefault"},
        {"SkinRect", "0,0,0,0"}}},
      {"menuitem", {{"FontName", "Arial"}, {"AnimateInterval", "25"}, {"ActiveCheckImageRect", "0,0,0,0"}}},
      {"mainmenubaritem", {{"FontHeight", "14"}, {"AnimateInterval", "25"}}},
      {"stdbutton", {{"Command", "cmdefault"}, {"DisabledSkinRect", "0,0,0,0"}}},
      {"animate", {{"CountFrames", "1"}, {"TimerInterval", "50"}, {"Command", "cmdefault"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    auto o = skCreateSkinObject(c.kind, "absent");
    // Filling before the load means the expected defaults must come from the load itself, not from
    // construction. The "fontname" in the other section must not leak in either.
    TFiller filler;
    o->Fields(filler);
    o->LoadFromIni(ini);
    std::map<std::string, std::string> got;
    // Splits at the first '=', so values that contain '=' stay whole.
    for (const std::string& line : Texts(*o)) got[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    for (const auto& [field, value] : c.expected) EXPECT_EQ(got[field], value) << field;
  }
}

TEST(SkinControls, MissingSectionGivesDefaults) {
  const TskSkinIni ini({"[other]", "x=1"});
  struct Case {
    const char* kind;
    std::map<std::string, std::string> expected;
  } cases[] = {
      {"panel",
       {{"PictureIndex", "-1"},
        {"MaskPictureIndex", "-1"},
        {"BGPictureIndex", "-1"},
        {"Alignment", "tacenter"},
        {"StretchType", "stfull"},
        {"FontName", "Arial"},
        {"FontHeight", "14"}}},
      {"stdlabel", {{"ActiveFontColor", "16711680"}, {"FontColor", "0"}}},
      {"button", {{"AnimateInterval", "25"}, {"MorphKind", "mkdefault"}}},
      {"controlbar", {{"ItemOffset1", "3"}, {"ItemOffset2", "3"}, {"GripOffset1", "0"}}},
      {"grid", {{"FixedFontName", "Arial"}, {"FixedFontHeight", "14"}, {"LinesColor", "0"}}},
      {"listbox",
       {{"VScrollBarName", "vscrollbar"},
        {"HScrollBarName", "hscrollbar"},
        {"BothHScrollBarName", "bothhscrollbar"},
        {"CaptionFontName", "Arial"},
        {"CaptionFontHeight", "14"}}},
      {"checklistbox", {{"VScrollBarName", "vscrollbar"}, {"ItemCheckRect", "0,0,0,0"}}},
      {"combobox", {{"ListBoxName", ""}}},
      {"tab", {{"UpDown", ""}, {"StretchType", "stfull"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    auto o = skCreateSkinControl(c.kind, "absent");
    TFiller filler;
    // As with objects, the filler runs first, so the load has to reset every field when the
    // section is missing.
    o->Fields(filler);
    o->LoadFromIni(ini);
    std::map<std::string, std::string> got;
    for (const std::string& line : Texts(*o)) got[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    for (const auto& [field, value] : c.expected) EXPECT_EQ(got[field], value) << field;
  }
}

TEST(SkinObjects, MenuItemActiveImagesFallBackToTheirTwins) {
  // The active rectangle falls back to its twin when its key is missing, or when it has zero
  // width, as in 5,5,5,9 where left and right are both 5. A present active rectangle with a
  // nonzero width is kept.
  const TskSkinIni ini({"[MENUITEM]", "checkimagerect=94,87,110,103",              // no active twin
                        "radioimagerect=1,2,3,4", "activeradioimagerect=5,5,5,9",  // empty: zero width
                        "arrowimagerect=1,2,3,4", "activearrowimagerect=10,20,30,40"});
  TskDataSkinMenuItem item("MENUITEM");
  item.LoadFromIni(ini);
  EXPECT_EQ(item.ActiveCheckImageRect, (TRect{94, 87, 110, 103}));
  EXPECT_EQ(item.ActiveRadioImageRect, (TRect{1, 2, 3, 4}));
  EXPECT_EQ(item.ActiveArrowImageRect, (TRect{10, 20, 30, 40}));
  // Saving writes the values after the fallback.
  TskSkinIni out;
  item.SaveToIni(out);
  // The saved text is the rectangle after the fallback, not the missing key.
  EXPECT_EQ(out.ReadString("MENUITEM", "activecheckimagerect", ""), "94,87,110,103");
}

TEST(SkinObjects, SpecialReads) {
  // The animation reads morphing=1 but Morphing stays false. The user object reads skinrect but
  // neither hint nor activepictureindex. The std button reads "disableskinrsect" rather than
  // "disabledskinrect". "close" is not a command word, so it gets the cmMinimizeToTray fallback.
  const TskSkinIni ini({"[anim]", "morphing=1", "morphkind=mkpush", "countframes=4", "[user]", "hint=not read",
                        "skinrect=1,2,3,4", "activepictureindex=3", "[btn]", "disableskinrsect=5,6,7,8",
                        "disabledskinrect=9,9,9,9", "command=close"});
  TskDataSkinAnimate anim("anim");
  anim.LoadFromIni(ini);
  EXPECT_FALSE(anim.Morphing);  // animations never morph
  EXPECT_EQ(anim.MorphKind, mkPush);
  EXPECT_EQ(anim.CountFrames, 4);

  TskDataUserObject user("user");
  user.LoadFromIni(ini);
  EXPECT_EQ(user.SkinRect, (TRect{1, 2, 3, 4}));
  EXPECT_EQ(user.Hint, "");
  EXPECT_EQ(user.ActivePictureIndex, -1);

  TskDataSkinStdButton btn("btn");
  btn.LoadFromIni(ini);
  EXPECT_EQ(btn.DisabledSkinRect, (TRect{5, 6, 7, 8}));  // the key is spelled so
  EXPECT_EQ(btn.Command, cmMinimizeToTray);
}

TEST(SkinControls, DerivedKindsReadTheirBaseKeysFirst) {
  const TskSkinIni ini({"[memo]", "skinrect=1,2,3,4", "lefttoppoint=5,6", "stretchtype=stvert", "fontname=Tahoma",
                        "buttonrect=1,1,2,2", "bgcolor=255", "activebgcolor=$FF00000F"});
  // A memo reads the keys of the kinds it derives from, so all of these land in its fields.
  TskDataSkinMemoControl memo("memo");
  memo.LoadFromIni(ini);
  EXPECT_EQ(memo.SkinRect, (TRect{1, 2, 3, 4}));
  EXPECT_EQ(memo.LeftTopPoint, (TPoint{5, 6}));
  EXPECT_EQ(memo.StretchType, stVert);
  EXPECT_EQ(memo.Font.Name, "Tahoma");
  EXPECT_EQ(memo.ButtonRect, (TRect{1, 1, 2, 2}));
  EXPECT_EQ(memo.BGColor, 255);
  // $FF00000F reads as the same colour as system colour 15.
  EXPECT_EQ(memo.ActiveBGColor, skSystemColor(15));
}

TEST(SkinObjects, MalformedRectangleStopsTheLoad) {
  const TskSkinIni ini({"[caption1]", "skinrect=1,2,3"});
  TskDataSkinCaption caption("caption1");
  // A three-part rectangle makes the whole load stop with EConvertError, both for a skin object
  // and for a control.
  EXPECT_THROW(caption.LoadFromIni(ini), EConvertError);
  TskDataSkinScrollBarControl bar("caption1");
  EXPECT_THROW(bar.LoadFromIni(ini), EConvertError);
}

}  // namespace
