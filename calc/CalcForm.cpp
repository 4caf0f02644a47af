#include "calc/CalcForm.h"

namespace numbrook {

// 柚石文本计算器 followed by one space; the version is appended at creation.
const char TCalcForm::kDesignCaption[] = "\xE8\xD6\xCA\xAF\xCE\xC4\xB1\xBE\xBC\xC6\xCB\xE3\xC6\xF7 ";
const char TCalcForm::kApplicationTitle[] = "\xE8\xD6\xCA\xAF\xCE\xC4\xB1\xBE\xBC\xC6\xCB\xE3\xC6\xF7";

TCalcForm::TCalcForm(CalcHost host) : host_(host) {}

TCalcForm::~TCalcForm() = default;

void TCalcForm::FormCreate() { host_.window.SetCaption(host_.window.Caption() + host_.version.GetVersionText()); }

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
