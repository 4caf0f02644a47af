#pragma once
// <windows.h> without the rarely used parts. Above all without <commdlg.h>,
// whose ChooseFont/ChooseColor macros would rename the Dialogs methods in
// some files and not in others.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
