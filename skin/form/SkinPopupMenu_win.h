#pragma once
// A popup menu of the application shown by a skinned frame's menu engine:
// its items are its sub-items.
#include "platform/Windows_win.h"

#include <functional>

#include "skin/form/MenuModel.h"

namespace numbrook {

class TskSkinData;
class TskSkinForm;

class TskSkinPopupMenu : public TskMenuItem {
 public:
  // The skin for this menu; unset: the frame's menus skin, else its skin.
  TskSkinData* SkinData = nullptr;
  // The frame that shows it; unset: the frame of `OwnerForm`.
  TskSkinForm* Frame = nullptr;
  HWND OwnerForm = nullptr;
  std::function<void()> OnPopup, OnMenuClose;

  // Shows the items at the screen point (x, y). Nothing opens without a frame.
  void Popup(int x, int y);
};

}  // namespace numbrook
