/*
 * Loads a skin from a compressed stored skin into TskSkinData. The block is inflated while the
 * container is parsed, and the zlib stream must reach its end before anything is kept. Only
 * container versions below 4 are kept; their pictures are moved in and the description sections
 * are read at once. The INI itself is held in FControlSource until Controls() first needs the
 * controls. Setters wait while Designing or Loading, and Loaded() performs the deferred loads.
 * Listeners get SkinDataBeforeChange first, then SkinDataChange and SkinDataAfterChange, even when
 * loading fails.
 */
#include "skin/data/SkinData.h"

#include <algorithm>

#include "skin/data/SkinList.h"
#include "skin/data/StoredSkin.h"
#include "skin/data/Streams.h"
#include "skin/data/ZStreams.h"

namespace numbrook {

namespace {

// Key names for the hit-test corners, passed to Corners the same way kCornerFields is for the
// frame corners.
constexpr TskCornerFieldNames kHitTestCornerFields = {"HitTestLeftTopPoint", "HitTestRightTopPoint",
                                                      "HitTestLeftBottomPoint", "HitTestRightBottomPoint"};

// "0", "1", ... "2147483647": digits only, no leading zero, fits int32.
bool CanonicalNumber(std::string_view key, int32_t& n) {
  // Rejects "" and "007" here, as well as anything over 10 characters such as "12345678901".
  if (key.empty() || key.size() > 10 || (key.size() > 1 && key[0] == '0')) return false;
  int64_t v = 0;
  for (char c : key) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  // A 10-digit key like "4294967295" gets through the loop, because int64 holds up to 9999999999,
  // and is rejected here.
  if (v > INT32_MAX) return false;
  n = static_cast<int32_t>(v);
  return true;
}

// Splits a list entry at its first ':' into (name, kind), no trimming.
bool SplitEntry(const std::string& entry, std::string& name, std::string& kind) {
  // Only the first colon splits, so "a:b:c" gives name "a" and kind "b:c"; an entry without a
  // colon is skipped by the callers.
  const std::size_t colon = entry.find(':');
  if (colon == std::string::npos) return false;
  name = entry.substr(0, colon);
  kind = entry.substr(colon + 1);
  return true;
}

// Reads what is left of the block; a zlib stream that stops before its end is
// damaged data, as for a whole-block inflate.
void RequireWholeStream(TDecompressionStream& inflated) {
  unsigned char scratch[4096];
  // Draining the remaining inflated bytes is what lets StreamEnded report whether the zlib end
  // marker was reached.
  while (inflated.Read(scratch, sizeof scratch) > 0) {
  }
  if (!inflated.StreamEnded()) throw EDecompressionError("compression error");
}

}  // namespace

// Example: keys "2", "0", "02" and "5" with count 3 give numbers 0 and 2, because "02" is not
// canonical and 5 is not below count. A repeated "1" yields a single entry. With count 0 or less,
// nothing is returned.
std::vector<std::pair<int32_t, std::string>> skNumberedEntries(const TskSkinIni& ini, std::string_view section,
                                                               int32_t count) {
  // Only the last section of that name is ever found.
  const TskSkinIni::Section* found = nullptr;
  for (const TskSkinIni::Section& s : ini.Sections()) {
    // A later matching section replaces an earlier one, so the loop ends on the last match.
    if (skIniSameName(s.Name, section)) found = &s;
  }
  std::vector<int32_t> numbers;
  if (found) {
    for (const TskSkinIni::Entry& e : found->Entries) {
      int32_t n;
      if (e.HasValue && CanonicalNumber(e.Key, n) && n < count) numbers.push_back(n);
    }
  }
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  std::vector<std::pair<int32_t, std::string>> out;
  out.reserve(numbers.size());
  for (int32_t n : numbers) {
    // The value comes from FindValue, and any number it finds no value for is dropped from the
    // result.
    if (const std::string* v = ini.FindValue(section, std::to_string(n))) out.emplace_back(n, *v);
  }
  return out;
}

TskSkinData::TskSkinData() = default;

TskSkinData::~TskSkinData() {
  // Marks the data empty before clearing, so nothing reads a half-cleared skin as loaded.
  FEmpty = true;
  ClearAll();
}

void TskSkinData::SetSkinnableForm(bool value) {
  if (value == FSkinnableForm) return;
  FSkinnableForm = value;
  // Listeners hear only of a real change, and only outside design and loading.
  if (!Designing && !Loading) SendSkinDataMessage(SkinnableFormChange);
}

void TskSkinData::SetCompressedStoredSkin(TskCompressedStoredSkin* value) {
  FCompressedStoredSkin = value;
  // A null value just drops the reference; the skin already loaded stays.
  if (!Designing && !Loading && value) LoadFromCompressedStoredSkin(*value);
}

void TskSkinData::SetResourceStrData(TskResourceStrData* value) {
  FResourceStrData = value;
  // Unlike the other setters, this one notifies even while Loading and is held back only while
  // Designing.
  if (!Designing) SendSkinDataMessage(ResourceStrDataChange);
}

void TskSkinData::SetSkinList(TskCompressedSkinList* value) {
  FSkinList = value;
  if (!Designing && !Loading) LoadFromSkinList();
}

// Without a list, any index is stored, even one out of range; LoadFromSkinList checks the range
// again for that reason. With a list of Count 3, a value of 3 is ignored and the old index stays.
void TskSkinData::SetSkinIndex(int value) {
  if (value == FSkinIndex) return;
  if (!FSkinList) {
    FSkinIndex = value;
    return;
  }
  if (value < 0 || value >= FSkinList->Count()) return;
  FSkinIndex = value;
  if (!Designing && !Loading) LoadFromSkinList();
}

void TskSkinData::LoadFromSkinList() {
  if (FSkinList && FSkinIndex >= 0 && FSkinIndex < FSkinList->Count())
    LoadFromCompressedStoredSkin((*FSkinList)[FSkinIndex].StoredSkin());
}

void TskSkinData::Loaded() {
  // The setters' loads wait until every referenced component has its data.
  Loading = false;
  if (Designing) return;
  // The stored skin loads first; the list's skin, when not empty, then replaces it, because each
  // load clears the previous one.
  if (FCompressedStoredSkin) LoadFromCompressedStoredSkin(*FCompressedStoredSkin);
  LoadFromSkinList();
}

// The owner must call this when a referenced component goes away, or the pointers would keep the
// old address.
void TskSkinData::ComponentDestroyed(const void* component) {
  if (!component) return;
  if (component == FCompressedStoredSkin) FCompressedStoredSkin = nullptr;
  if (component == FResourceStrData) FResourceStrData = nullptr;
  if (component == FSkinList) FSkinList = nullptr;
}

void TskSkinData::SendSkinDataMessage(uint32_t message) {
  if (Notifier) Notifier->SendSkinDataMessage(*this, message);
}

void TskSkinData::ClearAll() {
  // Keeps the main pictures and their names; ClearSkin also drops those and sets FEmpty.
  ObjectList.clear();
  FControls.clear();
  FControlSource.reset();
  ActivePictures.clear();
  PopupWindow.WindowPictureIndex = -1;
  HintWindow.WindowPictureIndex = -1;
  ActivePictureNames.clear();
  SkinColors.Reset();
}

void TskSkinData::ClearSkin() {
  ClearAll();
  Picture.Clear();
  MaskPicture.Clear();
  InActivePicture.Clear();
  PictureName.clear();
  MaskPictureName.clear();
  FEmpty = true;
}

int TskSkinData::GetIndex(std::string_view name) const {
  for (std::size_t i = 0; i < ObjectList.size(); ++i) {
    // Exact, case-sensitive comparison; the first match wins, and -1 means no object has that
    // name.
    if (ObjectList[i]->IDName == name) return static_cast<int>(i);
  }
  return -1;
}

int TskSkinData::GetControlIndex(std::string_view name) {
  // Going through Controls() means this may parse the deferred INI and rethrow its errors.
  const auto& controls = Controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i]->IDName == name) return static_cast<int>(i);
  }
  return -1;
}

// Parses the held INI on first use. On failure, FControls is cleared and FControlSource is kept,
// so the next call tries again.
std::vector<std::unique_ptr<TskDataSkinControl>>& TskSkinData::Controls() {
  if (FControlSource) {
    try {
      ReadControls(*FControlSource);
    } catch (...) {
      FControls.clear();
      throw;
    }
    FControlSource.reset();
  }
  return FControls;
}

// Appends to FControls without clearing it; entries with no colon or an unknown kind are skipped.
void TskSkinData::ReadControls(const TskSkinIni& ini) {
  std::string name, kind;
  for (const auto& entry : skNumberedEntries(ini, "SKINCONTROLS", ini.ReadInteger("SKINCONTROLS", "count", 0))) {
    if (!SplitEntry(entry.second, name, kind)) continue;
    auto control = skCreateSkinControl(kind, name);
    if (!control) continue;
    FControls.push_back(std::move(control));
    // The control goes into the list before its keys are read; if reading throws, Controls()
    // clears the list.
    FControls.back()->LoadFromIni(ini);
  }
}

void TskSkinData::FinishChange() {
  // SkinDataChange goes out while FSkinChanging is still true; the flag is cleared only before
  // SkinDataAfterChange.
  SendSkinDataMessage(SkinDataChange);
  FSkinChanging = false;
  SendSkinDataMessage(SkinDataAfterChange);
}

void TskSkinData::LoadFromCompressedStoredSkin(TskCompressedStoredSkin& storedSkin) {
  // An empty stored skin returns with no notices and keeps the current skin.
  if (storedSkin.IsEmpty()) return;
  FEmpty = true;
  FSkinChanging = true;
  SendSkinDataMessage(SkinDataBeforeChange);
  ClearSkin();
  try {
    // The container is parsed as it inflates, so the inflated bytes are never
    // held whole; the zlib stream is still checked to its end before anything
    // is taken from it, as a whole-block inflate would.
    TskSkinContents contents;
    int32_t version;
    {
      TMemoryStream& block = storedSkin.CompressedStream();
      block.SetPosition(0);
      TDecompressionStream inflated(block);
      try {
        version = ParseSkinContainer(inflated, contents);
      } catch (const EZlibError&) {
        // A zlib error already names the cause, so it goes up unchanged.
        throw;
      } catch (...) {
        // For any other parse error, a damaged zlib stream raises EDecompressionError here, and
        // that replaces the parse error.
        RequireWholeStream(inflated);  // damaged zlib data explains the error first
        throw;
      }
      RequireWholeStream(inflated);
    }
    // Version 4 or higher leaves the cleared skin with FEmpty true and throws nothing.
    if (version < 4) {
      Picture = std::move(contents.Picture);
      InActivePicture = std::move(contents.InactivePicture);
      MaskPicture = std::move(contents.Mask);
      ActivePictures = std::move(contents.Pictures);
      auto ini = std::make_unique<const TskSkinIni>(contents.Lines);
      // Once the INI is built, the raw lines are no longer needed and are freed.
      contents.Lines.clear();
      // The description is read now; the controls are read later through Controls().
      LoadDescription(*ini);
      FControlSource = std::move(ini);
      FEmpty = false;
    }
  } catch (...) {
    // Forms that got SkinDataBeforeChange wait for the closing notices before
    // they leave their changing state; a half-read skin is not kept.
    ClearSkin();
    // Sends the closing notices after the failed load has been cleared.
    FinishChange();
    throw;
  }
  // An unsupported container version ends here too, with no skin.
  FinishChange();
}

void TskSkinData::VersionFields(TskFieldVisitor& v) {
  v.String("SkinName", SkinName);
  v.String("SkinAuthor", SkinAuthor);
  v.String("AuthorEmail", AuthorEmail);
  v.String("AuthorURL", AuthorURL);
  v.String("SkinComments", SkinComments);
}

void TskSkinData::PictureFields(TskFieldVisitor& v) {
  v.String({"PictureName", "picture"}, PictureName);
  v.String({"InActivePictureName", "inactivepicture"}, InActivePictureName);
  v.String({"MaskPictureName", "mask"}, MaskPictureName);
}

void TskSkinData::FormInfoFields(TskFieldVisitor& v) {
  v.Corners(kCornerFields, LeftTopPoint, RightTopPoint, LeftBottomPoint, RightBottomPoint);
  v.Rect("ClientRect", ClientRect);
  v.PictureIndex("BGPictureIndex", BGPictureIndex);
  v.PictureIndex("MDIBGPictureIndex", MDIBGPictureIndex);
  v.Stretch(TskSideOrder::LeftRightTopBottom,
            {LeftStretch, TopStretch, RightStretch, BottomStretch, StretchEffect, StretchType});
  v.Flag("MDIBGStretchEffect", MDIBGStretchEffect);
  v.StretchType("MDIBGStretchType", MDIBGStretchType);
  v.Rect("MaskRectArea", MaskRectArea);
  v.Corners(kHitTestCornerFields, HitTestLeftTopPoint, HitTestRightTopPoint, HitTestLeftBottomPoint,
            HitTestRightBottomPoint);
  v.Rect("ButtonsRect", ButtonsRect);
  v.Rect("CaptionRect", CaptionRect);
  v.Integer("ButtonsOffset", ButtonsOffset);
  v.Flag("ButtonsInLeft", ButtonsInLeft);
  v.Flag("MainMenuPopupUp", MainMenuPopupUp);
  v.Integer("BorderWidth", BorderWidth);
  v.Integer("FormMinWidth", FormMinWidth);
  v.Flag("MDITabsTransparent", MDITabsTransparent);
  v.Flag("MainMenuBarTransparent", MainMenuBarTransparent);
  v.Flag("AutoRenderingInActiveImage", AutoRenderingInActiveImage);
  v.InActiveEffect("InActiveEffect", InActiveEffect);
}

void TskSkinData::LoadPictureNames(const TskSkinIni& ini) {
  // The count is capped at skMaxPictureNames; zero or a negative value leaves the names untouched.
  const int32_t count = std::min(ini.ReadInteger("PICTURES", "activepicturescount", 0), skMaxPictureNames);
  if (count <= 0) return;
  // Numbers without a key give empty names.
  ActivePictureNames.resize(static_cast<std::size_t>(count));
  // Example: count 3 with keys 0 and 2 only gives names "a", "" and "c". skNumberedEntries only
  // returns numbers below count, so the index stays in range.
  for (auto& entry : skNumberedEntries(ini, "PICTURES", count))
    ActivePictureNames[static_cast<std::size_t>(entry.first)] = std::move(entry.second);
}

void TskSkinData::ApplyFormInfoRules() {
  // With a mask picture, an empty MaskRectArea becomes ClientRect; otherwise it grows to cover it.
  // Mask (5,5,50,50) with client (0,10,40,60) becomes (0,5,50,60).
  if (!MaskPictureName.empty()) {
    if (MaskRectArea.IsEmpty()) {
      MaskRectArea = ClientRect;
    } else {
      MaskRectArea.Left = std::min(MaskRectArea.Left, ClientRect.Left);
      MaskRectArea.Top = std::min(MaskRectArea.Top, ClientRect.Top);
      MaskRectArea.Right = std::max(MaskRectArea.Right, ClientRect.Right);
      MaskRectArea.Bottom = std::max(MaskRectArea.Bottom, ClientRect.Bottom);
    }
    auto fill = [](TPoint& hit, const TPoint& corner) {
      // A hit-test point with X or Y at 0 takes the corner point as it was before the clamping
      // below.
      if (hit.X == 0 || hit.Y == 0) hit = corner;
    };
    fill(HitTestLeftTopPoint, LeftTopPoint);
    fill(HitTestRightTopPoint, RightTopPoint);
    fill(HitTestLeftBottomPoint, LeftBottomPoint);
    fill(HitTestRightBottomPoint, RightBottomPoint);
  }
  // Corners are pulled inside ClientRect only when the frame has size on both axes. For example,
  // LeftTop (2,3) with client Left 4 and Top 6 becomes (4,6).
  if (RightBottomPoint.X != LeftTopPoint.X && RightBottomPoint.Y != LeftTopPoint.Y) {
    const TRect& c = ClientRect;
    LeftTopPoint.X = std::max(LeftTopPoint.X, c.Left);
    LeftTopPoint.Y = std::max(LeftTopPoint.Y, c.Top);
    RightTopPoint.X = std::min(RightTopPoint.X, c.Right);
    RightTopPoint.Y = std::max(RightTopPoint.Y, c.Top);
    LeftBottomPoint.X = std::max(LeftBottomPoint.X, c.Left);
    LeftBottomPoint.Y = std::min(LeftBottomPoint.Y, c.Bottom);
    RightBottomPoint.X = std::min(RightBottomPoint.X, c.Right);
    RightBottomPoint.Y = std::min(RightBottomPoint.Y, c.Bottom);
  }
}

// Reads the description and the controls at once, without clearing first and without notices.
void TskSkinData::LoadFromIni(const TskSkinIni& ini) {
  LoadDescription(ini);
  ReadControls(ini);
}

// The order matters: ApplyFormInfoRules needs MaskPictureName from PICTURES and ClientRect from
// FORMINFO.
void TskSkinData::LoadDescription(const TskSkinIni& ini) {
  {
    TskIniFieldReader reader(ini, "VERSION");
    VersionFields(reader);
  }
  {
    TskIniFieldReader reader(ini, "PICTURES");
    PictureFields(reader);
  }
  LoadPictureNames(ini);
  {
    TskIniFieldReader reader(ini, "FORMINFO");
    FormInfoFields(reader);
  }
  ApplyFormInfoRules();
  PopupWindow.LoadFromIni(ini);
  HintWindow.LoadFromIni(ini);
  SkinColors.LoadFromIni(ini);

  std::string name, kind;
  for (const auto& entry : skNumberedEntries(ini, "SKINOBJECTS", ini.ReadInteger("SKINOBJECTS", "count", 0))) {
    if (!SplitEntry(entry.second, name, kind)) continue;
    auto object = skCreateSkinObject(kind, name);
    if (!object) continue;
    // Objects with no colon or an unknown kind are skipped; the rest are appended to ObjectList.
    ObjectList.push_back(std::move(object));
    ObjectList.back()->LoadFromIni(ini);
  }
}

}  // namespace numbrook
