/*
 * Keeps settings in one section of an ini file through the system's profile functions, with the
 * integer text, the quoting and the header bytes taken from IniText. OpenKey adds the section when
 * it is missing and creation is allowed; open_ then gates every read, every write and ValueExists.
 * Reads list the section's names first, so that a missing value is told apart from an empty one,
 * then fetch the value, with names and values passing between GBK and UTF-16.
 */
#include "platform/IniStore_win.h"

#include <cwchar>
#include <vector>

#include "platform/Gbk_win.h"
#include "platform/Handles_win.h"
#include "platform/IniText.h"

namespace numbrook {
namespace {

// A double-zero-terminated list from a profile function that answers with
// the number of units copied, growing the buffer until it fits.
template <class Call>
std::vector<wchar_t> ProfileList(Call call) {
  std::vector<wchar_t> buffer(1024);
  for (;;) {
    const DWORD got = call(buffer.data(), static_cast<DWORD>(buffer.size()));
    // Only an answer below size - 2 is whole; a cut-short one grows the buffer fourfold and asks
    // again.
    if (got + 2 < buffer.size()) {
      buffer.resize(got + 2, L'\0');
      return buffer;
    }
    buffer.assign(buffer.size() * 4, L'\0');
  }
}

bool ListHas(const std::vector<wchar_t>& list, const std::wstring& name) {
  for (const wchar_t* p = list.data(); *p; p += std::wcslen(p) + 1)
    if (_wcsicmp(p, name.c_str()) == 0) return true;
  return false;
}

}  // namespace

bool WinIniStore::KeyExists(const std::string&) {
  const auto sections = ProfileList(
      [&](wchar_t* buffer, DWORD size) { return GetPrivateProfileSectionNamesW(buffer, size, file_.c_str()); });
  return ListHas(sections, kIniSection);
}

bool WinIniStore::OpenKey(const std::string& key, bool canCreate) {
  // Creation runs only for a missing section, and the second check confirms the profile functions
  // see the new header.
  open_ = KeyExists(key) || (canCreate && AddSection() && KeyExists(key));
  return open_;
}

// The profile functions make no empty section, so its header is written
// here, in the form IniSectionHeader gives for the file's first two bytes.
bool WinIniStore::AddSection() {
  UniqueFile file(CreateFileW(file_.c_str(), FILE_APPEND_DATA | FILE_READ_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  LARGE_INTEGER size{};
  char head[2] = {0, 0};
  DWORD got = 0;
  // An empty file skips the read; otherwise its first two bytes tell IniSectionHeader whether it
  // starts with the UTF-16 mark.
  const bool ok =
      GetFileSizeEx(file.Get(), &size) && (size.QuadPart == 0 || ReadFile(file.Get(), head, 2, &got, nullptr));
  // got stays 0 for an empty file, so firstBytes is then empty.
  const std::string bytes = IniSectionHeader(size.QuadPart == 0, std::string(head, got));
  DWORD written = 0;
  const bool done = ok && WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                    written == bytes.size();
  // Close runs and is checked even after a failed write.
  return file.Close() && done;
}

bool WinIniStore::HasValue(const std::wstring& name) const {
  const auto names = ProfileList([&](wchar_t* buffer, DWORD size) {
    // A null key name makes the function list every name in the section.
    return GetPrivateProfileStringW(kIniSection, nullptr, L"", buffer, size, file_.c_str());
  });
  return ListHas(names, name);
}

std::wstring WinIniStore::Value(const std::wstring& name) const {
  const auto text = ProfileList([&](wchar_t* buffer, DWORD size) {
    return GetPrivateProfileStringW(kIniSection, name.c_str(), L"", buffer, size, file_.c_str());
  });
  return text.data();
}

std::int32_t WinIniStore::ReadInteger(const std::string& name) {
  const std::wstring wide = GbkToWide(name);
  // A closed key or a missing value fails here, while ReadString answers empty.
  if (!open_ || !HasValue(wide)) ThrowStoreError(kStoreGetFailed, name);
  std::int32_t value = 0;
  if (!ParseIniInteger(Value(wide), value)) ThrowStoreError(kStoreBadType, name);
  return value;
}

// Checks the list of names, not the text, so an empty value still counts as present.
bool WinIniStore::ValueExists(const std::string& name) { return open_ && HasValue(GbkToWide(name)); }

std::string WinIniStore::ReadString(const std::string& name) {
  const std::wstring wide = GbkToWide(name);
  if (!open_ || !HasValue(wide)) return {};
  return WideToGbk(Value(wide));
}

void WinIniStore::Write(const std::string& name, const std::wstring& text) {
  if (!open_ || !WritePrivateProfileStringW(kIniSection, GbkToWide(name).c_str(), text.c_str(), file_.c_str()))
    ThrowStoreError(kStoreSetFailed, name);
}

void WinIniStore::WriteInteger(const std::string& name, std::int32_t value) { Write(name, IniIntegerText(value)); }

void WinIniStore::WriteString(const std::string& name, const std::string& value) {
  // Cut at the first NUL, since the profile function takes a C string.
  Write(name, IniQuoted(GbkToWide(value.substr(0, value.find('\0')))));
}

}  // namespace numbrook
