/*
 * Serves settings from a map of keys to typed values through one open-key pointer, raising the
 * store's own errors via ThrowStoreError when a value is missing, mistyped or unwritable.
 */
#include "headless/MemorySettingsStore.h"

namespace numbrook {

bool MemorySettingsStore::KeyExists(const std::string& key) { return keys.count(key) != 0; }

bool MemorySettingsStore::OpenKey(const std::string& key, bool canCreate) {
  // Any previously open key is dropped even when this open fails.
  CloseKey();
  auto it = keys.find(key);
  if (it == keys.end()) {
    if (!canCreate || denyCreate) return false;
    it = keys.emplace(key, Values{}).first;
  }
  open_ = &it->second;
  // openCount counts successful opens only, including ones that create the key.
  ++openCount;
  return true;
}

void MemorySettingsStore::CloseKey() { open_ = nullptr; }

std::int32_t MemorySettingsStore::ReadInteger(const std::string& name) {
  if (!open_ || !open_->count(name)) ThrowStoreError(kStoreGetFailed, name);
  const Value& value = open_->at(name);
  // A string or OtherType value under an integer's name fails with the bad-type error.
  if (!std::holds_alternative<std::int32_t>(value)) ThrowStoreError(kStoreBadType, name);
  return std::get<std::int32_t>(value);
}

bool MemorySettingsStore::ValueExists(const std::string& name) { return open_ && open_->count(name) != 0; }

std::string MemorySettingsStore::ReadString(const std::string& name) {
  if (!open_ || !open_->count(name)) return {};
  const Value& value = open_->at(name);
  if (!std::holds_alternative<std::string>(value)) ThrowStoreError(kStoreBadType, name);
  const std::string& text = std::get<std::string>(value);
  // Only the bytes before the first NUL are returned; with no NUL, the whole string.
  return text.substr(0, text.find('\0'));
}

void MemorySettingsStore::WriteInteger(const std::string& name, std::int32_t value) {
  if (!open_ || denyWrite) ThrowStoreError(kStoreSetFailed, name);
  (*open_)[name] = value;
}

void MemorySettingsStore::WriteString(const std::string& name, const std::string& value) {
  if (!open_ || denyWrite) ThrowStoreError(kStoreSetFailed, name);
  (*open_)[name] = value;
}

}  // namespace numbrook
