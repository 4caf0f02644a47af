#pragma once
// A UTF-8 file as UTF-16, for the small Windows test programs that link no
// library of the program's own (the probe, the start-up reference window).
#include "platform/Windows_win.h"

#include <cstdio>
#include <string>

namespace numbrook {

// The file's text; `ok` is false (and the text empty) when it cannot be opened.
inline std::wstring ReadUtf8File(const wchar_t* path, bool& ok) {
  ok = false;
  FILE* file = _wfopen(path, L"rb");
  if (!file) return {};
  std::string utf8;
  char buffer[65536];
  for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, file)) > 0;) utf8.append(buffer, got);
  fclose(file);
  std::wstring wide(utf8.size(), L'\0');
  wide.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                                           &wide[0], static_cast<int>(wide.size()))));
  ok = true;
  return wide;
}

}  // namespace numbrook
