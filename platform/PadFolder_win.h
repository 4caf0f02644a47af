#pragma once
// The pad's folder on disk. Writes go through to the disk (flushed before
// the file is put in place); the replacing step is one rename, with the
// old file kept as a second name (a hard link, or a copy where links are
// not supported).
#include "platform/Windows_win.h"

#include <string>

#include "platform/PadFolder.h"

namespace numbrook {

class WinPadFolder : public PadFolder {
 public:
  // The folder is created at the first write.
  explicit WinPadFolder(std::wstring folder) : folder_(std::move(folder)) {}

  ReadResult Read(const std::string& name, std::size_t limit, std::string& bytes) override;
  bool Write(const std::string& name, const std::string& bytes) override;
  bool Replace(const std::string& from, const std::string& to, const std::string& backup) override;
  bool Move(const std::string& from, const std::string& to) override;
  bool Remove(const std::string& name) override;
  std::string PathOf(const std::string& name) const override;

 private:
  std::wstring Path(const std::string& name) const;
  std::wstring folder_;
};

// %LOCALAPPDATA%\Numbrook, or empty when the system names no such folder.
std::wstring LocalPadFolder();

}  // namespace numbrook
