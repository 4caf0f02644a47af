#pragma once
// The calculator at hand: a global hotkey that brings the window back from
// anywhere or puts it away, and the tray icon it waits behind when "Hide to
// Tray" is on. A key another program holds leaves the calculator working
// without one; the system menu says so.
#include "platform/Windows_win.h"

#include <functional>
#include <optional>
#include <string>

#include "app/HotKeyDialog_win.h"
#include "calc/HotKey.h"
#include "skin/form/SkinPopupMenu_win.h"

namespace numbrook {

class KeptWork;
class Taskbar;
class TskMenuItem;

class AtHand : private HotKeyUser {
 public:
  AtHand(HWND form, HWND edit, KeptWork& kept, Taskbar& taskbar);
  AtHand(const AtHand&) = delete;
  AtHand& operator=(const AtHand&) = delete;

  // After the kept values are read: registers the kept key, quietly.
  void Start();
  // At close: the key unregistered (when it was registered), the icon removed.
  void Stop();
  // The form's messages it answers: the hotkey, the icon's, the taskbar's
  // return, a minimise. False for every other message.
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // Inserts "&Hide to Tray" and "Hotke&y: ..." above the system menu's Close.
  void AddMenuItems(TskMenuItem& menu);

  // Out of the tray or back from minimised or rolled up, in front with
  // the keyboard in the pad (a second start, the icon, its menu's Show).
  void BringBack();

  static constexpr int kHotKeyId = 1;
  static constexpr UINT kTrayMessage = WM_APP + 0x50;    // the icon's callback
  static constexpr UINT kToTrayMessage = WM_APP + 0x51;  // after a minimise

 private:
  enum class Command { None, Show, StayOnTop, Close, HideToTray, ChooseHotKey };
  // Menu items share one action type, told apart by their command.
  std::function<void(TskMenuItem&)> Action(Command command);
  void Run(Command command);
  bool UseHotKey(const std::optional<HotKey>& key) override;
  // Registers `key` in place of the one in use (nothing: no key); false when
  // the system refuses it.
  bool Register(const std::optional<HotKey>& key);
  void OnHotKey();
  void OnTrayIcon(LPARAM event);
  HotKeySteps Decision() const;
  void HideInTray();
  void BringBack(const HotKeySteps& steps);
  void ShowTrayMenu();
  void ChooseHotKey();
  bool FullScreen() const;
  bool AddIcon();
  void RemoveIcon();
  std::u16string MenuText() const;

  HWND form_, edit_;
  KeptWork& kept_;
  Taskbar& taskbar_;
  UINT taskbarCreated_;
  std::optional<HotKey> key_;  // the chosen key, registered or not
  bool registered_ = false;
  bool inTray_ = false, iconShown_ = false;
  TskSkinPopupMenu trayMenu_;
};

}  // namespace numbrook
