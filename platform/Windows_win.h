#pragma once
// The one place that includes <windows.h>. The build defines
// WIN32_LEAN_AND_MEAN (no <commdlg.h>, <shellapi.h> and the like unless a
// file asks for them) and NOMINMAX (std::min and std::max stay usable) for
// every file, so that all see the same declarations.
#if !defined(WIN32_LEAN_AND_MEAN) || !defined(NOMINMAX)
#error "WIN32_LEAN_AND_MEAN and NOMINMAX come from the build (CMakeLists.txt)"
#endif
#include <windows.h>
