// Remembered settings: nine values of one key below HKEY_LOCAL_MACHINE, read
// when the window is shown and written when it closes. The window bounds are
// also saved when full-screen mode begins and restored by Revert.
//
// Font-style text, always 41 bytes: "-" then four fixed-width fields, each
// followed by "-": fsBold or 6 a, fsItalic or 8 a, fsUnderline or 11 a,
// fsStrikeOut or 11 a.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>

#include "calc/CalcForm.h"
#include "calc/CommandTexts.h"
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

// Closes the settings key on every path out of a block.
class OpenedKey {
 public:
  explicit OpenedKey(Registry& registry) : registry_(registry) {
    // Whether the open worked is not looked at: reads on a key that is not
    // open fail (or give "") the same way as missing values.
    registry_.OpenKey(TCalcForm::kSettingsKey, false);
  }
  ~OpenedKey() { registry_.CloseKey(); }
  OpenedKey(const OpenedKey&) = delete;
  OpenedKey& operator=(const OpenedKey&) = delete;

 private:
  Registry& registry_;
};

}  // namespace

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

void TCalcForm::FormShow() {
  FTokens = std::make_unique<Tokens>();
  FRejectedText.clear();

  Registry& registry = host_.registry;
  Pad& pad = host_.memo1;
  if (registry.KeyExists(kSettingsKey)) {
    // Each value is applied as soon as it is read; the first missing or
    // ill-typed one ends the block silently, the rest keep their design values.
    try {
      OpenedKey key(registry);
      PadFont font = pad.Font();
      const std::string name = registry.ReadString("FontName");
      if (!name.empty()) {
        font.name = FaceNamePrefix(name);
        pad.SetFont(font);
      }
      font.height = SizeToHeight(registry.ReadInteger("FontSize"), host_.window.ScreenPixelsPerInch());
      pad.SetFont(font);
      font.color = static_cast<Color>(registry.ReadInteger("FontColor"));
      pad.SetFont(font);
      font.style = TextToFontStyle(registry.ReadString("FontStyle"));
      pad.SetFont(font);
      pad.SetBackColor(static_cast<Color>(registry.ReadInteger("BackColor")));
    } catch (const std::exception&) {
    }
  } else {
    if (!registry.OpenKey(kSettingsKey, true)) {
      host_.dialogs.WarningBox(texts::kRegisterCaption, texts::kRegisterFailed);
      return;
    }
    registry.CloseKey();
  }

  // A key without a stored position (the first start) leaves the window at
  // its design place.
  try {
    LoadFormBounds();
  } catch (const std::exception&) {
  }
}

void TCalcForm::FormClose() {
  FTokens.reset();

  // A key the user may read but not write must neither keep the taskbar
  // hidden nor stop the window from closing: the first failure is reported
  // once the taskbar is back.
  std::string failure;
  Registry& registry = host_.registry;
  if (registry.KeyExists(kSettingsKey)) {
    try {
      OpenedKey key(registry);
      const PadFont font = host_.memo1.Font();
      registry.WriteString("FontName", font.name);
      registry.WriteInteger("FontSize", HeightToSize(font.height, host_.window.ScreenPixelsPerInch()));
      registry.WriteInteger("FontColor", static_cast<std::int32_t>(font.color));
      registry.WriteString("FontStyle", FontStyleToText(font.style));
      registry.WriteInteger("BackColor", static_cast<std::int32_t>(host_.memo1.BackColor()));
    } catch (const RegistryError& error) {
      failure = error.what();
    }
  }

  ShowTaskBar();

  // In full-screen mode the bounds saved when it began stay stored.
  if (host_.window.GetBorderStyle() != BorderStyle::None) {
    try {
      SaveFormBounds();
    } catch (const RegistryError& error) {
      if (failure.empty()) failure = error.what();
    }
  }
  if (!failure.empty()) host_.dialogs.ErrorBox(failure);
}

void TCalcForm::SaveFormBounds() {
  Registry& registry = host_.registry;
  if (!registry.KeyExists(kSettingsKey)) return;  // never created here
  OpenedKey key(registry);
  registry.WriteInteger("FrmTop", host_.window.Top());
  registry.WriteInteger("FrmLeft", host_.window.Left());
  registry.WriteInteger("FrmHeight", host_.window.Height());
  registry.WriteInteger("FrmWidth", host_.window.Width());
}

// Four separate moves, each as soon as its value is read; a failed read stops
// at that value and reaches the caller. Whatever was applied, the window
// ends where its caption can be reached.
void TCalcForm::LoadFormBounds() {
  Registry& registry = host_.registry;
  if (!registry.KeyExists(kSettingsKey)) return;
  struct Reachable {
    FormWindow& window;
    ~Reachable() { window.KeepReachable(); }
  } reachable{host_.window};
  OpenedKey key(registry);
  host_.window.SetTop(registry.ReadInteger("FrmTop"));
  host_.window.SetLeft(registry.ReadInteger("FrmLeft"));
  host_.window.SetHeight(registry.ReadInteger("FrmHeight"));
  host_.window.SetWidth(registry.ReadInteger("FrmWidth"));
}

}  // namespace numbrook
