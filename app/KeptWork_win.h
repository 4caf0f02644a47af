#pragma once
// What the calculator window keeps across runs: the pad's text (saved about
// a second after the typing stops, at close and when the session ends), the
// caret and first visible line, and the "Stay on Top", "Keep Pad" and
// "Live Result" choices of the system menu. Saving never runs on the key path: a change only
// restarts the save timer.
#include "platform/Windows_win.h"

#include <memory>
#include <string>

#include "calc/Settings.h"
#include "calc/PadKeeper.h"
#include "platform/Handles_win.h"
#include "platform/PadFolder_win.h"

namespace numbrook {

class SettingsStore;
class Clock;
class Dialogs;
class TskMenuItem;

class KeptWork {
 public:
  // `form` gets the save timer; `folder` is where pad.txt lives.
  KeptWork(HWND form, HWND edit, SettingsStore& store, const std::wstring& folder, const Clock& clock,
           Dialogs& dialogs);

  // Before the window is shown: the kept text read (a file that cannot be
  // loaded is reported here), the window above the others when so chosen.
  void Prepare();
  // After the settings are applied and before the first paint: the text
  // into the pad, caret and scroll as they were left. The edit control lays
  // its text out once, in the font it keeps, rather than again when the
  // stored font arrives (under Wine each layout of 1 MB takes seconds).
  void FillPad();
  // The pad's EN_CHANGE.
  void PadChanged();
  // The form's WM_TIMER; false when the timer is not this one's.
  bool Timer(WPARAM id);
  // Saves the pad (when changed) and the kept values now.
  void SaveNow();
  // Inserts "Stay on &Top", "&Keep Pad" and "Li&ve Result" above the system
  // menu's Close.
  void AddMenuItems(TskMenuItem& menu);
  // The kept values, for the hotkey and the tray; written by WriteSettings.
  KeptSettings& Settings() { return settings_; }
  void WriteSettings();
  void ToggleStayOnTop();
  // The "Live Result" choice as read by Prepare or last picked.
  bool LiveResult() const { return settings_.liveResult; }

  static constexpr UINT_PTR kSaveTimer = 2;
  static constexpr UINT kSaveDelay = 1000;

 private:
  void ApplyStayOnTop();
  std::string PadText() const;

  HWND form_, edit_;
  WindowTimer saveTimer_;
  SettingsStore& store_;
  WinPadFolder folder_;
  PadKeeper keeper_;
  KeptSettings settings_;
  bool loading_ = false;
  bool changed_ = false;  // the pad changed since the last save
  std::wstring loaded_;   // read by Prepare, handed to the pad by FillPad
};

}  // namespace numbrook
