#pragma once
// Where the settings are kept: the registry, or the portable mode's ini
// file. One key below a fixed root, opened and closed within a handler.
// Reads and writes fail with SettingsStoreError carrying the message the
// user would see ("Failed to get data for 'FrmTop'"), the same from every
// store.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace numbrook {

class SettingsStoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The stores' messages; "%s" stands for the value's name.
constexpr const char* kStoreGetFailed = "Failed to get data for '%s'";
constexpr const char* kStoreSetFailed = "Failed to set data for '%s'";
constexpr const char* kStoreBadType = "Invalid data type for '%s'";

[[noreturn]] inline void ThrowStoreError(const char* format, const std::string& name) {
  std::string text(format);
  throw SettingsStoreError(text.replace(text.find("%s"), 2, name));
}

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // True when the key can be opened for reading (closed again at once).
  virtual bool KeyExists(const std::string& key) = 0;
  // Opens the key with full access; `canCreate` creates it when missing.
  // Returns whether a key is now open.
  virtual bool OpenKey(const std::string& key, bool canCreate) = 0;
  virtual void CloseKey() = 0;

  // Missing value: "Failed to get data for '%s'"; not an integer (REG_DWORD):
  // "Invalid data type for '%s'".
  virtual std::int32_t ReadInteger(const std::string& name) = 0;
  // Text up to its first zero byte; missing or empty gives ""; other types:
  // "Invalid data type for '%s'".
  virtual std::string ReadString(const std::string& name) = 0;
  // Whether the open key holds a value of that name, of any type.
  virtual bool ValueExists(const std::string& name) = 0;
  // Failure: "Failed to set data for '%s'".
  virtual void WriteInteger(const std::string& name, std::int32_t value) = 0;
  virtual void WriteString(const std::string& name, const std::string& value) = 0;
};

}  // namespace numbrook
