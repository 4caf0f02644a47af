#pragma once
// The calculator's settings: one key in the settings store, every value kept
// in it, and how each is read and written. Nothing else names the key or a
// value.
//
// The nine specified values are read when the window is shown and written
// when it closes; the window bounds are also written when full-screen mode
// begins and read by Revert. The kept values beside them are read before the
// window is shown and written with each save of the pad and each change of a
// system-menu check item.
#include <cstdint>
#include <optional>
#include <string>

#include "calc/HotKey.h"

#include "platform/FormWindow.h"
#include "platform/Pad.h"
#include "platform/SettingsStore.h"

namespace numbrook {

// Relative to HKEY_LOCAL_MACHINE; the portable ini keeps it as its one section.
constexpr const char* kSettingsKey = "Software\\Numbrook";

// Creates the key when it is missing (the first start); false when it
// cannot be created.
bool CreateSettingsKey(SettingsStore& store);

// Each function below opens the key for its values and closes it again; the
// caller has seen that the key exists. A read applies each value as soon as
// it is read: the first missing or ill-typed one throws SettingsStoreError
// and leaves the rest as they were. A failed write throws SettingsStoreError.

// The pad's look: FontName (kept when empty, cut to a face name's 31 bytes),
// FontSize (points, at the screen's pixels per inch), FontColor, FontStyle
// (FontStyleToText) and BackColor.
void ReadPadLook(SettingsStore& store, Pad& pad, int pixelsPerInch);
void WritePadLook(SettingsStore& store, const Pad& pad, int pixelsPerInch);
// The window's bounds: FrmTop, FrmLeft, FrmHeight and FrmWidth.
void ReadWindowBounds(SettingsStore& store, FormWindow& window);
void WriteWindowBounds(SettingsStore& store, const FormWindow& window);

// Font-style text, always 41 bytes: "-" then four fixed-width fields, each
// followed by "-": fsBold or 6 a, fsItalic or 8 a, fsUnderline or 11 a,
// fsStrikeOut or 11 a. Read back byte for byte, each field in its place.
std::string FontStyleToText(FontStyles style);
FontStyles TextToFontStyle(const std::string& text);

// The values kept beside the nine: whether the pad is kept, whether the
// window stays on top, where the pad was left (caret and first visible line,
// in the edit control's UTF-16 units and lines), whether minimising hides
// the window in the tray, the global hotkey and whether the live result
// shows.
//
// A new kept value is a member here, its initializer the default, and one
// row in its kind's table in Settings.cpp: kKeptFlags (stored as 0 or 1,
// read as on unless 0) or kKeptNumbers (any 32-bit integer). The rows are
// written in table order. A value of another kind (a text) gets a table and
// a reading rule of its own there.
struct KeptSettings {
  bool keepPad = true;        // KeepPad
  bool stayOnTop = false;     // StayOnTop
  std::int32_t caretPos = 0;  // CaretPos
  std::int32_t topLine = 0;   // TopLine
  bool hideToTray = false;    // HideToTray
  // HotKey, its text form (HotKeyText; empty: no hotkey). Only a missing
  // value is the default; any other is read as HotKeyFromSetting says.
  std::optional<HotKey> hotKey = kDefaultHotKey;
  bool liveResult = true;  // LiveResult
};

// Each value on its own: a missing or ill-typed one keeps its default; no
// key, all defaults.
KeptSettings ReadKeptSettings(SettingsStore& store);
// Into the key when it exists (it is never created here); a failed write
// throws SettingsStoreError.
void WriteKeptSettings(SettingsStore& store, const KeptSettings& values);

}  // namespace numbrook
