// Our own skin as the build packs it: skins/numbrook -> skinpack -> block ->
// formpack -> TCALCFORM. Checks that the packed block gives back exactly the
// committed sources, and that the skin's pictures and rectangles fit together
// the way the frame and the menus will use them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "skin/data/FormData.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinFields.h"
#include "skin/data/SkinIni.h"
#include "skin/data/StoredSkin.h"

using namespace numbrook;

namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string kSkinDir = std::string(NUMBROOK_SOURCE_DIR) + "/skins/numbrook/";
const std::string kOutDir = std::string(NUMBROOK_BINARY_DIR) + "/skins/";

bool ReadFile(const std::string& path, Bytes& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// The block the build packed; the test is skipped only while the packer
// itself is not part of the tree.
void ExpectSamePixels(const TBitmap& a, const TBitmap& b, const std::string& what) {
  SCOPED_TRACE(what);
  ASSERT_EQ(a.Width(), b.Width());
  ASSERT_EQ(a.Height(), b.Height());
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) ASSERT_EQ(a.PixelRGB(x, y), b.PixelRGB(x, y)) << "pixel " << x << "," << y;
}

TBitmap Source(const std::string& name) {
  TBitmap b;
  b.LoadFromFile(kSkinDir + name);
  return b;
}

std::string Describe(const TRect& r) {
  return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
         std::to_string(r.Bottom);
}

// Collects the rectangles and picture indexes of a data object or control.
struct RectCollector : TskFieldVisitor {
  std::map<std::string, TRect> Rects;
  std::map<std::string, int32_t> Indexes;
  void String(TskFieldName, std::string&, const char*) override {}
  void Integer(TskFieldName, int32_t&, int32_t) override {}
  void Color(TskFieldName, TColor&, TColor) override {}
  void PictureIndex(TskFieldName f, int32_t& v) override { Indexes[f.Name] = v; }
  void Flag(TskFieldName, bool&) override {}
  void Rect(TskFieldName f, TRect& v) override { Rects[f.Name] = v; }
  void Point(TskFieldName, TPoint&) override {}
  void FontStyle(TskFieldName, TFontStyles&) override {}
  void Alignment(TskFieldName, TAlignment&) override {}
  void MorphKind(TskFieldName, TMorphKind&) override {}
  void StretchType(TskFieldName, TStretchType&) override {}
  void InActiveEffect(TskFieldName, TInActiveEffect&) override {}
  void Command(TskFieldName, TStdCommand&) override {}
};

// Rectangles that are places inside the object rather than pieces of a picture.
bool IsRelative(const std::string& name) {
  return name == "TextRect" || name == "FrameTextRect" || name == "ClientRect" || name == "ImageRect" ||
         name == "TrackArea" || name == "CaptionRect";
}

void ExpectInside(const TRect& r, const TBitmap& picture, const std::string& what) {
  EXPECT_TRUE(r.Left >= 0 && r.Top >= 0 && r.Right <= picture.Width() && r.Bottom <= picture.Height())
      << what << " " << Describe(r) << " leaves its " << picture.Width() << " x " << picture.Height() << " picture";
}

class OwnSkin : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ReadFile(kOutDir + "numbrook.block", FBlock) && !FBlock.empty())
        << "the build did not pack " << kOutDir << "numbrook.block";
    FStored.ReadCompressedData(FBlock.data(), FBlock.size());
    FSkin.SetCompressedStoredSkin(&FStored);
    ASSERT_FALSE(FSkin.Empty());
  }

  Bytes FBlock;
  TskCompressedStoredSkin FStored;
  TskSkinData FSkin;
};

}  // namespace

TEST_F(OwnSkin, BlockGivesBackTheCommittedSources) {
  ASSERT_GE(FBlock.size(), 2u);
  EXPECT_EQ(FBlock[0], 0x78);
  EXPECT_EQ(FBlock[1], 0xDA);  // deflated at level 9

  TskSkinContents c;
  EXPECT_EQ(ParseSkinContainer(FStored.Decompress(), c), 3);
  ExpectSamePixels(c.Picture, Source("frame.bmp"), "frame.bmp");
  EXPECT_TRUE(c.InactivePicture.Empty());
  ExpectSamePixels(c.Mask, Source("mask.bmp"), "mask.bmp");
  EXPECT_EQ(c.Mask.BitsPerPixel(), 1);

  TskSkinIni ini;
  Bytes text;
  ASSERT_TRUE(ReadFile(kSkinDir + "skin.ini", text));
  std::vector<std::string> lines = SplitTextLines(std::string(text.begin(), text.end()));
  EXPECT_EQ(c.Lines, lines);
  ini.SetLines(lines);
  int count = ini.ReadInteger("PICTURES", "activepicturescount", 0);
  ASSERT_EQ(c.Pictures.size(), std::size_t(count));
  for (int i = 0; i < count; ++i) {
    std::string name = ini.ReadString("PICTURES", std::to_string(i), "");
    ExpectSamePixels(c.Pictures[i], Source(name), name);
  }
}

TEST_F(OwnSkin, ToolPacksWhatTheLibraryBuilds) {
  TskCompressedStoredSkin built;
  ASSERT_TRUE(built.LoadFromIniFile(kSkinDir + "skin.ini"));
  EXPECT_EQ(built.WriteCompressedData(), FBlock);
}

TEST_F(OwnSkin, FormDataCarriesTheBlock) {
  Bytes form;
  ASSERT_TRUE(ReadFile(kOutDir + "TCALCFORM.bin", form)) << "the build did not write TCALCFORM.bin";
  EXPECT_EQ(FindCompressedData(form.data(), form.size(), "Mosphere"), FBlock);
  TFormObject root = ReadFormData(form);
  EXPECT_EQ(root.ClassName, "TCalcForm");
  const TFormObject* data = root.FindObject("skSkinData1");
  ASSERT_NE(data, nullptr);
  ASSERT_NE(data->FindProperty("CompressedStoredSkin"), nullptr);
  EXPECT_EQ(data->FindProperty("CompressedStoredSkin")->Value.Text, "Mosphere");
}

// The window's shape: bevelled top corners, square elsewhere.
TEST_F(OwnSkin, MaskBevelsOnlyTheTopCorners) {
  const TBitmap& m = FSkin.MaskPicture;
  ASSERT_EQ(m.Width(), FSkin.Picture.Width());
  ASSERT_EQ(m.Height(), FSkin.Picture.Height());
  const int cut[] = {6, 4, 3, 2, 1, 1};
  for (int y = 0; y < m.Height(); ++y) {
    int left = y < 6 ? cut[y] : 0;
    for (int x = 0; x < m.Width(); ++x) {
      bool inside = x >= left && x < m.Width() - left;
      ASSERT_EQ(m.PixelRGB(x, y) == 0, inside) << "mask pixel " << x << "," << y;
    }
  }
}

// The corner points, mask area and hit-test points are written so that the
// loader's adjustments leave them alone: the frame is drawn as designed.
TEST_F(OwnSkin, FormInfoIsUsedAsWritten) {
  TskSkinContents c;
  ParseSkinContainer(FStored.Decompress(), c);
  TskSkinIni ini(c.Lines);
  EXPECT_EQ(FSkin.LeftTopPoint, ReadPoint(ini, "FORMINFO", "lefttoppoint"));
  EXPECT_EQ(FSkin.RightTopPoint, ReadPoint(ini, "FORMINFO", "righttoppoint"));
  EXPECT_EQ(FSkin.LeftBottomPoint, ReadPoint(ini, "FORMINFO", "leftbottompoint"));
  EXPECT_EQ(FSkin.RightBottomPoint, ReadPoint(ini, "FORMINFO", "rightbottompoint"));
  EXPECT_EQ(FSkin.MaskRectArea, ReadRect(ini, "FORMINFO", "maskrectarea"));
  EXPECT_EQ(FSkin.HitTestLeftTopPoint, ReadPoint(ini, "FORMINFO", "hittestlefttoppoint"));
  // the calculator window's frame: 4-pixel sides, 29-pixel caption band, 8-pixel bottom
  const TRect& cr = FSkin.ClientRect;
  EXPECT_EQ(cr.Left, 4);
  EXPECT_EQ(cr.Top, 29);
  EXPECT_EQ(FSkin.Picture.Width() - cr.Right, 4);
  EXPECT_EQ(FSkin.Picture.Height() - cr.Bottom, 8);
}

// Every picture index names a picture, and every piece of a picture that an
// object or control names lies inside that picture.
TEST_F(OwnSkin, EveryRectangleLiesInsideItsPicture) {
  const auto& pics = FSkin.ActivePictures;
  auto picture = [&](int32_t index, const std::string& what) -> const TBitmap* {
    EXPECT_TRUE(index >= 0 && std::size_t(index) < pics.size()) << what << " picture index " << index;
    return index >= 0 && std::size_t(index) < pics.size() ? &pics[index] : nullptr;
  };
  ASSERT_FALSE(FSkin.ObjectList.empty());
  for (auto& obj : FSkin.ObjectList) {
    RectCollector f;
    obj->Fields(f);
    const TBitmap* pic = picture(obj->ActivePictureIndex, obj->IDName);
    if (!pic) continue;
    for (auto& [name, r] : f.Rects) {
      if (r.IsEmpty() || IsRelative(name)) continue;
      bool onFrame = name == "SkinRect" && !obj->SkinRectInAPicture;
      ExpectInside(r, onFrame ? FSkin.Picture : *pic, obj->IDName + "." + name);
    }
  }
  ASSERT_FALSE(FSkin.Controls().empty());
  for (auto& ctrl : FSkin.Controls()) {
    RectCollector f;
    ctrl->Fields(f);
    bool any = false;
    for (auto& [name, r] : f.Rects) any = any || (!r.IsEmpty() && !IsRelative(name));
    if (!any) continue;
    const TBitmap* pic = picture(ctrl->PictureIndex, ctrl->IDName);
    if (!pic) continue;
    for (auto& [name, r] : f.Rects)
      if (!r.IsEmpty() && !IsRelative(name)) ExpectInside(r, *pic, ctrl->IDName + "." + name);
  }
  for (auto* w : {&FSkin.PopupWindow.WindowPictureIndex, &FSkin.HintWindow.WindowPictureIndex}) {
    const TBitmap* pic = picture(*w, "window");
    ASSERT_NE(pic, nullptr);
    const TBitmap* mask = picture(FSkin.PopupWindow.MaskPictureIndex, "window mask");
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->BitsPerPixel(), 1);
    EXPECT_EQ(mask->Width(), pic->Width());
    EXPECT_EQ(mask->Height(), pic->Height());
    ExpectInside(FSkin.PopupWindow.ItemsRect, *pic, "popup items");
  }
  EXPECT_NE(FSkin.GetIndex("MENUITEM"), -1);
}

// Caption buttons are copied over the caption band as they are; outside the
// hover and press looks their background must be the band itself, or each
// button shows as a box.
TEST_F(OwnSkin, ButtonsBlendIntoTheCaptionBand) {
  const TRect& cap = FSkin.CaptionRect;
  int bandX = FSkin.LeftTopPoint.X + 20;  // any column of the flat middle of the band
  int checked = 0;
  for (auto& obj : FSkin.ObjectList) {
    auto* button = dynamic_cast<TskDataSkinStdButton*>(obj.get());
    if (!button || !button->SkinRectInAPicture) continue;
    const TBitmap& pic = FSkin.ActivePictures.at(button->ActivePictureIndex);
    for (const TRect& look : {button->SkinRect, button->InActiveSkinRect, button->RestoreRect}) {
      if (look.IsEmpty()) continue;
      int h = look.Height();
      int top = button->Command == cmSysMenu ? cap.Top + cap.Height() / 2 - h / 2 : cap.Top;
      for (int y = 0; y < h; ++y)
        for (int x : {look.Left, look.Right - 1})
          ASSERT_EQ(pic.PixelRGB(x, look.Top + y), FSkin.Picture.PixelRGB(bandX, top + y))
              << button->IDName << " look " << Describe(look) << " row " << y;
      ++checked;
    }
  }
  EXPECT_GE(checked, 6);
}
