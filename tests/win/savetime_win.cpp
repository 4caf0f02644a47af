// numbrook-save-time: how long the window's save of a large pad takes, from
// the edit control's text to pad.txt replaced on disk (the text read out of
// the control, made UTF-8, written, flushed and renamed into place).
//
//   numbrook-save-time [MEGABYTES] [RUNS]   prints each save in ms, then the median
//
// The pad folder is a fresh one under %TEMP%; one character changes before
// each save, so each run writes the whole file. Last, a save with nothing
// changed.
#include "platform/Windows_win.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/KeptWork_win.h"
#include "platform/Clock_win.h"
#include "headless/MemoryHost.h"
#include "headless/MemorySettingsStore.h"

int wmain(int argc, wchar_t** argv) {
  const int megabytes = argc > 1 ? _wtoi(argv[1]) : 1;
  const int runs = argc > 2 ? _wtoi(argv[2]) : 9;

  HWND form = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPED, 0, 0, 600, 400, nullptr, nullptr, nullptr, nullptr);
  HWND edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL, 0, 0, 580, 380,
                              form, nullptr, nullptr, nullptr);
  if (!form || !edit) return 1;
  SendMessageW(edit, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
  // Sums and their results, with Chinese text between: about 1 MB of UTF-8 per megabyte asked.
  std::wstring text;
  const std::wstring line = L"123456789+987654321=1111111110 \u4f60\u597d\u4e16\u754c\r\n";
  const std::size_t lineBytes = 44;
  while (text.size() / line.size() * lineBytes < static_cast<std::size_t>(megabytes) << 20) text += line;
  SetWindowTextW(edit, text.c_str());

  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::wstring folder = std::wstring(temp) + L"numbrook-save-time";
  numbrook::MemorySettingsStore store;
  numbrook::WinClock clock;
  numbrook::MemoryDialogs dialogs;
  numbrook::KeptWork kept(form, edit, store, folder, clock, dialogs);

  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    SendMessageW(edit, EM_SETSEL, 0, 1);
    SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(i % 2 ? L"1" : L"2"));
    kept.PadChanged();  // the window's EN_CHANGE
    QueryPerformanceCounter(&start);
    kept.SaveNow();
    QueryPerformanceCounter(&end);
    times.push_back(1000.0 * (end.QuadPart - start.QuadPart) / frequency.QuadPart);
    printf("%.1f ", times.back());
  }
  WIN32_FILE_ATTRIBUTE_DATA data{};
  GetFileAttributesExW((folder + L"\\pad.txt").c_str(), GetFileExInfoStandard, &data);
  std::sort(times.begin(), times.end());
  // A save with nothing changed since the last one reads nothing.
  QueryPerformanceCounter(&start);
  kept.SaveNow();
  QueryPerformanceCounter(&end);
  printf("\nmedian %.1f ms for %lu bytes; unchanged %.2f ms; boxes %u\n", times[times.size() / 2], data.nFileSizeLow,
         1000.0 * (end.QuadPart - start.QuadPart) / frequency.QuadPart, static_cast<unsigned>(dialogs.boxes.size()));
  for (const wchar_t* name : {L"\\pad.txt", L"\\pad.bak"}) DeleteFileW((folder + name).c_str());
  RemoveDirectoryW(folder.c_str());
  DestroyWindow(form);
  return dialogs.boxes.empty() ? 0 : 1;
}
