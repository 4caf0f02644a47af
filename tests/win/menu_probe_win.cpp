// Reads the skinned menu levels on the screen from outside the calculator:
// one line per visible level window, 'left top right bottom|captions' (each
// level carries its captions as its window text), UTF-8.
#include "platform/Windows_win.h"

#include <cstdio>
#include <string>

namespace {

BOOL CALLBACK Print(HWND w, LPARAM) {
  wchar_t cls[64];
  if (!GetClassNameW(w, cls, 64) || std::wstring(cls) != L"TskSkinPopupWindow" || !IsWindowVisible(w)) return TRUE;
  RECT r;
  GetWindowRect(w, &r);
  wchar_t text[512];
  const int n = GetWindowTextW(w, text, 512);
  char utf8[2048];
  const int m = WideCharToMultiByte(CP_UTF8, 0, text, n, utf8, sizeof utf8, nullptr, nullptr);
  std::printf("%ld %ld %ld %ld|%.*s\n", r.left, r.top, r.right, r.bottom, m, utf8);
  return TRUE;
}

}  // namespace

int wmain() {
  EnumWindows(&Print, 0);
  return 0;
}
