#include "calc/CalcForm.h"

namespace numbrook {

void TCalcForm::WriteHelpText() {}
void TCalcForm::WriteAboutText() {}

}  // namespace numbrook
