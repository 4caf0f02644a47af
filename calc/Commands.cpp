#include "calc/CalcForm.h"

namespace numbrook {

void TCalcForm::Memo1KeyDown(int) {}
void TCalcForm::EnterCommandStep() {}
std::string TCalcForm::ReadCommandToken() const { return {}; }
void TCalcForm::EnterFullScreen() {}
void TCalcForm::LeaveFullScreen() {}
void TCalcForm::HideTaskBar() {}
void TCalcForm::ShowTaskBar() {}
std::string TCalcForm::WeekDayName(int) const { return {}; }
void TCalcForm::WriteDateTimeLines(const std::string&) {}
std::string TCalcForm::TimeText(const LocalTime&) const { return {}; }

}  // namespace numbrook
