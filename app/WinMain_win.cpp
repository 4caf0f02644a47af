// The program: start-up, message loop, end.
#include "platform/Windows_win.h"

#include <float.h>

#include <cstdlib>

#include "app/CalcWindow_win.h"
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
  _control87(_PC_64 | _RC_NEAR, _MCW_PC | _MCW_RC);
  try {
    numbrook::CalcWindow calcForm(instance);
    calcForm.Start(showCommand);
    return numbrook::RunMessageLoop();
  } catch (const std::exception& error) {
    numbrook::WinDialogs(nullptr, numbrook::ApplicationTitle()).ErrorBox(error.what());
    return 1;
  }
}
