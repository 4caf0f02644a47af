/*
 * Reads and writes four integers under the calculator's settings key, doing nothing when that key
 * is missing or will not open. On a read, each value falls back to its own default. On a write,
 * the key is closed on every path.
 */
#include "calc/KeptSettings.h"

#include <exception>
#include <string>

#include "calc/CalcForm.h"

namespace numbrook {
namespace {

std::int32_t ReadOr(Registry& store, const char* name, std::int32_t fallback) {
  // Catches any std::exception from this single read, so one bad value does not lose the others.
  try {
    return store.ReadInteger(name);
  } catch (const std::exception&) {
    return fallback;
  }
}

}  // namespace

KeptSettings ReadKeptSettings(Registry& store) {
  KeptSettings s;
  if (!store.KeyExists(TCalcForm::kSettingsKey) || !store.OpenKey(TCalcForm::kSettingsKey, false)) return s;
  s.keepPad = ReadOr(store, "KeepPad", 1) != 0;
  s.stayOnTop = ReadOr(store, "StayOnTop", 0) != 0;
  s.caretPos = ReadOr(store, "CaretPos", 0);
  s.topLine = ReadOr(store, "TopLine", 0);
  store.CloseKey();
  return s;
}

void WriteKeptSettings(Registry& store, const KeptSettings& s) {
  if (!store.KeyExists(TCalcForm::kSettingsKey) || !store.OpenKey(TCalcForm::kSettingsKey, false)) return;
  try {
    store.WriteInteger("KeepPad", s.keepPad ? 1 : 0);
    store.WriteInteger("StayOnTop", s.stayOnTop ? 1 : 0);
    store.WriteInteger("CaretPos", s.caretPos);
    store.WriteInteger("TopLine", s.topLine);
  } catch (...) {
    // Closes the key before the error is rethrown, so a failed write does not leave it open.
    store.CloseKey();
    throw;
  }
  store.CloseKey();
}

}  // namespace numbrook
