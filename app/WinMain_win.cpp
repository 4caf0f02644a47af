// The program: start-up, message loop, end.
#include "platform/Windows_win.h"

#include <cstdlib>

#include "app/CalcWindow_win.h"
#include "app/StartUp_win.h"
#include "engine/FpEnvironment.h"
#include "platform/Dialogs_win.h"

// The runtime's default terminate handler demangles the type of the escaping
// exception for a console nobody sees, and drags in 75 KB of demangler. Every
// handler catches its exceptions, so this only runs on a real bug.
namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  // MinGW's start-up code leaves 64-bit precision; set it anyway, the
  // evaluator's results depend on it.
  numbrook::UseExtendedPrecision();
  numbrook::WinDialogs startDialogs(nullptr, numbrook::ApplicationTitle());
  try {
    numbrook::OneWindow oneWindow;
    if (oneWindow.AlreadyRunning()) {
      numbrook::BringRunningWindowToFront();
      return 0;
    }
    const numbrook::KeepPlace place = numbrook::ChooseKeepPlace(startDialogs);
    numbrook::CalcWindowOptions options;
    options.services.settings = place.ini.get();
    options.padFolder = place.padFolder;
    numbrook::CalcWindow calcForm(instance, options);
    numbrook::RegisterRestart();
    calcForm.Start(showCommand);
    return numbrook::RunMessageLoop();
  } catch (const std::exception& error) {
    startDialogs.ErrorBox(error.what());
    return 1;
  }
}
