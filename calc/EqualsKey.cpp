#include "calc/CalcForm.h"

namespace numbrook {

void TCalcForm::AppendLine(const std::string&) {}
void TCalcForm::Memo1KeyPress(char32_t) {}
void TCalcForm::EqualsOutputStep(int) {}

}  // namespace numbrook
