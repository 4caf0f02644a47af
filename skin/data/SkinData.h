// TskSkinData: one loaded skin in memory, and the loader that fills it from a
// stored skin.
//
// Loading a skin replaces everything: the frame pictures, the numbered
// pictures, the [FORMINFO] geometry, the section records and the object and
// control lists. Users hold plain references into these and must drop them on
// SkinDataBeforeChange, which every form has handled before anything is freed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "skin/data/Bmp.h"
#include "skin/data/SkinControls.h"
#include "skin/data/SkinFields.h"
#include "skin/data/SkinIni.h"
#include "skin/data/SkinNotify.h"
#include "skin/data/SkinObjects.h"
#include "skin/data/SkinRecords.h"
#include "skin/data/SkinValues.h"

namespace numbrook {

class TskCompressedStoredSkin;
class TskCompressedSkinList;
class TskResourceStrData;

class TskSkinData {
 public:
  TskSkinData();
  ~TskSkinData();
  TskSkinData(const TskSkinData&) = delete;
  TskSkinData& operator=(const TskSkinData&) = delete;

  // --- properties the form data sets ---
  bool SkinnableForm() const { return FSkinnableForm; }
  // A change is announced with SkinnableFormChange (not while Designing or Loading).
  void SetSkinnableForm(bool value);
  bool EnableSkinEffects() const { return FEnableSkinEffects; }
  void SetEnableSkinEffects(bool value) { FEnableSkinEffects = value; }
  TskCompressedStoredSkin* CompressedStoredSkin() const { return FCompressedStoredSkin; }
  // A stored skin is loaded as soon as it is set (while Loading form data:
  // in Loaded()); not while Designing.
  void SetCompressedStoredSkin(TskCompressedStoredSkin* value);
  TskResourceStrData* ResourceStrData() const { return FResourceStrData; }
  // Announced with ResourceStrDataChange unless Designing, also while Loading.
  void SetResourceStrData(TskResourceStrData* value);
  TskCompressedSkinList* SkinList() const { return FSkinList; }
  // Loads the list's skin SkinIndex when there is one.
  void SetSkinList(TskCompressedSkinList* value);
  int SkinIndex() const { return FSkinIndex; }
  // With a list, an index outside it is ignored and a new valid one loads
  // that skin; without a list the index is only stored.
  void SetSkinIndex(int value);

  // Designing: a skin is being assembled from files, not worn (the program
  // never sets it). Loading: the form data is being read; what a setter
  // would load waits for Loaded().
  bool Designing = false;
  bool Loading = false;
  // The form's components have all been read: runs the load deferred by Loading.
  void Loaded();
  // A referenced component is being destroyed: drop the reference, keep the skin.
  void ComponentDestroyed(const void* component);

  // Where notifications go; none = nowhere.
  TskSkinDataNotifier* Notifier = nullptr;

  // --- state ---
  bool Empty() const { return FEmpty; }
  bool SkinChanging() const { return FSkinChanging; }

  // --- operations ---
  // Loads the skin of a stored skin. An empty stored skin changes nothing and
  // sends nothing. Errors of the container or the description reach the
  // caller; the skin is then cleared and every form is still told that the
  // change is over (SkinDataChange, SkinDataAfterChange) with Empty set.
  void LoadFromCompressedStoredSkin(TskCompressedStoredSkin& storedSkin);
  // Runs the loading order over a parsed description (pictures already in
  // place), the controls included.
  void LoadFromIni(const TskSkinIni& ini);
  void ClearAll();
  void ClearSkin();
  // Position of the first object / control whose IDName equals name byte for
  // byte, or -1.
  int GetIndex(std::string_view name) const;
  int GetControlIndex(std::string_view name);
  void SendSkinDataMessage(uint32_t message);

  // [VERSION], [PICTURES] names and [FORMINFO] in key order.
  void VersionFields(TskFieldVisitor& v);
  void PictureFields(TskFieldVisitor& v);
  void FormInfoFields(TskFieldVisitor& v);

  // --- the loaded skin ---
  TBitmap Picture, InActivePicture, MaskPicture;
  std::vector<TBitmap> ActivePictures;
  std::string PictureName, InActivePictureName, MaskPictureName;
  std::vector<std::string> ActivePictureNames;
  std::string SkinName, SkinAuthor, AuthorEmail, AuthorURL, SkinComments;

  TPoint LeftTopPoint, RightTopPoint, LeftBottomPoint, RightBottomPoint;
  TRect ClientRect;
  int32_t BGPictureIndex = -1;
  int32_t MDIBGPictureIndex = -1;
  bool LeftStretch = false, RightStretch = false, TopStretch = false, BottomStretch = false;
  bool StretchEffect = false;
  TStretchType StretchType = stFull;
  bool MDIBGStretchEffect = false;
  TStretchType MDIBGStretchType = stFull;
  TRect MaskRectArea;
  TPoint HitTestLeftTopPoint, HitTestRightTopPoint, HitTestLeftBottomPoint, HitTestRightBottomPoint;
  TRect ButtonsRect, CaptionRect;
  int32_t ButtonsOffset = 0;
  bool ButtonsInLeft = false;
  bool MainMenuPopupUp = false;
  int32_t BorderWidth = 0;
  int32_t FormMinWidth = 0;
  bool MDITabsTransparent = false;
  bool MainMenuBarTransparent = false;
  bool AutoRenderingInActiveImage = false;
  TInActiveEffect InActiveEffect = ieBrightness;

  TskDataSkinPopupWindow PopupWindow;
  TskDataSkinHintWindow HintWindow;
  TskSkinColors SkinColors;
  std::vector<std::unique_ptr<TskDataSkinObject>> ObjectList;
  // The [SKINCONTROLS] list. The calculator wears no skinned controls, so a
  // stored skin's controls are read from its description when they are first
  // asked for, and a program that never asks links none of the control
  // readers. A malformed value in a control section then throws here, each
  // time it is asked, with the list empty. skinpack reads the controls of
  // every skin it packs, so the program's own skin has none.
  std::vector<std::unique_ptr<TskDataSkinControl>>& Controls();

 private:
  // Everything of the description but the controls.
  void LoadDescription(const TskSkinIni& ini);
  // Appends the controls of [SKINCONTROLS].
  void ReadControls(const TskSkinIni& ini);
  void ApplyFormInfoRules();
  void LoadPictureNames(const TskSkinIni& ini);
  void FinishChange();
  void LoadFromSkinList();

  bool FSkinnableForm = true;
  bool FEnableSkinEffects = true;
  TskCompressedStoredSkin* FCompressedStoredSkin = nullptr;
  TskResourceStrData* FResourceStrData = nullptr;
  TskCompressedSkinList* FSkinList = nullptr;
  int FSkinIndex = 0;
  bool FEmpty = true;
  bool FSkinChanging = false;
  std::vector<std::unique_ptr<TskDataSkinControl>> FControls;
  // The loaded description, until Controls() has read its controls.
  std::unique_ptr<const TskSkinIni> FControlSource;
};

// The entries "0" .. count - 1 of a [SKINOBJECTS]-style list section that are
// present, in ascending order with the value a lookup finds, as reading them
// one by one would give, but without walking the numbers that have no entry.
std::vector<std::pair<int32_t, std::string>> skNumberedEntries(const TskSkinIni& ini, std::string_view section,
                                                               int32_t count);

// Picture names read at most this many numbers: a larger "activepicturescount"
// only asks for more empty names.
constexpr int32_t skMaxPictureNames = 65536;

}  // namespace numbrook
