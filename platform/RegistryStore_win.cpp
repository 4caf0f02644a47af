/*
 * Implements the settings store on the registry, with at most one key below root_ open at a time
 * in open_, which every read and write uses. Names and paths arrive as GBK and are converted to
 * UTF-16 before each registry call, and text values are converted back to GBK. Callers open a key
 * with OpenKey first. With no key open, reads fail as a missing value would and ReadString returns
 * "".
 */
#include "platform/RegistryStore_win.h"

#include <vector>

#include "platform/Gbk_win.h"

namespace numbrook {

bool WinRegistryStore::KeyExists(const std::string& key) {
  HKEY handle = nullptr;
  if (RegOpenKeyExW(root_, GbkToWide(key).c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) return false;
  // The handle is wrapped only so that it is closed on return; the key is not kept.
  UniqueKey probe(handle);
  return true;
}

bool WinRegistryStore::OpenKey(const std::string& key, bool canCreate) {
  // The earlier key is released first, so a failed open leaves no key open rather than the old
  // one.
  CloseKey();
  const std::wstring path = GbkToWide(key);
  HKEY handle = nullptr;
  LONG result;
  if (canCreate) {
    // The final null argument means the call does not report whether the key was created or merely
    // opened.
    result = RegCreateKeyExW(root_, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &handle,
                             nullptr);
  } else {
    result = RegOpenKeyExW(root_, path.c_str(), 0, KEY_ALL_ACCESS, &handle);
  }
  if (result != ERROR_SUCCESS) return false;
  open_.Reset(handle);
  return true;
}

void WinRegistryStore::CloseKey() { open_.Reset(); }

std::int32_t WinRegistryStore::ReadInteger(const std::string& name) {
  const std::wstring wide = GbkToWide(name);
  DWORD type = REG_NONE, size = 0;
  // With no key open this fails like a missing value.
  if (!open_ || RegQueryValueExW(open_.Get(), wide.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
    ThrowStoreError(kStoreGetFailed, name);
  if (type != REG_DWORD) ThrowStoreError(kStoreBadType, name);
  DWORD value = 0;
  // The size is reset because the first query left the stored length in it.
  size = sizeof value;
  if (RegQueryValueExW(open_.Get(), wide.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
      ERROR_SUCCESS)
    ThrowStoreError(kStoreGetFailed, name);  // longer than 4 bytes, or gone since the first query
  // The type is checked again because the value may have been replaced between the two queries.
  if (type != REG_DWORD) ThrowStoreError(kStoreBadType, name);
  // The DWORD's bits are reinterpreted, so 0xFFFFFFFF reads back as -1, matching the cast in
  // WriteInteger.
  return static_cast<std::int32_t>(value);
}

bool WinRegistryStore::ValueExists(const std::string& name) {
  // Any result other than not-found counts as present, including errors such as denied access.
  return open_ && RegQueryValueExW(open_.Get(), GbkToWide(name).c_str(), nullptr, nullptr, nullptr, nullptr) !=
                      ERROR_FILE_NOT_FOUND;
}

std::string WinRegistryStore::ReadString(const std::string& name) {
  if (!open_) return {};
  const std::wstring wide = GbkToWide(name);
  std::vector<BYTE> data;
  DWORD type = REG_NONE;
  // The loop repeats only when the value grew between the size query and the read.
  for (;;) {
    DWORD size = 0;
    if (RegQueryValueExW(open_.Get(), wide.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
      return {};  // missing: no error
    // An empty value returns "" before its type is checked.
    if (size == 0) return {};
    if (type != REG_SZ && type != REG_EXPAND_SZ) ThrowStoreError(kStoreBadType, name);
    // Room for a terminator the stored data may lack.
    data.assign(size + sizeof(wchar_t), 0);
    const LONG result = RegQueryValueExW(open_.Get(), wide.c_str(), nullptr, &type, data.data(), &size);
    if (result == ERROR_MORE_DATA) continue;  // grew in between: ask again
    if (result != ERROR_SUCCESS) ThrowStoreError(kStoreGetFailed, name);
    if (type != REG_SZ && type != REG_EXPAND_SZ) ThrowStoreError(kStoreBadType, name);
    const wchar_t* text = reinterpret_cast<const wchar_t*>(data.data());
    const std::size_t units = size / sizeof(wchar_t);
    std::size_t length = 0;
    while (length < units && text[length] != L'\0') ++length;
    return WideToGbk(text, length);
  }
}

void WinRegistryStore::WriteInteger(const std::string& name, std::int32_t value) {
  // Negative values are stored as their two's-complement bits.
  const DWORD data = static_cast<DWORD>(value);
  if (!open_ || RegSetValueExW(open_.Get(), GbkToWide(name).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                               sizeof data) != ERROR_SUCCESS)
    ThrowStoreError(kStoreSetFailed, name);
}

void WinRegistryStore::WriteString(const std::string& name, const std::string& value) {
  // Text up to its first zero byte, stored with its terminator.
  const std::wstring text = GbkToWide(value.substr(0, value.find('\0')));
  // Example: "ab" gives 2 units and (2 + 1) * 2 = 6 bytes, so the terminator from c_str is stored
  // too.
  const DWORD bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
  if (!open_ || RegSetValueExW(open_.Get(), GbkToWide(name).c_str(), 0, REG_SZ,
                               reinterpret_cast<const BYTE*>(text.c_str()), bytes) != ERROR_SUCCESS)
    ThrowStoreError(kStoreSetFailed, name);
}

}  // namespace numbrook
