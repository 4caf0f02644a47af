#pragma once
// The settings store in the real registry. Names, paths and text values are
// GBK on the calculator's side and UTF-16 in the registry, so the stored
// characters are right on any system code page.
#include "platform/Windows_win.h"

#include "platform/Handles_win.h"
#include "platform/SettingsStore.h"

namespace numbrook {

class WinRegistryStore : public SettingsStore {
 public:
  // Keys are relative to `root`; the program uses HKEY_LOCAL_MACHINE.
  explicit WinRegistryStore(HKEY root = HKEY_LOCAL_MACHINE) : root_(root) {}

  bool KeyExists(const std::string& key) override;
  bool OpenKey(const std::string& key, bool canCreate) override;
  void CloseKey() override;
  std::int32_t ReadInteger(const std::string& name) override;
  std::string ReadString(const std::string& name) override;
  bool ValueExists(const std::string& name) override;
  void WriteInteger(const std::string& name, std::int32_t value) override;
  void WriteString(const std::string& name, const std::string& value) override;

 private:
  HKEY root_;
  UniqueKey open_;
};

}  // namespace numbrook
