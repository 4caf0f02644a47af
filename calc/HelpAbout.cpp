#include "calc/CalcForm.h"
#include "calc/CommandTexts.h"

namespace numbrook {

void TCalcForm::WriteHelpText() {
  for (const char* line : texts::kHelpLines) AppendLine(line);
}

// Line 2 carries the version text; without version information it is the
// label alone.
void TCalcForm::WriteAboutText() {
  for (std::size_t i = 0; i < texts::kAboutLines.size(); ++i) {
    std::string line = texts::kAboutLines[i];
    if (i == 1) line += host_.version.GetVersionText();
    AppendLine(line);
  }
}

}  // namespace numbrook
