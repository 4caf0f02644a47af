/*
 * Answers registry calls from a map of keys to named values, with one key open at a time and
 * RegistryError thrown on failed reads and writes.
 */
#include "headless/MemoryRegistry.h"

namespace numbrook {
namespace {

// Puts name in place of the first "%s" in format, giving for example "Failed to get data for
// 'Width'".
std::string Quoted(const char* format, const std::string& name) {
  std::string text(format);
  return text.replace(text.find("%s"), 2, name);
}

}  // namespace

bool MemoryRegistry::KeyExists(const std::string& key) { return keys.count(key) != 0; }

bool MemoryRegistry::OpenKey(const std::string& key, bool canCreate) {
  // Closing first means a failed open leaves no key open, so later reads find nothing.
  CloseKey();
  auto it = keys.find(key);
  if (it == keys.end()) {
    if (!canCreate || denyCreate) return false;
    it = keys.emplace(key, Values{}).first;
  }
  open_ = &it->second;
  ++openCount;
  return true;
}

void MemoryRegistry::CloseKey() { open_ = nullptr; }

std::int32_t MemoryRegistry::ReadInteger(const std::string& name) {
  if (!open_ || !open_->count(name)) throw RegistryError(Quoted("Failed to get data for '%s'", name));
  const Value& value = open_->at(name);
  if (!std::holds_alternative<std::int32_t>(value)) throw RegistryError(Quoted("Invalid data type for '%s'", name));
  return std::get<std::int32_t>(value);
}

std::string MemoryRegistry::ReadString(const std::string& name) {
  // Unlike ReadInteger, a missing value or no open key reads as empty instead of throwing.
  if (!open_ || !open_->count(name)) return {};
  const Value& value = open_->at(name);
  if (!std::holds_alternative<std::string>(value)) throw RegistryError(Quoted("Invalid data type for '%s'", name));
  const std::string& text = std::get<std::string>(value);
  // Drops everything from the first NUL byte on.
  return text.substr(0, text.find('\0'));
}

void MemoryRegistry::WriteInteger(const std::string& name, std::int32_t value) {
  if (!open_ || denyWrite) throw RegistryError(Quoted("Failed to set data for '%s'", name));
  (*open_)[name] = value;
}

void MemoryRegistry::WriteString(const std::string& name, const std::string& value) {
  if (!open_ || denyWrite) throw RegistryError(Quoted("Failed to set data for '%s'", name));
  (*open_)[name] = value;
}

}  // namespace numbrook
