// numbrook-peer: the smallest program that shows a captioned, sizeable window
// of the calculator's size and paints it black. The start-up measurement
// compares the calculator against it under the same Wine, so that Wine's own
// process and window start-up cancel out.
//
//   numbrook-peer [FILE]   with FILE (UTF-8), the window holds a bare edit
//                          control of the pad's style and font that takes the
//                          file's text after the window shows, as the
//                          calculator takes its kept pad: the time Wine's
//                          edit control alone needs for that text.
#include "platform/Windows_win.h"

#include <cstdio>
#include <cwchar>
#include <string>

#include "tests/win/Utf8File_win.h"

using numbrook::ReadUtf8File;

namespace {

LRESULT CALLBACK PeerProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      FillRect(dc, &ps.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_DESTROY: PostQuitMessage(0); return 0;
  }
  return DefWindowProcW(hwnd, msg, w, l);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int show) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = PeerProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_IBEAM));
  wc.lpszClassName = L"NumbrookPeer";
  RegisterClassW(&wc);
  RECT r = {0, 0, 567, 400};
  AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
  HWND hwnd = CreateWindowExW(0, L"NumbrookPeer", L"numbrook-peer", WS_OVERLAPPEDWINDOW, 222, 177, r.right - r.left,
                              r.bottom - r.top, nullptr, nullptr, instance, nullptr);
  HWND edit = nullptr;
  std::wstring path = commandLine;
  if (path.size() >= 2 && path.front() == L'"') path = path.substr(1, path.find(L'"', 1) - 1);
  if (!path.empty()) {
    // The calculator's pad: word wrap, vertical scroll bar, Courier New -16.
    RECT client;
    GetClientRect(hwnd, &client);
    edit = CreateWindowExW(0, L"EDIT", L"",
                           WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_LEFT | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
                           0, 0, client.right, client.bottom, hwnd, nullptr, instance, nullptr);
    SendMessageW(edit, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
    LOGFONTW font{};
    font.lfHeight = -16;
    wcscpy(font.lfFaceName, L"Courier New");
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(CreateFontIndirectW(&font)), FALSE);
  }
  ShowWindow(hwnd, show);
  bool read = false;
  if (edit) SetWindowTextW(edit, ReadUtf8File(path.c_str(), read).c_str());
  UpdateWindow(hwnd);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
