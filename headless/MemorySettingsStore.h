#pragma once
// An in-memory settings store that answers like the real ones: the same
// errors and messages, typed values, and a switch that makes creating the
// key fail (as for a user without write access).
#include <map>
#include <string>
#include <variant>

#include "platform/SettingsStore.h"

namespace numbrook {

class MemorySettingsStore : public SettingsStore {
 public:
  // A value of a type the calculator never writes (REG_BINARY and the like).
  struct OtherType {};
  using Value = std::variant<std::int32_t, std::string, OtherType>;
  using Values = std::map<std::string, Value>;

  bool KeyExists(const std::string& key) override;
  bool OpenKey(const std::string& key, bool canCreate) override;
  void CloseKey() override;
  std::int32_t ReadInteger(const std::string& name) override;
  std::string ReadString(const std::string& name) override;
  bool ValueExists(const std::string& name) override;
  void WriteInteger(const std::string& name, std::int32_t value) override;
  void WriteString(const std::string& name, const std::string& value) override;

  // Test controls.
  bool denyCreate = false;  // creating a missing key fails
  bool denyWrite = false;   // writes fail with "Failed to set data for '%s'"
  std::map<std::string, Values> keys;
  int openCount = 0;

 private:
  Values* open_ = nullptr;
};

}  // namespace numbrook
