#pragma once
// A function of a system library loaded when it is first wanted, not at
// start: every library the program imports is loaded before its first
// window, and the dialog libraries and the shell cost a good part of a Wine
// start-up. The library stays loaded for the rest of the run.
#include "platform/Windows_win.h"

namespace numbrook {

template <typename Function>
Function LateFunction(const wchar_t* library, const char* name) {
  HMODULE module = GetModuleHandleW(library);
  if (!module) module = LoadLibraryW(library);
  return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

}  // namespace numbrook
