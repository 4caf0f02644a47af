// The settings module: the key, its values and their rules (Settings.h).
#include "calc/Settings.h"

#include <algorithm>
#include <exception>

#include "platform/GbkText.h"

namespace numbrook {
namespace {

struct StyleField {
  FontStyles style;
  const char* name;
  const char* filler;
};

const StyleField kStyleFields[] = {
    {fsBold, "fsBold", "aaaaaa"},
    {fsItalic, "fsItalic", "aaaaaaaa"},
    {fsUnderline, "fsUnderline", "aaaaaaaaaaa"},
    {fsStrikeOut, "fsStrikeOut", "aaaaaaaaaaa"},
};

// A font face name holds at most 31 bytes (32 with its zero byte).
constexpr std::size_t kFaceNameBytes = 31;

// At most kFaceNameBytes of the name, ending on a whole GBK character.
std::string FaceNamePrefix(const std::string& name) {
  std::size_t end = 0;
  while (end < name.size()) {
    const std::size_t width = IsGbkLeadByte(static_cast<unsigned char>(name[end])) ? 2 : 1;
    if (end + width > kFaceNameBytes) break;
    end += width;
  }
  return name.substr(0, std::min(end, name.size()));
}

// The platform's MulDiv: a*b/c to the nearest integer, halves away from
// zero, in 64 bits; -1 when c is 0 or the result does not fit. Stored sizes
// are applied unchecked, so a huge FontSize must not overflow here.
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
  if (c == 0) return -1;
  std::int64_t product = static_cast<std::int64_t>(a) * b;
  std::int64_t divisor = c;
  if (divisor < 0) {
    product = -product;
    divisor = -divisor;
  }
  const std::int64_t result = product >= 0 ? (product + divisor / 2) / divisor : (product - divisor / 2) / divisor;
  if (result > 2147483647 || result < -2147483647) return -1;
  return static_cast<std::int32_t>(result);
}

// Font size in points <-> character height in pixels (negative).
int SizeToHeight(std::int32_t size, int pixelsPerInch) { return -MulDiv(size, pixelsPerInch, 72); }
std::int32_t HeightToSize(int height, int pixelsPerInch) { return -MulDiv(height, 72, pixelsPerInch); }

// Opens the settings key for a block and closes it on every path out.
// Whether the open worked matters only to the kept values: reads on a key
// that is not open fail (or give "") the same way as missing values.
class OpenedKey {
 public:
  explicit OpenedKey(SettingsStore& store) : store_(store), open_(store.OpenKey(kSettingsKey, false)) {}
  ~OpenedKey() { store_.CloseKey(); }
  OpenedKey(const OpenedKey&) = delete;
  OpenedKey& operator=(const OpenedKey&) = delete;
  bool IsOpen() const { return open_; }

 private:
  SettingsStore& store_;
  bool open_;
};

// The kept values by kind, each a name in the store and its member.
template <class T>
struct KeptValue {
  const char* name;
  T KeptSettings::*member;
};

const KeptValue<bool> kKeptFlags[] = {
    {"KeepPad", &KeptSettings::keepPad},
    {"StayOnTop", &KeptSettings::stayOnTop},
    {"HideToTray", &KeptSettings::hideToTray},
    {"LiveResult", &KeptSettings::liveResult},
};

const KeptValue<std::int32_t> kKeptNumbers[] = {
    {"CaretPos", &KeptSettings::caretPos},
    {"TopLine", &KeptSettings::topLine},
};

// A kept value that cannot be read keeps the default it came with.
std::int32_t ReadOr(SettingsStore& store, const char* name, std::int32_t fallback) {
  try {
    return store.ReadInteger(name);
  } catch (const std::exception&) {
    return fallback;
  }
}

}  // namespace

bool CreateSettingsKey(SettingsStore& store) {
  if (!store.OpenKey(kSettingsKey, true)) return false;
  store.CloseKey();
  return true;
}

void ReadPadLook(SettingsStore& store, Pad& pad, int pixelsPerInch) {
  OpenedKey key(store);
  PadFont font = pad.Font();
  const std::string name = store.ReadString("FontName");
  if (!name.empty()) {
    font.name = FaceNamePrefix(name);
    pad.SetFont(font);
  }
  font.height = SizeToHeight(store.ReadInteger("FontSize"), pixelsPerInch);
  pad.SetFont(font);
  font.color = static_cast<Color>(store.ReadInteger("FontColor"));
  pad.SetFont(font);
  font.style = TextToFontStyle(store.ReadString("FontStyle"));
  pad.SetFont(font);
  pad.SetBackColor(static_cast<Color>(store.ReadInteger("BackColor")));
}

void WritePadLook(SettingsStore& store, const Pad& pad, int pixelsPerInch) {
  OpenedKey key(store);
  const PadFont font = pad.Font();
  store.WriteString("FontName", font.name);
  store.WriteInteger("FontSize", HeightToSize(font.height, pixelsPerInch));
  store.WriteInteger("FontColor", static_cast<std::int32_t>(font.color));
  store.WriteString("FontStyle", FontStyleToText(font.style));
  store.WriteInteger("BackColor", static_cast<std::int32_t>(pad.BackColor()));
}

void ReadWindowBounds(SettingsStore& store, FormWindow& window) {
  OpenedKey key(store);
  window.SetTop(store.ReadInteger("FrmTop"));
  window.SetLeft(store.ReadInteger("FrmLeft"));
  window.SetHeight(store.ReadInteger("FrmHeight"));
  window.SetWidth(store.ReadInteger("FrmWidth"));
}

void WriteWindowBounds(SettingsStore& store, const FormWindow& window) {
  OpenedKey key(store);
  store.WriteInteger("FrmTop", window.Top());
  store.WriteInteger("FrmLeft", window.Left());
  store.WriteInteger("FrmHeight", window.Height());
  store.WriteInteger("FrmWidth", window.Width());
}

std::string FontStyleToText(FontStyles style) {
  std::string text = "-";
  for (const StyleField& field : kStyleFields) {
    text += (style & field.style) ? field.name : field.filler;
    text += '-';
  }
  return text;
}

FontStyles TextToFontStyle(const std::string& text) {
  FontStyles style = 0;
  std::size_t pos = 1;  // behind the leading separator
  for (const StyleField& field : kStyleFields) {
    const std::string name = field.name;
    // A slice running past the end is shorter than the name and never matches.
    if (text.size() >= pos + name.size() && text.compare(pos, name.size(), name) == 0) style |= field.style;
    pos += name.size() + 1;
  }
  return style;
}

KeptSettings ReadKeptSettings(SettingsStore& store) {
  KeptSettings values;
  if (!store.KeyExists(kSettingsKey)) return values;
  OpenedKey key(store);
  if (!key.IsOpen()) return values;
  for (const auto& flag : kKeptFlags) values.*flag.member = ReadOr(store, flag.name, values.*flag.member) != 0;
  for (const auto& number : kKeptNumbers) values.*number.member = ReadOr(store, number.name, values.*number.member);
  if (store.ValueExists("HotKey")) {
    try {
      values.hotKey = HotKeyFromSetting(store.ReadString("HotKey"));
    } catch (const SettingsStoreError&) {
      // Not text: the default key stays.
    }
  }
  return values;
}

void WriteKeptSettings(SettingsStore& store, const KeptSettings& values) {
  if (!store.KeyExists(kSettingsKey)) return;
  OpenedKey key(store);
  if (!key.IsOpen()) return;
  for (const auto& flag : kKeptFlags) store.WriteInteger(flag.name, values.*flag.member ? 1 : 0);
  for (const auto& number : kKeptNumbers) store.WriteInteger(number.name, values.*number.member);
  store.WriteString("HotKey", values.hotKey ? HotKeyText(*values.hotKey) : std::string());
}

}  // namespace numbrook
