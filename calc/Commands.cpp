// The command interpreter: the word before the end of the caret's line, read
// on Enter. The two dialog commands run at key down, before the line break
// lands; every other command runs at key up, after it.
#include <string>

#include "calc/CalcForm.h"
#include "engine/Calculator.h"
#include "calc/CommandTexts.h"

namespace numbrook {
namespace {

std::string TwoDigits(int value) {
  std::string text = std::to_string(value);
  return text.size() < 2 ? "0" + text : text;
}

}  // namespace

std::string TCalcForm::ReadCommandToken() const {
  if (host_.memo1.Empty()) return {};
  const CaretLines read = CaptureLines(host_.memo1);
  return CommandWordBeforeCaret(read.text, read.caret);
}

void TCalcForm::Memo1KeyDown(int key) {
  if (key != kVkReturn) return;
  const Word* word = FindCommand(ReadCommandToken());
  if (word && word->phase == KeyPhase::kKeyDown) RunCommand(word->command);
}

void TCalcForm::EnterCommandStep() {
  const std::string token = ReadCommandToken();
  if (const Word* word = FindCommand(token)) {
    // The dialog words already ran at key down.
    if (word->phase == KeyPhase::kKeyUp) RunCommand(word->command);
  } else if (!IsOrdinaryInput(token)) {
    AppendLine(texts::kCommandQuote + token + texts::kCommandQuote + texts::kNotCommand);
  }
}

// Every command's action; the words that name them are the engine's table.
void TCalcForm::RunCommand(Command command) {
  switch (command) {
    case Command::kNone: break;
    case Command::kPickFont: {
      // The dialog works on a copy; a cancelled dialog hands the copy back
      // unchanged, so the pad's font is set from it either way.
      PadFont font = host_.memo1.Font();
      host_.dialogs.PickFont(font);
      host_.memo1.SetFont(font);
      break;
    }
    case Command::kPickBackColor: {
      Color color = host_.memo1.BackColor();
      host_.dialogs.PickColor(color);
      host_.memo1.SetBackColor(color);
      break;
    }
    case Command::kClear: host_.memo1.Clear(); break;
    case Command::kClose: host_.window.Close(); break;
    case Command::kFullScreen: EnterFullScreen(); break;
    case Command::kRevert: LeaveFullScreen(); break;
    case Command::kHelp: WriteHelpText(); break;
    case Command::kAbout: WriteAboutText(); break;
    case Command::kDateTime:
    case Command::kDate:
    case Command::kWeek:
    case Command::kTime: WriteDateTimeLines(command); break;
  }
}

void TCalcForm::EnterFullScreen() {
  if (host_.window.GetBorderStyle() == BorderStyle::None) return;
  SaveFormBounds();
  // Changing the border style rebuilds the platform window and loses the caret.
  const std::size_t caret = host_.memo1.CaretPos();
  host_.window.SetBorderStyle(BorderStyle::None);
  host_.window.SetWindowState(WindowState::Maximized);
  HideTaskBar();
  host_.memo1.SetFocus();
  host_.memo1.SetCaretPos(caret);
}

// Not protected: a settings key without a stored position makes
// LoadFormBounds fail, and that error is the caller's to report.
void TCalcForm::LeaveFullScreen() {
  ShowTaskBar();
  const std::size_t caret = host_.memo1.CaretPos();
  host_.window.SetBorderStyle(BorderStyle::Sizeable);
  host_.window.SetWindowState(WindowState::Normal);
  host_.memo1.SetFocus();
  host_.memo1.SetCaretPos(caret);
  LoadFormBounds();
}

void TCalcForm::HideTaskBar() { host_.taskbar.Hide(); }

void TCalcForm::ShowTaskBar() { host_.taskbar.Show(); }

std::string TCalcForm::WeekDayName(int dayOfWeek) const {
  if (dayOfWeek < 1 || dayOfWeek > 7) return {};
  return texts::kWeekDayNames[dayOfWeek - 1];
}

void TCalcForm::WriteDateTimeLines(Command command) {
  const LocalTime now = host_.clock.Now();
  const std::string date = std::to_string(now.year) + texts::kYearUnit + std::to_string(now.month) + texts::kMonthUnit +
                           std::to_string(now.day) + texts::kDayUnit;
  if (command == Command::kDateTime) {
    // The time is read again: across midnight the two halves may disagree.
    const std::string value =
        date + WeekDayName(now.dayOfWeek) + " " + TimeText(host_.clock.Now()) + texts::kCloseEnding;
    AppendLine(texts::kDateTimeLabel);
    AppendLine(value);
  } else if (command == Command::kDate) {
    AppendLine(texts::kDateLabel);
    AppendLine(date + texts::kCloseEnding);
  } else if (command == Command::kWeek) {
    AppendLine(texts::kWeekLabel);
    AppendLine(WeekDayName(now.dayOfWeek) + texts::kCloseEnding);
  } else if (command == Command::kTime) {
    AppendLine(texts::kTimeLabel);
    AppendLine(TimeText(now) + texts::kCloseEnding);
  }
}

// The locale's long time format: h or hh, then mm and ss, joined by the
// locale's separator; a 12-hour clock adds its designator after the time
// (one space between) or before it.
std::string TCalcForm::TimeText(const LocalTime& now) const {
  const LongTimeFormat format = host_.locale.TimeFormat();
  const std::string separator = format.separator.empty() ? ":" : format.separator;
  int hour = now.hour;
  if (format.twelveHour) {
    hour %= 12;
    if (hour == 0) hour = 12;
  }
  std::string text = (format.leadingZero ? TwoDigits(hour) : std::to_string(hour)) + separator + TwoDigits(now.minute) +
                     separator + TwoDigits(now.second);
  if (format.twelveHour) {
    std::string mark = now.hour < 12 ? format.am : format.pm;
    if (mark.empty()) mark = now.hour < 12 ? "am" : "pm";
    text = format.markFirst ? mark + " " + text : text + " " + mark;
  }
  return text;
}

}  // namespace numbrook
