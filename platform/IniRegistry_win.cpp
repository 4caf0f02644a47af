/*
 * Keeps settings in one section of an ini file through the system's profile functions, answering
 * like a registry key. OpenKey finds the section, or writes its header when creation is allowed
 * and then looks again; open_ then gates every read and write. Reads list the section's names
 * first, so that a missing value differs from an empty one, and then fetch the text. Names and
 * values pass between GBK and UTF-16.
 */
#include "platform/IniRegistry_win.h"

#include <cwchar>
#include <vector>

#include "platform/Gbk_win.h"
#include "platform/Handles_win.h"

namespace numbrook {
namespace {

// A double-zero-terminated list from a profile function that answers with
// the number of units copied, growing the buffer until it fits.
template <class Call>
std::vector<wchar_t> ProfileList(Call call) {
  std::vector<wchar_t> buffer(1024);
  for (;;) {
    const DWORD got = call(buffer.data(), static_cast<DWORD>(buffer.size()));
    // A cut-short answer comes back as the size minus one or two, so only an answer below size - 2
    // is whole: with 1024 units, 1021 is kept and 1022 grows the buffer.
    if (got + 2 < buffer.size()) {
      buffer.resize(got + 2, L'\0');
      return buffer;
    }
    // Drops the cut-short answer and retries four times larger: 1024, 4096, 16384 units.
    buffer.assign(buffer.size() * 4, L'\0');
  }
}

// Compares without case, as the profile functions match names; a list whose first unit is zero
// holds no names and gives false.
bool ListHas(const std::vector<wchar_t>& list, const std::wstring& name) {
  for (const wchar_t* p = list.data(); *p; p += std::wcslen(p) + 1)
    if (_wcsicmp(p, name.c_str()) == 0) return true;
  return false;
}

// A 32-bit value as the registry holds it: decimal, signed or up to 2^32 - 1.
bool ParseInteger(const std::wstring& text, std::int32_t& value) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == L'-';
  if (negative) i = 1;
  // An empty text or a lone "-" is no integer.
  if (i == text.size()) return false;
  unsigned long long magnitude = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < L'0' || text[i] > L'9') return false;
    magnitude = magnitude * 10 + static_cast<unsigned>(text[i] - L'0');
    if (magnitude > 0xFFFFFFFFull) return false;
  }
  if (negative && magnitude > 0x80000000ull) return false;
  // Negatives become their two's-complement bits: "-1" gives 0xFFFFFFFF and the value -1,
  // "-2147483648" gives 0x80000000, and "4294967295" also reads as -1.
  const unsigned long long bits = negative ? (0x100000000ull - magnitude) & 0xFFFFFFFFull : magnitude;
  value = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
  return true;
}

}  // namespace

bool WinIniRegistry::KeyExists(const std::string&) {
  const auto sections = ProfileList(
      [&](wchar_t* buffer, DWORD size) { return GetPrivateProfileSectionNamesW(buffer, size, file_.c_str()); });
  return ListHas(sections, kSection);
}

bool WinIniRegistry::OpenKey(const std::string& key, bool canCreate) {
  // The section is added only when it is missing and creation is allowed; the second check
  // confirms the profile functions now see it, and any failure leaves the key closed.
  open_ = KeyExists(key) || (canCreate && AddSection() && KeyExists(key));
  return open_;
}

// The profile functions make no empty section, so its header is written
// here: UTF-16 with a byte-order mark into an empty file, else appended in
// the file's own form.
bool WinIniRegistry::AddSection() {
  // OPEN_ALWAYS makes a missing file; with append-only write access each write lands at the end,
  // while the read still starts at the first byte.
  UniqueFile file(CreateFileW(file_.c_str(), FILE_APPEND_DATA | FILE_READ_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  LARGE_INTEGER size{};
  unsigned char head[2] = {0, 0};
  DWORD got = 0;
  const bool ok =
      GetFileSizeEx(file.Get(), &size) && (size.QuadPart == 0 || ReadFile(file.Get(), head, 2, &got, nullptr));
  const bool wide = size.QuadPart == 0 || (got == 2 && head[0] == 0xFF && head[1] == 0xFE);
  std::string bytes;
  if (size.QuadPart == 0) bytes = "\xFF\xFE";
  // A file with text gets a CR LF first, so the header starts its own line even when the last line
  // has no break.
  const std::string header = size.QuadPart == 0 ? "[Numbrook]\r\n" : "\r\n[Numbrook]\r\n";
  for (char c : header) {
    bytes += c;
    // In UTF-16 each ASCII character is followed by a zero byte: "[N" becomes '[', 0, 'N', 0.
    if (wide) bytes += '\0';
  }
  DWORD written = 0;
  const bool done = ok && WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                    written == bytes.size();
  return file.Close() && done;
}

bool WinIniRegistry::HasValue(const std::wstring& name) const {
  const auto names = ProfileList([&](wchar_t* buffer, DWORD size) {
    return GetPrivateProfileStringW(kSection, nullptr, L"", buffer, size, file_.c_str());
  });
  return ListHas(names, name);
}

std::wstring WinIniRegistry::Value(const std::wstring& name) const {
  const auto text = ProfileList([&](wchar_t* buffer, DWORD size) {
    return GetPrivateProfileStringW(kSection, name.c_str(), L"", buffer, size, file_.c_str());
  });
  return text.data();
}

std::int32_t WinIniRegistry::ReadInteger(const std::string& name) {
  const std::wstring wide = GbkToWide(name);
  // A closed key or a missing value is a read failure, while ReadString answers empty instead.
  if (!open_ || !HasValue(wide)) ThrowRegistryError(kRegistryGetFailed, name);
  std::int32_t value = 0;
  if (!ParseInteger(Value(wide), value)) ThrowRegistryError(kRegistryBadType, name);
  return value;
}

std::string WinIniRegistry::ReadString(const std::string& name) {
  const std::wstring wide = GbkToWide(name);
  if (!open_ || !HasValue(wide)) return {};
  return WideToGbk(Value(wide));
}

void WinIniRegistry::Write(const std::string& name, const std::wstring& text) {
  if (!open_ || !WritePrivateProfileStringW(kSection, GbkToWide(name).c_str(), text.c_str(), file_.c_str()))
    ThrowRegistryError(kRegistrySetFailed, name);
}

void WinIniRegistry::WriteInteger(const std::string& name, std::int32_t value) {
  // Digits by hand: the runtime's wide formatting would add 30 KB to the program.
  std::uint32_t magnitude = value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
  std::wstring digits;
  do {
    digits.insert(digits.begin(), static_cast<wchar_t>(L'0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude);
  Write(name, value < 0 ? L"-" + digits : digits);
}

void WinIniRegistry::WriteString(const std::string& name, const std::string& value) {
  // The profile function takes a C string, so the value ends at its first NUL.
  std::wstring text = GbkToWide(value.substr(0, value.find('\0')));
  // Reading drops the spaces around a value and one pair of quotes.
  if (!text.empty() && (text.front() == L' ' || text.back() == L' ' || text.front() == L'"' || text.front() == L'\''))
    text = L"\"" + text + L"\"";
  Write(name, text);
}

}  // namespace numbrook
