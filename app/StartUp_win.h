#pragma once
// The program's start-up decisions: one window per user session, where the
// settings and the kept pad live (the registry and %LOCALAPPDATA%\Numbrook,
// or Numbrook.ini beside the exe in portable mode), and the restart after
// a system update.
#include "platform/Windows_win.h"

#include <memory>
#include <string>

#include "platform/Handles_win.h"
#include "platform/IniStore_win.h"

namespace numbrook {

class Dialogs;

// Holds the session's named mutex for the whole run.
class OneWindow {
 public:
  OneWindow();
  // Another calculator of this user's session holds it.
  bool AlreadyRunning() const { return running_; }

 private:
  UniqueKernelObject mutex_;
  bool running_;
};

// Restores the running calculator's window and brings it to the front,
// waiting a few seconds for it while that program is still starting.
void BringRunningWindowToFront();

struct KeepPlace {
  std::unique_ptr<WinIniStore> ini;  // portable mode; null: the registry
  std::wstring padFolder;
};
// Portable mode when Numbrook.ini lies beside the exe and that folder can be
// written; when it cannot, the error box says so and the run uses the
// registry.
KeepPlace ChooseKeepPlace(Dialogs& dialogs);

// Asks the system to start the calculator again after an update restart.
void RegisterRestart();

}  // namespace numbrook
