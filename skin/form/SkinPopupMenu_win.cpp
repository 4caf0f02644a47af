#include "skin/form/SkinPopupMenu_win.h"

#include "skin/form/SkinMenuFrame_win.h"

namespace numbrook {

void TskSkinPopupMenu::Popup(int x, int y) {
  if (OnPopup) OnPopup();
  TskSkinForm* frame = Frame;
  if (!frame && OwnerForm) {
    // The form given to it, else its owner window's chain of owners.
    for (HWND w = OwnerForm; w && !frame; w = GetWindow(w, GW_OWNER)) frame = TskSkinForm::FromWindow(w);
  }
  TskSkinFormMenus* attached = frame ? TskSkinFormMenus::FromWindow(frame->Form()) : nullptr;
  if (!attached) return;
  TskSkinFormMenus& menus = *attached;
  // A menu of that frame is open: it ends first.
  if (menus.Engine().Visible()) menus.Engine().CloseAll();
  if (menus.InMenuState()) menus.EndMenuState();
  menus.ShowMenu(*this, {x, y, x, y}, false, nullptr, SkinData, OnMenuClose);
}

}  // namespace numbrook
