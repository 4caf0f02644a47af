// The skinned frame's portable parts on the test skins of tests/form/skins
// (pixels name their own coordinates: blue = x, green = y, red = picture):
// band composition with and without stretching, the inactive picture and
// effects, object looks and morphs, the caption animation, button rows on
// either side, the built-in frame, the mouse behaviour of the buttons, and
// the window placement rules.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "skin/data/EffectBmp.h"
#include "skin/data/SkinData.h"
#include "skin/data/StoredSkin.h"
#include "skin/form/FrameCompose.h"
#include "skin/form/HitTest.h"
#include "skin/form/WindowPlacement.h"

namespace numbrook {
namespace {

// Pixel as red, green and blue, compared field by field so that EXPECT_EQ can name the differing
// pixel through the printer below.
struct Px {
  int r, g, b;
  bool operator==(const Px& o) const { return r == o.r && g == o.g && b == o.b; }
};
std::ostream& operator<<(std::ostream& os, const Px& p) { return os << "(" << p.r << "," << p.g << "," << p.b << ")"; }
// Reads the stored bytes in blue, green, red order, so a coded pixel of picture 1 at (5, 19) is
// stored as 5, 19, 1 and comes back as (1, 19, 5).
Px At(const PixelBuffer& b, int x, int y) {
  const std::uint8_t* p = b.At(x, y);
  return {p[2], p[1], p[0]};
}
// The coordinate-coded pixel of picture `red` at (x, y).
Px Coded(int red, int x, int y) { return {red, y, x}; }

// Text as boxes: 5 pixels per character, 8 high, filled with the colour.
class BoxText : public CaptionTextPainter {
 public:
  // The boxes do not depend on the font, so the font is ignored.
  void SetFont(const CaptionFont&) override {}
  // Each character is 5 wide, so the caption "Abc" measures 15 by 8.
  TPoint Measure(const std::u16string& t) override { return {5 * static_cast<int>(t.size()), 8}; }
  // Records the call before drawing, so a call is logged even when the whole box falls outside the
  // target; pixels outside the buffer are skipped.
  void Draw(PixelBuffer& target, int x, int y, const std::u16string& t, TColor c) override {
    draws.push_back({x, y, t, c});
    for (int row = y; row < y + 8; ++row)
      for (int col = x; col < x + 5 * static_cast<int>(t.size()); ++col)
        if (col >= 0 && row >= 0 && col < target.Width && row < target.Height) {
          std::uint8_t* p = target.At(col, row);
          // The colour's low byte goes to the red byte and bits 16 to 23 to the blue byte, the
          // same order the rgb helper of the built-in frame test reads.
          p[0] = static_cast<std::uint8_t>(c >> 16);
          p[1] = static_cast<std::uint8_t>(c >> 8);
          p[2] = static_cast<std::uint8_t>(c);
        }
  }
  // One Draw call, kept so that tests can check where the caption text went and in which colour.
  struct Call {
    int x, y;
    std::u16string text;
    TColor color;
  };
  std::vector<Call> draws;
};

// Host that only counts what the objects ask of it, so tests can check which callbacks a mouse
// action or a timer start caused; repaints are counted per object IDName.
class FakeHost : public ActiveObjectHost {
 public:
  // Hands out the test-owned state, so changes to frameActive, minimized or caption between draws
  // reach the objects.
  const ObjectPaintState& PaintState() const override { return state; }
  void RepaintObject(TskActiveSkinObject& o) override { ++repaints[o.IDName]; }
  void StartMorphTimer() override { ++morphStarts; }
  void StartAnimationTimer() override { ++animationStarts; }
  void ExecuteCommand(TStdCommand c) override { commands.push_back(c); }
  void DropSystemMenu(TskActiveSkinObject&) override { ++menus; }
  void CloseForm() override { ++closes; }
  ObjectPaintState state;
  std::map<std::string, int> repaints;
  int morphStarts = 0, animationStarts = 0, menus = 0, closes = 0;
  std::vector<TStdCommand> commands;
};

// A test skin loaded from its ini file through the stored, data and frame forms; the host state is
// filled before the objects are built with the host. objects is declared last, so it is destroyed
// before the host and the painter that the state points to.
struct LoadedSkin {
  explicit LoadedSkin(const char* name) {
    TskCompressedStoredSkin stored;
    // For "tiles" this reads tests/form/skins/tiles/skin.ini under the source directory; EXPECT
    // rather than ASSERT lets the constructor carry on after a failed load.
    const bool built =
        stored.LoadFromIniFile(std::string(NUMBROOK_SOURCE_DIR "/tests/form/skins/") + name + "/skin.ini");
    EXPECT_TRUE(built) << name;
    data.LoadFromCompressedStoredSkin(stored);
    skin = FrameSkinFromData(data);
    pictures = FramePicturesFromData(data);
    host.state.text = &text;
    host.state.caption = u"Abc";
    host.state.skinLeftTop = skin.leftTop;
    host.state.skinRightTop = skin.rightTop;
    host.state.autoRenderingInactiveImage = data.AutoRenderingInActiveImage;
    host.state.inactiveEffect = data.InActiveEffect;
    objects = BuildSkinObjects(host, data, pictures);
  }
  // Finds an object by IDName with a linear search; a missing id fails the test but still returns
  // the first object so the caller can go on.
  TskActiveSkinObject& Object(const std::string& id) {
    for (auto& o : objects)
      if (o->IDName == id) return *o;
    ADD_FAILURE() << "no object " << id;
    return *objects.front();
  }
  // Sets frameActive to match the active flag, lays the objects out for a w by h window and writes
  // their rects back before composing, so the bands show each object at its current place.
  FrameStrips Compose(int w, int h, bool active) {
    host.state.frameActive = active;
    const FrameGeometry g = ComputeFrameGeometry(skin, w, h);
    std::vector<FrameObjectBox> boxes = ObjectBoxes(objects);
    LayoutSkinObjects(boxes, skin, g, false, {16, 16});
    TakeObjectRects(objects, boxes);
    return ComposeFrame(pictures, skin, g, objects, active, {data.AutoRenderingInActiveImage, data.InActiveEffect});
  }
  TskSkinData data;
  FrameSkin skin;
  FramePictures pictures;
  BoxText text;
  FakeHost host;
  SkinObjectList objects;
};

// Both skins share a 60-wide picture and five objects, the caption first and the close button
// second; only tiles brings a mask.
TEST(TestSkins, LoadWithTheirObjects) {
  for (const char* name : {"tiles", "effects"}) {
    LoadedSkin s(name);
    SCOPED_TRACE(name);
    EXPECT_EQ(s.skin.pictureWidth, 60);
    ASSERT_EQ(s.objects.size(), 5u);
    EXPECT_EQ(s.objects[0]->Kind(), FrameObjectKind::Caption);
    EXPECT_EQ(s.objects[1]->Command(), cmClose);
  }
  // Each check loads a fresh skin as a temporary.
  EXPECT_FALSE(LoadedSkin("tiles").pictures.mask.Empty());
  EXPECT_TRUE(LoadedSkin("effects").pictures.mask.Empty());
}

// Column sources of the top band's middle at window width 100 (the corner
// pieces are 8 and 8 wide; the middle of the picture is columns 8..52).
TEST(TestSkins, TopBandTiledOrStretched) {
  // Worked numbers: the picture's middle is 52 − 8 = 44 wide and the window's 92 − 8 = 84. At x =
  // 50 the tiled band reads column 8 + 50 % 44 = 14, the stretched one 8 + 42 × 44 / 84 = 30; at x
  // = 91 they read 8 + 3 = 11 and 8 + 3652 / 84 = 51 with integer division.
  LoadedSkin tiles("tiles"), stretched("effects");
  const FrameStrips t = tiles.Compose(100, 80, true);
  const FrameStrips s = stretched.Compose(100, 80, true);
  struct Case {
    int x, tiledFrom, stretchedFrom;
  } cases[] = {
      // Tiled copies start at the band's own column 0, stretched ones at the
      // left corner point; the right corner (picture 52..60) sits at 92..100.
      {8, 8 + 8 % 44, 8},
      {50, 8 + 50 % 44, 8 + (50 - 8) * 44 / 84},
      {91, 8 + 91 % 44, 8 + (91 - 8) * 44 / 84},
      {92, 52, 52},
      {99, 59, 59},
      {3, 3, 3},
  };
  // x = 3 lies in the left corner, which is copied column for column, so both bands read column 3.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    // Row 19: below the caption and its buttons.
    EXPECT_EQ(At(t.top, c.x, 19), Coded(1, c.tiledFrom, 19));
    EXPECT_EQ(At(s.top, c.x, 19), Coded(1, c.stretchedFrom, 19));
  }
}

// Picture 2 is the inactive picture: the left band's row 5 comes from its row 25 and the bottom
// band's row 1 from its row 37, the same places the active picture 1 supplies.
TEST(TestSkins, InactivePictureReplacesTheMainOne) {
  LoadedSkin s("tiles");
  const FrameStrips inactive = s.Compose(100, 80, false);
  EXPECT_EQ(At(inactive.left, 1, 5), Coded(2, 1, 25));
  EXPECT_EQ(At(inactive.bottom, 2, 1), Coded(2, 2, 37));
  const FrameStrips active = s.Compose(100, 80, true);
  EXPECT_EQ(At(active.left, 1, 5), Coded(1, 1, 25));
}

// Without an inactive picture the effect of the skin is applied to every band.
TEST(TestSkins, EachInactiveEffectOnTheBands) {
  // For each effect: compose the active frame, apply the effect to its bands by hand, then compose
  // the inactive frame and compare; the effects skin has no inactive picture, so the inactive
  // bands come from the effect.
  const TInActiveEffect effects[] = {ieBrightness, ieDarkness, ieGrayScale, ieNoise, ieSplitBlur, ieInvert};
  for (TInActiveEffect e : effects) {
    SCOPED_TRACE(skInActiveEffectWord(e));
    LoadedSkin s("effects");
    s.data.InActiveEffect = e;
    s.host.state.inactiveEffect = e;
    FrameStrips expected = s.Compose(100, 80, true);
    // The random seed is set to the same value before the hand-made bands and before the inactive
    // compose, so both start the random stream alike.
    RandSeed() = 7;
    // The caption object draws in its inactive colours; compare the bands
    // away from the objects: the left and right bands and the bottom band.
    for (PixelBuffer* band : {&expected.left, &expected.right, &expected.bottom}) {
      TskEffectBmp b(*band);
      // The frame's effect enum is cast to the bitmap's own effect type.
      b.ApplyInactiveEffect(static_cast<TskInactiveEffect>(e));
      *band = b.Pixels();
    }
    RandSeed() = 7;
    const FrameStrips inactive = s.Compose(100, 80, false);
    // The inactive compose still runs for noise; only the comparison is skipped.
    if (e == ieNoise) continue;  // the random stream runs through the top band first
    EXPECT_EQ(inactive.left.Data, expected.left.Data);
    EXPECT_EQ(inactive.right.Data, expected.right.Data);
    EXPECT_EQ(inactive.bottom.Data, expected.bottom.Data);
  }
  // With automatic rendering off, the inactive left band equals the active one.
  LoadedSkin off("effects");
  off.data.AutoRenderingInActiveImage = false;
  EXPECT_EQ(off.Compose(100, 80, false).left.Data, off.Compose(100, 80, true).left.Data);
}

// A morphing button half way: its normal look blended towards the active one.
TEST(TestSkins, MorphOfEachKind) {
  // The close button is active with factor 0.4 in a 10 by 10 rect; the expected pixels are the
  // effect bitmap's own morph of the two looks with the same kind and factor.
  const TMorphKind kinds[] = {mkDefault,   mkGradient,   mkLeftGradient, mkRightGradient,
                              mkLeftSlide, mkRightSlide, mkPush};
  for (TMorphKind k : kinds) {
    SCOPED_TRACE(skMorphKindWord(k));
    LoadedSkin s("effects");
    TskActiveSkinObject& close = s.Object("closebutton");
    close.MorphKind = k;
    close.Active = true;
    close.MorphFactor = 0.4;
    close.ObjectRect = {0, 0, 10, 10};
    PixelBuffer out(10, 10);
    close.Draw(out, {0, 0}, false);
    PixelBuffer normal(10, 10), active(10, 10);
    // Rebuilds the two looks as coded pixels of picture 3: the normal one from columns 0 to 9, the
    // active one from columns 10 to 19, rows 0 to 9.
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) {
        std::uint8_t* n = normal.At(x, y);
        n[0] = static_cast<std::uint8_t>(x), n[1] = static_cast<std::uint8_t>(y), n[2] = 3;
        std::uint8_t* a = active.At(x, y);
        a[0] = static_cast<std::uint8_t>(x + 10), a[1] = static_cast<std::uint8_t>(y), a[2] = 3;
      }
    TskEffectBmp want(normal);
    want.Morph(static_cast<TskMorphKind>(k), TskEffectBmp(active), 0.4);
    EXPECT_EQ(out.Data, want.Pixels().Data);
  }
}

// Each state picks a look whose top-left pixel tells its place in picture 3: normal at column 0,
// hot at 10, window inactive at 20 and down at 30.
TEST(TestSkins, ButtonLooksInEachState) {
  LoadedSkin s("tiles");
  TskActiveSkinObject& close = s.Object("closebutton");
  auto& button = static_cast<TskSkinButtonObject&>(close);
  close.ObjectRect = {0, 0, 10, 10};
  struct Case {
    const char* state;
    bool frameActive, hot, down, enabled;
    Px topLeft;  // the look's source pixel (0, 0)
  } cases[] = {
      {"normal", true, false, false, true, Coded(3, 0, 0)},
      {"hot", true, true, false, true, Coded(3, 10, 0)},
      {"down", true, true, true, true, Coded(3, 30, 0)},
      {"window inactive", false, false, false, true, Coded(3, 20, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    s.host.state.frameActive = c.frameActive;
    // Active and MouseIn are both set from the hot flag.
    close.Active = close.MouseIn = c.hot;
    button.Down = c.down;
    close.Enabled = c.enabled;
    PixelBuffer out(10, 10);
    close.Draw(out, {0, 0}, false);
    EXPECT_EQ(At(out, 0, 0), c.topLeft);
  }
  // The minimise button of a minimised window shows its restore look.
  s.host.state.frameActive = true;
  // A minimised window moves the minimise button to its restore look, read from (40, 10) of
  // picture 3.
  s.host.state.minimized = true;
  TskActiveSkinObject& min = s.Object("minbutton");
  min.ObjectRect = {0, 0, 10, 10};
  PixelBuffer out(10, 10);
  min.Draw(out, {0, 0}, false);
  EXPECT_EQ(At(out, 0, 0), Coded(3, 40, 10));
}

// Starting the animation on the active caption sets frame 1, which draws from the animation rect's
// first frame.
TEST(TestSkins, CaptionAnimationRunsThroughItsFrames) {
  LoadedSkin s("effects");
  auto& caption = static_cast<TskSkinCaptionObject&>(s.Object("caption1"));
  caption.Active = true;
  ASSERT_TRUE(caption.StartAnimation());
  EXPECT_EQ(caption.CaptionFrame, 1);
  caption.ObjectRect = {0, 0, 10, 10};
  PixelBuffer out(10, 10);
  caption.Draw(out, {0, 0}, false);
  EXPECT_EQ(At(out, 0, 0), Coded(3, 0, 0)) << "frame 1 of animateskinrect";
  // animateinterval 50: the first step after two 25 ms ticks; the elapsed
  // time then restarts at 25, so every tick steps, up to framecount + 1.
  std::vector<int> frames;
  // Twelve ticks cover the four steps and then show the frame holding at 5.
  for (int tick = 0; tick < 12; ++tick) {
    StepAnimations(s.objects);
    frames.push_back(caption.CaptionFrame);
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 5, 5, 5, 5, 5, 5, 5}));
  caption.Active = false;
  caption.StartAnimation();
  EXPECT_EQ(caption.CaptionFrame, 0) << "no inactive animation in this skin";
}

// Worked numbers for tiles at width 100: buttons are 10 wide, close ends at 96, minimise ends 1
// pixel before it at 85, and the caption ends at 75 where minimise starts. For effects the row
// runs from x = 4: 4..14, 15..25, then the 8-wide system-menu button at 26..34.
TEST(TestSkins, ButtonRowOnEitherSide) {
  struct Case {
    const char* skin;
    TRect close, min, sysMenu, caption;
  } cases[] = {
      // Right side (width 100): close, then minimise, 1 pixel apart; the
      // system-menu button at the caption's left, centred in its height.
      {"tiles", {86, 2, 96, 12}, {75, 2, 85, 12}, {4, 6, 12, 14}, {12, 2, 75, 18}},
      // Left side: close, minimise, then the system-menu button in the row;
      // the caption's skin rect starts on the corner point, so it is not
      // anchored to the right edge and keeps its own right end.
      {"effects", {4, 2, 14, 12}, {15, 2, 25, 12}, {26, 2, 34, 10}, {36, 2, 52, 18}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skin);
    LoadedSkin s(c.skin);
    // This icon set leaves the maximise button hidden, as checked below.
    ApplyBorderIcons(s.objects, BorderIcons{true, true, false, true, false}, false, false);
    // Compose is called for its layout, which writes the object rects; its bands are not used.
    s.Compose(100, 80, true);
    EXPECT_FALSE(s.Object("maxbutton").Visible) << "no maximise icon";
    EXPECT_EQ(s.Object("closebutton").ObjectRect, c.close);
    EXPECT_EQ(s.Object("minbutton").ObjectRect, c.min);
    EXPECT_EQ(s.Object("sysmenubutton").ObjectRect, c.sysMenu);
    EXPECT_EQ(s.Object("caption1").ObjectRect, c.caption);
  }
}

// The caption label and text of the tiles skin, centred in the text rect.
TEST(TestSkins, CaptionTextWithLabel) {
  // Worked numbers: the effective text rect is 42 by 14 and the text 15 by 8, so x = 10 + 4 + 21 −
  // 7 = 28 and y = 2 + 2 + 7 − 4 = 7 with integer halves.
  LoadedSkin s("tiles");
  auto& caption = static_cast<TskSkinCaptionObject&>(s.Object("caption1"));
  caption.Active = true;
  caption.ObjectRect = {10, 2, 60, 18};
  // E: text rect 0,0,44,16 widened by 6 (object 50 wide, skin rect 44), then
  // moved in by the label's text rect 4,2,16,8 within its frame rect 20 wide.
  EXPECT_EQ(caption.EffectiveTextRect(), (TRect{4, 2, 46, 16}));
  PixelBuffer out(70, 20);
  // Drawn at the object's own corner, so the text rect is offset by (10, 2).
  caption.DrawCaptionText(out, caption.ObjectRect.Left, caption.ObjectRect.Top, true);
  ASSERT_EQ(s.text.draws.size(), 1u);
  const int x = 10 + 4 + 42 / 2 - 15 / 2, y = 2 + 2 + 14 / 2 - 4;
  EXPECT_EQ(s.text.draws[0].x, x);
  EXPECT_EQ(s.text.draws[0].y, y);
  EXPECT_EQ(s.text.draws[0].color, 65280);
  // The label starts frametextrect.Left before the text, cut from picture 0.
  EXPECT_EQ(At(out, x - 4, y - 2), Coded(3, 0, 30));
  // Clearing the caption in the shared host state empties the text the object draws.
  s.host.state.caption.clear();
  s.text.draws.clear();
  caption.DrawCaptionText(out, 0, 0, true);
  EXPECT_TRUE(s.text.draws.empty()) << "an empty caption draws nothing";
}

// Each character is 5 wide. At 39 the longest prefix that fits with the dots is four characters, 7
// × 5 = 35, while five would need 40. The dots are kept even where they do not fit, as at width 0,
// and an empty text stays empty.
TEST(FitCaptionText, EndsInDotsWhenTooWide) {
  auto width = [](const std::u16string& t) { return 5 * static_cast<int>(t.size()); };
  struct Case {
    std::u16string text;
    int width;
    std::u16string fitted;
  } cases[] = {
      {u"Numbrook", 40, u"Numbrook"},
      {u"Numbrook", 39, u"Numb..."},
      {u"Numbrook", 15, u"..."},
      {u"Numbrook", 0, u"..."},
      {u"", 0, u""},
  };
  for (const Case& c : cases) EXPECT_EQ(FitCaptionText(c.text, c.width, width), c.fitted) << c.width;
}

// The command runs on a left release over the button; pressing, leaving and releasing outside
// cancels it and clears Down; right clicks run nothing; the system-menu button drops its menu on
// press and closes the form on a double click.
TEST(ButtonMouse, CommandsRunOnlyOnReleaseOverTheButton) {
  LoadedSkin s("tiles");
  TskActiveSkinObject& close = s.Object("closebutton");
  close.MouseEnter();
  close.MouseDown(1, 1, kLeftButton);
  close.MouseUp(1, 1, kLeftButton);
  EXPECT_EQ(s.host.commands, (std::vector<TStdCommand>{cmClose}));
  close.MouseDown(1, 1, kLeftButton);
  close.MouseLeave();
  // (-1, -1) lies outside the button.
  close.MouseUp(-1, -1, kLeftButton);
  EXPECT_EQ(s.host.commands.size(), 1u) << "released away from the button";
  EXPECT_FALSE(static_cast<TskSkinButtonObject&>(close).Down);
  close.MouseEnter();
  close.MouseDown(1, 1, kRightButton);
  close.MouseUp(1, 1, kRightButton);
  EXPECT_EQ(s.host.commands.size(), 1u) << "the right button runs nothing";
  TskActiveSkinObject& sys = s.Object("sysmenubutton");
  sys.MouseEnter();
  sys.MouseDown(1, 1, kLeftButton);
  EXPECT_EQ(s.host.menus, 1);
  sys.DblClick();
  EXPECT_EQ(s.host.closes, 1);
}

// Entering starts the morph timer once; four steps reach exactly 1.0 and, after leaving, four more
// reach exactly 0.0, so the ends compare equal as doubles.
TEST(ButtonMouse, MorphStepsReachTheEndsExactly) {
  LoadedSkin s("effects");
  TskActiveSkinObject& close = s.Object("closebutton");
  close.MouseEnter();
  EXPECT_EQ(s.host.morphStarts, 1);
  int ticks = 0;
  while (StepMorphs(s.objects)) ++ticks;
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(close.MorphFactor, 1.0);
  close.MouseLeave();
  ticks = 0;
  while (StepMorphs(s.objects)) ++ticks;
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(close.MorphFactor, 0.0);
}

// The built-in frame with no skin loaded: six standard buttons laid out in a 300-wide caption,
// then composed with the standard system colours.
TEST(BuiltInFrame, BevelsCaptionAndButtons) {
  FakeHost host;
  BoxText text;
  host.state.skinLoaded = false;
  host.state.text = &text;
  host.state.caption = u"Numbrook";
  FramePictures none;
  SkinObjectList buttons;
  for (TStdCommand c : {cmClose, cmMaximize, cmMinimize, cmRollUp, cmSysMenu, cmMinimizeToTray})
    buttons.push_back(std::make_unique<TskSkinStdButtonObject>(host, "b", c, none));
  ApplyBorderIcons(buttons, BorderIcons{true, true, false, true, false}, false, false);
  std::vector<FrameObjectBox> boxes = ObjectBoxes(buttons);
  // Returns the caption area left for the text; its right end is 300 − 3 − 3 × 16 = 249.
  const TRect area = LayoutDefaultButtons(boxes, 300, kDefaultButtonSize, kDefaultCaptionHeight, false, {16, 16});
  TakeObjectRects(buttons, boxes);
  EXPECT_EQ(area, (TRect{19, 3, 300 - 3 - 3 * 16, kDefaultCaptionHeight}));
  // buttons[0] is the close button, the first one pushed.
  buttons[0]->MouseIn = true;  // the close button hot
  const PixelBuffer caption = ComposeDefaultCaption(300, area, buttons, host.state, {}, 0x123456);
  const FrameStrips f = ComposeDefaultFrame(300, 200, caption, StandardSystemColor);
  // Splits a TColor into its low byte as red, the next byte as green and bits 16 to 23 as blue,
  // matching how the frame bytes are read.
  const auto rgb = [](TColor c) { return Px{c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF}; };
  // Corners, the inner edge, the bottom and the side bands each take a system colour through
  // StandardSystemColor.
  EXPECT_EQ(At(f.top, 0, 0), rgb(StandardSystemColor(skSystemColor(22))));
  EXPECT_EQ(At(f.top, 299, 0), rgb(StandardSystemColor(skSystemColor(21))));
  EXPECT_EQ(At(f.top, 1, 1), rgb(StandardSystemColor(skSystemColor(20))));
  EXPECT_EQ(At(f.bottom, 150, 1), rgb(StandardSystemColor(skSystemColor(16))));
  EXPECT_EQ(At(f.left, 2, 10), rgb(StandardSystemColor(skSystemColor(15))));
  const TRect close = buttons[0]->ObjectRect;
  // The close button's outer corner and its first inner pixel show the hot look.
  EXPECT_EQ(At(f.top, close.Left, close.Top), rgb(8388608)) << "hot frame of the close button";
  EXPECT_EQ(At(f.top, close.Left + 1, close.Top + 1), rgb(13811126));
  ASSERT_EQ(text.draws.size(), 1u);
  // The text colour given to ComposeDefaultCaption reaches the painter as is.
  EXPECT_EQ(text.draws[0].color, 0x123456);
}

// No mask is passed and the border width is 2: x = 1 hits the left border, x = 2 already hits the
// object area, and the window's middle is client.
TEST(HitTest, NoMaskAnswersTheBorderWidth) {
  LoadedSkin s("effects");
  s.Compose(100, 80, true);
  const FrameGeometry g = ComputeFrameGeometry(s.skin, 100, 80);
  const std::vector<FrameObjectBox> boxes = ObjectBoxes(s.objects);
  FrameState st;
  EXPECT_EQ(HitTestFrame({1, 30}, s.skin, g, 2, boxes, nullptr, st), kHtLeft);
  EXPECT_EQ(HitTestFrame({2, 30}, s.skin, g, 2, boxes, nullptr, st), kHtObject);
  EXPECT_EQ(HitTestFrame({50, 40}, s.skin, g, 2, boxes, nullptr, st), kHtClient);
  // A rolled-up window answers the same border point as an object instead of the left border.
  st.rolledUp = true;
  EXPECT_EQ(HitTestFrame({1, 30}, s.skin, g, 2, boxes, nullptr, st), kHtObject);
}

// Bars 185 by 37 in a 400 by 300 work area: the bottom row is at y = 300 − 37 = 263, two bars fit
// across since 370 ≤ 400, and the next row up is at 226.
TEST(WindowPlacement, MinimizedBarsFillTheBottomRowsFirst) {
  const TRect wa{0, 0, 400, 300};
  EXPECT_EQ(MinimizedBarPlace(wa, 185, 37, {}), (TPoint{0, 263}));
  EXPECT_EQ(MinimizedBarPlace(wa, 185, 37, {{0, 263}}), (TPoint{185, 263}));
  EXPECT_EQ(MinimizedBarPlace(wa, 185, 37, {{0, 263}, {185, 263}}), (TPoint{0, 226}));
  std::vector<TPoint> all;
  // Every cell of the grid, rows from 263 up to 4 with two per row, so no free place is left.
  for (int y = 263; y >= 0; y -= 37)
    for (int x = 0; x + 185 <= 400; x += 185) all.push_back({x, y});
  EXPECT_EQ(MinimizedBarPlace(wa, 185, 37, all), (TPoint{0, 263})) << "full: bottom-left anyway";
}

TEST(WindowPlacement, MaximizedBoundsAndCaptionDoubleClick) {
  // A work area as big as the screen gives bounds inset by 1 on each side; a smaller work area is
  // used as it is.
  EXPECT_EQ(MaximizedBounds({0, 0, 1280, 1024}, {0, 0, 1280, 1024}, 1280, 1024), (TRect{1, 1, 1279, 1023}));
  EXPECT_EQ(MaximizedBounds({0, 0, 1280, 994}, {0, 0, 1280, 1024}, 1280, 1024), (TRect{0, 0, 1280, 994}));
  struct Case {
    CaptionClickState s;
    CaptionDoubleClick action;
  } cases[] = {
      {{true, true, false, false, false, false}, CaptionDoubleClick::Restore},
      {{true, false, false, false, false, true}, CaptionDoubleClick::Maximize},
      {{true, false, true, false, false, true}, CaptionDoubleClick::Restore},
      {{true, false, false, false, false, false}, CaptionDoubleClick::ToggleRollUp},  // the calculator
      {{true, false, false, true, false, true}, CaptionDoubleClick::ToggleRollUp},
      {{false, true, false, false, false, true}, CaptionDoubleClick::ToggleRollUp},
  };
  for (const Case& c : cases) EXPECT_EQ(CaptionDoubleClickAction(c.s), c.action);
  // A fade from 0, step by step: tens, the last step clipped to the target.
  auto fade = [](int target) {
    std::vector<int> steps;
    for (int alpha = 0; alpha < target;) steps.push_back(alpha = NextFadeAlpha(alpha, target));
    return steps;
  };
  EXPECT_EQ(fade(25), (std::vector<int>{10, 20, 25}));
  EXPECT_EQ(fade(200).back(), 200);
  // For 255: 25 steps of ten reach 250, and one clipped step gives 255, 26 in all.
  EXPECT_EQ(fade(255).size(), 26u);
  // (1280 − 575) / 2 = 352.5 and (1024 − 437) / 2 = 293.5, both rounded up here.
  EXPECT_EQ(CenteredOn({0, 0, 1280, 1024}, 575, 437), (TPoint{353, 294}));
}

TEST(WindowPlacement, StateChangesKeepTheBoundsToComeBackTo) {
  using S = SkinWindowState;
  using M = WindowStateMove;
  // Names for the main-form flag of each change.
  constexpr bool kMain = true, kOther = false;
  struct Case {
    const char* name;
    WindowStateChange change;  // from, to, main form, rolled up, rolled up when maximised, restore bounds
    WindowStateSteps steps;    // move, roll down first, recorded state, keep the restore bounds
  } cases[] = {
      {"same state", {S::Maximized, S::Maximized, kMain, false, false, true}, {M::None, false, S::Maximized, false}},
      {"main form minimised", {S::Normal, S::Minimized, kMain}, {M::SystemMinimize, false, S::Normal, false}},
      {"other form minimised", {S::Normal, S::Minimized, kOther}, {M::MinimizedBar, false, S::Minimized, true}},
      {"minimised after maximised",
       {S::Maximized, S::Minimized, kOther, false, false, true},
       {M::MinimizedBar, false, S::Minimized, false}},
      {"maximised", {S::Normal, S::Maximized, kMain}, {M::Maximize, false, S::Maximized, true}},
      {"maximised from the bar",
       {S::Minimized, S::Maximized, kOther, false, false, true},
       {M::Maximize, false, S::Maximized, false}},
      {"restored", {S::Maximized, S::Normal, kMain, false, false, true}, {M::Restore, false, S::Normal, false}},
      {"restored, rolled up while maximised",
       {S::Maximized, S::Normal, kMain, true, false, true},
       {M::Restore, true, S::Normal, false}},
      {"restored, rolled up before maximising",
       {S::Maximized, S::Normal, kMain, true, true, true},
       {M::Restore, false, S::Normal, false}},
      {"restored from the bar, rolled up",
       {S::Minimized, S::Normal, kOther, true, false, true},
       {M::Restore, false, S::Normal, false}},
  };
  // Fields are compared one by one so that a failure names the step that differs.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WindowStateSteps steps = WindowStateStepsFor(c.change);
    EXPECT_EQ(steps.move, c.steps.move);
    EXPECT_EQ(steps.rollDownFirst, c.steps.rollDownFirst);
    EXPECT_EQ(steps.recorded, c.steps.recorded);
    EXPECT_EQ(steps.keepRestoreBounds, c.steps.keepRestoreBounds);
  }
}

// Snap distance 10: a left edge at 6 is pulled to 0 with the width kept. The cursor then moves 6
// pixels past where the edge caught and the rect stays put; at 14 pixels it is let go and returned
// as passed.
TEST(WindowPlacement, MagneticEdgesStickAndRelease) {
  const TRect wa{0, 0, 1000, 800};
  MagneticState st;
  EXPECT_EQ(MagneticSnap({6, 100, 306, 300}, wa, 10, {50, 50}, st), (TRect{0, 100, 300, 300}));
  EXPECT_EQ(MagneticSnap({12, 100, 312, 300}, wa, 10, {56, 50}, st), (TRect{0, 100, 300, 300})) << "still stuck";
  EXPECT_EQ(MagneticSnap({20, 100, 320, 300}, wa, 10, {64, 50}, st), (TRect{20, 100, 320, 300})) << "released";
}

}  // namespace
}  // namespace numbrook
