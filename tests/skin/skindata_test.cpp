// TskSkinData: loading a stored skin, the loading order and the [FORMINFO]
// rules, lookups, property setters and the order of the notifications.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skin/data/ResourceStrData.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinList.h"
#include "skin/data/StoredSkin.h"

using namespace numbrook;

namespace {

const std::string kSkinIni = std::string(NUMBROOK_SOURCE_DIR) + "/skins/numbrook/skin.ini";

// Builds a w x h 24-bit bitmap whose pixel bytes are all 0x5A, sized as h rows of RowBytesFor(w,
// 24) bytes.
TBitmap SmallPicture(int w = 2, int h = 2) {
  return TBitmap::FromParts(w, h, 24, {}, std::vector<std::uint8_t>(TBitmap::RowBytesFor(w, 24) * h, 0x5A));
}

// A container: version, three flagged frame pictures, N pictures, the text.
std::vector<std::uint8_t> Container(int32_t version, const std::vector<std::string>& lines, int pictures = 1,
                                    bool mask = true) {
  // The stream follows the layout the loader reads: an int32 version, the frame picture, inactive
  // picture and mask each announced by a flag byte (0 when a picture follows, 1 when none does),
  // an int32 picture count, those pictures, then the text lines each ended by CR LF.
  TMemoryStream s;
  s.WriteInt32(version);
  s.WriteByte(0);
  SmallPicture(3, 2).SaveToStream(s);
  s.WriteByte(1);  // no inactive picture
  s.WriteByte(mask ? 0 : 1);
  if (mask) SmallPicture(3, 2).SaveToStream(s);
  // Version 2 adds two flags, the first followed by a 7 x 7 picture, the second written as 2 with
  // nothing after it.
  if (version == 2) {  // two more pictures, read and discarded
    s.WriteByte(0);
    SmallPicture(7, 7).SaveToStream(s);
    s.WriteByte(2);
  }
  // The count is written as given, so a test can store fewer pictures than its ini names, as
  // ContainerAndNames stores 2 against activepicturescount=3.
  s.WriteInt32(pictures);
  for (int i = 0; i < pictures; ++i) SmallPicture().SaveToStream(s);
  for (const std::string& line : lines) {
    s.WriteBuffer(line.data(), line.size());
    s.WriteBuffer("\r\n", 2);
  }
  return s.Bytes();
}

// Loads then have to go through decompression, just as the packed block does.
void Store(TskCompressedStoredSkin& stored, const std::vector<std::uint8_t>& container) {
  TMemoryStream buffer(container);
  stored.CompressFrom(buffer);
}

// A minimal skin with one frame picture, a mask, one active picture, two objects, one control and
// one color; element 1 (skinname) and element 10 (the [SKINOBJECTS] count) are the ones other
// tests replace.
const std::vector<std::string> kSmallSkin = {"[VERSION]",
                                             "skinname=Small",
                                             "[PICTURES]",
                                             "picture=f.bmp",
                                             "mask=m.bmp",
                                             "activepicturescount=1",
                                             "0=p.bmp",
                                             "[FORMINFO]",
                                             "clientrect=4,29,181,108",
                                             "[SKINOBJECTS]",
                                             "count=2",
                                             "0=caption1:caption",
                                             "1=closebutton:stdbutton",
                                             "[closebutton]",
                                             "command=cmclose",
                                             "[SKINCONTROLS]",
                                             "count=1",
                                             "0=vscrollbar:scrollbar",
                                             "[SKINCOLORS]",
                                             "cbtnface=255"};

// One notification with a snapshot of the data as it arrived: whether it was empty, whether a
// change was under way, and how many objects it held.
struct Seen {
  uint32_t Number;
  bool Empty, Changing;
  std::size_t Objects;
};

// Records each notification with the skin data's state at that moment.
struct Watch {
  // Data.Notifier points into this Watch and the lambda captures this, so a Watch must stay where
  // it was made and outlive the loads it records.
  explicit Watch(TskSkinData& data) {
    data.Notifier = &Recorder;
    Recorder.OnMessage = [this](TskSkinData& d, uint32_t n) {
      Log.push_back({n, d.Empty(), d.SkinChanging(), d.ObjectList.size()});
    };
  }
  std::vector<uint32_t> Numbers() const { return Recorder.Numbers(); }
  TskSkinDataRecorder Recorder;
  std::vector<Seen> Log;
};

// A load that gets going sends these three in this order, including loads that stop part way.
const std::vector<uint32_t> kChange = {SkinDataBeforeChange, SkinDataChange, SkinDataAfterChange};

TEST(SkinDataLoad, OurSkin) {
  TskCompressedStoredSkin stored;
  ASSERT_TRUE(stored.LoadFromIniFile(kSkinIni));
  TskSkinData data;
  Watch watch(data);
  // Loading is not set here, so setting the stored skin loads it at once.
  data.SetCompressedStoredSkin(&stored);

  EXPECT_FALSE(data.Empty());
  EXPECT_FALSE(data.SkinChanging());
  EXPECT_EQ(watch.Numbers(), kChange);
  for (const auto& m : watch.Recorder.Messages) EXPECT_EQ(m.Sender, &data);
  EXPECT_FALSE(data.Picture.Empty());
  EXPECT_TRUE(data.InActivePicture.Empty());
  EXPECT_FALSE(data.MaskPicture.Empty());
  EXPECT_EQ(data.ActivePictures.size(), data.ActivePictureNames.size());
  EXPECT_GT(data.ActivePictures.size(), 0u);

  const std::vector<std::string> objects = {"MENUITEM", "caption1", "closebutton", "maxbutton"};
  ASSERT_GE(data.ObjectList.size(), objects.size());
  for (std::size_t i = 0; i < objects.size(); ++i) EXPECT_EQ(data.ObjectList[i]->IDName, objects[i]);
  // GetIndex returns the position in ObjectList, so closebutton, third in the list, gives 2.
  EXPECT_EQ(data.GetIndex("MENUITEM"), 0);
  EXPECT_EQ(data.GetIndex("closebutton"), 2);
  EXPECT_EQ(data.GetIndex("menuitem"), -1);  // name lookups are case-sensitive
  EXPECT_EQ(data.GetIndex("nosuch"), -1);
  EXPECT_NE(dynamic_cast<TskDataSkinMenuItem*>(data.ObjectList[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<TskDataSkinCaption*>(data.ObjectList[1].get()), nullptr);
  // Only the kind of the control is checked here, not a fixed position for it.
  const int bar = data.GetControlIndex("vscrollbar");
  ASSERT_GE(bar, 0);
  EXPECT_NE(dynamic_cast<TskDataSkinScrollBarControl*>(data.Controls()[bar].get()), nullptr);

  // Both [FORMINFO] rules leave values as written that already satisfy them.
  EXPECT_EQ(data.MaskRectArea, (TRect{4, 5, 181, 112}));
  EXPECT_EQ(data.LeftTopPoint, (TPoint{9, 31}));
  EXPECT_EQ(data.RightBottomPoint, (TPoint{177, 105}));
}

TEST(SkinDataLoad, NotificationsSeeTheStatesInOrder) {
  TskCompressedStoredSkin first, second;
  Store(first, Container(3, kSmallSkin));
  std::vector<std::string> other = kSmallSkin;
  // Dropping the count to 1 leaves only caption1, so the second load must end with one object
  // where the first had two.
  other[10] = "count=1";  // [SKINOBJECTS] count: only caption1
  Store(second, Container(3, other));

  TskSkinData data;
  Watch watch(data);
  data.LoadFromCompressedStoredSkin(first);
  ASSERT_EQ(data.ObjectList.size(), 2u);
  data.LoadFromCompressedStoredSkin(second);
  ASSERT_EQ(data.ObjectList.size(), 1u);

  ASSERT_EQ(watch.Log.size(), 6u);
  // Empty already reports true at BeforeChange, even on the second load while the two old objects
  // are still in the list; Change sees the new objects, and only AfterChange sees SkinChanging
  // cleared.
  const Seen expected[] = {
      {SkinDataBeforeChange, true, true, 0},
      {SkinDataChange, false, true, 2},
      {SkinDataAfterChange, false, false, 2},
      // the first skin's objects are still there when the forms hear of the change
      {SkinDataBeforeChange, true, true, 2},
      {SkinDataChange, false, true, 1},
      {SkinDataAfterChange, false, false, 1},
  };
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(watch.Log[i].Number, expected[i].Number);
    EXPECT_EQ(watch.Log[i].Empty, expected[i].Empty);
    EXPECT_EQ(watch.Log[i].Changing, expected[i].Changing);
    EXPECT_EQ(watch.Log[i].Objects, expected[i].Objects);
  }
}

TEST(SkinDataLoad, EmptyStoredSkinChangesNothing) {
  TskCompressedStoredSkin empty;
  TskSkinData data;
  Watch watch(data);
  // A stored skin with nothing in it is not loaded at all: no notifications, and the data stays
  // empty.
  data.SetCompressedStoredSkin(&empty);
  EXPECT_TRUE(data.Empty());
  EXPECT_TRUE(watch.Numbers().empty());

  TskCompressedStoredSkin stored;
  Store(stored, Container(3, kSmallSkin));
  data.LoadFromCompressedStoredSkin(stored);
  // The empty stored skin after a real one keeps the real skin and sends nothing, so the log holds
  // only the first load's three notifications.
  data.LoadFromCompressedStoredSkin(empty);
  EXPECT_FALSE(data.Empty());
  EXPECT_EQ(data.ObjectList.size(), 2u);
  EXPECT_EQ(watch.Numbers(), kChange);
}

// A load that stops (unsupported version, damaged data, a malformed value)
// still closes the change for every form, and keeps no half-read skin.
TEST(SkinDataLoad, StoppedLoadsEndTheChange) {
  std::vector<std::string> badRect = kSmallSkin;
  badRect.push_back("[caption1]");
  // Three numbers for a rectangle leave the fourth empty, which is why the expected message quotes
  // ''.
  badRect.push_back("textrect=1,2,3");
  std::vector<std::uint8_t> truncated = Container(3, kSmallSkin);
  truncated.resize(40);  // inside the frame picture
  // These bytes are handed to ReadCompressedData as they are, so decompression itself fails
  // instead of the container reader.
  std::vector<std::uint8_t> garbage(100, 0x33);

  struct Case {
    const char* name;
    std::vector<std::uint8_t> container;
    bool compress;
    const char* error;  // nullptr: no error
  } cases[] = {
      {"version 4", Container(4, kSmallSkin), true, nullptr},
      {"malformed rectangle", Container(3, badRect), true, "'' is not a valid integer value"},
      {"container ends inside a picture", truncated, true, "Stream read error"},
      {"not zlib data", garbage, false, "compression error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TskCompressedStoredSkin good, bad;
    Store(good, Container(3, kSmallSkin));
    if (c.compress) {
      Store(bad, c.container);
    } else {
      bad.ReadCompressedData(c.container.data(), c.container.size());
    }
    TskSkinData data;
    // The good skin is loaded before the Watch attaches, so the log holds only the failing load's
    // notifications.
    data.LoadFromCompressedStoredSkin(good);
    Watch watch(data);
    if (c.error) {
      try {
        data.LoadFromCompressedStoredSkin(bad);
        ADD_FAILURE() << "no error";
      } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), c.error);
      }
    } else {
      data.LoadFromCompressedStoredSkin(bad);
    }
    EXPECT_EQ(watch.Numbers(), kChange);
    ASSERT_EQ(watch.Log.size(), 3u);
    // The Change notification already sees the data empty, so forms never see the failed skin.
    EXPECT_TRUE(watch.Log[1].Empty);
    EXPECT_TRUE(data.Empty());
    EXPECT_FALSE(data.SkinChanging());
    EXPECT_TRUE(data.ObjectList.empty());
    EXPECT_TRUE(data.Controls().empty());
    EXPECT_TRUE(data.ActivePictures.empty());
    EXPECT_TRUE(data.Picture.Empty());
    // Colors go back to their defaults: cBtnFace becomes skSystemColor(15) instead of the 255 the
    // good skin set.
    EXPECT_EQ(data.SkinColors.cBtnFace, skSystemColor(15));

    // The next good load works as from scratch.
    data.LoadFromCompressedStoredSkin(good);
    EXPECT_FALSE(data.Empty());
    EXPECT_EQ(data.ObjectList.size(), 2u);
  }
}

// A stored skin's controls are read when first asked for, with the values
// and the errors reading them at load would give.
TEST(SkinDataLoad, StoredSkinControlsOnFirstUse) {
  std::vector<std::string> lines = kSmallSkin;
  // thumbminsize=$10 is read as hexadecimal, so it is saved back as 16.
  for (const char* line : {"[vscrollbar]", "skinrect=1,2,3,4", "thumbminsize=$10"}) lines.push_back(line);
  TskCompressedStoredSkin stored;
  Store(stored, Container(3, lines));
  TskSkinData fromBlock, fromLines;
  fromBlock.LoadFromCompressedStoredSkin(stored);
  fromLines.LoadFromIni(TskSkinIni(lines));
  ASSERT_EQ(fromBlock.Controls().size(), 1u);
  ASSERT_EQ(fromLines.Controls().size(), 1u);
  // Saving both controls back to ini lines shows that the control read on first use matches one
  // read during the load.
  TskSkinIni blockKeys, lineKeys;
  fromBlock.Controls()[0]->SaveToIni(blockKeys);
  fromLines.Controls()[0]->SaveToIni(lineKeys);
  EXPECT_EQ(blockKeys.GetLines(), lineKeys.GetLines());
  EXPECT_EQ(blockKeys.ReadString("vscrollbar", "skinrect", ""), "1,2,3,4");
  EXPECT_EQ(blockKeys.ReadString("vscrollbar", "thumbminsize", ""), "16");
  EXPECT_EQ(fromBlock.GetControlIndex("vscrollbar"), 0);

  // A malformed control value: the frame's values load, the controls throw
  // the load's error each time they are asked for; the next skin reads anew.
  lines.push_back("thumbrect=1,2,3");
  TskCompressedStoredSkin bad;
  Store(bad, Container(3, lines));
  TskSkinData data;
  // The frame and the objects load despite the bad control value; its error shows only when the
  // controls are asked for.
  data.LoadFromCompressedStoredSkin(bad);
  EXPECT_FALSE(data.Empty());
  EXPECT_EQ(data.ObjectList.size(), 2u);
  EXPECT_THROW(data.Controls(), EConvertError);
  EXPECT_THROW(data.GetControlIndex("vscrollbar"), EConvertError);
  // Reading the same lines straight from an ini throws the same error during the load itself.
  EXPECT_THROW(TskSkinData().LoadFromIni(TskSkinIni(lines)), EConvertError);
  // Loading another skin drops the stored error, and its controls read normally.
  data.LoadFromCompressedStoredSkin(stored);
  EXPECT_EQ(data.Controls().size(), 1u);
}

TEST(SkinDataLoad, ContainerAndNames) {
  TskCompressedStoredSkin two;
  // Version 2 with no mask: the two extra pictures are read and dropped, so Picture is still the
  // 3-wide frame and the single active picture is 2 wide.
  Store(two, Container(2, kSmallSkin, 1, false));
  TskSkinData data;
  data.LoadFromCompressedStoredSkin(two);
  EXPECT_FALSE(data.Empty());
  EXPECT_EQ(data.Picture.Width(), 3);
  EXPECT_TRUE(data.MaskPicture.Empty());
  ASSERT_EQ(data.ActivePictures.size(), 1u);
  EXPECT_EQ(data.ActivePictures[0].Width(), 2);
  EXPECT_EQ(data.ObjectList.size(), 2u);

  TskCompressedStoredSkin three;
  // The ini names pictures 0 and 2 out of 3, but the container holds 2: ActivePictureNames keeps
  // one slot per count with an empty name for 1, while ActivePictures holds only what the
  // container stored.
  Store(three, Container(3, {"[PICTURES]", "activepicturescount=3", "0=a.bmp", "2=c.bmp", "inactivepicture=x"}, 2));
  data.LoadFromCompressedStoredSkin(three);
  EXPECT_EQ(data.ActivePictures.size(), 2u);
  EXPECT_EQ(data.ActivePictureNames, (std::vector<std::string>{"a.bmp", "", "c.bmp"}));
  EXPECT_EQ(data.InActivePictureName, "x");
  EXPECT_EQ(data.ActivePictures[0].Width(), 2);
}

TskSkinData& LoadLines(TskSkinData& data, const std::vector<std::string>& lines) {
  data.LoadFromIni(TskSkinIni(lines));
  return data;
}

TEST(SkinDataLoad, ObjectListEntries) {
  // Objects are expected as "IDName ClassName" in list order; an entry is split at its first
  // colon, and an unknown kind, including " stdbutton" or "caption:more", drops the entry, while a
  // name may hold spaces or be empty.
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> objects;  // "IDName ClassName"
  } cases[] = {
      {"unknown kind is skipped",
       {"[SKINOBJECTS]", "count=2", "0=caption1:nosuchkind", "1=closebutton:stdbutton"},
       {"closebutton TskDataSkinStdButton"}},
      {"spaces around the colon are kept",
       {"[SKINOBJECTS]", "count=2", "0=closebutton : stdbutton", "1=a b:button"},
       {"a b TskDataSkinButton"}},
      {"no colon, split at the first",
       {"[SKINOBJECTS]", "count=3", "0=nocolon", "1=x:caption:more", "2=:userobject"},
       {" TskDataUserObject"}},
      {"count bounds the entries",
       {"[SKINOBJECTS]", "count=1", "0=a:animate", "1=b:animate"},
       {"a TskDataSkinAnimate"}},
      {"gaps and order by number",
       {"[SKINOBJECTS]", "count=99", "10=b:button", "2=a:caption", "007=c:caption", "+3=d:caption"},
       {"a TskDataSkinCaption", "b TskDataSkinButton"}},
      {"repeated key and names",
       {"[SKINOBJECTS]", "count=2", "0=a:caption", "0=n:button", "1=n:menuitem"},
       {"n TskDataSkinButton", "n TskDataSkinMenuItem"}},
      {"huge count",
       {"[SKINOBJECTS]", "count=2147483647", "0=a:caption", "2147483646=z:button"},
       {"a TskDataSkinCaption", "z TskDataSkinButton"}},
      {"negative count", {"[SKINOBJECTS]", "count=-1", "0=a:caption"}, {}},
      {"bad count", {"[SKINOBJECTS]", "count=two", "0=a:caption"}, {}},
  };
  // Keys are whole numbers below count read in number order, so with count=99 keys 2 and 10 are
  // found but 007 and +3 are not; a repeated key gives its later value, and a negative or
  // non-numeric count loads nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TskSkinData data;
    LoadLines(data, c.lines);
    std::vector<std::string> got;
    for (const auto& o : data.ObjectList) got.push_back(o->IDName + " " + o->ClassName());
    EXPECT_EQ(got, c.objects);
  }
  TskSkinData data;
  LoadLines(data, {"[SKINOBJECTS]", "count=2", "0=n:button", "1=n:menuitem", "[SKINCONTROLS]", "count=2", "0=n:panel",
                   "1=n:memo"});
  EXPECT_EQ(data.GetIndex("n"), 0);  // the first of equal names
  EXPECT_EQ(data.GetControlIndex("n"), 0);
  // The second of the two controls named n keeps its own kind even though lookups by name find
  // only the first.
  EXPECT_STREQ(data.Controls()[1]->ClassName(), "TskDataSkinMemoControl");
}

TEST(SkinDataLoad, HostileCountsStayCheap) {
  TskSkinData data;
  // With the largest int32 as counts, picture names stop at skMaxPictureNames and the control list
  // holds only the one entry present.
  LoadLines(data, {"[PICTURES]", "activepicturescount=2147483647", "[SKINCONTROLS]", "count=2147483647", "0=a:panel"});
  EXPECT_EQ(data.ActivePictureNames.size(), static_cast<std::size_t>(skMaxPictureNames));
  EXPECT_EQ(data.Controls().size(), 1u);
}

TEST(SkinDataLoad, FormInfoRules) {
  // Rule 1 applies only with a mask: an empty maskrectarea takes the client rectangle, otherwise
  // it grows to cover it, so 15,5,90,210 with client 10,20,100,200 gives 10,5,100,210;
  // hittestlefttoppoint then takes lefttoppoint, while hittestrightbottompoint stays as written.
  struct Case {
    const char* name;
    std::vector<std::string> forminfo;
    bool mask;
    TRect maskRectArea;
    TPoint leftTop, rightTop, leftBottom, rightBottom, hitLeftTop, hitRightBottom;
  } cases[] = {
      {"no mask: no rule 1, rule 2 clamps",
       {"clientrect=10,20,100,200", "lefttoppoint=1,2", "righttoppoint=150,3", "leftbottompoint=4,250",
        "rightbottompoint=300,300"},
       false,
       {0, 0, 0, 0},
       {10, 20},
       {100, 20},
       {10, 200},
       {100, 200},
       {0, 0},
       {0, 0}},
      {"mask: empty mask area takes the client rectangle, hit points take the corners",
       {"clientrect=10,20,100,200", "lefttoppoint=11,21", "righttoppoint=90,22", "leftbottompoint=12,190",
        "rightbottompoint=91,191", "hittestlefttoppoint=0,5", "hittestrightbottompoint=7,8"},
       true,
       {10, 20, 100, 200},
       {11, 21},
       {90, 22},
       {12, 190},
       {91, 191},
       {11, 21},
       {7, 8}},
      {"mask: mask area grows to cover the client rectangle",
       {"clientrect=10,20,100,200", "maskrectarea=15,5,90,210"},
       true,
       {10, 5, 100, 210},
       {0, 0},
       {0, 0},
       {0, 0},
       {0, 0},
       {0, 0},
       {0, 0}},
      {"rule 2 needs both coordinates to differ",
       {"clientrect=10,20,100,200", "lefttoppoint=1,2", "rightbottompoint=1,300"},
       false,
       {0, 0, 0, 0},
       {1, 2},
       {0, 0},
       {0, 0},
       {1, 300},
       {0, 0},
       {0, 0}},
      {"rule 2 only pulls inwards",
       {"clientrect=10,20,100,200", "lefttoppoint=50,60", "righttoppoint=80,70", "leftbottompoint=30,150",
        "rightbottompoint=90,190"},
       false,
       {0, 0, 0, 0},
       {50, 60},
       {80, 70},
       {30, 150},
       {90, 190},
       {0, 0},
       {0, 0}},
  };
  // Rule 2 pulls each corner point inside the client rectangle (righttoppoint 150,3 becomes
  // 100,20, rightbottompoint 300,300 becomes 100,200) but only when lefttoppoint and
  // rightbottompoint differ in both X and Y, and points already inside stay put.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty mask value counts as no mask, so rule 1 is skipped.
    std::vector<std::string> lines = {"[PICTURES]", c.mask ? "mask=m.bmp" : "mask=", "[FORMINFO]"};
    lines.insert(lines.end(), c.forminfo.begin(), c.forminfo.end());
    TskSkinData data;
    LoadLines(data, lines);
    EXPECT_EQ(data.MaskRectArea, c.maskRectArea);
    EXPECT_EQ(data.LeftTopPoint, c.leftTop);
    EXPECT_EQ(data.RightTopPoint, c.rightTop);
    EXPECT_EQ(data.LeftBottomPoint, c.leftBottom);
    EXPECT_EQ(data.RightBottomPoint, c.rightBottom);
    EXPECT_EQ(data.HitTestLeftTopPoint, c.hitLeftTop);
    EXPECT_EQ(data.HitTestRightBottomPoint, c.hitRightBottom);
  }
}

TEST(SkinDataLoad, SectionsAndDefaults) {
  TskSkinData data;
  // Before any load the colors are zero and the hint font is 12; a load or ClearAll sets the
  // system colors and a 14-point Arial hint font instead.
  EXPECT_EQ(data.SkinColors.cBtnFace, 0);  // before any load
  EXPECT_EQ(data.HintWindow.FontHeight, 12);
  // Of the two [FORMINFO] sections only the second is read, so borderwidth comes out as $10 = 16
  // and the first section's empty stretchtype never applies.
  LoadLines(data,
            {"[FORMINFO]", "borderwidth=1", "stretchtype=", "[FORMINFO]", "borderwidth=$10", "inactiveeffect=blur",
             "[SKINCOLORS]", "cwindow=16744448", "[POPUPWINDOW]", "windowpictureindex=2", "stretchtype=stvert"});
  EXPECT_EQ(data.BorderWidth, 16);      // the second [FORMINFO]
  EXPECT_EQ(data.StretchType, stFull);  // the first section's empty value is not seen
  EXPECT_EQ(data.InActiveEffect, ieGrayScale);
  EXPECT_EQ(data.BGPictureIndex, -1);
  EXPECT_EQ(data.SkinColors.cWindow, 0x00FF8000);
  EXPECT_EQ(data.SkinColors.cBtnFace, skSystemColor(15));
  EXPECT_EQ(data.SkinColors.cBtnShadow, skSystemColor(16));
  EXPECT_EQ(data.PopupWindow.WindowPictureIndex, 2);
  EXPECT_EQ(data.PopupWindow.StretchType, stVert);
  EXPECT_EQ(data.HintWindow.FontHeight, 14);
  EXPECT_EQ(data.HintWindow.FontName, "Arial");

  // ClearAll returns picture indexes to -1 and colors to their system defaults.
  data.ClearAll();
  EXPECT_EQ(data.PopupWindow.WindowPictureIndex, -1);
  EXPECT_EQ(data.SkinColors.cWindow, skSystemColor(5));
}

TEST(SkinDataProperties, SettersAnnounceChanges) {
  TskSkinData data;
  Watch watch(data);
  EXPECT_TRUE(data.SkinnableForm());
  // Setters compare first, so setting the current value sends no notification.
  data.SetSkinnableForm(true);  // unchanged: nothing
  EXPECT_TRUE(watch.Numbers().empty());
  data.SetSkinnableForm(false);
  // SetEnableSkinEffects sends nothing, so only the other two setters show in the log.
  data.SetEnableSkinEffects(false);
  TskResourceStrData texts;
  data.SetResourceStrData(&texts);
  EXPECT_EQ(watch.Numbers(), (std::vector<uint32_t>{SkinnableFormChange, ResourceStrDataChange}));

  // While the form is read, the skin waits for Loaded().
  TskCompressedStoredSkin stored;
  Store(stored, Container(3, kSmallSkin));
  watch.Recorder.Messages.clear();
  // With Loading set, neither setter notifies nor loads until Loaded() runs the load that was put
  // off.
  data.Loading = true;
  data.SetSkinnableForm(true);
  data.SetCompressedStoredSkin(&stored);
  EXPECT_TRUE(data.Empty());
  EXPECT_TRUE(watch.Numbers().empty());
  data.Loaded();
  EXPECT_FALSE(data.Empty());
  EXPECT_EQ(watch.Numbers(), kChange);

  // A destroyed component is forgotten; the skin stays.
  data.ComponentDestroyed(&stored);
  data.ComponentDestroyed(&texts);
  EXPECT_EQ(data.CompressedStoredSkin(), nullptr);
  EXPECT_EQ(data.ResourceStrData(), nullptr);
  EXPECT_FALSE(data.Empty());
}

}  // namespace

namespace {

TEST(SkinDataProperties, SkinListAndIndex) {
  TskCompressedSkinList list;
  std::vector<std::string> one = kSmallSkin, two = kSmallSkin;
  one[1] = "skinname=One";
  two[1] = "skinname=Two";
  Store(list.Add().StoredSkin(), Container(3, one));
  Store(list.Add().StoredSkin(), Container(3, two));

  TskSkinData data;
  Watch watch(data);
  // Setting the list loads entry 0, so the name is read from its first stored skin.
  data.SetSkinList(&list);
  EXPECT_EQ(data.SkinName, "One");
  data.SetSkinIndex(5);  // outside the list: ignored
  EXPECT_EQ(data.SkinIndex(), 0);
  EXPECT_EQ(data.SkinName, "One");
  data.SetSkinIndex(1);
  EXPECT_EQ(data.SkinIndex(), 1);
  EXPECT_EQ(data.SkinName, "Two");
  data.SetSkinIndex(1);  // unchanged: no load
  // Only two loads ran, for the list and for index 1, with three notifications each.
  EXPECT_EQ(watch.Numbers().size(), 6u);

  data.ComponentDestroyed(&list);
  EXPECT_EQ(data.SkinList(), nullptr);
  data.SetSkinIndex(7);  // without a list the index is only stored
  EXPECT_EQ(data.SkinIndex(), 7);
  // SkinName stays from the last skin that was actually loaded.
  EXPECT_EQ(data.SkinName, "Two");
}

}  // namespace
