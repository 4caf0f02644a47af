#pragma once
// The skinned frame's menus: its menu engine, its system menu and its menu
// state. The program's skin set-up attaches them to a frame, which owns
// them from then on. While a menu of the frame is open, a message hook of the
// thread takes every key press out of the message loop and hands it to the
// deepest open level, swallows the mouse wheel, and closes the menu on any
// mouse press outside it.
#include "platform/Windows_win.h"

#include <functional>
#include <memory>

#include "skin/form/SkinForm_win.h"
#include "skin/form/SkinMenu_win.h"
#include "skin/form/SystemMenu.h"

namespace numbrook {

class TskSkinFormMenus : public TskSkinForm::Menus {
 public:
  // The menus of a window's frame, or null.
  static TskSkinFormMenus* FromWindow(HWND form);

  // The menus of `frame`, to be attached to it (TskSkinForm::AttachMenus).
  explicit TskSkinFormMenus(TskSkinForm& frame);
  ~TskSkinFormMenus() override;
  TskSkinFormMenus(const TskSkinFormMenus&) = delete;
  TskSkinFormMenus& operator=(const TskSkinFormMenus&) = delete;

  TskSkinMenu& Engine() { return engine_; }
  // The frame's own system menu as last built.
  TskMenuItem& SystemMenu() { return systemMenu_; }
  // An application's own system menu, shown instead of the frame's; with
  // UseDefaultSysMenu the frame's items are merged into it.
  TskMenuItem* AssignedSystemMenu = nullptr;
  // The skin the menus use instead of the frame's, when set.
  TskSkinData* MenusSkinData = nullptr;

  void BuildSystemMenu();
  // Builds and opens the system menu at a screen rectangle; the system's own
  // menu with the same items when a screen reader runs.
  void ShowSystemMenu(const TRect& screenRect) override;
  void CloseMenus() override { engine_.CloseAll(); }
  // Shows any item's sub-items as a menu of this frame (popup menus).
  // `skinData` null: the frame's menus skin. `onClose` runs once when the
  // menu closes.
  void ShowMenu(TskMenuItem& parent, const TRect& screenRect, bool popupUp, HWND popupControl = nullptr,
                TskSkinData* skinData = nullptr, std::function<void()> onClose = nullptr);
  bool InMenuState() const { return hook_ != nullptr; }
  // Ends the menu state, once: unhooks and tells the frame (kSkinMenusClosed).
  void EndMenuState();

  // Runs after the frame's own system menu is built, before it opens: the
  // application adds its items here.
  std::function<void(TskMenuItem& menu)> OnSystemMenuBuilt;

 private:
  static LRESULT CALLBACK GetMessageHook(int code, WPARAM wParam, LPARAM lParam);
  void StartMenuState();
  void RouteKey(unsigned key);
  void Run(SystemMenuCommand command);
  SystemMenuState State() const;
  std::u16string Text(std::string_view key) const;

  TskSkinForm& frame_;
  TskSkinMenu engine_;
  TskMenuItem systemMenu_;
  HHOOK hook_ = nullptr;
  bool ending_ = false;
};

}  // namespace numbrook
