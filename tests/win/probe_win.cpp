// numbrook-probe: looks at the running calculator from another process, for
// the end-to-end tests. Everything it reads crosses the process boundary by
// messages the system marshals (WM_GETTEXT, EM_GETSEL, EM_POSFROMCHAR) or by
// window-manager state; Wine 8 answers WM_GETFONT from another process with 0,
// so the pad's font is judged by its layout instead: line height and the
// width of the first line, compared with the same text measured here in a
// font created by name ("measure").
//
//   numbrook-probe find [ms]            wait for the calculator window, print its handle
//   numbrook-probe text                 the pad's text, UTF-8, CR LF kept
//   numbrook-probe shown                the same on one line, CR and LF written as \r and \n
//   numbrook-probe caption              the window caption, UTF-8
//   numbrook-probe rect                 window rectangle: left top right bottom
//   numbrook-probe state                window style (hex), maximized and visible flags
//   numbrook-probe caret                the pad's selection in characters: start end
//   numbrook-probe topline              the pad's first visible line
//   numbrook-probe layout               pad line height and width of its first line, pixels
//   numbrook-probe measure FACE HEIGHT TEXT   the same two figures for TEXT in that font
//   numbrook-probe move X Y W H         move and size the calculator window
//   numbrook-probe close                request the close (WM_CLOSE) and wait for the exit
//   numbrook-probe visible CLASS        1 when a top-level window of CLASS is visible, else 0
//   numbrook-probe show CLASS           show the top-level window of CLASS without activating it
//   numbrook-probe icon EXE             the program icon of EXE at 32 and 16 pixels, as the
//                                       system loads it: "icon" and each one's width, height
//                                       and the colour of its centre pixel (RRGGBB)
//   numbrook-probe acp                  the ANSI code page and the user locale, as the program sees them
//   numbrook-probe launch-time EXE [ARG]  ms from process start to its first shown,
//                                       painted top-level window; then ends it
//   numbrook-probe count                how many visible calculator windows there are
//   numbrook-probe front                1 when the calculator is the foreground window, else 0
//   numbrook-probe exstyle              extended window style (hex), iconic flag
//   numbrook-probe minimize             minimise the calculator window
//   numbrook-probe dialog-text          the texts of the visible dialog box (#32770), UTF-8, one per line
//   numbrook-probe dialog-ok            press the OK button of the visible dialog box
//   numbrook-probe end-session          tell the calculator the session ends (WM_QUERYENDSESSION,
//                                       then WM_ENDSESSION), as Windows does before it ends the process
//   numbrook-probe press VK...          the keys down in that order, then up in reverse (SendInput),
//                                       as the keyboard gives them to whichever program has them
//   numbrook-probe hold-hotkey MS       registers Ctrl+Alt+N for itself, prints 1 (or 0 with the
//                                       error), holds it MS milliseconds
//   numbrook-probe screen-reader [0|1]  sets the system's screen-reader flag; prints it
//   numbrook-probe window               the calculator window, shown or not: visible and iconic flags
//   numbrook-probe tray-click           the tray icon's callback message of a left click
//   numbrook-probe focus                1 when the pad has the keyboard focus, else 0
//   numbrook-probe dialog-hotkey VK MODS  puts a key into the dialog's hotkey control
//                                       (MODS: HOTKEYF_* bits, 1 Shift, 2 Ctrl, 4 Alt)
//   numbrook-probe dialog-button ID     presses a button of the visible dialog box
//   numbrook-probe paste-equals FILE    puts the UTF-8 text of FILE on the clipboard,
//                                       pastes it at the end of the pad (WM_PASTE, as
//                                       Ctrl+V), then sends the "=" key (key down,
//                                       character, key up); prints the ms of the paste,
//                                       the ms of the "=" and the pad's last line
//   numbrook-probe paste-preview FILE   the same paste, 2.5 s of rest, then the live
//                                       result's pause ends at once (its WM_TIMER sent):
//                                       prints the ms of that preview and the tip's text
//   numbrook-probe tip [key]            the live result's tip: 1 and its left and top, the
//                                       caret's left and bottom (screen) and the tip's text,
//                                       UTF-8; or 0 when it is hidden. With "key", first the
//                                       Shift key goes down and up in the pad (sent, so the
//                                       tip is read right after the pad handled the key)
//   numbrook-probe key-times FILE|- end|middle [strokes]
//                                       puts the UTF-8 text of FILE in the pad (WM_SETTEXT;
//                                       "-": empties it), then times single key strokes
//                                       (key down, character, key up) at the end of the pad
//                                       or at the start of its middle line: a digit, "="
//                                       after 1+1, Enter after a non-command word; prints
//                                       the median, the program thread's mean processor
//                                       time and every stroke, in ms
//
// The calculator is found by its window class, else by the brand at the start
// of its caption. Exit status: 0 ok, 1 not found or failed, 2 usage.
#include "platform/Windows_win.h"

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "tests/win/Utf8File_win.h"

using numbrook::ReadUtf8File;

namespace {

const wchar_t kFormClass[] = L"TCalcForm";
const wchar_t kBrand[] = L"\u67da\u77f3\u6587\u672c\u8ba1\u7b97\u5668";  // 柚石文本计算器

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(n, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

void Print(const std::string& text) {
  fwrite(text.data(), 1, text.size(), stdout);
  fflush(stdout);
}

int Fail(const char* what) {
  fprintf(stderr, "numbrook-probe: %s\n", what);
  return 1;
}

std::wstring ClassOf(HWND hwnd) {
  wchar_t name[256] = {};
  GetClassNameW(hwnd, name, 256);
  return name;
}

std::wstring TextOf(HWND hwnd) {
  // Both calls cross the process boundary; a hung program must not hang us.
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 10000, &length) &&
      GetLastError() == ERROR_TIMEOUT) {
    return {};
  }
  std::vector<wchar_t> buffer(length + 1);
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(hwnd, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()), SMTO_ABORTIFHUNG, 10000,
                      &copied);
  return std::wstring(buffer.data(), copied < buffer.size() ? copied : buffer.size() - 1);
}

BOOL CALLBACK FindByBrand(HWND hwnd, LPARAM found) {
  wchar_t title[64] = {};
  GetWindowTextW(hwnd, title, 64);
  if (wcsncmp(title, kBrand, wcslen(kBrand)) == 0 && IsWindowVisible(hwnd)) {
    *reinterpret_cast<HWND*>(found) = hwnd;
    return FALSE;
  }
  return TRUE;
}

HWND FindForm() {
  HWND hwnd = FindWindowW(kFormClass, nullptr);
  if (hwnd && IsWindowVisible(hwnd)) return hwnd;
  HWND found = nullptr;
  EnumWindows(FindByBrand, reinterpret_cast<LPARAM>(&found));
  return found;
}

BOOL CALLBACK FindEdit(HWND hwnd, LPARAM found) {
  std::wstring name = ClassOf(hwnd);
  if (_wcsicmp(name.c_str(), L"Edit") == 0 || _wcsicmp(name.c_str(), L"TMemo") == 0) {
    *reinterpret_cast<HWND*>(found) = hwnd;
    return FALSE;
  }
  return TRUE;
}

HWND FindPad(HWND form) {
  HWND found = nullptr;
  EnumChildWindows(form, FindEdit, reinterpret_cast<LPARAM>(&found));
  return found;
}

HWND WaitForForm(DWORD timeoutMs) {
  DWORD start = GetTickCount();
  for (;;) {
    if (HWND hwnd = FindForm()) return hwnd;
    if (GetTickCount() - start > timeoutMs) return nullptr;
    Sleep(20);
  }
}

LRESULT PadMessage(HWND pad, UINT msg, WPARAM w, LPARAM l) {
  DWORD_PTR result = 0;
  SendMessageTimeoutW(pad, msg, w, l, SMTO_ABORTIFHUNG, 10000, &result);
  return static_cast<LRESULT>(result);
}

// Pixel layout of the pad's first two lines: line height from the top of
// line 2 minus the top of line 1, width from the start of line 1 to its CR.
bool PadLayout(HWND pad, int& lineHeight, int& lineWidth) {
  LRESULT first = PadMessage(pad, EM_POSFROMCHAR, 0, 0);
  LRESULT secondStart = PadMessage(pad, EM_LINEINDEX, 1, 0);
  LRESULT firstLength = PadMessage(pad, EM_LINELENGTH, 0, 0);
  if (first == -1 || secondStart <= 0) return false;
  LRESULT second = PadMessage(pad, EM_POSFROMCHAR, secondStart, 0);
  LRESULT end = PadMessage(pad, EM_POSFROMCHAR, firstLength, 0);
  if (second == -1 || end == -1) return false;
  lineHeight = static_cast<short>(HIWORD(second)) - static_cast<short>(HIWORD(first));
  lineWidth = static_cast<short>(LOWORD(end)) - static_cast<short>(LOWORD(first));
  return true;
}

int Measure(const wchar_t* face, int height, const std::wstring& text) {
  HDC dc = GetDC(nullptr);
  HFONT font = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICW tm = {};
  GetTextMetricsW(dc, &tm);
  SIZE size = {};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  wchar_t actual[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, actual);
  SelectObject(dc, old);
  DeleteObject(font);
  ReleaseDC(nullptr, dc);
  printf("line-height %ld line-width %ld face %s\n", tm.tmHeight, size.cx, Utf8(actual).c_str());
  return 0;
}

DWORD ProcessOf(HWND hwnd) {
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  return pid;
}

int Close(HWND form) {
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, ProcessOf(form));
  PostMessageW(form, WM_CLOSE, 0, 0);
  if (!process) return 0;
  DWORD waited = WaitForSingleObject(process, 20000);
  CloseHandle(process);
  return waited == WAIT_OBJECT_0 ? 0 : Fail("the program did not end within 20 s of WM_CLOSE");
}

struct ProcessWindow {
  DWORD pid;
  HWND hwnd;
};

BOOL CALLBACK FindShownWindowOf(HWND hwnd, LPARAM arg) {
  auto* search = reinterpret_cast<ProcessWindow*>(arg);
  if (ProcessOf(hwnd) == search->pid && IsWindowVisible(hwnd) && !GetWindow(hwnd, GW_OWNER)) {
    search->hwnd = hwnd;
    return FALSE;
  }
  return TRUE;
}

// Start-up time as the user sees it: from CreateProcess to the first visible
// top-level window of the new process with nothing left to paint. Both
// programs compared are started the same way under the same wineserver.
int LaunchTime(const wchar_t* exe, const wchar_t* argument) {
  LARGE_INTEGER frequency, start, now;
  QueryPerformanceFrequency(&frequency);
  std::wstring commandLine = std::wstring(L"\"") + exe + L"\"";
  if (argument) commandLine += std::wstring(L" \"") + argument + L"\"";
  STARTUPINFOW si = {};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi = {};
  QueryPerformanceCounter(&start);
  if (!CreateProcessW(exe, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
    return Fail("cannot start the program");
  }
  ProcessWindow search = {pi.dwProcessId, nullptr};
  double ms = -1;
  for (int i = 0; i < 30000; ++i) {
    search.hwnd = nullptr;
    EnumWindows(FindShownWindowOf, reinterpret_cast<LPARAM>(&search));
    if (search.hwnd) {
      // The round trip makes the program's thread reach its message loop;
      // then an empty update region means the first paint is done.
      DWORD_PTR ignored;
      SendMessageTimeoutW(search.hwnd, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 10000, &ignored);
      RECT update;
      if (!GetUpdateRect(search.hwnd, &update, FALSE)) {
        QueryPerformanceCounter(&now);
        ms = 1000.0 * (now.QuadPart - start.QuadPart) / frequency.QuadPart;
        break;
      }
    }
    if (WaitForSingleObject(pi.hProcess, 1) == WAIT_OBJECT_0) break;
  }
  // Ended, not closed: a close costs Wine ~2 s without a window manager and
  // is not part of what is measured.
  TerminateProcess(pi.hProcess, 0);
  WaitForSingleObject(pi.hProcess, 20000);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  if (ms < 0) return Fail("the program showed no window");
  printf("%.1f\n", ms);
  return 0;
}

BOOL CALLBACK CountForms(HWND hwnd, LPARAM count) {
  if (ClassOf(hwnd) == kFormClass && IsWindowVisible(hwnd)) ++*reinterpret_cast<int*>(count);
  return TRUE;
}

BOOL CALLBACK PrintChildText(HWND hwnd, LPARAM) {
  const std::wstring text = TextOf(hwnd);
  if (!text.empty() && _wcsicmp(ClassOf(hwnd).c_str(), L"Static") == 0) Print(Utf8(text) + "\n");
  return TRUE;
}

double Ms(const LARGE_INTEGER& from, const LARGE_INTEGER& to, const LARGE_INTEGER& frequency) {
  return 1000.0 * (to.QuadPart - from.QuadPart) / frequency.QuadPart;
}

bool SetClipboardText(const std::wstring& text) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  if (!memory) return false;
  std::memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(memory);
  if (!OpenClipboard(nullptr)) {
    GlobalFree(memory);
    return false;
  }
  EmptyClipboard();
  const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  if (!set) GlobalFree(memory);  // the clipboard owns it only once set
  CloseClipboard();
  return set;
}

// The live result's tooltip: the calculator process's one tooltip window.
HWND FindTip(HWND form) {
  for (HWND tip = FindWindowExW(nullptr, nullptr, L"tooltips_class32", nullptr); tip;
       tip = FindWindowExW(nullptr, tip, L"tooltips_class32", nullptr))
    if (ProcessOf(tip) == ProcessOf(form)) return tip;
  return nullptr;
}

int ShowTip(HWND form) {
  HWND tip = FindTip(form);
  if (!tip || !IsWindowVisible(tip)) {
    printf("0\n");
    return 0;
  }
  RECT r;
  GetWindowRect(tip, &r);
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  POINT caret{-1, -1};
  if (GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &thread) && thread.hwndCaret) {
    caret = {thread.rcCaret.left, thread.rcCaret.bottom};
    ClientToScreen(thread.hwndCaret, &caret);
  }
  printf("1 %ld %ld %ld %ld ", r.left, r.top, caret.x, caret.y);
  Print(Utf8(TextOf(tip)) + "\n");
  return 0;
}

int PasteEquals(HWND pad, const wchar_t* path, bool preview) {
  bool ok = false;
  const std::wstring wide = ReadUtf8File(path, ok);
  if (!ok) return Fail("cannot read the file");
  std::wstring text;
  for (std::size_t i = 0; i < wide.size(); ++i) {
    if (wide[i] == L'\n' && (i == 0 || wide[i - 1] != L'\r')) text += L'\r';
    text += wide[i];
  }
  if (!SetClipboardText(text)) return Fail("cannot set the clipboard");
  const LRESULT end = PadMessage(pad, WM_GETTEXTLENGTH, 0, 0);
  PadMessage(pad, EM_SETSEL, end, end);
  LARGE_INTEGER frequency, start, pasted, done;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  SendMessageW(pad, WM_PASTE, 0, 0);
  QueryPerformanceCounter(&pasted);
  if (preview) {
    // The pasted text laid out and painted and the kept pad saved (a second
    // after the change) first: only the preview is timed, the handler of the
    // live result's timer (LiveResultTip::kTimer) on the form.
    HWND form = GetAncestor(pad, GA_ROOT);
    Sleep(2500);
    PadMessage(form, WM_NULL, 0, 0);
    QueryPerformanceCounter(&pasted);
    SendMessageW(form, WM_TIMER, 3, 0);
    QueryPerformanceCounter(&done);
    printf("preview %.1f ms, tip ", Ms(pasted, done, frequency));
    HWND tip = FindTip(form);
    Print(Utf8(tip && IsWindowVisible(tip) ? TextOf(tip) : L"(none)") + "\n");
    return 0;
  }
  // The "=" key as the keyboard delivers it; the key up writes the result.
  const UINT scan = MapVirtualKeyW(VK_OEM_PLUS, MAPVK_VK_TO_VSC);
  SendMessageW(pad, WM_KEYDOWN, VK_OEM_PLUS, 1 | (scan << 16));
  SendMessageW(pad, WM_CHAR, L'=', 1 | (scan << 16));
  SendMessageW(pad, WM_KEYUP, VK_OEM_PLUS, 1 | (scan << 16) | 0xC0000000u);
  QueryPerformanceCounter(&done);
  std::wstring all = TextOf(pad);
  while (!all.empty() && (all.back() == L'\n' || all.back() == L'\r')) all.pop_back();
  const std::size_t lineStart = all.find_last_of(L'\n');
  const std::wstring last = all.substr(lineStart == std::wstring::npos ? 0 : lineStart + 1);
  printf("paste %.1f ms, equals %.1f ms, last line ", Ms(start, pasted, frequency), Ms(pasted, done, frequency));
  Print(Utf8(last.size() > 40 ? L"..." + last.substr(last.size() - 40) : last) + "\n");
  return 0;
}

// The processor time the thread of `window` has used, ms. Under a loaded
// machine it moves far less than the wall clock; it counts in the system's
// ticks (10 ms under Wine), so only a mean over many strokes tells.
double ThreadMs(HWND window) {
  HANDLE thread = OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, GetWindowThreadProcessId(window, nullptr));
  FILETIME created, exited, kernel, user;
  double ms = 0;
  if (thread && GetThreadTimes(thread, &created, &exited, &kernel, &user)) {
    ms = ((static_cast<ULONGLONG>(kernel.dwHighDateTime) << 32 | kernel.dwLowDateTime) +
          (static_cast<ULONGLONG>(user.dwHighDateTime) << 32 | user.dwLowDateTime)) /
         1e4;
  }
  if (thread) CloseHandle(thread);
  return ms;
}

// One key stroke as the keyboard delivers it, from key down until the key up
// has been handled; ms.
double Stroke(HWND pad, UINT key, wchar_t character) {
  const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
  LARGE_INTEGER frequency, start, done;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  SendMessageW(pad, WM_KEYDOWN, key, 1 | (scan << 16));
  SendMessageW(pad, WM_CHAR, character, 1 | (scan << 16));
  SendMessageW(pad, WM_KEYUP, key, 1 | (scan << 16) | 0xC0000000u);
  QueryPerformanceCounter(&done);
  return Ms(start, done, frequency);
}

// Key strokes timed at the end of the pad or in its middle. Before each
// stroke the text it needs is put in place with EM_REPLACESEL (no key
// events), and the program is left a moment to paint, so that no stroke
// pays for the one before.
int KeyTimes(HWND pad, const wchar_t* path, bool middle, int strokes) {
  if (wcscmp(path, L"-") != 0) {
    bool ok = false;
    const std::wstring text = ReadUtf8File(path, ok);
    if (!ok) return Fail("cannot read the file");
    LARGE_INTEGER frequency, start, done;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    DWORD_PTR ignored;
    SendMessageTimeoutW(pad, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_ABORTIFHUNG, 120000, &ignored);
    QueryPerformanceCounter(&done);
    printf("pad filled: %ld characters in %.0f ms\n", static_cast<long>(PadMessage(pad, WM_GETTEXTLENGTH, 0, 0)),
           Ms(start, done, frequency));
  } else {
    PadMessage(pad, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  }
  struct Kind {
    const char* name;
    const wchar_t* before;  // put at the caret's place first, the caret behind it
    UINT key;
    wchar_t character;
  };
  const Kind kinds[] = {{"digit", L"", '7', L'7'},
                        {"\"=\" after 1+1", L"1+1", VK_OEM_PLUS, L'='},
                        {"Enter after a word", L"abc", VK_RETURN, L'\r'}};
  for (const Kind& kind : kinds) {
    std::vector<double> times;
    double cpu = 0;  // the program's thread
    // One stroke more than measured: the first warms the program's path.
    for (int i = 0; i <= strokes; ++i) {
      LRESULT at = PadMessage(pad, WM_GETTEXTLENGTH, 0, 0);
      std::wstring before = kind.before;
      if (middle) {
        // The start of the middle line; its own line for what is typed.
        const LRESULT lines = PadMessage(pad, EM_GETLINECOUNT, 0, 0);
        at = PadMessage(pad, EM_LINEINDEX, lines / 2, 0);
        if (!before.empty()) {
          PadMessage(pad, EM_SETSEL, at, at);
          PadMessage(pad, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L"\r\n"));
        }
      }
      PadMessage(pad, EM_SETSEL, at, at);
      if (!before.empty()) PadMessage(pad, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(before.c_str()));
      Sleep(150);
      PadMessage(pad, WM_NULL, 0, 0);
      const double cpuBefore = ThreadMs(pad);
      const double ms = Stroke(pad, kind.key, kind.character);
      if (i > 0) {
        times.push_back(ms);
        cpu += ThreadMs(pad) - cpuBefore;
      }
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    printf("%-20s median %6.1f ms; processor %5.1f ms a stroke;", kind.name,
           sorted.empty() ? 0.0 : sorted[sorted.size() / 2], times.empty() ? 0.0 : cpu / times.size());
    for (double ms : times) printf(" %.1f", ms);
    printf("\n");
  }
  return 0;
}

// SendInput of the keys given (decimal virtual-key codes), all down, then up.
int Press(int count, wchar_t** keys) {
  std::vector<INPUT> inputs;
  for (int up = 0; up < 2; ++up) {
    for (int i = 0; i < count; ++i) {
      INPUT in{};
      in.type = INPUT_KEYBOARD;
      in.ki.wVk = static_cast<WORD>(_wtoi(keys[up ? count - 1 - i : i]));
      in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
      inputs.push_back(in);
    }
  }
  if (SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) != inputs.size())
    return Fail("SendInput failed");
  Sleep(300);
  return 0;
}

int Usage() {
  fprintf(stderr,
          "usage: numbrook-probe find [ms] | text | shown | caption | rect | state | caret | layout |\n"
          "       measure FACE HEIGHT TEXT | move X Y W H | close | visible CLASS |\n"
          "       show CLASS | acp | launch-time EXE [ARG] | count | front | exstyle | minimize |\n"
          "       dialog-text | dialog-ok | end-session | topline | paste-equals FILE |\n"
          "       key-times FILE|- end|middle [strokes] | press VK... | hold-hotkey MS |\n"
          "       screen-reader [0|1] | window | tray-click | focus | dialog-hotkey VK MODS |\n"
          "       dialog-button ID | paste-preview FILE | tip [key]\n");
  return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  if (argc < 2) return Usage();
  std::wstring command = argv[1];

  if (command == L"measure" && argc == 5) {
    return Measure(argv[2], _wtoi(argv[3]), argv[4]);
  }
  if (command == L"visible" && argc == 3) {
    HWND hwnd = FindWindowW(argv[2], nullptr);
    printf("%d\n", hwnd && IsWindowVisible(hwnd) ? 1 : 0);
    return 0;
  }
  if (command == L"show" && argc == 3) {
    HWND hwnd = FindWindowW(argv[2], nullptr);
    if (!hwnd) return Fail("no such window");
    ShowWindow(hwnd, SW_SHOWNA);
    return 0;
  }
  if (command == L"icon" && argc == 3) {
    HMODULE exe = LoadLibraryExW(argv[2], nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!exe) return 1;
    printf("icon");
    for (int size : {32, 16}) {
      HICON icon = static_cast<HICON>(LoadImageW(exe, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0));
      ICONINFO info{};
      BITMAP bitmap{};
      if (!icon || !GetIconInfo(icon, &info) || !GetObjectW(info.hbmColor, sizeof bitmap, &bitmap)) {
        printf(" none");
        continue;
      }
      HDC dc = CreateCompatibleDC(nullptr);
      HGDIOBJ old = SelectObject(dc, info.hbmColor);
      const COLORREF centre = GetPixel(dc, bitmap.bmWidth / 2, bitmap.bmHeight / 2);
      SelectObject(dc, old);
      DeleteDC(dc);
      printf(" %ldx%ld %02X%02X%02X", bitmap.bmWidth, bitmap.bmHeight, GetRValue(centre), GetGValue(centre),
             GetBValue(centre));
      DeleteObject(info.hbmColor);
      DeleteObject(info.hbmMask);
      DestroyIcon(icon);
    }
    printf("\n");
    return 0;
  }
  if (command == L"acp") {
    printf("code page %u, locale %04lx\n", GetACP(), static_cast<unsigned long>(GetUserDefaultLCID()));
    return 0;
  }
  if (command == L"launch-time" && (argc == 3 || argc == 4)) return LaunchTime(argv[2], argc == 4 ? argv[3] : nullptr);
  if (command == L"count") {
    int count = 0;
    EnumWindows(CountForms, reinterpret_cast<LPARAM>(&count));
    printf("%d\n", count);
    return 0;
  }
  if (command == L"dialog-text") {
    HWND box = FindWindowW(L"#32770", nullptr);
    if (!box || !IsWindowVisible(box)) return Fail("no dialog box");
    Print(Utf8(TextOf(box)) + "\n");
    EnumChildWindows(box, PrintChildText, 0);
    return 0;
  }
  if (command == L"press" && argc >= 3) return Press(argc - 2, argv + 2);
  if (command == L"hold-hotkey" && argc == 3) {
    // MOD_CONTROL | MOD_ALT | MOD_NOREPEAT, 'N'
    const BOOL held = RegisterHotKey(nullptr, 1, 0x0002 | 0x0001 | 0x4000, 'N');
    printf(held ? "1\n" : "0 error %lu\n", GetLastError());
    fflush(stdout);
    Sleep(_wtoi(argv[2]));
    return 0;
  }
  if (command == L"screen-reader") {
    if (argc == 3) SystemParametersInfoW(SPI_SETSCREENREADER, _wtoi(argv[2]), nullptr, SPIF_SENDCHANGE);
    BOOL on = FALSE;
    SystemParametersInfoW(SPI_GETSCREENREADER, 0, &on, 0);
    printf("%d\n", on ? 1 : 0);
    return 0;
  }
  if (command == L"window" || command == L"tray-click" || command == L"focus") {
    HWND form = FindWindowW(kFormClass, nullptr);
    if (!form) return Fail("no calculator window");
    if (command == L"window") {
      printf("visible %d iconic %d\n", IsWindowVisible(form) ? 1 : 0, IsIconic(form) ? 1 : 0);
    } else if (command == L"tray-click") {
      PostMessageW(form, WM_APP + 0x50, 1, WM_LBUTTONUP);  // the icon's callback message
      DWORD_PTR ignored;
      SendMessageTimeoutW(form, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 10000, &ignored);
    } else {
      GUITHREADINFO info{};
      info.cbSize = sizeof info;
      GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &info);
      printf("%d\n", info.hwndFocus && info.hwndFocus == FindPad(form) ? 1 : 0);
    }
    return 0;
  }
  if ((command == L"dialog-hotkey" && argc == 4) || (command == L"dialog-button" && argc == 3)) {
    HWND box = FindWindowW(L"#32770", nullptr);
    if (!box || !IsWindowVisible(box)) return Fail("no dialog box");
    if (command == L"dialog-button") {
      PostMessageW(box, WM_COMMAND, _wtoi(argv[2]), 0);
    } else {
      HWND control = FindWindowExW(box, nullptr, L"msctls_hotkey32", nullptr);
      if (!control) return Fail("no hotkey control");
      DWORD_PTR ignored;
      // HKM_SETHOTKEY: the key in the low byte, the modifier flags above it.
      SendMessageTimeoutW(control, WM_USER + 1, MAKEWORD(_wtoi(argv[2]), _wtoi(argv[3])), 0, SMTO_ABORTIFHUNG, 10000,
                          &ignored);
    }
    Sleep(300);
    return 0;
  }
  if (command == L"dialog-ok") {
    HWND box = FindWindowW(L"#32770", nullptr);
    if (!box || !IsWindowVisible(box)) return Fail("no dialog box");
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    for (int i = 0; i < 100 && IsWindow(box) && IsWindowVisible(box); ++i) Sleep(50);
    return 0;
  }

  DWORD timeout = command == L"find" && argc == 3 ? _wtoi(argv[2]) : 5000;
  HWND form = WaitForForm(timeout);
  if (!form) return Fail("no calculator window (class TCalcForm or caption starting with the brand)");
  HWND pad = FindPad(form);

  if (command == L"find") {
    printf("%p\n", static_cast<void*>(form));
    return 0;
  }
  if (command == L"paste-equals" && argc == 3) return PasteEquals(pad, argv[2], false);
  if (command == L"paste-preview" && argc == 3) return PasteEquals(pad, argv[2], true);
  if (command == L"tip" && argc == 3 && std::wstring(argv[2]) == L"key") {
    PadMessage(pad, WM_KEYDOWN, VK_SHIFT, 1);
    PadMessage(pad, WM_KEYUP, VK_SHIFT, 1 | 0xC0000000u);
  }
  if (command == L"tip") return ShowTip(form);
  if (command == L"key-times" && (argc == 4 || argc == 5))
    return KeyTimes(pad, argv[2], wcscmp(argv[3], L"middle") == 0, argc == 5 ? _wtoi(argv[4]) : 5);
  if (command == L"caption") {
    Print(Utf8(TextOf(form)));
    return 0;
  }
  if (command == L"rect") {
    RECT r;
    GetWindowRect(form, &r);
    printf("%ld %ld %ld %ld\n", r.left, r.top, r.right, r.bottom);
    return 0;
  }
  if (command == L"state") {
    printf("style %08lx maximized %d visible %d\n", static_cast<unsigned long>(GetWindowLongW(form, GWL_STYLE)),
           IsZoomed(form) ? 1 : 0, IsWindowVisible(form) ? 1 : 0);
    return 0;
  }
  if (command == L"move" && argc == 6) {
    // Cross-process SetWindowPos is carried out by the window's own thread.
    SetWindowPos(form, nullptr, _wtoi(argv[2]), _wtoi(argv[3]), _wtoi(argv[4]), _wtoi(argv[5]),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    DWORD_PTR ignored;
    SendMessageTimeoutW(form, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 10000, &ignored);
    return 0;
  }
  if (command == L"close") return Close(form);
  if (command == L"end-session") {
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(form, WM_QUERYENDSESSION, 0, 0, SMTO_ABORTIFHUNG, 10000, &answer);
    if (!answer) return Fail("the calculator refused the end of the session");
    SendMessageTimeoutW(form, WM_ENDSESSION, TRUE, 0, SMTO_ABORTIFHUNG, 10000, &answer);
    return 0;
  }
  if (command == L"front") {
    printf("%d\n", GetForegroundWindow() == form ? 1 : 0);
    return 0;
  }
  if (command == L"exstyle") {
    printf("exstyle %08lx iconic %d\n", static_cast<unsigned long>(GetWindowLongW(form, GWL_EXSTYLE)),
           IsIconic(form) ? 1 : 0);
    return 0;
  }
  if (command == L"minimize") {
    ShowWindow(form, SW_MINIMIZE);
    DWORD_PTR ignored;
    SendMessageTimeoutW(form, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 10000, &ignored);
    return 0;
  }

  if (!pad) return Fail("the calculator window has no edit control");
  if (command == L"text" || command == L"shown") {
    std::string text = Utf8(TextOf(pad));
    if (command == L"shown") {
      std::string escaped;
      for (char c : text) escaped += c == '\r' ? "\\r" : c == '\n' ? "\\n" : std::string(1, c);
      text = escaped;
    }
    Print(text);
    return 0;
  }
  if (command == L"caret") {
    LRESULT sel = PadMessage(pad, EM_GETSEL, 0, 0);
    // With both pointers null the answer is packed into 16-bit halves, which
    // is enough for the pads the tests type.
    printf("%u %u\n", LOWORD(sel), HIWORD(sel));
    return 0;
  }
  if (command == L"topline") {
    printf("%ld\n", static_cast<long>(PadMessage(pad, EM_GETFIRSTVISIBLELINE, 0, 0)));
    return 0;
  }
  if (command == L"layout") {
    int height = 0, width = 0;
    if (!PadLayout(pad, height, width)) return Fail("the pad needs two lines to measure");
    printf("line-height %d line-width %d\n", height, width);
    return 0;
  }
  return Usage();
}
