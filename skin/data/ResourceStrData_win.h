// The built-in skin texts from the program's own string table.
#pragma once

#include <string>

namespace numbrook {

// The string resource of that id in the running program (UTF-16), or the
// portable copy of the text when the resource is not linked in.
std::wstring LoadBuiltinSkinStringW(unsigned id);

}  // namespace numbrook
