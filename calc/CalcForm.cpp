#include "calc/CalcForm.h"

#include <exception>

#include "calc/CommandTexts.h"
#include "calc/Settings.h"

namespace numbrook {

// 柚石文本计算器 followed by one space; the version is appended at creation.
const char TCalcForm::kDesignCaption[] = "\xE8\xD6\xCA\xAF\xCE\xC4\xB1\xBE\xBC\xC6\xCB\xE3\xC6\xF7 ";
const char TCalcForm::kApplicationTitle[] = "\xE8\xD6\xCA\xAF\xCE\xC4\xB1\xBE\xBC\xC6\xCB\xE3\xC6\xF7";

TCalcForm::TCalcForm(CalcHost host) : host_(host) {}

TCalcForm::~TCalcForm() = default;

void TCalcForm::FormCreate() { host_.window.SetCaption(host_.window.Caption() + host_.version.GetVersionText()); }

void TCalcForm::FormShow() {
  FTokens = std::make_unique<Tokens>();
  FRejectedText.clear();

  SettingsStore& settings = host_.settings;
  if (settings.KeyExists(kSettingsKey)) {
    // The first missing or ill-typed value ends the reading silently; the
    // rest keep their first values.
    try {
      ReadPadLook(settings, host_.memo1, host_.window.ScreenPixelsPerInch());
    } catch (const std::exception&) {
    }
  } else if (!CreateSettingsKey(settings)) {
    host_.dialogs.WarningBox(texts::kRegisterCaption, texts::kRegisterFailed);
    return;
  }

  // A key without a stored position (the first start) leaves the window
  // where it was created.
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
  SettingsStore& settings = host_.settings;
  if (settings.KeyExists(kSettingsKey)) {
    try {
      WritePadLook(settings, host_.memo1, host_.window.ScreenPixelsPerInch());
    } catch (const SettingsStoreError& error) {
      failure = error.what();
    }
  }

  ShowTaskBar();

  // In full-screen mode the bounds saved when it began stay stored.
  if (host_.window.GetBorderStyle() != BorderStyle::None) {
    try {
      SaveFormBounds();
    } catch (const SettingsStoreError& error) {
      if (failure.empty()) failure = error.what();
    }
  }
  if (!failure.empty()) host_.dialogs.ErrorBox(failure);
}

void TCalcForm::SaveFormBounds() {
  if (host_.settings.KeyExists(kSettingsKey)) WriteWindowBounds(host_.settings, host_.window);  // never created here
}

// Whatever was applied, the window ends where its caption can be reached.
void TCalcForm::LoadFormBounds() {
  if (!host_.settings.KeyExists(kSettingsKey)) return;
  struct Reachable {
    FormWindow& window;
    ~Reachable() { window.KeepReachable(); }
  } reachable{host_.window};
  ReadWindowBounds(host_.settings, host_.window);
}

void TCalcForm::Memo1KeyUp(int key) {
  if (host_.memo1.Empty()) return;
  EqualsOutputStep(key);
  if (key == kVkReturn) EnterCommandStep();
}

void TCalcForm::Memo1MouseMove() {
  // Re-enabling restarts the 2 s count before the pointer hides again.
  if (host_.timer1.Enabled()) {
    host_.timer1.SetEnabled(false);
    host_.timer1.SetEnabled(true);
  }
  host_.memo1.SetPointerVisible(true);
}

void TCalcForm::Timer1Timer() { host_.memo1.SetPointerVisible(false); }

}  // namespace numbrook
