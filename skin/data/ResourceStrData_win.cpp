#include "skin/data/ResourceStrData_win.h"

#include "platform/Windows_win.h"

#include "skin/data/ResourceStrData.h"

namespace numbrook {

std::wstring LoadBuiltinSkinStringW(unsigned id) {
  // With a zero buffer size LoadStringW hands out a read-only pointer into
  // the resource itself; the text there is not NUL-terminated.
  const wchar_t* text = nullptr;
  int len = LoadStringW(GetModuleHandleW(nullptr), id, reinterpret_cast<LPWSTR>(&text), 0);
  if (len > 0 && text) return std::wstring(text, static_cast<std::size_t>(len));
  std::string ascii = BuiltinSkinString(id);  // the built-in texts are ASCII
  return std::wstring(ascii.begin(), ascii.end());
}

}  // namespace numbrook
