/*
 * Keeps the pad's files in one folder on disk through Win32 file calls. Reads and writes go in
 * chunks; reads tell missing, oversized and failed cases apart. Write creates the folder first and
 * flushes before closing, so a later Replace swaps in text already on disk. Replace keeps the old
 * file under the backup name before one rename puts the new file in place.
 */
#include "platform/PadFolder_win.h"

#include "platform/Gbk_win.h"
#include "platform/Handles_win.h"

namespace numbrook {
namespace {

// 1 MiB per call keeps each length within a DWORD whatever the file's size.
constexpr DWORD kChunk = 1 << 20;

}  // namespace

std::wstring WinPadFolder::Path(const std::string& name) const {
  // Each byte widens to one unit, which gives the right name only for ASCII.
  return folder_ + L"\\" + std::wstring(name.begin(), name.end());  // names are ASCII
}

std::string WinPadFolder::PathOf(const std::string& name) const { return WideToGbk(Path(name)); }

ReadResult WinPadFolder::Read(const std::string& name, std::size_t limit, std::string& bytes) {
  UniqueFile file(CreateFileW(Path(name).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file) {
    const DWORD error = GetLastError();
    // A missing file or folder is Missing; any other open error is Failed.
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? ReadResult::Missing : ReadResult::Failed;
  }
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.Get(), &size)) return ReadResult::Failed;
  // Checked before allocating, so an oversized file costs no memory.
  if (static_cast<unsigned long long>(size.QuadPart) > limit) return ReadResult::TooLarge;
  bytes.assign(static_cast<std::size_t>(size.QuadPart), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD got = 0;
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, kChunk));
    if (!ReadFile(file.Get(), &bytes[done], want, &got, nullptr)) return ReadResult::Failed;
    if (got == 0) break;  // shorter than its size said: what is there is the file
    done += got;
  }
  // Trims to what was read when the file ended early.
  bytes.resize(done);
  return ReadResult::Ok;
}

bool WinPadFolder::Write(const std::string& name, const std::string& bytes) {
  // An existing folder is no failure.
  if (!CreateDirectoryW(folder_.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return false;
  UniqueFile file(
      CreateFileW(Path(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD wrote = 0;
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, kChunk));
    // A zero-byte write counts as failure, so the loop cannot spin.
    if (!WriteFile(file.Get(), bytes.data() + done, want, &wrote, nullptr) || wrote == 0) return false;
    done += wrote;
  }
  // The flush must succeed before the close is tried, so the data is on disk before any rename.
  return FlushFileBuffers(file.Get()) && file.Close();
}

bool WinPadFolder::Replace(const std::string& from, const std::string& to, const std::string& backup) {
  const std::wstring target = Path(to), old = Path(backup);
  // The backup is made only when the target exists.
  if (GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES) {
    // The old text gets its second name first; the rename then swaps the
    // new file in at once. Without a backup the new text still goes in.
    DeleteFileW(old.c_str());
    // A hard link keeps the old text without copying it, and a copy stands in where linking fails;
    // either failure is ignored.
    if (!CreateHardLinkW(old.c_str(), target.c_str(), nullptr)) CopyFileW(target.c_str(), old.c_str(), FALSE);
  }
  // WRITE_THROUGH returns only once the rename is on disk.
  return MoveFileExW(Path(from).c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool WinPadFolder::Move(const std::string& from, const std::string& to) {
  // Without MOVEFILE_REPLACE_EXISTING the rename fails when `to` exists.
  return MoveFileExW(Path(from).c_str(), Path(to).c_str(), MOVEFILE_WRITE_THROUGH) != 0;
}

bool WinPadFolder::Remove(const std::string& name) {
  // A file that is already gone counts as removed.
  return DeleteFileW(Path(name).c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND;
}

std::wstring LocalPadFolder() {
  wchar_t buffer[MAX_PATH];
  const DWORD n = GetEnvironmentVariableW(L"LOCALAPPDATA", buffer, MAX_PATH);
  // A result of MAX_PATH or more is the size the value needs, not a copy of it.
  if (n == 0 || n >= MAX_PATH) return {};
  return std::wstring(buffer, n) + L"\\Numbrook";
}

}  // namespace numbrook
