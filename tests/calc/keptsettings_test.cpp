// The values kept beside the nine settings: each read on its own, so one
// missing or ill-typed value neither stops the others nor shows an error.
#include <gtest/gtest.h>

#include <string>

#include "calc/CalcForm.h"
#include "calc/Settings.h"
#include "headless/MemorySettingsStore.h"
#include "tests/calc/StoredValue.h"

namespace numbrook {
namespace {

// A std::string copy of the key name, so it can index store.keys.
const std::string kKey = kSettingsKey;

// Each case puts a set of named values under one key and reads them all. An unusable value keeps
// its own default, while its neighbours still load: CaretPos 7 is read although StayOnTop beside
// it is of another type. Any nonzero integer, -1 included, counts as on.
TEST(KeptSettings, EachValueReadOnItsOwn) {
  using Values = MemorySettingsStore::Values;
  struct Case {
    const char* what;
    Values stored;
    bool keepPad, stayOnTop;
    int caret, topLine;
    bool liveResult;
  } cases[] = {
      {"none stored: keep the pad, not on top, live result on", {}, true, false, 0, 0, true},
      {"all stored",
       {{"KeepPad", 0}, {"StayOnTop", 1}, {"CaretPos", 12}, {"TopLine", 3}, {"LiveResult", 0}},
       false,
       true,
       12,
       3,
       false},
      {"ill-typed values keep their defaults",
       {{"KeepPad", std::string("0")},
        {"StayOnTop", MemorySettingsStore::OtherType{}},
        {"CaretPos", 7},
        {"LiveResult", std::string("0")}},
       true,
       false,
       7,
       0,
       true},
      {"any value but 0 is on", {{"KeepPad", -1}, {"StayOnTop", 2}, {"LiveResult", 5}}, true, true, 0, 0, true},
  };
  for (const Case& c : cases) {
    MemorySettingsStore store;
    store.keys[kKey] = c.stored;
    const KeptSettings s = ReadKeptSettings(store);
    EXPECT_EQ(s.keepPad, c.keepPad) << c.what;
    EXPECT_EQ(s.stayOnTop, c.stayOnTop) << c.what;
    EXPECT_EQ(s.caretPos, c.caret) << c.what;
    EXPECT_EQ(s.topLine, c.topLine) << c.what;
    EXPECT_EQ(s.liveResult, c.liveResult) << c.what;
  }
}

// Only a missing value means the default key, an empty one no hotkey; a
// damaged text or a value of another type is the default.
TEST(KeptSettings, HotKeyAndTray) {
  using Values = MemorySettingsStore::Values;
  struct Case {
    const char* what;
    Values stored;
    std::string hotKey;
    bool hideToTray;
  } cases[] = {
      {"none stored: the default key, no tray", {}, "Ctrl+Alt+N", false},
      {"both stored", {{"HotKey", std::string("Win+F9")}, {"HideToTray", 1}}, "Win+F9", true},
      {"empty: no hotkey", {{"HotKey", std::string()}}, "", false},
      {"damaged text: the default", {{"HotKey", std::string("\xFF\xFE+N")}}, "Ctrl+Alt+N", false},
      {"a key without a modifier: the default", {{"HotKey", std::string("N")}}, "Ctrl+Alt+N", false},
      {"not text: the default", {{"HotKey", 5}, {"HideToTray", std::string("1")}}, "Ctrl+Alt+N", false},
      {"of another type: the default", {{"HotKey", MemorySettingsStore::OtherType{}}}, "Ctrl+Alt+N", false},
  };
  // A missing hotkey is compared as the empty text. HideToTray stored as the text "1" is
  // ill-typed, so it reads as off.
  for (const Case& c : cases) {
    MemorySettingsStore store;
    store.keys[kKey] = c.stored;
    const KeptSettings s = ReadKeptSettings(store);
    EXPECT_EQ(s.hotKey ? HotKeyText(*s.hotKey) : "", c.hotKey) << c.what;
    EXPECT_EQ(s.hideToTray, c.hideToTray) << c.what;
  }
}

// Writing does nothing until the key exists. Once it does, integers come back bare, texts come
// back in single quotes, and a missing hotkey is written as an empty text. A store that refuses
// writes makes WriteKeptSettings throw.
TEST(KeptSettings, WrittenIntoAnExistingKeyOnly) {
  MemorySettingsStore store;
  WriteKeptSettings(store, KeptSettings{});
  EXPECT_TRUE(store.keys.empty());

  store.keys[kKey] = {};
  // The expectations below bear out this brace order: keepPad, stayOnTop, caretPos, topLine,
  // hideToTray, hotKey, liveResult.
  WriteKeptSettings(store, KeptSettings{false, true, 42, 5, true, HotKey{kHotKeyWin, 'Q'}, false});
  EXPECT_EQ(Stored(store, "KeepPad"), "0");
  EXPECT_EQ(Stored(store, "StayOnTop"), "1");
  EXPECT_EQ(Stored(store, "CaretPos"), "42");
  EXPECT_EQ(Stored(store, "TopLine"), "5");
  EXPECT_EQ(Stored(store, "HideToTray"), "1");
  EXPECT_EQ(Stored(store, "HotKey"), "'Win+Q'");
  EXPECT_EQ(Stored(store, "LiveResult"), "0");
  WriteKeptSettings(store, KeptSettings{false, true, 42, 5, false, std::nullopt});
  EXPECT_EQ(Stored(store, "HotKey"), "''");

  store.denyWrite = true;
  EXPECT_THROW(WriteKeptSettings(store, KeptSettings{}), SettingsStoreError);
}

}  // namespace
}  // namespace numbrook
