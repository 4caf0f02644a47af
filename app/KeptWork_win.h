#pragma once
// What the calculator window keeps across runs: the pad's text (saved about
// a second after the typing stops, at close and when the session ends), the
// caret and first visible line, and the "Stay on Top" and "Keep Pad" choices
// of the system menu. Saving never runs on the key path: a change only
// restarts the save timer.
#include "platform/Windows_win.h"

#include <memory>
#include <string>

#include "calc/KeptSettings.h"
#include "calc/PadKeeper.h"
#include "platform/PadFolder_win.h"

namespace numbrook {

class Registry;
class Clock;
class Dialogs;
class TskMenuItem;

class KeptWork {
 public:
  // `form` gets the save timer; `folder` is where pad.txt lives.
  KeptWork(HWND form, HWND edit, Registry& store, const std::wstring& folder, const Clock& clock, Dialogs& dialogs);

  // Before the window is first shown: the kept text into the pad, the
  // window above the others when so chosen.
  void LoadBeforeShow();
  // After the settings are applied (the pad has its font): caret and scroll.
  void RestorePlace();
  // The pad's EN_CHANGE.
  void PadChanged();
  // The form's WM_TIMER; false when the timer is not this one's.
  bool Timer(WPARAM id);
  // Saves the pad (when changed) and the kept values now.
  void SaveNow();
  // Inserts "Stay on &Top" and "&Keep Pad" above the system menu's Close.
  void AddMenuItems(TskMenuItem& menu);

  static constexpr UINT_PTR kSaveTimer = 2;
  static constexpr UINT kSaveDelay = 1000;

 private:
  void ApplyStayOnTop();
  void WriteSettings();
  std::string PadText() const;

  HWND form_, edit_;
  Registry& store_;
  WinPadFolder folder_;
  PadKeeper keeper_;
  KeptSettings settings_;
  bool loading_ = false;
};

}  // namespace numbrook
