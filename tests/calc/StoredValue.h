// Test support: a settings value as the tests compare it.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "calc/Settings.h"
#include "headless/MemorySettingsStore.h"

namespace numbrook {

// A stored value as text: 177, 'Courier New', <other> or <missing>.
inline std::string Stored(const MemorySettingsStore& registry, const std::string& name) {
  const auto key = registry.keys.find(kSettingsKey);
  if (key == registry.keys.end() || !key->second.count(name)) return "<missing>";
  const MemorySettingsStore::Value& value = key->second.at(name);
  if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
  if (const auto* text = std::get_if<std::string>(&value)) return "'" + *text + "'";
  return "<other>";
}

}  // namespace numbrook
