#pragma once
// The calculator window as a Win32 object: the form, its panel and the pad's
// edit control, wired to TCalcForm. The program's WinMain and the in-process
// Windows tests both create it through this header.
#include "platform/Windows_win.h"

#include <memory>
#include <string>

namespace numbrook {

// The calculator window's class: a second start and the installer find the
// running window by it.
constexpr wchar_t kCalcFormClass[] = L"TCalcForm";

class TCalcForm;
class SettingsStore;
class Dialogs;
class Clock;
class Taskbar;
class Locale;
class VersionInfo;

// Services the calculator reaches; any left null get the real Windows ones.
// Not owned: they must outlive the window.
struct CalcServices {
  SettingsStore* settings = nullptr;
  Dialogs* dialogs = nullptr;
  Clock* clock = nullptr;
  Taskbar* taskbar = nullptr;
  const Locale* locale = nullptr;
  const VersionInfo* version = nullptr;
};

struct CalcWindowOptions {
  CalcServices services;
  // The folder of the kept pad: with one, the window keeps its pad, caret
  // and "Stay on Top" choice across runs (settings in services.settings or
  // the real registry) and its system menu gets the two check items. Empty:
  // nothing is kept (the in-process tests).
  std::wstring padFolder;
  // Post WM_QUIT when the form is destroyed (the program's main window).
  // Tests that run several windows in one thread turn this off.
  bool quitOnClose = true;
};

// GBK "柚石文本计算器": error boxes carry it as their title.
const char* ApplicationTitle();

class CalcWindow {
 public:
  // Registers the window classes (once per process) and creates the form,
  // hidden, at 222,177 with a 567x400 client area, the panel and the pad.
  // Throws std::runtime_error when a window cannot be created.
  explicit CalcWindow(HINSTANCE instance, CalcWindowOptions options = {});
  // Destroys the window if it still exists (without running FormClose).
  ~CalcWindow();
  CalcWindow(const CalcWindow&) = delete;
  CalcWindow& operator=(const CalcWindow&) = delete;

  // The rest of the start-up: FormCreate (caption + version), show the form
  // with `showCommand`, FormShow (settings). Errors escaping a handler go to
  // the standard error box, as for every handler.
  void Start(int showCommand = SW_SHOWNORMAL);

  HWND FormHandle() const;  // top-level window, class "TCalcForm"
  HWND PadHandle() const;   // Memo1: the Unicode multi-line "EDIT" control
  // True once the form has been destroyed (after a close request).
  bool Closed() const;

  TCalcForm& Form();

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

// Sent to a running calculator's form by a second start: restore the window
// (from minimised or rolled up) and bring it to the front.
constexpr UINT kBringToFrontMessage = WM_APP + 0x4E;

// GetMessage/TranslateMessage/DispatchMessage until WM_QUIT; returns its code.
int RunMessageLoop();

}  // namespace numbrook
