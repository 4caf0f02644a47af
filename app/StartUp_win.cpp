#include "app/StartUp_win.h"

#include "app/CalcWindow_win.h"
#include "calc/KeepTexts.h"
#include "platform/Dialogs.h"
#include "platform/Gbk_win.h"
#include "platform/PadFolder_win.h"

namespace numbrook {
namespace {

constexpr wchar_t kMutexName[] = L"Local\\Numbrook.Calculator";
constexpr wchar_t kIniName[] = L"Numbrook.ini";

std::wstring ExeFolder() {
  wchar_t path[MAX_PATH];
  // A result of MAX_PATH means the path was cut off; the empty folder then skips portable mode.
  const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return {};
  std::wstring folder(path, n);
  const std::size_t slash = folder.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring() : folder.substr(0, slash);
}

// The folder takes a new file (the pad's temporary one) and the ini can be written.
bool Writable(const std::wstring& folder) {
  // OPEN_EXISTING keeps this test from creating the ini.
  const UniqueFile ini(CreateFileW((folder + L"\\" + kIniName).c_str(), GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                   nullptr));
  if (!ini) return false;
  // The probe is unshared and removed when its handle closes, so the test leaves no file behind.
  const UniqueFile probe(CreateFileW((folder + L"\\pad.tmp").c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                     FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
  return static_cast<bool>(probe);
}

}  // namespace

OneWindow::OneWindow() : mutex_(CreateMutexW(nullptr, FALSE, kMutexName)) {
  // GetLastError must be read right after CreateMutexW; the handle is kept either way so the mutex
  // lives as long as this object.
  running_ = mutex_ && GetLastError() == ERROR_ALREADY_EXISTS;
}

void BringRunningWindowToFront() {
  // Up to 100 tries 50 ms apart, about 5 seconds for the other process to create its window.
  for (int i = 0; i < 100; ++i) {
    if (HWND form = FindWindowW(kCalcFormClass, nullptr)) {
      DWORD process = 0;
      GetWindowThreadProcessId(form, &process);
      // This process was just started by the user and may hand the front on.
      AllowSetForegroundWindow(process);
      DWORD_PTR ignored = 0;
      // SMTO_ABORTIFHUNG and the 5000 ms limit stop a hung calculator from holding this process.
      SendMessageTimeoutW(form, kBringToFrontMessage, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
      SetForegroundWindow(form);
      return;
    }
    Sleep(50);
  }
}

KeepPlace ChooseKeepPlace(Dialogs& dialogs) {
  KeepPlace place;
  const std::wstring folder = ExeFolder();
  if (!folder.empty() && GetFileAttributesW((folder + L"\\" + kIniName).c_str()) != INVALID_FILE_ATTRIBUTES) {
    if (Writable(folder)) {
      place.ini = std::make_unique<WinIniStore>(folder + L"\\" + kIniName);
      place.padFolder = folder;
      return place;
    }
    // After the error the run falls through to the local pad folder with no ini store.
    dialogs.ErrorBox(texts::kPortableReadOnly + WideToGbk(folder));
  }
  place.padFolder = LocalPadFolder();
  return place;
}

void RegisterRestart() { RegisterApplicationRestart(nullptr, RESTART_NO_CRASH | RESTART_NO_HANG); }

}  // namespace numbrook
