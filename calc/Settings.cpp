#include "calc/CalcForm.h"

namespace numbrook {

void TCalcForm::FormShow() {}
void TCalcForm::FormClose() {}
void TCalcForm::SaveFormBounds() {}
void TCalcForm::LoadFormBounds() {}
std::string FontStyleToText(FontStyles) { return {}; }
FontStyles TextToFontStyle(const std::string&) { return 0; }

}  // namespace numbrook
