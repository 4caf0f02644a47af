/*
 * Reads the FileVersion string from a file's version resource, by default the running program's
 * own file, and returns it as GBK. Any failed step yields "".
 */
#include "platform/VersionInfo_win.h"

#include "platform/Windows_win.h"

#include <vector>

#include "platform/Gbk_win.h"

namespace numbrook {
namespace {

std::wstring OwnPath() {
  // Paths may exceed MAX_PATH: grow until the name fits.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
    // Zero means the call failed; the empty path makes GetVersionText return "".
    if (length == 0) return {};
    // A length equal to the buffer size means the name was cut short, so the buffer doubles: 260,
    // 520, 1040 and so on.
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    // Growth stops once the buffer reaches 32768 units.
    if (path.size() >= 32768) return {};
    path.resize(path.size() * 2);
  }
}

}  // namespace

std::string GetVersionText(const std::wstring& path) {
  if (path.empty()) return {};
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
  if (size == 0) return {};
  std::vector<BYTE> data(size, 0);
  if (!GetFileVersionInfoW(path.c_str(), 0, size, data.data())) return {};
  void* value = nullptr;
  UINT length = 0;
  // Only the one fixed string table is looked up; a file without it gives "".
  if (!VerQueryValueW(data.data(), L"\\StringFileInfo\\080403A8\\FileVersion", &value, &length) || !value) return {};
  // The length counts characters, with or without the terminator: stop at it.
  const wchar_t* text = static_cast<const wchar_t*>(value);
  std::size_t units = 0;
  while (units < length && text[units] != L'\0') ++units;
  return WideToGbk(text, units);
}

std::string GetVersionText() { return GetVersionText(OwnPath()); }

}  // namespace numbrook
