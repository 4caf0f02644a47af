#pragma once
// The settings store of the portable mode: the [Numbrook] section of an ini
// file, read and written with the system's profile functions. It answers as
// the registry does: the same messages, a missing integer fails, a value
// that is no decimal integer is of the wrong type (the values' text form is
// platform/IniText). Text values are kept in Unicode: a file this store
// starts gets a UTF-16 byte-order mark.
#include "platform/Windows_win.h"

#include <string>

#include "platform/SettingsStore.h"

namespace numbrook {

class WinIniStore : public SettingsStore {
 public:
  // Every key maps to the one section, kIniSection.
  explicit WinIniStore(std::wstring file) : file_(std::move(file)) {}

  bool KeyExists(const std::string& key) override;
  bool OpenKey(const std::string& key, bool canCreate) override;
  void CloseKey() override { open_ = false; }
  std::int32_t ReadInteger(const std::string& name) override;
  std::string ReadString(const std::string& name) override;
  bool ValueExists(const std::string& name) override;
  void WriteInteger(const std::string& name, std::int32_t value) override;
  void WriteString(const std::string& name, const std::string& value) override;

 private:
  bool HasValue(const std::wstring& name) const;
  std::wstring Value(const std::wstring& name) const;
  bool AddSection();
  void Write(const std::string& name, const std::wstring& text);

  std::wstring file_;
  bool open_ = false;
};

}  // namespace numbrook
